/*
 * Sets up a complete game without a window and takes it down again. The constructor secures and
 * locks a data folder, points the engine at it and at the content, creates the runner and, if
 * possible, a software canvas, then builds the scene and starts the driver on it. The driver
 * reaches back through callbacks that capture this object and use its runner, scene and canvas, so
 * the destructor ends the driver before any of those. Drawing, screenshots and paper sampling work
 * only when a canvas exists.
 */
#include "app/driver/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/DataFolder.h"
#include "app/scene/AdsSceneBuilder.h"
#include "app/scene/GameSceneBuilder.h"
#include "engine/Application.h"
#include "engine/DataFolderLock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "game/GameController.h"

namespace ZedovIrod {

namespace {

// Lets frames pass until the word list has been taken over, so that every run judges words alike. A
// controller that could not start loads none.
void WaitForWordList(Driver& driver, const GameController* gc) {
    if (!gc || gc->StartFailed()) return;
    // At most 30 seconds of real time, on a clock that does not jump when the system time is
    // changed. Running out is not reported: the game simply goes on with the list unsettled.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!gc->IsWordListSettled() && std::chrono::steady_clock::now() < until) {
        driver.StepFrames(1);
        // Asked again after the frame so that no sleep is added once the list has settled; the
        // short pause keeps the loop from spinning.
        if (!gc->IsWordListSettled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Draws everything but the texts, so that the pixels under a text are what it is written on.
class TextlessRenderer : public Engine::IRenderer {
public:
    // Only a reference is kept, so the target must outlive this object. Clips and frame calls are
    // passed on unchanged, so shapes land where a full drawing puts them.
    explicit TextlessRenderer(Engine::IRenderer& target) : inner(target) {}
    void BeginFrame(Engine::Color clear) override { inner.BeginFrame(clear); }
    void DrawGeometry(std::string_view texture, std::span<const Engine::DrawVertex> vertices,
                      std::span<const int> indices) override {
        inner.DrawGeometry(texture, vertices, indices);
    }
    void DrawText(const Engine::TextDraw&) override {}
    void PushClip(Engine::Rect screenRect) override { inner.PushClip(screenRect); }
    void PopClip() override { inner.PopClip(); }
    void EndFrame() override { inner.EndFrame(); }

private:
    Engine::IRenderer& inner;
};

// The mean colour of a rectangle of the canvas, from at most kSamples x kSamples pixels of it.
Engine::Color MeanColour(const Engine::SoftwareCanvas& canvas, Engine::Rect rect) {
    constexpr int kSamples = 24;
    // The start is held inside the canvas and the end at least one pixel past it. A rectangle that
    // is empty or wholly outside therefore still yields a pixel at the nearest edge, and the end
    // never passes the canvas.
    const int x0 = std::clamp(static_cast<int>(rect.xMin()), 0, canvas.Width() - 1);
    const int y0 = std::clamp(static_cast<int>(rect.yMin()), 0, canvas.Height() - 1);
    const int x1 = std::clamp(static_cast<int>(rect.xMax()), x0 + 1, canvas.Width());
    const int y1 = std::clamp(static_cast<int>(rect.yMax()), y0 + 1, canvas.Height());
    // A side of 240 pixels is read every 10th pixel, 24 in all. For a side shorter than 24 the
    // division gives 0, and the maximum with 1 keeps the loops moving.
    const int stepX = std::max(1, (x1 - x0) / kSamples), stepY = std::max(1, (y1 - y0) / kSamples);
    float r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = y0; y < y1; y += stepY)
        for (int x = x0; x < x1; x += stepX) {
            const Engine::Color c = canvas.PixelAt(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
            ++count;
        }
    const auto n = static_cast<float>(std::max(1, count));
    return {r / n, g / n, b / n, 1};
}

}  // namespace

HeadlessGame::HeadlessGame(const Options& options) {
    dataDir = options.dataDir;
    if (dataDir.empty()) {
        // The member `temporary` is declared before the lock and so destroyed after it: the folder
        // goes only once the lock has been released.
        temporary.emplace();
        dataDir = temporary->Path();
        if (dataDir.empty()) throw std::runtime_error("no temporary data folder could be made");
    }
    // Taken before anything else uses the folder, so a second game fails here without having
    // touched the first one's saves.
    lock = std::make_unique<Engine::DataFolderLock>(dataDir);
    if (!lock->Held()) {
        // A folder in use gets its own exception type, so callers can tell it from a lock that
        // failed for another reason.
        if (lock->AlreadyHeld()) throw DataFolderInUse(lock->Error());
        throw std::runtime_error(lock->Error());
    }
    Engine::Application::SetPersistentDataPath(dataDir);
    TakeDataFolder(*lock);
    Engine::Prefs::Reload();
    Engine::Resources::SetRoot(options.contentDir);
    // Scripted runs meet adverts only when they ask for them with an advert settings file.
    if (options.adsFile.empty())
        AdsSceneBuilder::SwitchOff();
    else
        AdsSceneBuilder::LoadSettings(Engine::Resources::Root(), options.adsFile, options.noAds);

    runner = std::make_unique<Engine::HeadlessRunner>();
    runner->Platform().SetScreenSize(options.width, options.height);
    if (options.softwareRenderer) {
        // A canvas that cannot be made is only a warning. `canvas` then stays null, the runner's
        // own backend remains, and the game runs without pictures.
        try {
            canvas = std::make_unique<Engine::SoftwareCanvas>(options.width, options.height);
            Engine::Application::SetBackend(&runner->Platform(), &canvas->Fonts(), &runner->Audio());
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[wordgame] no software renderer, screenshots are off: ") +
                                 e.what());
        }
    }

    scene = std::make_unique<Engine::Scene>();
    runner->SetScene(scene.get());
    // The size is given before the scene is built, so its parts are created for the final screen.
    scene->OnScreenResized(options.width, options.height);
    game = GameSceneBuilder(*scene).Build();

    Driver::Host host;
    host.stepFrame = [this] { runner->Step(1); };
    if (canvas) {
        // Redraws the scene without texts over whatever the canvas held, then returns one mean
        // colour for each rectangle, in the same order. A screenshot is not spoiled by this,
        // because it draws a full frame of its own first.
        host.paper = [this](const std::vector<Engine::Rect>& rects) {
            TextlessRenderer textless(canvas->Renderer());
            scene->Draw(textless);
            std::vector<Engine::Color> colours;
            colours.reserve(rects.size());
            for (const Engine::Rect& r : rects) colours.push_back(MeanColour(*canvas, r));
            return colours;
        };
        host.screenshot = [this](const std::string& file) -> Engine::Expected<void> {
            Draw();
            if (!canvas->SavePng(file)) return Engine::Failure("cannot write '" + file + "'");
            return {};
        };
    }
    driver = std::make_unique<Driver>(*scene, game, host);
    driver->StepFrames(1);  // every component starts
    if (options.waitForWordList) WaitForWordList(*driver, game.managers.gameController);
}

// The order matters. The driver shuts down while the scene and the runner still exist, and the
// runner lets go of the scene before it is freed, so it is never left with a dangling pointer. The
// lock is a member and is released after this body, once the scene is gone.
HeadlessGame::~HeadlessGame() {
    if (driver) driver->Shutdown();
    driver.reset();
    runner->SetScene(nullptr);
    scene.reset();
    // Fonts of the canvas go with it: put the runner's back while it still exists.
    Engine::Application::SetBackend(&runner->Platform(), &runner->Fonts(), &runner->Audio());
    canvas.reset();
    runner.reset();
}

bool HeadlessGame::Draw() {
    if (!canvas) return false;
    // Brings positions up to date first, since the scene may have changed after the last frame's
    // layout.
    scene->RunLayout();
    scene->Draw(canvas->Renderer());
    return true;
}

}  // namespace ZedovIrod
