#pragma once
// How many items of a list are ready, as one thread makes them in order and others wait to use
// them: a worker waits only for the item it takes, not for the whole list.
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace LevelGen {

class ReadyCount {
public:
    // Items [0, count) are ready; what was written to them is seen by every thread that waits.
    void Publish(size_t count) {
        {
            std::lock_guard<std::mutex> hold(lock);
            ready = count;
        }
        changed.notify_all();
    }
    // No more items will come.
    void Close() {
        {
            std::lock_guard<std::mutex> hold(lock);
            closed = true;
        }
        changed.notify_all();
    }
    // Waits until item i is ready (true) or the list closed without it (false).
    bool Wait(size_t i) {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [&] { return ready > i || closed; });
        return ready > i;
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    size_t ready = 0;
    bool closed = false;
};

}  // namespace LevelGen
