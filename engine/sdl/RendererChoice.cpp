/*
 * Picks and makes the SDL renderer for a window, trying the cheapest evidence about the OpenGL
 * driver first. RendererChoice::For looks for a software driver remembered under the current setup
 * key, then asks a child process, then makes an accelerated renderer here and reads its driver's
 * name. A software driver found by either of the last two is written to the memory file, so a
 * later start with an equal key can stop at the first step. A render driver named in SDL's hint
 * bypasses all three. Where a wanted software renderer cannot be made, control falls through to
 * the accelerated attempt, and the result may end up holding a null renderer.
 */
#include "engine/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/OpenGlDriverProbe.h"

namespace Engine {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
}  // namespace

// The context of a renderer drawing through OpenGL is current once it is made.
std::string RendererChoice::OpenGlDriver(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "opengl" and "opengles2" pass, "direct3d" does not.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so nothing here links against an OpenGL library; it needs the
    // renderer's context to be current. A missing function or a null string gives an empty name,
    // which IsSoftwareDriver takes as not software.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool RendererChoice::IsSoftwareDriver(std::string name) {
    // The by-value parameter is the working copy. The lambda takes unsigned char because tolower
    // is undefined for negative values, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

namespace {
std::string Name(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

// The software OpenGL driver remembered for this setup, or nothing.
std::string RememberedSoftwareDriver(const std::string& file, const std::string& key) {
    if (file.empty()) return {};
    std::ifstream in(file);
    std::string storedKey, driver;
    // The file is two lines, key then driver. A missing file, a short one or a key from another
    // setup all count as nothing remembered.
    if (!std::getline(in, storedKey) || !std::getline(in, driver) || storedKey != key) return {};
    // The stored name is tested again, so a file naming any other driver cannot force the software
    // renderer.
    return RendererChoice::IsSoftwareDriver(driver) ? driver : std::string();
}

void RememberSoftwareDriver(const std::string& file, const std::string& key, const std::string& driver) {
    if (file.empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error is not looked at here: if the directory is missing, the write below fails and is
    // reported there.
    fs::create_directories(fs::path(file).parent_path(), ec);
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << key << '\n' << driver << '\n';
        // Flushing before the test brings out errors the buffer would hide, and a stream that
        // never opened fails here too.
        if (!out.flush()) {
            Log::Warning("[SdlApp] Cannot write " + temporary +
                         ": the OpenGL driver is asked again next time");
            return;
        }
    }
    // The inner block has closed the stream by now. Renaming a finished file over the old one
    // keeps a half-written key or driver from being read at the next start.
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
}

bool PresentsWithVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Read back from the renderer, as the flag asked for at creation need not have been granted.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// SDL's software renderer for a window the processor draws; false when even that cannot be made.
bool TakeSoftware(RendererChoice& choice, SDL_Window* window, Uint32 paced, std::string description) {
    // The window must have no renderer at this point, since SDL allows one per window. On failure
    // the other fields keep their defaults, so the caller can go on to another kind.
    choice.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | paced));
    if (!choice.renderer) return false;
    choice.onProcessor = true;
    choice.vsync = PresentsWithVsync(choice.renderer.get());
    choice.description = std::move(description);
    return true;
}

// What the child found, when it settles the choice without loading the driver here: the software
// renderer's description, or empty when the accelerated renderer is to be made (and checked) here.
std::string SettledByProbe(const std::vector<std::string>& probe, const std::string& memoryFile,
                           const std::string& key) {
    const char* video = SDL_GetCurrentVideoDriver();
    // SDL's dummy video driver has no OpenGL to ask about.
    if (probe.empty() || !video || std::string_view(video) == "dummy") return {};
    std::vector<std::string> command = probe;
    command.emplace_back(video);
    // Blocks the start until the child answers or the default timeout of five seconds runs out.
    const OpenGlDriverProbe::Answer answer = OpenGlDriverProbe::Ask(command);
    using Outcome = OpenGlDriverProbe::Answer::Outcome;
    switch (answer.outcome) {
        case Outcome::Answered:
            if (RendererChoice::IsSoftwareDriver(answer.driver)) {
                RememberSoftwareDriver(memoryFile, key, answer.driver);
                return "software (the OpenGL driver, " + answer.driver + ", draws on the processor)";
            }
            if (answer.renderer.empty()) {
                Log::Info("[SdlApp] No accelerated renderer (" + answer.why +
                          "): the software renderer draws");
                return "software (no accelerated renderer: " + answer.why + ")";
            }
            // A renderer was made and its driver is not a software one, so the caller makes the
            // accelerated renderer in this process.
            return {};
        case Outcome::NotStarted:
            Log::Warning("[SdlApp] The OpenGL driver cannot be asked apart (" + answer.why +
                         "): it is asked in the game itself");
            return {};
        // Neither outcome is written to the memory file, so one bad start does not fix the choice
        // for later ones.
        case Outcome::NoAnswer:
        case Outcome::TimedOut:
            break;
    }
    // A driver that hangs or crashes when asked would do the same in the game.
    Log::Warning("[SdlApp] The OpenGL driver did not answer (" + answer.why +
                 "): the software renderer draws, and the driver is asked again next start");
    return "software (the OpenGL driver did not answer: " + answer.why + ")";
}
}  // namespace

bool RendererChoice::DrawsOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || IsSoftwareDriver(OpenGlDriver(renderer));
}

std::string RendererChoice::SetupKey() {
    const char* video = SDL_GetCurrentVideoDriver();
    std::string key = std::string("video=") + (video ? video : "");
    // A variable set to an empty value still adds its name, so it gives another key than an unset
    // one. A key may read "video=x11;DISPLAY=:0;devices=card0,renderD128,".
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
          "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES"})
        if (const char* value = std::getenv(name)) key += std::string(";") + name + "=" + value;
    // The graphics devices: a card added or a driver installed shows here.
    std::vector<std::string> devices;
    std::error_code ec;
    // With the error code, a directory that does not exist gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        devices.push_back(entry.path().filename().string());
    for (const auto& entry : std::filesystem::directory_iterator("/dev", ec))
        if (entry.path().filename().string().rfind("nvidia", 0) == 0)
            devices.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting gives the same devices the same key at each start.
    std::sort(devices.begin(), devices.end());
    key += ";devices=";
    for (const std::string& d : devices) key += d + ",";
    return key;
}

RendererChoice RendererChoice::For(SDL_Window* window, bool vsync, const std::string& memoryFile,
                                   const std::vector<std::string>& probe) {
    RendererChoice choice;
    const Uint32 paced = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool namedByUser = asked && *asked;
    // An empty key is harmless: with no memory file both memory functions return at once, and with
    // a named driver they are not called.
    const std::string key = namedByUser || memoryFile.empty() ? std::string() : SetupKey();
    if (!namedByUser) {
        const std::string known = RememberedSoftwareDriver(memoryFile, key);
        if (!known.empty() && TakeSoftware(choice, window, paced,
                                           "software (the OpenGL driver, " + known +
                                               ", draws on the processor, as found at an earlier start)"))
            return choice;
        // A remembered driver whose software renderer failed skips the child, which could only
        // repeat what is known.
        if (known.empty()) {
            const std::string settled = SettledByProbe(probe, memoryFile, key);
            if (!settled.empty() && TakeSoftware(choice, window, paced, settled)) return choice;
        }
    }
    choice.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | paced));
    if (choice.renderer && !namedByUser) {
        const std::string driver = OpenGlDriver(choice.renderer.get());
        if (IsSoftwareDriver(driver)) {
            RememberSoftwareDriver(memoryFile, key, driver);
            // The processor draws either way: SDL's software renderer does it with less work.
            choice.renderer.reset();
            // The accelerated renderer was released first to free the window for this one.
            if (TakeSoftware(choice, window, paced,
                             "software (the OpenGL driver, " + driver + ", draws on the processor)"))
                return choice;
            // The software renderer failed, so the slow accelerated one is made again rather than
            // leaving the window without any.
            choice.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | paced));
        }
    }
    if (!choice.renderer)
        choice.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | paced));
    if (!choice.renderer) return choice;
    choice.onProcessor = DrawsOnProcessor(choice.renderer.get());
    choice.vsync = PresentsWithVsync(choice.renderer.get());
    // Asked afresh, because the renderer may have been replaced since the check above.
    const std::string driver = OpenGlDriver(choice.renderer.get());
    choice.description = Name(choice.renderer.get()) + (driver.empty() ? "" : " (" + driver + ")") +
                         (choice.onProcessor ? ", drawn on the processor" : "") +
                         (namedByUser ? ", as SDL_RENDER_DRIVER asks" : "");
    return choice;
}

}  // namespace Engine
