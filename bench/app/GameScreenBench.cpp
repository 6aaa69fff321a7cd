// The game screen under load: one frame while a finger drags across the wheel (step and draw through
// the software renderer at 540 x 960), and everything from an empty process to the first drawn frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/driver/HeadlessGame.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "tests/support/FixtureContent.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/WheelPath.h"

using namespace ZedovIrod;

namespace {

// The shipped content when it was built (its first level is a real one), else the test fixture.
std::string ContentFolder(std::unique_ptr<Testing::FixtureContent>& fixture) {
    std::string shipped = WORDGAME_SHIPPED_CONTENT;
    if (std::filesystem::exists(shipped + "/game.json")) return shipped;
    fixture = std::make_unique<Testing::FixtureContent>();
    return fixture->Path();
}

void BM_GameScreenFrameWhileDragging(benchmark::State& state) {
    Engine::Log::SetEchoMinimum(Engine::Log::Type::Warning);
    Engine::Random::SetSeed(1);
    std::unique_ptr<Testing::FixtureContent> fixture;
    HeadlessGame::Options options;
    options.contentDir = ContentFolder(fixture);
    HeadlessGame game(options);
    if (!game.Canvas()) {
        state.SkipWithError("no software renderer");
        return;
    }
    if (const auto started = game.GetDriver().StartLevel(static_cast<int>(state.range(0))); !started) {
        state.SkipWithError(started.Error().c_str());
        return;
    }
    game.GetDriver().StepFrames(60);
    LetterWheel& wheel = *game.Game().play.letterWheel;
    // A finger circling over every letter and back through the centre, one sample per frame.
    std::vector<Engine::Vector2> path;
    Engine::Vector2 centre = WheelPath::CentreScreenPoint(wheel);
    Engine::Vector2 at = WheelPath::ScreenPoint(*wheel.LetterUIs()[0]);
    path.push_back(at);
    for (size_t i = 1; i < wheel.LetterUIs().size(); ++i) {
        Engine::Vector2 next = WheelPath::ScreenPoint(*wheel.LetterUIs()[i]);
        for (auto p : WheelPath::Moves(at, centre, next)) path.push_back(p);
        at = next;
    }
    auto& events = game.GetScene().Events();
    size_t k = 0;
    events.PointerDown(Driver::kPointerId, path[0]);
    for (auto _ : state) {
        if (++k == path.size()) {  // lift and start again, as a player does word after word
            events.PointerUp(Driver::kPointerId, path.back());
            events.PointerDown(Driver::kPointerId, path[0]);
            k = 1;
        }
        events.PointerMove(Driver::kPointerId, path[k]);
        game.Runner().Step(1);
        game.Draw();
    }
    events.PointerUp(Driver::kPointerId, path.back());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameScreenFrameWhileDragging)->Arg(1)->Arg(2500)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Content folder to first frame: fonts, the scene built, the catalogue and save loaded, the word list
// taken over, the first level set up, laid out and drawn.
void BM_StartToFirstFrame(benchmark::State& state) {
    Engine::Log::SetEchoMinimum(Engine::Log::Type::Warning);
    std::unique_ptr<Testing::FixtureContent> fixture;
    std::string content = ContentFolder(fixture);
    double quitMs = 0;
    for (auto _ : state) {
        HeadlessGame::Options options;
        options.contentDir = content;
        options.waitForWordList = false;  // it loads on its own thread; the first frame does not wait
        auto game = std::make_unique<HeadlessGame>(options);
        game->GetDriver().StartLevel(1);
        game->Draw();
        benchmark::DoNotOptimize(game->Canvas());
        // The quit right after (the word list may still be loading) is timed on its own.
        state.PauseTiming();
        const auto before = std::chrono::steady_clock::now();
        game.reset();
        quitMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        state.ResumeTiming();
    }
    state.counters["quit_ms"] = quitMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
