/*
 * Checks routines, which are coroutines that a component starts and that resume as the runner
 * steps frames of 1/60 s. A routine runs at once up to its first wait, then continues after a
 * time, on the next frame or when a condition holds. Stopping, nesting, failure and the time scale
 * are each tested by counting frames or ticks. The last test asks a scene how long it will stay
 * unchanged by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RecordingRenderer.h"

namespace Engine {
namespace {

// Adds nothing to Component; it is there to start routines from.
class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Frame count and time scale are shared by the whole process, so each test starts from a reset
    // clock and puts the scale back when it ends.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::SetTimeScale(1); }
    HeadlessRunner runner;
    Scene scene;
    // Declared after the scene because its initialiser creates an object in it.
    Host* host = scene.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
    long frame() const { return Time::FrameCount(); }
};

// The coroutine keeps its reference parameters as references, so the log and the frame number must
// outlive the routine; the seconds are copied into it.
Routine WaitThenMark(float seconds, std::vector<std::string>& log, long& frameDone) {
    log.push_back("begin");
    co_await Wait{seconds};
    frameDone = Time::FrameCount();
    log.push_back("end");
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenWaitsScaledTime) {
    struct Case {
        float timeScale, seconds;
        long frames;  // frames after the start until it resumes
    } cases[] = {{1, 1, 60}, {0.5f, 1, 120}, {2, 1, 30}, {1, 0, 1}};
    // The frames needed are seconds x 60 / time scale: one second at half speed takes 120. A wait
    // of 0 still gives up the current frame and resumes in the next.
    for (auto c : cases) {
        log.clear();
        Time::SetTimeScale(c.timeScale);
        long done = -1;
        long start = frame();
        host->StartRoutine(WaitThenMark(c.seconds, log, done));
        EXPECT_EQ(log, std::vector<std::string>{"begin"});
        // Two spare frames let a late resume show up as a wrong number, and let the routine end
        // before the next case reuses the log.
        runner.Step(static_cast<int>(c.frames) + 2);
        EXPECT_EQ(done - start, c.frames) << "scale " << c.timeScale << ", wait " << c.seconds;
    }
}

TEST_F(RoutineTest, NextFrameAndUntil) {
    bool flag = false;
    std::vector<long> frames;
    // The captures live in the lambda object and not in the coroutine, so it is kept in a named
    // variable while the routine runs.
    auto body = [&]() -> Routine {
        frames.push_back(frame());
        co_await NextFrame{};
        frames.push_back(frame());
        co_await Until{[&] { return flag; }};
        frames.push_back(frame());
    };
    long start = frame();
    host->StartRoutine(body());
    runner.Step(3);
    flag = true;
    runner.Step();
    // After the first resume at start + 1 the condition is still false through start + 3; the flag
    // set then is seen in the fourth step.
    EXPECT_EQ(frames, (std::vector<long>{start, start + 1, start + 4}));
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner begin");
    co_await Wait{0.5f};
    log.push_back("inner end");
}

// Finishes without waiting, yet co_return makes it a coroutine that can be awaited.
Routine Instant(std::vector<std::string>& log) {
    log.push_back("instant");
    co_return;
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer begin");
    co_await Inner(log);
    log.push_back("after inner");
    co_await Instant(log);
    log.push_back("after instant");
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
    host->StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin"}));
    // Half a second is 30 frames, so nothing new may be logged after 29.
    runner.Step(29);
    EXPECT_EQ(log.size(), 2u);
    runner.Step();
    // An already finished nested routine does not cost the parent a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "after inner",
                                             "instant", "after instant"}));
}

// Counts once as soon as it is started and then once a frame, without end, until something stops
// it.
Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StopByHandleAllAndByDeactivation) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(Ticker(a));
    RoutineHandle hb = host->StartRoutine(Ticker(b));
    EXPECT_TRUE(ha.IsRunning());
    runner.Step(2);
    host->StopRoutine(ha);
    // Stopping by handle also empties the handle passed in; hb, stopped below through
    // StopAllRoutines, simply reports that it no longer runs.
    EXPECT_TRUE(ha.Empty());
    runner.Step(2);
    // a counted once at the start and twice in the steps before its stop; b went on for two more,
    // 1 + 4 = 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host->StopAllRoutines();
    EXPECT_FALSE(hb.IsRunning());
    runner.Step();
    EXPECT_EQ(b, 5);

    int c = 0;
    RoutineHandle hc = host->StartRoutine(Ticker(c));
    host->GameObject().SetActive(false);
    EXPECT_FALSE(hc.IsRunning()) << "deactivation stops the object's routines";
    runner.Step();
    EXPECT_EQ(c, 1);
    // Starting on an inactive object is refused.
    RoutineHandle hd = host->StartRoutine(Ticker(c));
    EXPECT_FALSE(hd.IsRunning());
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndDestructionStopsRoutines) {
    RoutineHandle self;
    int steps = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            // The routine stops itself while it is running. The handle is assigned only after
            // StartRoutine returns, which is in time because the body waits a frame before using
            // it.
            if (++steps == 2) host->StopRoutine(self);
        }
    };
    self = host->StartRoutine(body());
    // StopRoutine empties the handle it is given, so a copy is kept to ask whether the routine
    // still runs.
    RoutineHandle copy = self;
    runner.Step(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(copy.IsRunning());

    int ticks = 0;
    RoutineHandle h = host->StartRoutine(Ticker(ticks));
    Destroy(&host->GameObject());
    runner.Step();
    EXPECT_FALSE(h.IsRunning());
    runner.Step();
    // One tick at the start and one in the step that ends with the destruction; the step after
    // that adds none.
    EXPECT_EQ(ticks, 2);
}

Routine Throws(int& before) {
    ++before;
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

// The nested failure is caught here, so it counts as handled and is not logged.
Routine CatchesNested(std::string& caught) {
    try {
        int n = 0;
        co_await Throws(n);
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStoppedAndOthersGoOn) {
    std::vector<std::string> exceptions;
    Engine::Subscription logMessages =
        Log::OnMessage().Subscribe([&](const std::string& m, const std::string&, Log::Type t) {
            if (t == Log::Type::Exception) exceptions.push_back(m);
        });
    int before = 0, ticks = 0;
    RoutineHandle bad = host->StartRoutine(Throws(before));
    host->StartRoutine(Ticker(ticks));
    std::string caught;
    host->StartRoutine(CatchesNested(caught));
    runner.Step(3);
    logMessages.Reset();
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(ticks, 4);
    // Two routines threw, but only the one with nothing to catch the exception reached the log.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("routine failed"), std::string::npos);
    EXPECT_EQ(caught, "routine failed") << "a nested routine's exception reaches its parent's co_await";
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
    // With game time standing still an ordinary Wait would not end; half a second of real time
    // still passes in 30 frames.
    Time::SetTimeScale(0);
    bool done = false;
    auto body = [&]() -> Routine {
        co_await WaitRealtime{0.5f};
        done = true;
    };
    host->StartRoutine(body());
    runner.Step(29);
    EXPECT_FALSE(done);
    runner.Step();
    EXPECT_TRUE(done);
}

// What a sleeping window loop waits for: the scene's next change by itself, in unscaled seconds.
TEST_F(RoutineTest, TheSceneTellsWhenItNextChangesByItself) {
    RecordingRenderer drawn;
    runner.SetRenderer(&drawn);  // a drawn frame has nothing left to show
    // Infinity stands for a scene that will not change by itself, and 0 for one that has to be
    // looked at every frame.
    const float forever = std::numeric_limits<float>::infinity();
    auto waits = [](float seconds) -> Routine { co_await Wait{seconds}; };
    auto realtime = [](float seconds) -> Routine { co_await WaitRealtime{seconds}; };
    auto polls = []() -> Routine { co_await Until{[] { return false; }}; };
    auto nested = [](float seconds) -> Routine {
        co_await [](float s) -> Routine { co_await Wait{s}; }(seconds);
    };
    // The due time is in real seconds from the start: 2 seconds of game time at half speed are 2 /
    // 0.5 = 4, and at scale 0 they never come.
    struct Case {
        const char* what;
        std::function<void(Scene&, Host&)> start;
        float timeScale, due;
    } cases[] = {
        {"nothing", [](Scene&, Host&) {}, 1, forever},
        {"a wait of game time", [&](Scene&, Host& h) { h.StartRoutine(waits(2)); }, 1, 2},
        {"the same at half speed", [&](Scene&, Host& h) { h.StartRoutine(waits(2)); }, 0.5f, 4},
        {"game time standing still", [&](Scene&, Host& h) { h.StartRoutine(waits(2)); }, 0, forever},
        {"a wait of real time", [&](Scene&, Host& h) { h.StartRoutine(realtime(3)); }, 0, 3},
        {"a wait inside a routine", [&](Scene&, Host& h) { h.StartRoutine(nested(1.5f)); }, 1, 1.5f},
        {"the nearest of two", [&](Scene&, Host& h) { h.StartRoutine(waits(5)), h.StartRoutine(waits(1)); },
         1, 1},
        {"a condition looked at every frame", [&](Scene&, Host& h) { h.StartRoutine(polls()); }, 1, 0},
        {"a wake asked for", [](Scene& s, Host&) { s.WakeIn(0.75f); }, 1, 0.75f},
        {"a tween",
         [](Scene&, Host& h) {
             // Lasts 10 seconds, so it is still moving after the one step taken below, and a
             // moving tween makes every frame due.
             Tween::Scale(h.GameObject(), {2, 2, 1}, 10);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, so that no wait or wake from an earlier one can be the
        // nearest.
        Scene own;
        Host* h = own.CreateObject("host")->AddComponent<Host>();
        runner.SetScene(&own);
        Time::SetTimeScale(c.timeScale);
        c.start(own, *h);
        runner.Step();
        // One frame of 1/60 s has passed since the start.
        if (std::isinf(c.due))
            EXPECT_TRUE(std::isinf(own.SecondsUntilDue())) << own.SecondsUntilDue();
        else
            EXPECT_NEAR(own.SecondsUntilDue(), c.due == 0 ? 0 : c.due - 1.f / 60, 1e-3f);
        Tween::KillAll(h->GameObject());
        // The runner must let go of the scene before it is destroyed at the end of this turn of
        // the loop.
        runner.SetScene(nullptr);
    }
    Time::SetTimeScale(1);
    Scene woken;
    runner.SetScene(&woken);
    // 0.05 s is 3 frames, so the wake has come and gone within the 4 steps.
    woken.WakeIn(0.05f);
    runner.Step(4);
    EXPECT_TRUE(std::isinf(woken.SecondsUntilDue())) << "a wake once come is forgotten";
    runner.SetScene(nullptr);
}

}  // namespace
}  // namespace Engine
