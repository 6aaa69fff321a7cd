#pragma once
// What both worker bases share: the stop flags and progress, each behind its own lock, and the run
// loop. Begin() once, then DoWork() until Stopping, then SetStopped(), which raises OnStopped (still on
// the worker's thread). The main thread learns the end by polling Stopped().
#include <functional>
#include <mutex>

namespace Tolvik {

class WorkerLoop {
public:
    virtual ~WorkerLoop() = default;

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void Stop();
    // The thread's entry point.
    void Run();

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

}  // namespace Tolvik
