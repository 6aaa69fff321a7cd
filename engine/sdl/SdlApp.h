#pragma once
// The desktop game's window and frame loop. Construction opens a resizable window (portrait 9:16 by
// default, drawn at the display's full pixel density), its renderer, fonts and audio, and installs them
// as the engine's backend; Run then drives a scene until the window closes or the game quits.
//
// Each frame: window events become pointer, scroll and key input; the scene steps by the time that
// passed; it is drawn only when something changed. While nothing changes the loop sleeps until input
// arrives, work done aside asks for the main thread, or the scene's next timed change is due. F11 (or
// Alt+Enter) toggles fullscreen; F12 saves a screenshot into the data folder.
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Event.h"

namespace Engine {

class Scene;

struct SdlAppSettings {
    std::string title = "Word Wheel";
    int width = 540;  // window points; shrunk to fit a smaller display, keeping the aspect
    int height = 960;
    bool fitToDisplay = true;  // off: the size as asked, whatever the display (benchmarks)
    bool fullscreen = false;
    bool vsync = true;
    std::vector<std::string> soundFolders;  // empty: the default folders
    // Where what was found about the OpenGL driver is kept between starts (empty: not kept).
    std::string rendererMemoryFile;
    // The command that asks the OpenGL driver in a child process (OpenGlDriverProbe; empty: the driver is
    // asked in this process).
    std::vector<std::string> rendererProbe;
};

class SdlApp {
public:
    // Throws std::runtime_error when no window can be opened (no display, for example).
    explicit SdlApp(const SdlAppSettings& settings = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs frames until quit, then shuts the scene down as at application exit.
    void Run(Scene& scene);
    // Fits the scene to the window and makes it the running one, as Run does first; for drawing frames
    // by hand (scene.Draw(Renderer()) draws and presents one), as the benchmarks do.
    void Attach(Scene& scene);
    // One turn of the loop for a caller that paces the window itself (tools, benchmarks): the events
    // queued (a resize, an uncovered window), a step of dt, and a frame drawn and shown where anything
    // changed. True when a frame was shown. Attach first.
    bool RunOnce(Scene& scene, float dt);
    // Draws the running scene and writes the frame as a PNG; false when there is no scene or the file
    // cannot be written.
    bool SaveScreenshot(const std::string& path);
    void ToggleFullscreen();

    IRenderer& Renderer();
    IFontService& Fonts();
    IAudioService& Audio();
    IPlatform& Platform();
    // The renderer taken and why, as logged at start; whether the processor draws.
    const std::string& RendererDescription() const;
    bool DrawsOnProcessor() const;
    // Seconds the last frame spent in the present (the rest of it is the game's own drawing).
    double LastPresentSeconds() const;

    // Raised after every frame that was drawn and shown.
    Event<> OnFrameDrawn;

private:
    struct Window;
    // FirstEvents: back once the first events that arrive are handled; WholeTimeout: on until it ends.
    enum class Waiting { FirstEvents, WholeTimeout };
    void HandleEvents(Scene& scene, int timeoutMs, Waiting waiting);
    void Resized(Scene& scene);
    // Draws and shows a frame where anything changed since the last; true when it did.
    bool DrawIfChanged(Scene& scene);
    // How long an idle loop may wait for events before the scene's next change.
    int IdleSleepMs(Scene& scene) const;
    void SetPaused(Scene& scene, bool paused);
    std::string ScreenshotPath() const;

    std::unique_ptr<Window> window;
    Scene* current = nullptr;
    bool quit = false;
    bool paused = false;
    bool forceRedraw = true;
};

}  // namespace Engine
