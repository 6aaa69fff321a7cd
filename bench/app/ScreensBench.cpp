// The screens around the game: the frame that opens the pack list (60 categories) or a level list of
// 100 levels, a frame of that level list while the wheel scrolls it (software renderer, 540 x 960), and
// an empty process to the first drawn home screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/TemporaryFolder.h"
#include "app/driver/HeadlessGame.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "screens/UIController.h"

using namespace ZedovIrod;

namespace {

constexpr int kPack = 3, kCategory = 5;  // zero-based: the shipped category of exactly 100 levels

bool HaveContent(benchmark::State& state) {
    if (std::filesystem::exists(std::string(WORDGAME_SHIPPED_CONTENT) + "/game.json")) return true;
    state.SkipWithError("the shipped content has not been built");
    return false;
}

// A game over the shipped content whose save has played every level up to the end of the 100-level
// category, so each of its entries shows its preview.
struct ListGame {
    TemporaryFolder data{"screens-bench"};
    std::unique_ptr<HeadlessGame> game;

    ListGame() {
        Engine::Log::SetEchoMinimum(Engine::Log::Type::Warning);
        std::ofstream(data.Path() + "/save.json")
            << R"({"save": {"version": 2, "coins": 100, "last_completed_level_number": 2400}})";
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.dataDir = data.Path();
        options.waitForWordList = false;
        game = std::make_unique<HeadlessGame>(options);
        game->GetDriver().StepFrames(30);
    }
    Tolvik::ScreenManager& Screens() { return *game->Game().managers.screenManager; }
    UIController& UI() { return *game->Game().managers.uiController; }
    void Settle() { game->GetDriver().SettleScreens(); }
    // The frame a screen change happens in: the change, one step, one draw.
    void Frame() {
        const auto start = std::chrono::steady_clock::now();
        game->Runner().Step(1);
        const auto stepped = std::chrono::steady_clock::now();
        game->Draw();
        stepMs += std::chrono::duration<double, std::milli>(stepped - start).count();
        drawMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepped).count();
    }
    double stepMs = 0, drawMs = 0;
};

void BM_OpenPackListFrame(benchmark::State& state) {
    if (!HaveContent(state)) return;
    ListGame list;
    double buildMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        list.Screens().Show("pack");
        buildMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        list.Frame();
        state.PauseTiming();
        list.Settle();
        list.Screens().Back();
        list.Settle();
        state.ResumeTiming();
    }
    state.counters["build_ms"] = buildMs / static_cast<double>(state.iterations());
    state.counters["step_ms"] = list.stepMs / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = list.drawMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenPackListFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_OpenLevelListFrame(benchmark::State& state) {
    if (!HaveContent(state)) return;
    ListGame list;
    list.Screens().Show("pack");
    list.Settle();
    PackInfo& pack = list.game->Game().managers.gameController->PackInfos()[kPack];
    state.counters["levels"] = static_cast<double>(pack.categoryInfos[kCategory].LevelDatas().size());
    double buildMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        list.UI().OnCategorySelected(&pack, kCategory);
        buildMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        list.Frame();
        state.PauseTiming();
        list.Settle();
        list.Screens().Show("pack", Tolvik::Screen::Direction::Back, Tolvik::Screen::Animate::No);
        list.Screens().ClearBackStack();
        list.Settle();
        state.ResumeTiming();
    }
    state.counters["build_ms"] = buildMs / static_cast<double>(state.iterations());
    state.counters["step_ms"] = list.stepMs / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = list.drawMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenLevelListFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_LevelListScrollFrame(benchmark::State& state) {
    if (!HaveContent(state)) return;
    ListGame list;
    if (!list.game->Canvas()) {
        state.SkipWithError("no software renderer");
        return;
    }
    list.Screens().Show("pack");
    list.Settle();
    list.UI().OnCategorySelected(&list.game->Game().managers.gameController->PackInfos()[kPack], kCategory);
    list.Settle();
    Engine::Object* viewport = list.game->Game().lists.levelListContent->Parent();
    const Engine::Vector2 over = Engine::HeadlessRunner::ScreenCenterOf(*viewport);
    int k = 0;
    for (auto _ : state) {
        // Down the whole list and back up, a wheel step a frame.
        const float step = (k++ / 60) % 2 == 0 ? -1.0f : 1.0f;
        list.game->GetScene().Events().Scroll(over, {0, step});
        list.Frame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelListScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// An empty process's work up to the first drawn frame of the home screen, where the game opens.
void BM_StartToFirstHomeFrame(benchmark::State& state) {
    if (!HaveContent(state)) return;
    Engine::Log::SetEchoMinimum(Engine::Log::Type::Warning);
    for (auto _ : state) {
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.waitForWordList = false;
        auto game = std::make_unique<HeadlessGame>(options);
        game->Draw();
        benchmark::DoNotOptimize(game->Canvas());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
