// The game screen in a real window: one frame while a finger drags across the wheel (step, draw and
// present through the window's renderer), at 540 x 960 and 1080 x 1920, and the frame rate the window's
// own loop keeps while presenting at the display's rate. The window opens on the display in DISPLAY
// (a virtual one under xvfb-run) and else on SDL's dummy video driver, whose window the software
// renderer draws into. The label names the video driver and the renderer taken.
//
//   fps          frames a second, drawing as fast as possible (no vsync)
//   draw_ms      the game's own drawing, before the present
//   present_ms   the present (the copy of the frame to the window)
//   work_p99_ms  the 99th percentile of a frame's own work: the step and the drawing, not the present
//
// BM_BareWindowFrame is the floor to hold a frame against: a bare SDL window of the same size, on the
// renderer SDL picks by itself or on its software renderer, clearing and presenting the whole window
// each frame. The transition cases time every frame (step, draw, present) of a level start (kind 0), a
// level start that brings another backdrop (1), the level-complete popup (2), the pack list then a
// level list entered from the home screen (3), and the next level started from the level-complete popup
// at rest (4: the popup hides, its dim fading out, while the level starts under it), and report the 50th and
// 99th percentile and the longest frame over every repetition of the transition (p50_ms, p99_ms, max_ms) and
// how many frames took longer than a 60 Hz period (over_16ms).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/TemporaryFolder.h"
#include "app/driver/Driver.h"
#include "app/scene/GameScene.h"
#include "app/scene/GameSceneBuilder.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlOwners.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "screens/LevelCompletePopup.h"
#include "tests/support/FixtureContent.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/WheelPath.h"

using namespace ZedovIrod;

namespace {

std::string ContentFolder(std::unique_ptr<Testing::FixtureContent>& fixture) {
    std::string shipped = WORDGAME_SHIPPED_CONTENT;
    if (std::filesystem::exists(shipped + "/game.json")) return shipped;
    fixture = std::make_unique<Testing::FixtureContent>();
    return fixture->Path();
}

// The game scene in a window of its own, on a level, with a finger path circling the wheel.
struct WindowGame {
    std::unique_ptr<Testing::FixtureContent> fixture;
    TemporaryFolder data;
    std::unique_ptr<Engine::SdlApp> app;
    std::unique_ptr<Engine::Scene> scene;
    GameScene game;
    std::unique_ptr<Driver> driver;
    std::vector<Engine::Vector2> path;
    std::string error;
    // While set, the time of each frame the driver asks for (stepped, drawn and presented) is kept here:
    // from the end of the frame before (or from Record), so that what the driver does between frames
    // (a button pressed, a level started) counts in the frame it leads to, as an input would.
    std::vector<double>* frameTimes = nullptr;
    std::chrono::steady_clock::time_point lastFrameEnd;
    void Record(std::vector<double>* to) {
        frameTimes = to;
        lastFrameEnd = std::chrono::steady_clock::now();
    }

    WindowGame(int width, int height, bool vsync, int level) {
        Engine::Log::SetEchoMinimum(Engine::Log::Type::Warning);
        Engine::Random::SetSeed(1);
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
        Engine::Application::SetPersistentDataPath(data.Path());
        Engine::Prefs::Reload();
        Engine::Resources::SetRoot(ContentFolder(fixture));
        Engine::SdlAppSettings settings;
        settings.width = width;
        settings.height = height;
        settings.vsync = vsync;
        settings.fitToDisplay = false;
        try {
            app = std::make_unique<Engine::SdlApp>(settings);
        } catch (const std::exception& e) {
            error = e.what();
            return;
        }
        scene = std::make_unique<Engine::Scene>();
        game = GameSceneBuilder(*scene).Build();
        app->Attach(*scene);
        Driver::Host host;
        host.stepFrame = [this] { Frame(); };
        driver = std::make_unique<Driver>(*scene, game, host);
        driver->StepFrames(1);
        if (const Engine::Expected<void> started = driver->StartLevel(level); !started) {
            error = started.Error();
            return;
        }
        driver->StepFrames(60);
        LetterWheel& wheel = *game.play.letterWheel;
        const Engine::Vector2 centre = WheelPath::CentreScreenPoint(wheel);
        Engine::Vector2 at = WheelPath::ScreenPoint(*wheel.LetterUIs()[0]);
        path.push_back(at);
        for (size_t i = 1; i < wheel.LetterUIs().size(); ++i) {
            const Engine::Vector2 next = WheelPath::ScreenPoint(*wheel.LetterUIs()[i]);
            for (auto p : WheelPath::Moves(at, centre, next)) path.push_back(p);
            at = next;
        }
    }
    ~WindowGame() {
        if (driver) driver->Shutdown();
        driver.reset();
        scene.reset();
        app.reset();
    }
    void Frame() {
        // Every frame is drawn, as the window's loop does (where anything changed): the frames before a
        // transition show the screen it starts from, as a player would have seen it.
        app->RunOnce(*scene, 1.f / 60);
        if (!frameTimes) return;
        const auto end = std::chrono::steady_clock::now();
        frameTimes->push_back(std::chrono::duration<double, std::milli>(end - lastFrameEnd).count());
        lastFrameEnd = end;
    }
    std::string Label() const {
        return std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + ", " +
               app->RendererDescription();
    }
};

void BM_WindowFrameWhileDragging(benchmark::State& state) {
    WindowGame w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false,
                 static_cast<int>(state.range(2)));
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    state.SetLabel(w.Label());
    auto& events = w.scene->Events();
    size_t k = 0;
    double presenting = 0, drawing = 0;
    std::vector<double> work;  // each frame's step and drawing, the present left out, in ms
    events.PointerDown(Driver::kPointerId, w.path[0]);
    for (auto _ : state) {
        if (++k == w.path.size()) {  // lift and start again, as a player does word after word
            events.PointerUp(Driver::kPointerId, w.path.back());
            events.PointerDown(Driver::kPointerId, w.path[0]);
            k = 1;
        }
        const auto start = std::chrono::steady_clock::now();
        events.PointerMove(Driver::kPointerId, w.path[k]);
        w.scene->Step(1.f / 60);
        const auto before = std::chrono::steady_clock::now();
        w.scene->Draw(w.app->Renderer());
        const auto end = std::chrono::steady_clock::now();
        const std::chrono::duration<double> drawn = end - before, whole = end - start;
        presenting += w.app->LastPresentSeconds();
        drawing += drawn.count() - w.app->LastPresentSeconds();
        work.push_back((whole.count() - w.app->LastPresentSeconds()) * 1000);
    }
    events.PointerUp(Driver::kPointerId, w.path.back());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["present_ms"] = presenting * 1000 / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = drawing * 1000 / static_cast<double>(state.iterations());
    if (!work.empty()) {
        std::sort(work.begin(), work.end());
        state.counters["work_p99_ms"] =
            work[std::min(work.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(work.size())))];
    }
}
BENCHMARK(BM_WindowFrameWhileDragging)
    ->ArgNames({"w", "h", "level"})
    ->Args({540, 960, 1})
    ->Args({540, 960, 2500})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 2500})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The floor: a bare window of the same size on SDL's own choice of renderer, cleared and presented
// whole every frame.
void BM_BareWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Engine::WindowPtr window(SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              static_cast<int>(state.range(0)),
                                              static_cast<int>(state.range(1)), SDL_WINDOW_SHOWN));
    const bool software = state.range(2) != 0;
    Engine::RendererPtr owned(
        window ? SDL_CreateRenderer(window.get(), -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr);
    SDL_Renderer* renderer = owned.get();
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + info.name);
    Uint8 shade = 0;
    for (auto _ : state) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 60, ++shade, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    owned.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareWindowFrame)
    ->ArgNames({"w", "h", "software"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// Percentiles of the frame times of every repetition of a transition.
void ReportFrames(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["over_16ms"] =
        static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 1000.0 / 60; }));
    state.counters["frames"] = static_cast<double>(ms.size());
}

enum class Transition { LevelStart, NewBackdrop, LevelComplete, EnterList, NextLevel };

// One transition a repetition, from the frame that starts it to the frame it has settled in.
void BM_WindowTransition(benchmark::State& state) {
    const auto kind = static_cast<Transition>(state.range(2));
    WindowGame w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false, 1);
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    state.SetLabel(w.Label());
    Driver& driver = *w.driver;
    GameController& gc = *w.game.managers.gameController;
    std::vector<double> frames;
    std::string error;
    // Keeps why a step failed, for the skip below.
    auto worked = [&error](const Engine::Expected<void>& step) {
        if (!step) error = step.Error();
        return step.Ok();
    };
    int level = 1;
    // Levels a category apart bring another backdrop; the next level keeps the one shown.
    const int stride = kind == Transition::NewBackdrop ? 97 : 1;
    for (auto _ : state) {
        level += stride;
        if (!gc.FindLevel(level)) level = 1 + stride;
        switch (kind) {
            case Transition::LevelStart:
            case Transition::NewBackdrop:
                w.Record(&frames);
                if (!worked(driver.StartLevel(level))) break;
                driver.StepFrames(90);
                break;
            case Transition::LevelComplete:
            case Transition::NextLevel: {
                if (!worked(driver.StartLevel(level))) break;
                driver.StepFrames(60);
                const bool timeArrival = kind == Transition::LevelComplete;
                const auto& words = gc.CurrentActiveLevel()->levelData->Words();
                auto& found = gc.CurrentActiveLevel()->levelSaveData->foundWords;
                for (size_t i = 0; i < words.size(); ++i) {
                    if (std::find(found.begin(), found.end(), words[i].Word()) != found.end()) continue;
                    // The last word to find is timed with what follows it: the popup arriving.
                    bool last = true;
                    for (size_t j = i + 1; j < words.size(); ++j)
                        if (std::find(found.begin(), found.end(), words[j].Word()) == found.end())
                            last = false;
                    if (last && timeArrival) w.Record(&frames);
                    if (!worked(driver.Spell(words[i].Word()))) break;
                }
                driver.StepFrames(120);
                if (timeArrival || !error.empty()) break;
                // The popup at rest, its counts and coins done (they follow the clock, not the frames),
                // then PLAY LEVEL N+1 as a player presses it.
                auto* popup = w.game.popups.levelCompletePopup;
                if (!popup || !popup->IsShowing()) {
                    error = "the level-complete popup is not showing";
                    break;
                }
                driver.StepUntil([popup] { return !popup->IsAnimating(); }, 100000);
                driver.StepFrames(60);
                w.Record(&frames);
                if (worked(driver.Press("next_button"))) driver.StepFrames(90);
                break;
            }
            case Transition::EnterList:
                // From the home screen: the pack list, then a category's level list.
                if (!worked(driver.StartLevel(level))) break;
                w.game.managers.screenManager->Show("main", Tolvik::Screen::Direction::Back,
                                                    Tolvik::Screen::Animate::No);
                w.game.managers.screenManager->ClearBackStack();
                driver.StepFrames(30);
                w.Record(&frames);
                w.game.managers.screenManager->Show("pack");
                driver.SettleScreens();
                if (worked(driver.TapCategory(1, 1))) driver.StepFrames(30);
                break;
        }
        w.Record(nullptr);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        if (auto* popup = w.game.popups.levelCompletePopup; popup && popup->IsShowing()) {
            popup->Hide(Tolvik::Popup::Cancelled::Yes);
            driver.StepFrames(60);
        }
        state.ResumeTiming();
    }
    ReportFrames(state, std::move(frames));
}
BENCHMARK(BM_WindowTransition)
    ->ArgNames({"w", "h", "kind"})
    ->ArgsProduct({{540}, {960}, {0, 1, 2, 3, 4}})
    ->ArgsProduct({{1080}, {1920}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->UseRealTime();

// The window's own loop with vsync, a finger moving every frame: frames shown a second (the display's
// rate, 60 where it tells none, when a frame costs less than a period).
void BM_WindowLoopPacedFrameRate(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        WindowGame w(540, 960, true, 1);
        if (!w.error.empty()) {
            state.SkipWithError(w.error.c_str());
            return;
        }
        state.SetLabel(w.Label());
        auto& events = w.scene->Events();
        int frames = 0;
        size_t k = 0;
        double started = 0;
        events.PointerDown(Driver::kPointerId, w.path[0]);
        const Engine::Subscription frameDrawn = w.app->OnFrameDrawn.Subscribe([&] {
            if (frames++ == 0) started = Engine::Time::UnscaledNow();
            k = k + 1 == w.path.size() ? 1 : k + 1;
            events.PointerMove(Driver::kPointerId, w.path[k]);
            if (Engine::Time::UnscaledNow() - started >= 3.0) Engine::Application::Quit();
        });
        state.ResumeTiming();
        w.app->Run(*w.scene);
        state.counters["shown_fps"] = (frames - 1) / (Engine::Time::UnscaledNow() - started);
    }
}
BENCHMARK(BM_WindowLoopPacedFrameRate)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
