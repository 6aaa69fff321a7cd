#pragma once
// Moves callbacks from other threads (advert SDK callbacks) onto the main thread: Action() queues from
// any thread, and the queue is drained once a frame in order. The lock is held through the drain and is
// re-entrant, so a callback that queues another runs it in the same frame, while another thread that
// queues waits for the drain to end.
#include <any>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/Component.h"

namespace Tolvik {

class InvokeOnMainThread : public Engine::Component {
public:
    using Callback = std::function<void(const std::any&)>;

    // Creates the queue's object ("InvokeOnMainThread") once; call it on the main thread.
    static void CreateInstance();
    static InvokeOnMainThread* Instance();
    // Queues a callback with its argument; any thread.
    static void Action(Callback action, std::any arg);

    std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

    ~InvokeOnMainThread() override;

protected:
    void Update() override;

private:
    void Init();
    void QueueAction(Callback action, std::any arg);

    static inline InvokeOnMainThread* instance = nullptr;
    static std::recursive_mutex& lockObj();
    std::vector<Callback> actions;
    std::vector<std::any> args;
};

}  // namespace Tolvik
