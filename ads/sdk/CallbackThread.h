#pragma once
// The thread an advert SDK calls back on. Run() hands a batch of callbacks to it and waits until the
// thread has run them (or a timeout passes), so callbacks really come from another thread while the
// frame that fired them still knows they have been delivered.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ZedovIrod::AdSdk {

class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Runs the callbacks in order on the thread; true when they all ran within the timeout.
    bool Run(std::vector<std::function<void()>> batch,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
    std::thread::id Id() const { return thread.get_id(); }

private:
    void Loop();

    std::mutex lock;
    std::condition_variable wake, done;
    std::deque<std::function<void()>> pending;
    bool running = false;  // a callback is being run
    bool stopping = false;
    std::jthread thread;  // last: joined before the fields it reads go
};

}  // namespace ZedovIrod::AdSdk
