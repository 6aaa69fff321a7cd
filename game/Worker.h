#pragma once
// Base of the game's background jobs. The owner starts a thread on Run(); the job prepares in Begin(),
// then DoWork() runs until the job asks itself (or is asked) to stop. The main thread polls Stopped()
// and takes the result over once it is true: the job writes nothing after setting it.
#include <functional>
#include <mutex>

namespace ZedovIrod {

class Worker {
public:
    virtual ~Worker() = default;

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void Stop();

    // The thread's entry point.
    void Run();

    // Invoked on the worker's thread once the job has ended, if set.
    std::function<void()> OnStopped;

protected:
    virtual void DoWork() = 0;
    virtual void Begin() = 0;
    virtual void SetStopped();
    void SetProgress(float value);

private:
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0;
};

}  // namespace ZedovIrod
