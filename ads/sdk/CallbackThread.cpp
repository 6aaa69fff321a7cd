/*
 * Runs queued callbacks one at a time, in order, on a thread of its own, while Run blocks its
 * caller until the queue is drained or time is up. One lock guards the queue and both flags.
 */
#include "ads/sdk/CallbackThread.h"

#include <exception>

#include "engine/Log.h"

namespace ZedovIrod::AdSdk {

CallbackThread::CallbackThread() : thread([this] { Loop(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
}

// False means the timeout passed; the callbacks stay queued and still run later. The wait also
// covers batches from other callers.
bool CallbackThread::Run(std::vector<std::function<void()>> batch, std::chrono::milliseconds timeout) {
    if (batch.empty()) return true;
    std::unique_lock guard(lock);
    for (auto& callback : batch) pending.push_back(std::move(callback));
    wake.notify_all();
    return done.wait_for(guard, timeout, [this] { return pending.empty() && !running; });
}

void CallbackThread::Loop() {
    std::unique_lock guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !pending.empty(); });
        // Stopping ends the loop only once the queue is empty, so callbacks already queued still
        // run.
        if (pending.empty() && stopping) return;
        std::function<void()> callback = std::move(pending.front());
        pending.pop_front();
        // Set before unlocking, or Run could see an empty queue and return during the last
        // callback.
        running = true;
        guard.unlock();
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[AdSdk] A callback threw: ") + e.what());
        }
        guard.lock();
        running = false;
        if (pending.empty()) done.notify_all();
    }
}

}  // namespace ZedovIrod::AdSdk
