/*
 * Narrows the shared canvas lookup to canvases whose render mode is something other than a screen
 * overlay.
 */
#include "framework/Utilities.h"

namespace Tolvik {

Engine::Canvas* Utilities::GetCanvasCamera(const Engine::RectTransform* transform) {
    Engine::Canvas* canvas = GetCanvas(transform);
    if (!canvas || canvas->Mode() == Engine::Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas;
}

}  // namespace Tolvik
