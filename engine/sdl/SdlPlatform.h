#pragma once
// Application services of the window: its size in drawing pixels (which differ from window points on
// high-density displays), density, opening addresses, the clipboard, and quitting.
#include <SDL.h>

#include "engine/Backend.h"

namespace Engine {

class SdlPlatform : public IPlatform {
public:
    SdlPlatform(SDL_Window* window, SDL_Renderer* renderer);

    int ScreenWidth() override { return width; }
    int ScreenHeight() override { return height; }
    Rect SafeArea() override;
    float Dpi() override;
    void OpenURL(std::string_view url) override;
    void Quit() override { quitRequested = true; }
    bool IsHeadless() override { return false; }
    void WakeLoop() override;
    std::string ClipboardText() override;
    void SetClipboardText(std::string_view text) override;

    // Reads the drawing size again; true when it changed.
    bool Refresh();
    bool QuitRequested() const { return quitRequested; }
    // Drawing pixels per window point on each axis.
    Vector2 PixelsPerPoint() const { return pixelsPerPoint; }

private:
    SDL_Window* window;
    SDL_Renderer* renderer;
    int width = 0, height = 0;
    Vector2 pixelsPerPoint{1, 1};
    bool quitRequested = false;
};

}  // namespace Engine
