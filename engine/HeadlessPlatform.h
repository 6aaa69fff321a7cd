#pragma once
// Platform services of a run without a window: a settable screen, a safe area that is the whole
// screen unless set, addresses logged instead of opened, a
// clipboard in memory, and a quit flag.
#include <string>

#include "engine/Backend.h"

namespace Engine {

class HeadlessPlatform : public IPlatform {
public:
    void SetScreenSize(int width, int height);
    void SetSafeArea(Rect area) {
        safeArea = area;
        customSafeArea = true;
    }
    void SetDpi(float value) { dpi = value; }

    int ScreenWidth() override { return width; }
    int ScreenHeight() override { return height; }
    Rect SafeArea() override;
    float Dpi() override { return dpi; }
    void OpenURL(std::string_view url) override;
    void Quit() override { quitRequested = true; }
    bool IsHeadless() override { return true; }
    std::string ClipboardText() override { return clipboard; }
    void SetClipboardText(std::string_view text) override { clipboard = std::string(text); }

    bool QuitRequested() const { return quitRequested; }
    const std::string& LastOpenedURL() const { return lastURL; }

private:
    int width = 1080, height = 1920;
    float dpi = 160;
    Rect safeArea{};
    bool customSafeArea = false;
    bool quitRequested = false;
    std::string lastURL;
    std::string clipboard;
};

}  // namespace Engine
