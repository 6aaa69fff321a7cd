#pragma once
// Work on a background thread: Begin() once, then DoWork() repeatedly until Stop() is asked, then
// Stopped is set and OnStopped runs (still on the worker thread). The main thread learns the end by
// polling Stopped (see WorkerBehaviour).
//
// A worker is best owned through a shared_ptr: its thread then holds a reference until Run() returns.
// A worker that is not shared must outlive its thread.
#include <functional>
#include <memory>
#include <mutex>

namespace Tolvik {

class Worker : public std::enable_shared_from_this<Worker> {
public:
    virtual ~Worker() = default;

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void SetProgress(float value);
    void Stop();
    // Starts a new thread that runs Run().
    virtual void StartWorker();
    void Run();
    virtual void SetStopped();

    std::function<void()> OnStopped;

protected:
    virtual void DoWork() = 0;
    virtual void Begin() = 0;

private:
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0;
};

}  // namespace Tolvik
