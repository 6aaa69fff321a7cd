/*
 * Runs one worker thread that takes the waiting level and loads it, with one mutex and one
 * condition variable shared by requests, waiters and the worker.
 */
#include "levels/LevelReadAhead.h"

#include "levels/LevelData.h"

namespace ZedovIrod {

// Drops the waiting level and wakes the worker; the jthread member then joins it.
LevelReadAhead::~LevelReadAhead() {
    {
        std::lock_guard guard(lock);
        stopping = true;
        next.reset();
    }
    changed.notify_all();
}

void LevelReadAhead::Request(std::shared_ptr<const LevelData> level) {
    if (!level || level->IsLoaded()) return;
    {
        std::lock_guard guard(lock);
        next = std::move(level);
        if (!worker.joinable()) worker = std::jthread([this] { Run(); });
    }
    changed.notify_all();
}

void LevelReadAhead::Wait() {
    std::unique_lock guard(lock);
    // Both are checked because next is already empty while its level is being read.
    changed.wait(guard, [this] { return !next && !reading; });
}

void LevelReadAhead::Run() {
    std::unique_lock guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return stopping || next; });
        if (stopping) return;
        std::shared_ptr<const LevelData> level = std::move(next);
        next.reset();
        reading = true;
        // Unlocked during the read, so Request need not wait for the file.
        guard.unlock();
        level->TryLoad();  // a fault is kept in the level and told when it is started
        guard.lock();
        reading = false;
        changed.notify_all();
    }
}

}  // namespace ZedovIrod
