/*
 * Answers engine-wide requests by forwarding them to the installed platform, font and audio
 * services, and works out the data, cache and documents folders from environment variables. One
 * lazily built state keeps the current service pointers beside headless defaults, so a call made
 * before SetBackend still gets an answer. SetBackend swaps the pointers, and later calls go
 * straight to the new services. That state has no lock; only its read-only flag is atomic, and
 * waking the loop from another thread goes through a separate atomic pointer.
 */
#include "engine/Application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/HeadlessAudio.h"
#include "engine/HeadlessFonts.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace Engine {

namespace {
struct Services {
    HeadlessPlatform defaultPlatform;
    HeadlessFonts defaultFonts;
    HeadlessAudio defaultAudio;
    // Borrowed, not owned: a service given to SetBackend must stay alive until another call
    // replaces it.
    IPlatform* platform = &defaultPlatform;
    IFontService* fonts = &defaultFonts;
    IAudioService* audio = &defaultAudio;
    bool quitRequested = false;
    std::string lastOpenedURL;
    std::string dataPath;
    bool dataPathReady = false;
    std::atomic<bool> dataReadOnly = false;  // asked by workers that save preferences too
};
Services& S() {
    static Services s;
    return s;
}
// The platform that WakeLoop reaches, read from other threads.
std::atomic<IPlatform*> wakeTarget{nullptr};

// A relative XDG_DATA_HOME is ignored. With it unset and HOME=/home/a the result is
// /home/a/.local/share/wordgame.
std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/wordgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/wordgame";
    return (std::filesystem::temp_directory_path() / "wordgame").string();
}
}  // namespace

void Application::SetBackend(IPlatform* platform, IFontService* fonts, IAudioService* audio) {
    auto& s = S();
    // A new platform is a new session: a quit asked of the one before does not end it.
    if (platform && platform != s.platform) s.quitRequested = false;
    s.platform = platform ? platform : &s.defaultPlatform;
    // Stores the argument, not s.platform: after a null, WakeLoop does nothing although the
    // headless default answers the other calls. The release pairs with WakeLoop's acquire, so a
    // thread that sees the pointer also sees the platform's construction.
    wakeTarget.store(platform, std::memory_order_release);
    s.fonts = fonts ? fonts : &s.defaultFonts;
    s.audio = audio ? audio : &s.defaultAudio;
    RectTransform::InvalidateAll();  // the new platform's screen may have another size
}

IFontService& Application::Fonts() {
    return *S().fonts;
}
IAudioService& Application::Audio() {
    return *S().audio;
}
int Application::ScreenWidth() {
    return S().platform->ScreenWidth();
}
int Application::ScreenHeight() {
    return S().platform->ScreenHeight();
}
Rect Application::SafeArea() {
    return S().platform->SafeArea();
}
float Application::Dpi() {
    return S().platform->Dpi();
}
std::string Application::ClipboardText() {
    return S().platform->ClipboardText();
}

void Application::SetClipboardText(const std::string& text) {
    S().platform->SetClipboardText(text);
}

void Application::OpenURL(const std::string& url) {
    S().lastOpenedURL = url;
    S().platform->OpenURL(url);
}

const std::string& Application::LastOpenedURL() {
    return S().lastOpenedURL;
}

void Application::Quit() {
    // Stays set until SetBackend receives a different, non-null platform.
    S().quitRequested = true;
    S().platform->Quit();
}

void Application::WakeLoop() {
    if (IPlatform* platform = wakeTarget.load(std::memory_order_acquire)) platform->WakeLoop();
}

bool Application::QuitRequested() {
    return S().quitRequested;
}
bool Application::IsHeadless() {
    return S().platform->IsHeadless();
}

std::string Application::CachePath() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/wordgame";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/wordgame";
    return (std::filesystem::temp_directory_path() / "wordgame-cache").string();
}

namespace {
// XDG_DOCUMENTS_DIR as user-dirs.dirs states it: XDG_DOCUMENTS_DIR="$HOME/Documents" or an absolute path.
std::string DocumentsFromUserDirs(const std::string& home) {
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (!home.empty())
        config = home + "/.config";
    else
        return {};
    // A file that cannot be opened makes the first getline fail, so the result is empty and
    // DocumentsPath moves on to its next choice.
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(in, line)) {
        // The key ends in a quote itself, so a line holding just the key would pass the
        // closing-quote test; the length check rejects it before the subtraction below can wrap
        // around.
        if (!line.starts_with(kKey) || line.size() < kKey.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        // "$HOME" is 5 characters: with home /home/a, "$HOME/Docs" becomes /home/a/Docs. A value
        // that is still not absolute is skipped and the search goes on.
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        if (value.starts_with('/')) return value;
    }
    return {};
}
}  // namespace

std::string Application::DocumentsPath() {
    const char* homeText = std::getenv("HOME");
    const std::string home = homeText && *homeText ? homeText : "";
    if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg == '/') return xdg;
    if (std::string fromFile = DocumentsFromUserDirs(home); !fromFile.empty()) return fromFile;
    if (!home.empty()) return home + "/Documents";
    return std::filesystem::temp_directory_path().string();
}

const std::string& Application::PersistentDataPath() {
    auto& s = S();
    if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
    if (!s.dataPathReady) {
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
        if (ec) Log::Error("Application: cannot create the data folder " + s.dataPath + ": " + ec.message());
        // Set even after a failure, so the error is logged once per path and the path is returned
        // regardless.
        s.dataPathReady = true;
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    auto& s = S();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Trailing slashes are gone by now ("/data//" is "/data", "/" stays). An empty path brings
    // back the default on the next PersistentDataPath call.
    s.dataPath = std::move(path);
    s.dataPathReady = false;
    // Clears the flag, so SetPersistentDataReadOnly has to come after the path is set.
    s.dataReadOnly = false;
}

void Application::SetPersistentDataReadOnly(bool readOnly) {
    S().dataReadOnly = readOnly;
}

bool Application::PersistentDataReadOnly() {
    return S().dataReadOnly;
}

}  // namespace Engine
