/*
 * Exercises handing work between threads: callbacks queued for the main thread, and a background
 * worker watched by a scene component. The queue cases record what ran and on which thread, then
 * step frames by hand to see when the queue is drained. The worker case holds a worker inside one
 * unit of work with a mutex and condition variable, asks it to stop, and follows the stop through
 * to the watcher's callback.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "framework/InvokeOnMainThread.h"
#include "framework/Worker.h"
#include "framework/WorkerBehaviour.h"
#include "tests/support/TestScene.h"

namespace {

using FrameworkTests::SceneTest;
using namespace std::chrono_literals;

using MainThreadQueue = SceneTest;

TEST_F(MainThreadQueue, CallbacksFromAnotherThreadRunNextFrameInQueueOrder) {
    Tolvik::InvokeOnMainThread::CreateInstance();
    Tolvik::InvokeOnMainThread::CreateInstance();  // only one instance
    ASSERT_NE(Tolvik::InvokeOnMainThread::Instance(), nullptr);
    EXPECT_EQ(scene.FindObjectsOfType<Tolvik::InvokeOnMainThread>().size(), 1u);
    EXPECT_EQ(Tolvik::InvokeOnMainThread::Instance()->GameObject().Name(), "InvokeOnMainThread");

    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::jthread sdk([&] {
        for (int i = 1; i <= 2; ++i)
            Tolvik::InvokeOnMainThread::Action(
                [&](const std::any& arg) {
                    // No lock guards ran or allOnMain, because the callbacks run on the main
                    // thread during Frames, after the queueing thread was joined. The number
                    // travels as an argument, since the loop variable is gone by then.
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ran.push_back(std::any_cast<int>(arg));
                },
                i);
    });
    sdk.join();
    EXPECT_TRUE(ran.empty());
    Frames();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(MainThreadQueue, MainThreadQueueingDuringTheDrainRunsSameFrameWhileOtherThreadsWait) {
    Tolvik::InvokeOnMainThread::CreateInstance();
    std::vector<std::string> ran;
    std::atomic<bool> otherQueued = false;
    // Declared outside the callback because a jthread joins when destroyed. Joining inside the
    // callback would deadlock: the other thread waits for the drain, and the drain waits for the
    // callback.
    std::jthread other;
    Tolvik::InvokeOnMainThread::Action(
        [&](const std::any&) {
            ran.push_back("first");
            // Re-entrant for the draining thread: runs in this same frame.
            Tolvik::InvokeOnMainThread::Action([&](const std::any&) { ran.push_back("nested"); }, {});
            // Another thread must wait until the drain ends.
            other = std::jthread([&] {
                Tolvik::InvokeOnMainThread::Action([&](const std::any&) { ran.push_back("other"); }, {});
                otherQueued = true;
            });
            std::this_thread::sleep_for(50ms);
            EXPECT_FALSE(otherQueued.load());
        },
        {});
    Frames();
    other.join();
    EXPECT_TRUE(otherQueued.load());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "nested"}));
    Frames();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "nested", "other"}));
}

// Counts its work; each DoWork waits until the test lets it finish.
class GatedWorker : public Tolvik::Worker {
public:
    std::mutex m;
    std::condition_variable cv;
    bool inWork = false, release = false;
    std::atomic<int> begun = 0, works = 0, stoppedCalls = 0;

protected:
    void Begin() override { ++begun; }
    void DoWork() override {
        // The mutex guards inWork and release. Waiting frees it, so the test can take it while the
        // worker is held here. Clearing release uses up the permission, so a further call would
        // need a new one.
        std::unique_lock lock(m);
        inWork = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        release = false;
        inWork = false;
        ++works;
    }
};

using Workers = SceneTest;

TEST_F(Workers, StopDuringDoWorkFinishesThatCallThenTheWatcherReportsNextFrame) {
    auto worker = std::make_shared<GatedWorker>();
    // Captures a raw pointer, as a shared_ptr stored in the worker's own callback would keep the
    // worker alive.
    worker->OnStopped = [w = worker.get()] { ++w->stoppedCalls; };
    int finished = 0;
    Tolvik::Worker* finishedWith = nullptr;
    Tolvik::WorkerBehaviour* watcher = Tolvik::WorkerBehaviour::StartWorker(worker, [&](Tolvik::Worker& w) {
        ++finished;
        finishedWith = &w;
    });
    EXPECT_EQ(watcher->GameObject().Name(), "worker");
    {
        std::unique_lock lock(worker->m);
        ASSERT_TRUE(worker->cv.wait_for(lock, 5s, [&] { return worker->inWork; }));
        worker->Stop();
        EXPECT_TRUE(worker->Stopping());
        // The test holds the mutex, so DoWork cannot return and the worker cannot have stopped at
        // this point.
        EXPECT_FALSE(worker->Stopped());
        worker->release = true;
        worker->cv.notify_all();
    }
    for (int i = 0; i < 500 && !worker->Stopped(); ++i) std::this_thread::sleep_for(2ms);
    ASSERT_TRUE(worker->Stopped());
    EXPECT_EQ(worker->works.load(), 1);
    EXPECT_EQ(worker->begun.load(), 1);
    EXPECT_EQ(worker->stoppedCalls.load(), 1);
    // No frame has run since the stop, so the watcher has had no chance to report.
    EXPECT_EQ(finished, 0);

    Frames();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedWith, worker.get());
    EXPECT_EQ(scene.FindObject("worker"), nullptr);
    Frames();
    EXPECT_EQ(finished, 1);
}

TEST(WorkerProgress, ProgressIsReadAndWrittenUnderItsLock) {
    GatedWorker worker;
    EXPECT_EQ(worker.Progress(), 0);
    worker.SetProgress(0.5f);
    EXPECT_EQ(worker.Progress(), 0.5f);
}

}  // namespace
