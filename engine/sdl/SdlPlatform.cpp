/*
 * Answers the engine's questions about the window and passes links and clipboard text on to SDL.
 * Refresh reads the sizes and caches them; the constructor runs it once, and it must run again
 * after a resize, since the screen size, safe area and density come from the cached values. SDL
 * failures in opening links or setting the clipboard are logged, not raised.
 */
#include "engine/sdl/SdlPlatform.h"

#include <string>

#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace Engine {

SdlPlatform::SdlPlatform(SDL_Window* window_, SDL_Renderer* renderer_)
    : window(window_), renderer(renderer_) {
    Refresh();
}

bool SdlPlatform::Refresh() {
    int w = 0, h = 0, pointsW = 0, pointsH = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    // With no usable size the last good values stay in place.
    if (w <= 0 || h <= 0) return false;
    // 2560 pixels over 1280 points give 2; a missing point size counts as 1.
    pixelsPerPoint = {pointsW > 0 ? static_cast<float>(w) / static_cast<float>(pointsW) : 1.f,
                      pointsH > 0 ? static_cast<float>(h) / static_cast<float>(pointsH) : 1.f};
    const bool changed = w != width || h != height;
    width = w;
    height = h;
    // Runs after the new size is stored, so layouts worked out again see it.
    if (changed) RectTransform::InvalidateAll();
    return changed;
}

Rect SdlPlatform::SafeArea() {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

float SdlPlatform::Dpi() {
    float diagonal = 0, horizontal = 0, vertical = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    // Without a usable answer from SDL, 96 is assumed; at 2 pixels per point the result is 192.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0 || horizontal <= 0)
        horizontal = 96;
    return horizontal * pixelsPerPoint.x;
}

void SdlPlatform::WakeLoop() {
    // An event of no kind the input knows: the wait for events returns, and the frame goes on.
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void SdlPlatform::OpenURL(std::string_view url) {
    const std::string address(url);
    if (address.empty()) return;
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("[SdlPlatform] Cannot open " + address + ": " + SDL_GetError());
}

std::string SdlPlatform::ClipboardText() {
    // SDL answers an empty string, never null, when the clipboard holds no text; it must be freed.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlPlatform::SetClipboardText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning(std::string("[SdlPlatform] Cannot set the clipboard: ") + SDL_GetError());
}

}  // namespace Engine
