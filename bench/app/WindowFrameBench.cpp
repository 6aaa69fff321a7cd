// The game screen in a real window: one frame while a finger drags across the wheel (step, draw and
// present through the window's renderer), at 540 x 960 and 1080 x 1920, and the frame rate the window's
// own loop keeps while presenting at the display's rate. The window opens on the display in DISPLAY
// (a virtual one under xvfb-run) and else on SDL's dummy video driver, whose window the software
// renderer draws into. The label names the video driver and the renderer taken.
//
//   fps          frames a second, drawing as fast as possible (no vsync)
//   draw_ms      the game's own drawing, before the present
//   present_ms   the present (the copy of the frame to the window)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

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
#include "game/GameController.h"
#include "tests/app/FixtureContent.h"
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
        host.stepFrame = [this] { scene->Step(1.f / 60); };
        driver = std::make_unique<Driver>(*scene, game, host);
        driver->StepFrames(1);
        if (!driver->StartLevel(level, error)) return;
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
    events.PointerDown(Driver::kPointerId, w.path[0]);
    for (auto _ : state) {
        if (++k == w.path.size()) {  // lift and start again, as a player does word after word
            events.PointerUp(Driver::kPointerId, w.path.back());
            events.PointerDown(Driver::kPointerId, w.path[0]);
            k = 1;
        }
        events.PointerMove(Driver::kPointerId, w.path[k]);
        w.scene->Step(1.f / 60);
        const auto before = std::chrono::steady_clock::now();
        w.scene->Draw(w.app->Renderer());
        const std::chrono::duration<double> drawn = std::chrono::steady_clock::now() - before;
        presenting += w.app->LastPresentSeconds();
        drawing += drawn.count() - w.app->LastPresentSeconds();
    }
    events.PointerUp(Driver::kPointerId, w.path.back());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["present_ms"] = presenting * 1000 / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = drawing * 1000 / static_cast<double>(state.iterations());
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
        w.app->OnFrameDrawn.Subscribe([&] {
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
