#pragma once
// Watches a worker from the main thread: the first frame after it reports Stopped, the finished
// callback runs with the worker and the watcher's object is destroyed.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "framework/Worker.h"

namespace Tolvik {

class WorkerBehaviour : public Engine::Component {
public:
    using FinishedCallback = std::function<void(Worker&)>;

    // Creates an object "worker" with a watcher and starts the worker (null without a scene or worker).
    static WorkerBehaviour* StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);
    void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

    const std::shared_ptr<Worker>& GetWorker() const { return worker; }
    std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Worker> worker;
    FinishedCallback finishedCallback;
};

}  // namespace Tolvik
