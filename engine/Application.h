#pragma once
// Application services answered by the backend, plus the folders the game reads and writes.
#include <string>

#include "engine/Backend.h"

namespace Engine {

class Application {
public:
    // Installs the backend's services; any may be null (a headless default then answers).
    static void SetBackend(IPlatform* platform, IFontService* fonts, IAudioService* audio);
    static IFontService& Fonts();
    static IAudioService& Audio();

    static int ScreenWidth();
    static int ScreenHeight();
    static Rect SafeArea();
    static float Dpi();
    static void OpenURL(const std::string& url);
    // The address last handed to OpenURL, empty when none (what the automation driver reports).
    static const std::string& LastOpenedURL();
    static void Quit();
    // The clipboard's text, and setting it (the system's in a window, in memory headless).
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);
    // From any thread: the window's loop, if it sleeps, wakes for a frame (see IPlatform::WakeLoop).
    static void WakeLoop();
    static bool QuitRequested();
    static bool IsHeadless();

    // The user's data folder (XDG data home + "/wordgame" unless overridden); created on first use.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // A data folder the game cannot write is played without writing to it (set by the folder's holder;
    // a new path starts writable).
    static void SetPersistentDataReadOnly(bool readOnly);
    static bool PersistentDataReadOnly();
    // Where what can be worked out again (but costs time) is kept between starts: the user's cache
    // folder (XDG_CACHE_HOME or ~/.cache, then the temporary folder), in "wordgame".
    static std::string CachePath();
    // The user's documents folder: XDG_DOCUMENTS_DIR (from the environment or user-dirs.dirs), else
    // ~/Documents, else the temporary folder. Not created here.
    static std::string DocumentsPath();
};

}  // namespace Engine
