#include "engine/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"

namespace Engine {

namespace {
// Frames without a change before the loop starts sleeping between inputs.
constexpr int kFramesBeforeSleep = 30;
// A sleeping loop wakes for input, for work done aside (WakeLoop) and for the scene's next timed change;
// while something looks again every frame (a routine's condition, a picture being decoded) it steps
// this often, and it never sleeps longer than the longest sleep, for components that watch something
// in their Update.
constexpr double kPollSeconds = 0.05;
constexpr double kLongestSleepSeconds = 1.0;
constexpr int kPausedSleepMs = 250;
constexpr long kSupersampleMaxPixels = 2560L * 1600;

// The window's icon: a letter tile, drawn here so that no picture file is needed.
void SetIcon(SDL_Window* window, SdlFonts& fonts) {
    constexpr int kSize = 128;
    const SurfacePtr icon(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!icon) return;
    SDL_FillRect(icon.get(), nullptr, 0);
    if (const RendererPtr owned{SDL_CreateSoftwareRenderer(icon.get())}) {
        SDL_Renderer* r = owned.get();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        // A rounded square: a fan around the centre through the four quarter circles.
        constexpr float kRadius = 28, kInset = 4;
        const SDL_Color tile{0xF2, 0x8C, 0x28, 0xFF};
        std::vector<SDL_Vertex> fan{{{kSize / 2.f, kSize / 2.f}, tile, {}}};
        const float corners[4][2] = {{kSize - kInset - kRadius, kSize - kInset - kRadius},
                                     {kInset + kRadius, kSize - kInset - kRadius},
                                     {kInset + kRadius, kInset + kRadius},
                                     {kSize - kInset - kRadius, kInset + kRadius}};
        for (int c = 0; c < 4; ++c)
            for (int step = 0; step <= 8; ++step) {
                const float angle =
                    (static_cast<float>(c * 90) + static_cast<float>(step) * 11.25f) * kDeg2Rad;
                fan.push_back(
                    {{corners[c][0] + kRadius * std::cos(angle), corners[c][1] + kRadius * std::sin(angle)},
                     tile,
                     {}});
            }
        std::vector<int> indices;
        for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        indices.insert(indices.end(), {0, static_cast<int>(fan.size()) - 1, 1});
        SDL_RenderGeometry(r, nullptr, fan.data(), static_cast<int>(fan.size()), indices.data(),
                           static_cast<int>(indices.size()));
        if (TTF_Font* font = fonts.Get("bold", true, "W", 84, 0)) {
            if (const SurfacePtr letter{TTF_RenderUTF8_Blended(font, "W", SDL_Color{255, 255, 255, 255})}) {
                if (const TexturePtr t{SDL_CreateTextureFromSurface(r, letter.get())}) {
                    const SDL_Rect at{(kSize - letter->w) / 2, (kSize - letter->h) / 2, letter->w, letter->h};
                    SDL_RenderCopy(r, t.get(), nullptr, &at);
                }
            }
        }
        SDL_RenderFlush(r);
        SDL_SetWindowIcon(window, icon.get());
    }
}

// Where the processor draws, SDL's software renderer draws into the window's pixels. On X11 SDL would
// by default show those pixels through an OpenGL texture of the whole window (itself drawn by the
// processor when there is no graphics card), uploading and swapping all of it whatever part changed;
// the X server's own shared-memory images send only the changed rectangles. Other video drivers keep
// SDL's choice (some have no such images), and so does a setting in the environment.
void UseWindowsOwnPixels() {
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::string_view(video) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

std::runtime_error SdlFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}
}  // namespace

struct SdlApp::Window {
    SdlInit init{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<SdlRenderer> drawing;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlPlatform> platform;
    SdlInput input;
    double framePeriod = 1.0 / 60;
    bool accelerated = false;   // a graphics card draws: supersampling is cheap
    bool presentWaits = false;  // the present waits for the display itself
    bool iconSet = false;
    std::string rendererDescription;

    ~Window() {
        drawing.reset();
        renderer.reset();
        window.reset();
    }
};

SdlApp::SdlApp(const SdlAppSettings& settings) : window(std::make_unique<Window>()) {
    Window& w = *window;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    UseWindowsOwnPixels();

    // Portrait by default; shrunk to fit a smaller display, keeping its shape.
    int width = std::max(settings.width, 1), height = std::max(settings.height, 1);
    SDL_Rect usable;
    if (settings.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
        usable.w > 0) {
        const double fit = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
        width = static_cast<int>(width * fit);
        height = static_cast<int>(height * fit);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    // No multisampled OpenGL window: edges are smoothed by supersampling where a card draws, and a
    // multisampled context costs start-up time and memory even where it is never used.
    w.window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, flags));
    if (!w.window) throw SdlFailure("Cannot open the window");
    RendererChoice choice = RendererChoice::For(w.window.get(), settings.vsync, settings.rendererMemoryFile,
                                                settings.rendererProbe);
    if (!choice.renderer) throw SdlFailure("Cannot create a renderer");
    w.renderer = std::move(choice.renderer);
    // SDL's software renderer only says it waits for the display: the loop paces those frames itself.
    w.presentWaits = choice.vsync && !choice.onProcessor;
    SDL_SetWindowMinimumSize(w.window.get(), 270, 360);
    w.rendererDescription = choice.description;
    Log::Info("[SdlApp] Renderer: " + choice.description);
    SDL_RendererInfo info;
    if (!choice.onProcessor && SDL_GetRendererInfo(w.renderer.get(), &info) == 0)
        w.accelerated = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w.window.get())), &mode) == 0 &&
        mode.refresh_rate >= 30)
        w.framePeriod = 1.0 / mode.refresh_rate;

    w.fonts = std::make_unique<SdlFonts>();
    w.drawing = std::make_unique<SdlRenderer>(w.renderer.get(), *w.fonts, SdlRenderer::Output::Window);
    w.audio = std::make_unique<SdlAudio>(settings.soundFolders.empty() ? SdlAudio::DefaultSoundFolders()
                                                                       : settings.soundFolders);
    w.audio->DeferOpen();  // opened once the first frame is shown (Run)
    w.platform = std::make_unique<SdlPlatform>(w.window.get(), w.renderer.get());
    w.input.SetWindowScale(w.platform->PixelsPerPoint(), {static_cast<float>(w.platform->ScreenWidth()),
                                                          static_cast<float>(w.platform->ScreenHeight())});
    Application::SetBackend(w.platform.get(), w.fonts.get(), w.audio.get());
    SDL_ShowWindow(w.window.get());
}

SdlApp::~SdlApp() {
    Application::SetBackend(nullptr, nullptr, nullptr);
}

IRenderer& SdlApp::Renderer() {
    return *window->drawing;
}
IFontService& SdlApp::Fonts() {
    return *window->fonts;
}
IAudioService& SdlApp::Audio() {
    return *window->audio;
}
IPlatform& SdlApp::Platform() {
    return *window->platform;
}
const std::string& SdlApp::RendererDescription() const {
    return window->rendererDescription;
}
bool SdlApp::DrawsOnProcessor() const {
    return window->drawing->KeepsPictures();
}
double SdlApp::LastPresentSeconds() const {
    return window->drawing->LastPresentSeconds();
}

void SdlApp::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window->window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    forceRedraw = true;
}

void SdlApp::Resized(Scene& scene) {
    Window& w = *window;
    w.platform->Refresh();
    // Smooth edges by drawing at twice the resolution where a graphics card does the work and the
    // frame is not already huge (a high-density display hides the steps anyway).
    const long pixels = static_cast<long>(w.platform->ScreenWidth()) * w.platform->ScreenHeight();
    w.drawing->SetSupersampling(w.accelerated && pixels <= kSupersampleMaxPixels ? 2 : 1);
    w.input.SetWindowScale(w.platform->PixelsPerPoint(), {static_cast<float>(w.platform->ScreenWidth()),
                                                          static_cast<float>(w.platform->ScreenHeight())});
    scene.OnScreenResized(w.platform->ScreenWidth(), w.platform->ScreenHeight());
    forceRedraw = true;
}

void SdlApp::SetPaused(Scene& scene, bool pause) {
    if (pause == paused) return;
    paused = pause;
    window->audio->PauseAll(pause);
    scene.Pause(pause);
    forceRedraw = !pause;
}

std::string SdlApp::ScreenshotPath() const {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::filesystem::path folder =
        std::filesystem::path(Application::PersistentDataPath()) / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return (folder / (std::string("screenshot-") + stamp + ".png")).string();
}

void SdlApp::HandleEvents(Scene& scene, int timeoutMs, Waiting waiting) {
    Window& w = *window;
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
    SDL_Event e;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        const int wait = now < deadline ? static_cast<int>(deadline - now) : 0;
        if (!(wait > 0 ? SDL_WaitEventTimeout(&e, wait) : SDL_PollEvent(&e))) return;
        do {
            switch (w.input.Handle(e, scene.Events())) {
                case SdlInput::Action::Quit:
                    quit = true;
                    break;
                case SdlInput::Action::Resized:
                    Resized(scene);
                    break;
                case SdlInput::Action::Redraw:
                    forceRedraw = true;
                    break;
                case SdlInput::Action::ToggleFullscreen:
                    ToggleFullscreen();
                    break;
                case SdlInput::Action::Screenshot: {
                    const std::string path = ScreenshotPath();
                    if (SaveScreenshot(path)) Log::Info("[SdlApp] Screenshot saved to " + path);
                    break;
                }
                case SdlInput::Action::Pause:
                    SetPaused(scene, true);
                    break;
                case SdlInput::Action::Resume:
                    SetPaused(scene, false);
                    break;
                case SdlInput::Action::DeviceReset:
                    // The textures went with the device: make the caches again.
                    w.drawing = std::make_unique<SdlRenderer>(w.renderer.get(), *w.fonts,
                                                              SdlRenderer::Output::Window);
                    Resized(scene);
                    break;
                case SdlInput::Action::None:
                    break;
            }
        } while (SDL_PollEvent(&e));
        if (quit || waiting == Waiting::FirstEvents) return;
    }
}

void SdlApp::Attach(Scene& scene) {
    current = &scene;
    quit = false;
    Resized(scene);
}

void SdlApp::Run(Scene& scene) {
    Window& w = *window;
    Attach(scene);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto period = static_cast<Uint64>(w.framePeriod * frequency);
    Uint64 frameStart = SDL_GetPerformanceCounter();
    // Frames are due on one grid a display period apart, so that the time a wait oversleeps is not
    // added to every frame; a frame that comes late moves the grid instead of being caught up.
    Uint64 nextFrame = frameStart;
    int idleFrames = 0;
    bool presented = false;  // the last frame was drawn and shown
    while (!quit) {
        const Uint64 before = SDL_GetPerformanceCounter();
        const int untilDue =
            nextFrame > before ? static_cast<int>(static_cast<double>(nextFrame - before) / frequency * 1000)
                               : 0;
        const bool sleeping = !paused && idleFrames >= kFramesBeforeSleep && !forceRedraw;
        if (paused)
            HandleEvents(scene, kPausedSleepMs, Waiting::FirstEvents);
        else if (sleeping)
            HandleEvents(scene, IdleSleepMs(scene), Waiting::FirstEvents);
        else if (presented && w.presentWaits)
            HandleEvents(scene, 0,
                         Waiting::FirstEvents);  // the present waited for the display: no second wait here
        else
            HandleEvents(scene, untilDue, Waiting::WholeTimeout);
        if (quit) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        // A long gap (a stall, a dragged window) counts as one short frame, not a jump; after the loop's
        // own sleep nothing was moving, and the time slept passes whole, so that timed waits end on time.
        const double gap = static_cast<double>(now - frameStart) / frequency;
        const float dt = static_cast<float>(std::min(gap, sleeping ? kLongestSleepSeconds + 0.1 : 0.1));
        frameStart = now;
        nextFrame = std::max(nextFrame + period, now);
        if (paused) continue;
        scene.Step(dt);
        if (Application::QuitRequested() || w.platform->QuitRequested()) break;

        presented = DrawIfChanged(scene);
        idleFrames = presented ? 0 : idleFrames + 1;
    }
    SetPaused(scene, false);
    scene.Shutdown();
    current = nullptr;
}

int SdlApp::IdleSleepMs(Scene& scene) const {
    double seconds = std::min(static_cast<double>(scene.SecondsUntilDue()), kLongestSleepSeconds);
    if (seconds <= 0) seconds = kPollSeconds;  // something looks again every frame
    if (window->drawing->PicturesPending()) seconds = std::min(seconds, kPollSeconds);
    return static_cast<int>(std::ceil(std::max(seconds, kPollSeconds / 5) * 1000));
}

bool SdlApp::DrawIfChanged(Scene& scene) {
    Window& w = *window;
    if (!scene.NeedsRedraw() && !forceRedraw && !w.drawing->PicturesArrived() && !w.drawing->RoughlyDrawn())
        return false;
    if (forceRedraw) w.drawing->PresentWhole();  // the window may have lost its picture
    forceRedraw = false;
    scene.Draw(*w.drawing);
    OnFrameDrawn.Raise();
    if (!w.iconSet) {  // drawn after the first frame is shown: it waits for a font
        SetIcon(w.window.get(), *w.fonts);
        w.iconSet = true;
        w.audio->Open();  // likewise: the first picture does not wait for the sound device
    }
    return true;
}

bool SdlApp::RunOnce(Scene& scene, float dt) {
    HandleEvents(scene, 0, Waiting::FirstEvents);
    if (quit || paused) return false;
    scene.Step(dt);
    return DrawIfChanged(scene);
}

bool SdlApp::SaveScreenshot(const std::string& path) {
    if (!current) {
        Log::Error("[SdlApp] No scene is running: no screenshot");
        return false;
    }
    window->drawing->CaptureNextFrame(path);
    current->Draw(*window->drawing);
    return window->drawing->LastCaptureSucceeded();
}

}  // namespace Engine
