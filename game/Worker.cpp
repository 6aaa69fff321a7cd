/*
 * Runs a job's loop and keeps its stop flags and its progress under two separate locks, so that
 * another thread can poll them.
 */
#include "game/Worker.h"

namespace ZedovIrod {

bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::SetProgress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

void Worker::Run() {
    Begin();
    while (!Stopping()) DoWork();
    SetStopped();
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    // Called once the lock is released, so the callback can ask Stopped() without a deadlock.
    if (OnStopped) OnStopped();
}

}  // namespace ZedovIrod
