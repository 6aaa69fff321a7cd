/*
 * Runs a worker's cycle while other threads read its flags and progress under locks. Stop() only
 * raises a flag that Run() checks between DoWork() calls, so a call in progress finishes first.
 */
#include "framework/WorkerLoop.h"

namespace Tolvik {

bool WorkerLoop::Stopping() const {
    std::lock_guard guard(stopLock);
    return stopping;
}

bool WorkerLoop::Stopped() const {
    std::lock_guard guard(stopLock);
    return stopped;
}

float WorkerLoop::Progress() const {
    std::lock_guard guard(progressLock);
    return progress;
}

void WorkerLoop::SetProgress(float value) {
    std::lock_guard guard(progressLock);
    progress = value;
}

void WorkerLoop::Stop() {
    std::lock_guard guard(stopLock);
    stopping = true;
}

void WorkerLoop::Run() {
    Begin();
    while (!Stopping()) DoWork();
    SetStopped();
}

void WorkerLoop::SetStopped() {
    {
        // Released before OnStopped runs: a callback that asks Stopped() would otherwise lock the
        // same mutex twice.
        std::lock_guard guard(stopLock);
        stopped = true;
    }
    if (OnStopped) OnStopped();
}

}  // namespace Tolvik
