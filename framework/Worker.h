#pragma once
// Work on a background thread: Begin() once, then DoWork() repeatedly until Stop() is asked, then
// Stopped is set and OnStopped runs (still on the worker thread). The main thread learns the end by
// polling Stopped (see WorkerBehaviour).
//
// A worker is best owned through a shared_ptr: its thread then holds a reference until Run() returns.
// A worker that is not shared must outlive its thread.
#include <memory>

#include "framework/WorkerLoop.h"

namespace Tolvik {

class Worker : public WorkerLoop, public std::enable_shared_from_this<Worker> {
public:
    using WorkerLoop::SetProgress;
    using WorkerLoop::SetStopped;
    // Starts a new thread that runs Run().
    virtual void StartWorker();
};

}  // namespace Tolvik
