#include "framework/Worker.h"

#include <thread>

namespace Tolvik {

void Worker::StartWorker() {
    // The thread keeps a shared worker alive until Run() returns, whoever else lets go of it. A worker
    // that is not shared must outlive its thread: its owner waits for Stopped.
    if (std::shared_ptr<Worker> self = weak_from_this().lock())
        std::thread([self] { self->Run(); }).detach();
    else
        std::thread([this] { Run(); }).detach();
}

}  // namespace Tolvik
