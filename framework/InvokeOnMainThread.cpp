/*
 * Holds callbacks and their arguments in two parallel vectors, filled by Action and emptied from
 * the front by Update, all under one lock. CreateInstance must have run with a current scene
 * first, since Action has nowhere to queue without an instance.
 */
#include "framework/InvokeOnMainThread.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Tolvik {

// Recursive because a callback run by Update, which holds the lock, may call Action on the same
// thread; a plain mutex would deadlock there.
std::recursive_mutex& InvokeOnMainThread::lockObj() {
    static std::recursive_mutex lock;
    return lock;
}

void InvokeOnMainThread::CreateInstance() {
    std::lock_guard guard(lockObj());
    if (instance) return;
    Engine::Scene* scene = Engine::Scene::Current();
    if (!scene) return;
    Engine::Object* object = scene->CreateObject("InvokeOnMainThread");
    instance = object->AddComponent<InvokeOnMainThread>();
    instance->Init();
}

InvokeOnMainThread* InvokeOnMainThread::Instance() {
    std::lock_guard guard(lockObj());
    return instance;
}

InvokeOnMainThread::~InvokeOnMainThread() {
    std::lock_guard guard(lockObj());
    if (instance == this) instance = nullptr;
}

void InvokeOnMainThread::Init() {
    actions.clear();
    args.clear();
}

void InvokeOnMainThread::Action(Callback action, std::any arg) {
    std::lock_guard guard(lockObj());
    if (!instance) {
        // Nothing would ever run it: say so rather than drop it silently.
        Engine::Log::Warning("[InvokeOnMainThread] No instance exists; the queued action is dropped.");
        return;
    }
    instance->QueueAction(std::move(action), std::move(arg));
}

void InvokeOnMainThread::QueueAction(Callback action, std::any arg) {
    actions.push_back(std::move(action));
    args.push_back(std::move(arg));
    Engine::Application::WakeLoop();  // a sleeping window loop runs it at once
}

void InvokeOnMainThread::Update() {
    std::lock_guard guard(lockObj());
    while (!actions.empty()) {
        // Both are moved out and erased before the call: the callback may queue more, and that
        // push could reallocate the vectors under a reference. An empty callback still uses up its
        // argument.
        Callback action = std::move(actions.front());
        std::any arg = std::move(args.front());
        actions.erase(actions.begin());
        args.erase(args.begin());
        if (action) action(arg);
    }
}

}  // namespace Tolvik
