// The window loop end to end on SDL's offscreen video driver (no display needed): frames are drawn,
// queued window input reaches the scene, screenshots are written, and quitting shuts the scene down.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlOwners.h"

namespace Engine {
namespace {

// Counters kept outside the scene, because the components are already destroyed when the test
// reads them.
struct Seen {
    int downs = 0, clicks = 0, backKeys = 0, destroyed = 0;
    Vector2 downAt;
};

// Records pointer events and its own destruction in a Seen it does not own. The seen pointer must
// be set before the first event, since the handlers use it without a check, and the Seen must
// outlive the component.
class Pad : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    Seen* seen = nullptr;
    void OnPointerDown(PointerEventData& e) override {
        ++seen->downs;
        seen->downAt = e.position;
    }
    void OnPointerClick(PointerEventData&) override { ++seen->clicks; }
    void OnDestroy() override { ++seen->destroyed; }
};

// Plays the user: clicks the middle of the window, presses Escape, takes a screenshot, then quits.
class User : public Component {
public:
    int frame = 0;
    // Has to be set before frame 8, because calling an empty std::function throws.
    std::function<void()> screenshot;
    // Acts on fixed frame numbers, with gaps that let the loop take one input from the queue
    // before the next is sent. The screenshot comes after both inputs, and the quit comes last
    // because it ends the run.
    void Update() override {
        ++frame;
        int w = 0, h = 0;
        // Mouse focus can be null when no pointer has entered the window, so the window with id 1
        // stands in. Sizes and event positions are in window coordinates, which may differ from
        // pixels.
        SDL_GetWindowSize(SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetWindowFromID(1), &w, &h);
        if (frame == 3) {
            // Press and release are queued in the same frame and must still arrive as one down and
            // one click. SDL_PushEvent copies the event, so the local may go away at once.
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = w / 2;
                e.button.y = h / 2;
                SDL_PushEvent(&e);
            }
        }
        if (frame == 5) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&e);
        }
        if (frame == 8) screenshot();
        if (frame == 12) Application::Quit();
    }
};

class SdlAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument of 0 keeps a driver already chosen in the environment. Both variables
        // must be set before SdlApp starts SDL, which reads them at that point.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        try {
            app = std::make_unique<SdlApp>();
        } catch (const std::exception& e) {
            // A skip in SetUp also keeps the test body from running, so the bodies can use app
            // without a null check.
            GTEST_SKIP() << "no window here: " << e.what();
        }
    }
    std::unique_ptr<SdlApp> app;
};

TEST_F(SdlAppTest, RunsFramesDeliversInputSavesScreenshotsAndShutsDownOnQuit) {
    const int width = Application::ScreenWidth(), height = Application::ScreenHeight();
    ASSERT_GT(width, 0);
    EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), 540.f / 960.f, 0.01f)
        << "portrait 9:16";

    Seen seen;
    Scene scene;
    Object* canvas = scene.CreateCanvas();
    canvas->GetComponent<Canvas>()->SetClearColor(Color::Black());
    Object* pad = scene.CreateObject("Pad", canvas);
    pad->Rect().Place({0.5f, 0.5f}, {400, 400});
    pad->AddComponent<Image>()->SetColor(Color{1, 0, 0, 1});
    pad->AddComponent<Pad>()->seen = &seen;
    User* user = canvas->AddComponent<User>();
    const Engine::Subscription backKey = scene.Events().OnBackKey.Subscribe([&] { ++seen.backKeys; });

    const auto shot = std::filesystem::temp_directory_path() / "sdl-app-test.png";
    int drawn = 0;
    bool saved = false;
    const Engine::Subscription frameDrawn = app->OnFrameDrawn.Subscribe([&] { ++drawn; });
    user->screenshot = [&] { saved = app->SaveScreenshot(shot.string()); };
    app->Run(scene);

    EXPECT_GE(drawn, 1);
    EXPECT_LT(drawn, 12) << "frames where nothing changed are not drawn";
    EXPECT_EQ(seen.downs, 1);
    EXPECT_EQ(seen.clicks, 1);
    EXPECT_NEAR(seen.downAt.x, static_cast<float>(width) / 2.f, 2);
    EXPECT_NEAR(seen.downAt.y, static_cast<float>(height) / 2.f, 2);
    EXPECT_EQ(seen.backKeys, 1);
    EXPECT_EQ(seen.destroyed, 1) << "quitting ends the scene as at application exit";

    ASSERT_TRUE(saved);
    const SurfacePtr png(IMG_Load(shot.c_str()));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, width);
    EXPECT_EQ(png->h, height);
    const SurfacePtr rgb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGB24, 0));
    const auto* middle =
        static_cast<const uint8_t*>(rgb->pixels) + (height / 2) * rgb->pitch + (width / 2) * 3;
    EXPECT_GT(middle[0], 200);
    EXPECT_LT(middle[1], 40);
    const auto* corner = static_cast<const uint8_t*>(rgb->pixels);
    EXPECT_LT(corner[0], 40) << "the clear colour around the pad";
    std::filesystem::remove(shot);
}

// Counts the scene's steps into the test's own counter, which outlives the scene's shutdown at the end of
// the run.
class Steps : public Component {
public:
    int* count = nullptr;
    void Update() override { ++*count; }
};

TEST_F(SdlAppTest, AnIdleWindowSleepsUntilTheNextTimedChange) {
    Scene scene;
    Object* canvas = scene.CreateCanvas();
    int stepped = 0;
    Steps* steps = canvas->AddComponent<Steps>();
    steps->count = &stepped;
    bool ended = false;
    auto later = [&]() -> Routine {
        co_await Wait{3};
        ended = true;
        Application::Quit();
    };
    steps->StartRoutine(later());
    app->Run(scene);
    EXPECT_TRUE(ended);
    // A few dozen frames before it sleeps, then a wake when the wait is due (or once a second): a loop
    // that woke every 50 ms would have stepped some ninety times.
    EXPECT_LT(stepped, 45);
}

// The app exists but Run was never called, so there is no scene to capture and the call returns
// false.
TEST_F(SdlAppTest, ScreenshotWithoutARunningSceneFails) {
    EXPECT_FALSE(app->SaveScreenshot((std::filesystem::temp_directory_path() / "never.png").string()));
}

// What was found about the OpenGL driver is taken from the memory file only when it was found on this
// very setup and names a driver that draws on the processor; otherwise the driver is asked again.
TEST(RendererMemory, ASoftwareDriverFoundOnTheSameSetupIsTakenWithoutAskingAgain) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL counts starts of a subsystem; this one is given back by the SDL_QuitSubSystem at the end
    // of the test.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video here: " << SDL_GetError();
    const std::string key = RendererChoice::SetupKey();
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto file =
        std::filesystem::temp_directory_path() / ("renderer-memory-" + std::to_string(getpid()));
    struct Case {
        const char* what;
        std::string key, driver;
        bool taken;
    } cases[] = {
        {"the same setup, a software driver", key, "llvmpipe (remembered)", true},
        {"another setup", key + ";DISPLAY=:elsewhere", "llvmpipe (remembered)", false},
        {"a card's driver is never taken on trust", key, "Radeon (remembered)", false},
        {"a cut file", key, "", false},
    };
    for (const Case& c : cases) {
        {
            // The block closes the stream, so the text is on disk before SdlApp reads it. The file
            // holds the setup key on its first line and the driver on its second; an empty driver
            // leaves the second line out, as if the file had been cut short.
            std::ofstream out(file, std::ios::trunc);
            out << c.key << '\n';
            if (!c.driver.empty()) out << c.driver << '\n';
        }
        SdlAppSettings settings;
        settings.rendererMemoryFile = file.string();
        std::unique_ptr<SdlApp> app;
        try {
            app = std::make_unique<SdlApp>(settings);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no window here: " << e.what();
        }
        // The marker was written into the file by this test, so finding it in the description
        // shows that the name came from there and not from asking the driver.
        const bool taken = app->RendererDescription().find("(remembered)") != std::string::npos;
        EXPECT_EQ(taken, c.taken) << c.what << ": " << app->RendererDescription();
        if (taken) {
            EXPECT_TRUE(app->DrawsOnProcessor()) << c.what;
        }
    }
    std::filesystem::remove(file);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// What the child process finds decides the renderer without the driver being loaded here: a software
// driver is remembered and the software renderer taken; a child that gives no answer leaves the game on
// the software renderer, with nothing remembered, so the next start asks again.
TEST(RendererMemory, TheChildsAnswerDecidesAndOnlyASoftwareDriverIsRemembered) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video here: " << SDL_GetError();
    const auto file = std::filesystem::temp_directory_path() / ("renderer-probe-" + std::to_string(getpid()));
    struct Case {
        const char* what;
        std::string script;
        std::string description;  // a part of the renderer's description
        bool remembered;
    } cases[] = {
        {"a software driver", "printf 'renderer=opengl\\ndriver=llvmpipe (probed)\\nend\\n'",
         "llvmpipe (probed), draws on the processor", true},
        {"no answer", "exit 1", "did not answer", false},
        {"no accelerated renderer", "printf 'renderer=\\nerror=none here\\nend\\n'", "none here", false},
        // A card's driver is loaded and asked again here (whatever this machine then has): never taken
        // on the child's word, never remembered.
        {"a graphics card's driver", "printf 'renderer=opengl\\ndriver=Card 9000\\nend\\n'", "", false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        SdlAppSettings settings;
        settings.rendererMemoryFile = file.string();
        settings.rendererProbe = {"/bin/sh", "-c", c.script};
        std::unique_ptr<SdlApp> app;
        try {
            app = std::make_unique<SdlApp>(settings);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no window here: " << e.what();
        }
        if (!c.description.empty()) {
            EXPECT_NE(app->RendererDescription().find(c.description), std::string::npos)
                << c.what << ": " << app->RendererDescription();
            EXPECT_TRUE(app->DrawsOnProcessor()) << c.what;
        }
        EXPECT_EQ(app->RendererDescription().find("Card 9000"), std::string::npos) << c.what;
        std::ifstream in(file);
        std::string key, driver;
        std::getline(in, key);
        std::getline(in, driver);
        EXPECT_EQ(driver == "llvmpipe (probed)", c.remembered) << c.what << ": '" << driver << "'";
        EXPECT_NE(driver, "Card 9000") << c.what;
        if (c.remembered) {
            EXPECT_EQ(key, RendererChoice::SetupKey()) << c.what;
        }
    }
    std::filesystem::remove(file);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Engine
