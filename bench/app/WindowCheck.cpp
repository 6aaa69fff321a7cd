// Checks what an X display really shows of the game's window against what the game drew, on a tour
// of the screens and popups, after a resize and after the window was covered and uncovered. The window
// is sent only the part of each frame that changed, so a part that changed and was not sent, or an
// uncovered part not drawn again, shows up here as pixels that differ.
//
//   window_check OUTDIR [WIDTH HEIGHT]      (on an X display: xvfb-run -a -s "-screen 0 2400x4000x24")
//
// Writes OUTDIR/NN-step.png, the X server's picture of the window after each step, prints a line per
// step with the pixels that differ, and exits 1 when any do.
//
//   window_check --idle SCREEN [SECONDS]    (SCREEN: home, packs, levels, coach, game, complete,
//                                            settings)
//
// Opens SCREEN (complete: the level-complete popup once its counts and coins are done; settings: the
// settings popup over the home screen), lets it settle, then runs the window's own loop for SECONDS (10) with
// no input and prints the share of a core the process took and the frames it drew a second.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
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
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlOwners.h"
#include "screens/LevelCompletePopup.h"

// Last: Xlib's macros (None, Status, ...), which SDL_syswm.h brings too, would clash with names in the
// headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace ZedovIrod;

namespace {

struct X11Window {
    Display* display = nullptr;
    ::Window window = 0;
};

X11Window Native(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

// Xlib's default handler ends the process on any error; a picture the server refuses is said instead.
int failedRequests = 0;
int CountError(Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "window_check: the X server refused request %d: %s\n", error->request_code, text);
    ++failedRequests;
    return 0;
}

// The window as the X server holds it, as 32-bit RGB; nothing when the server cannot give it (a
// window without backing store must lie wholly on the screen).
Engine::SurfacePtr Shown(const X11Window& x, int width, int height) {
    XSync(x.display, False);
    const int failedBefore = failedRequests;
    XImage* image = XGetImage(x.display, x.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    XSync(x.display, False);
    if (!image || failedRequests != failedBefore) {
        if (image) XDestroyImage(image);
        return nullptr;
    }
    Engine::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < height; ++y)
        for (int xx = 0; xx < width; ++xx)
            static_cast<Uint32*>(out->pixels)[y * out->pitch / 4 + xx] =
                static_cast<Uint32>(XGetPixel(image, xx, y)) & 0xFFFFFFu;
    XDestroyImage(image);
    return out;
}

// The frame the game drew (the window's own pixels, which hold the whole last frame).
Engine::SurfacePtr Drawn(SDL_Renderer* renderer, int width, int height) {
    Engine::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, out->pixels, out->pitch) != 0)
        return nullptr;
    return out;
}

long Differing(SDL_Surface* a, SDL_Surface* b) {
    long count = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint32 pa = static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x] & 0xFFFFFFu;
            const Uint32 pb = static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x] & 0xFFFFFFu;
            if (pa != pb) ++count;
        }
    return count;
}

// Covers part of the window with a window of its own, then takes it away: the X server keeps no copy
// of what was under it, so the game must draw that part again.
void CoverAndUncover(const X11Window& x, int width, int height) {
    const int screen = DefaultScreen(x.display);
    ::Window cover =
        XCreateSimpleWindow(x.display, RootWindow(x.display, screen), 0, 0, static_cast<unsigned>(width / 2),
                            static_cast<unsigned>(height / 2), 0, 0, WhitePixel(x.display, screen));
    XSetWindowAttributes attributes;
    attributes.override_redirect = True;
    XChangeWindowAttributes(x.display, cover, CWOverrideRedirect, &attributes);
    int left = 0, top = 0;
    ::Window child = 0;
    XTranslateCoordinates(x.display, x.window, RootWindow(x.display, screen), 0, 0, &left, &top, &child);
    XMoveWindow(x.display, cover, left + width / 4, top + height / 4);
    XMapRaised(x.display, cover);
    XSync(x.display, False);
    SDL_Delay(50);
    XDestroyWindow(x.display, cover);
    XSync(x.display, False);
}

// Resizes the window to the size asked for, or to the largest of its shape the screen holds (saying
// so), and moves it to the screen's top-left corner: the X server gives a picture of a window only
// where it lies on the screen, and a grown window keeps its top-left corner.
void ResizeOnScreen(SDL_Window* window, int width, int height) {
    SDL_Rect screen{0, 0, width, height};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen);
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const double room = std::min(static_cast<double>(screen.w - left - right) / width,
                                 static_cast<double>(screen.h - top - bottom) / height);
    if (room < 1) {
        const int fitW = static_cast<int>(width * room), fitH = static_cast<int>(height * room);
        std::printf("  (the screen holds no %dx%d window: %dx%d instead)\n", width, height, fitW, fitH);
        width = fitW;
        height = fitH;
    }
    SDL_SetWindowPosition(window, screen.x + left, screen.y + top);
    SDL_SetWindowSize(window, width, height);
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: window_check OUTDIR [WIDTH HEIGHT] | window_check --idle SCREEN [SECONDS]\n");
        return 2;
    }
    const bool idle = std::string(argv[1]) == "--idle";
    const std::string idleScreen = idle && argc >= 3 ? argv[2] : "home";
    const double idleSeconds = idle && argc >= 4 ? std::atof(argv[3]) : 10;
    const std::filesystem::path out = idle ? std::filesystem::path() : std::filesystem::path(argv[1]);
    if (!idle) std::filesystem::create_directories(out);
    int width = !idle && argc >= 4 ? std::atoi(argv[2]) : 540,
        height = !idle && argc >= 4 ? std::atoi(argv[3]) : 960;

    Engine::Log::SetEchoMinimum(Engine::Log::Type::Warning);
    Engine::Random::SetSeed(1);
    TemporaryFolder data{"window-check"};
    Engine::Application::SetPersistentDataPath(data.Path());
    Engine::Prefs::Reload();
    Engine::Resources::SetRoot(WORDGAME_SHIPPED_CONTENT);
    Engine::SdlAppSettings settings;
    settings.width = width;
    settings.height = height;
    settings.fitToDisplay = false;
    auto app = std::make_unique<Engine::SdlApp>(settings);
    SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
    const X11Window x = sdlWindow ? Native(sdlWindow) : X11Window{};
    if (!x.display) {
        std::fprintf(stderr, "window_check: not an X11 window\n");
        return 2;
    }
    XSetErrorHandler(CountError);
    std::printf("renderer: %s\n", app->RendererDescription().c_str());
    auto scene = std::make_unique<Engine::Scene>();
    GameScene game = GameSceneBuilder(*scene).Build();
    app->Attach(*scene);
    Driver::Host host;
    host.stepFrame = [&] { app->RunOnce(*scene, Driver::kFrameSeconds); };
    Driver driver(*scene, game, host);
    driver.StepFrames(60);

    SDL_Renderer* renderer = SDL_GetRenderer(sdlWindow);
    int step = 0;
    bool allSame = true;
    // Each step settles for half a second before it is looked at, unless it is to be caught mid-way.
    auto check = [&](const std::string& name, int settleFrames = 30) {
        driver.StepFrames(settleFrames);
        SDL_GetWindowSize(sdlWindow, &width, &height);
        const Engine::SurfacePtr shown = Shown(x, width, height);
        const Engine::SurfacePtr drawn = Drawn(renderer, width, height);
        const long differing = shown && drawn ? Differing(shown.get(), drawn.get()) : -1;
        char file[64];
        std::snprintf(file, sizeof file, "%02d-%s.png", ++step, name.c_str());
        if (shown) IMG_SavePNG(shown.get(), (out / file).c_str());
        if (!shown)
            std::printf("%-28s %dx%d  no picture from the X server\n", name.c_str(), width, height);
        else
            std::printf("%-28s %dx%d  %ld pixels differ\n", name.c_str(), width, height, differing);
        allSame = allSame && differing == 0;
    };
    auto run = [&](const std::string& lines) {
        std::istringstream in(lines);
        std::string line;
        std::ostringstream ignored;
        while (std::getline(in, line)) {
            const auto parsed = ScriptCommand::Parse(line, 1);
            if (!parsed.Ok() || !parsed.command) {
                std::printf("  (%s: %s)\n", line.c_str(), parsed.error.c_str());
                continue;
            }
            if (const auto outcome = driver.Run(*parsed.command, ignored); !outcome)
                std::printf("  (%s: %s)\n", line.c_str(), outcome.Error().c_str());
        }
    };

    if (idle) {
        if (idleScreen == "packs") run("press levels_button\n");
        if (idleScreen == "levels") run("press levels_button\ncategory 1 1\n");
        if (idleScreen == "coach") run("start 1\n");
        if (idleScreen == "game") run("start 1\nspell eat\nwait 2\n");
        if (idleScreen == "settings") run("press settings_button\n");
        if (idleScreen == "complete") {
            run("start 1\nspell eat\nspell ate\nspell tea\nwait 1.5\n");
            // The counts follow the clock, not the frames: let them run out.
            if (const auto* popup = game.popups.levelCompletePopup)
                driver.StepUntil([popup] { return !popup->IsAnimating(); }, 100000);
        }
        driver.StepFrames(120);
        // A popup that did not open would measure the screen under it.
        const char* popupButton = idleScreen == "complete"   ? "next_button"
                                  : idleScreen == "settings" ? "settings_close_button"
                                                             : nullptr;
        if (popupButton && !driver.FindButton(popupButton)) {
            std::fprintf(stderr, "window_check: %s is not shown\n", idleScreen.c_str());
            return 1;
        }
        std::atomic<long> frames = 0;
        const Engine::Subscription counting = app->OnFrameDrawn.Subscribe([&] { ++frames; });
        double used = 0;
        long shown = 0;
        std::thread clock([&] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            const double before = ProcessSeconds();
            const long framesBefore = frames;
            std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
            used = ProcessSeconds() - before;
            shown = frames - framesBefore;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        app->Run(*scene);
        clock.join();
        std::printf("idle %-8s %5.2f %% of a core, %5.1f frames a second\n", idleScreen.c_str(),
                    100 * used / idleSeconds, static_cast<double>(shown) / idleSeconds);
        scene.reset();
        app.reset();
        return 0;
    }

    check("home");
    run("press settings_button\n");
    check("settings");
    run("press settings_close_button\n");
    run("press levels_button\n");
    check("pack-list");
    run("category 1 1\n");
    check("level-list");
    run("start 1\n");
    check("level-1-coach");
    run("spell eat\n");
    check("word-found");
    run("press dictionary_button\n");
    check("dictionary");
    run("press dictionary_close_button\nspell ate\nspell tea\nwait 1.5\n");
    check("level-complete");
    // The next level starts under the popup's dim while it fades out.
    run("press next_button\nwait 0.15\n");
    check("level-2-under-fading-dim", 0);
    run("wait 1\n");
    check("level-2");
    // The maker's fields: a caret that moves and a long text that scrolls change small parts of a frame.
    run("back\nwait 1\npress maker_button\nwait 1\npress maker_name_field\ntext Zo\xc3\xab & "
        "J\xc3\xbcrgen\n");
    check("maker-name-typed");
    run("key home\nkey right\npress maker_code_field\ntext 7KQ2M-XH9AB-7KQ2M-XH9AB-7KQ2M-XH9AB-7KQ2M\n");
    check("maker-code-scrolled");
    run("key home\nkey right\nkey right\n");
    check("maker-code-caret-moved");
    run("press maker_word_field\npaste tea eat sea qzxv\n");
    check("maker-list-pasted");
    run("back\nwait 1\nstart 2\nwait 1\n");
    check("level-2-again");
    ResizeOnScreen(sdlWindow, width * 3 / 4, height * 3 / 4);
    check("resized-smaller");
    ResizeOnScreen(sdlWindow, width * 4 / 3 * 2, height * 4 / 3 * 2);
    check("resized-twice-as-large");
    CoverAndUncover(x, width, height);
    check("uncovered");
    run("back\n");
    check("back-home");
    CoverAndUncover(x, width, height);
    check("home-uncovered");

    driver.Shutdown();
    scene.reset();
    app.reset();
    std::printf(allSame ? "the window showed every frame as drawn\n" : "SOME FRAMES DIFFER\n");
    return allSame ? 0 : 1;
}
