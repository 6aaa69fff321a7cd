/*
 * Ties a background worker to a scene object and polls it each Update until it has stopped. The
 * worker pointer doubles as the state: while it is set there is something to watch, and Update
 * empties it before reporting, which leaves OnDestroy nothing to stop.
 */
#include "framework/WorkerBehaviour.h"

#include "engine/Object.h"
#include "engine/Scene.h"

namespace Tolvik {

WorkerBehaviour* WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker,
                                              FinishedCallback finishedCallback) {
    Engine::Scene* scene = Engine::Scene::Current();
    if (!scene || !worker) return nullptr;
    Engine::Object* object = scene->CreateObject("worker");
    auto* behaviour = object->AddComponent<WorkerBehaviour>();
    behaviour->Run(std::move(worker), std::move(finishedCallback));
    return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> newWorker, FinishedCallback newFinishedCallback) {
    worker = std::move(newWorker);
    finishedCallback = std::move(newFinishedCallback);
    worker->StartWorker();
}

void WorkerBehaviour::Update() {
    if (!worker || !worker->Stopped()) return;
    // The local reference keeps the worker alive through the callback, although the member is
    // already empty by then.
    std::shared_ptr<Worker> finished = std::move(worker);
    worker.reset();
    if (finishedCallback) finishedCallback(*finished);
    Engine::Destroy(&GameObject());
}

void WorkerBehaviour::OnDestroy() {
    // The scene is going away before the worker ended: let its thread wind down.
    if (worker) worker->Stop();
}

}  // namespace Tolvik
