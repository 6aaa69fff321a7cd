#include "framework/Worker.h"

#include <thread>

#include "engine/Application.h"

namespace Tolvik {

void Worker::StartWorker() {
    // The thread keeps a shared worker alive until Run() returns, whoever else lets go of it. A worker
    // that is not shared must outlive its thread: its owner waits for Stopped.
    // Once it has run, a sleeping window loop wakes for whoever waits for it.
    if (std::shared_ptr<Worker> self = weak_from_this().lock())
        std::thread([self] {
            self->Run();
            Engine::Application::WakeLoop();
        }).detach();
    else
        std::thread([this] {
            Run();
            Engine::Application::WakeLoop();
        }).detach();
}

}  // namespace Tolvik
