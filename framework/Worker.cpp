#include "framework/Worker.h"

#include <thread>

namespace Tolvik {

bool Worker::Stopping() const {
    std::lock_guard guard(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard guard(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard guard(progressLock);
    return progress;
}

void Worker::SetProgress(float value) {
    std::lock_guard guard(progressLock);
    progress = value;
}

void Worker::Stop() {
    std::lock_guard guard(stopLock);
    stopping = true;
}

void Worker::StartWorker() {
    // The thread keeps a shared worker alive until Run() returns, whoever else lets go of it. A worker
    // that is not shared must outlive its thread: its owner waits for Stopped.
    if (std::shared_ptr<Worker> self = weak_from_this().lock())
        std::thread([self] { self->Run(); }).detach();
    else
        std::thread([this] { Run(); }).detach();
}

void Worker::Run() {
    Begin();
    while (!Stopping()) DoWork();
    SetStopped();
}

void Worker::SetStopped() {
    {
        std::lock_guard guard(stopLock);
        stopped = true;
    }
    if (OnStopped) OnStopped();
}

}  // namespace Tolvik
