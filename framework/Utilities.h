#pragma once
// The framework's utility functions.
#include "framework/UtilitiesCommon.h"

namespace Tolvik {

class Utilities : public Detail::UtilitiesCommon {
public:
    // The canvas that draws the element through a camera, or null for a screen overlay (our canvases
    // always draw as overlays) or when there is no canvas.
    static Engine::Canvas* GetCanvasCamera(const Engine::RectTransform* transform);
};

}  // namespace Tolvik
