/*
 * Keeps the platform's state in plain members that the setters change, and invalidates layout when
 * the screen size does.
 */
#include "engine/HeadlessPlatform.h"

#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace Engine {

void HeadlessPlatform::SetScreenSize(int w, int h) {
    const int oldWidth = width, oldHeight = height;
    // A size of zero or less becomes 1, so neither side is ever below one pixel.
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
    // Compared after clamping, so setting the same size again costs no layout.
    if (width != oldWidth || height != oldHeight) RectTransform::InvalidateAll();
}

Rect HeadlessPlatform::SafeArea() {
    if (customSafeArea) return safeArea;
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void HeadlessPlatform::OpenURL(std::string_view url) {
    lastURL = std::string(url);
    Log::Info("[HeadlessPlatform] OpenURL " + lastURL);
}

}  // namespace Engine
