// The word-list loader and the worker it runs on.
#include <gtest/gtest.h>

#include <thread>

#include "game/LoadExtraWordsWorker.h"

using namespace ZedovIrod;

namespace {

// Runs the loader on its own thread and joins it before reading any result, so the checks and the
// returned set see finished work.
LoadExtraWordsWorker::WordSet Load(const std::string& text) {
    auto worker = std::make_shared<LoadExtraWordsWorker>();
    worker->wordFileContents = text;
    bool notified = false;
    // The callback writes to a local by reference, which is sound only because the join comes
    // before this function returns.
    worker->OnStopped = [&] { notified = true; };
    std::jthread thread([worker] { worker->Run(); });
    thread.join();
    EXPECT_TRUE(worker->Stopped());
    EXPECT_TRUE(notified);
    return worker->allWords;
}

}  // namespace

TEST(LoadExtraWordsWorker, ReadsOneWordALine) {
    // Trimming and lower-casing turn "  Apple\r" into "apple" and fold BANANA into banana; the
    // last word has no newline after it.
    const auto words = Load("  Apple\r\nbanana\nBANANA\n\tcherry  \ndate");
    EXPECT_EQ(words, (LoadExtraWordsWorker::WordSet{"apple", "banana", "cherry", "date"}));
}

TEST(LoadExtraWordsWorker, KeepsABlankLineAsTheEmptyWord) {
    const auto words = Load("one\n\ntwo\n");
    EXPECT_EQ(words, (LoadExtraWordsWorker::WordSet{"one", "", "two"}));
}

TEST(LoadExtraWordsWorker, DropsCarriageReturnsAnywhere) {
    // The return inside the word goes as well as the one at its end.
    EXPECT_EQ(LoadExtraWordsWorker::NormalizeLine("ca\rt\r"), "cat");
    EXPECT_EQ(LoadExtraWordsWorker::NormalizeLine(" \r "), "");
}

namespace {
// A job of many small steps, to stop from outside.
class CountingWorker : public Worker {
public:
    // Atomic, since the test thread polls these while the worker thread writes them.
    std::atomic<int> steps = 0;
    std::atomic<bool> begun = false;

protected:
    void Begin() override { begun = true; }
    void DoWork() override {
        ++steps;
        std::this_thread::yield();
    }
};
}  // namespace

TEST(Worker, RunsUntilAskedToStopThenReportsStopped) {
    auto worker = std::make_shared<CountingWorker>();
    std::jthread thread([worker] { worker->Run(); });
    while (worker->steps < 3) std::this_thread::yield();
    // The job has no end of its own, so it must still be running before Stop().
    EXPECT_FALSE(worker->Stopped());
    worker->Stop();
    EXPECT_TRUE(worker->Stopping());
    thread.join();
    EXPECT_TRUE(worker->begun);
    EXPECT_TRUE(worker->Stopped());
    EXPECT_EQ(worker->Progress(), 0.f);
}
