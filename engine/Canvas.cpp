/*
 * Fits the canvas to the screen when it awakes or when FitToScreen is called, using the smaller
 * axis ratio so the whole reference area stays visible.
 */
#include "engine/Canvas.h"

#include "engine/Application.h"
#include "engine/RectTransform.h"

namespace Engine {

void Canvas::Awake() {
    FitToScreen(Application::ScreenWidth(), Application::ScreenHeight());
}

void Canvas::FitToScreen(int width, int height) {
    if (width <= 0 || height <= 0) return;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    scaleFactor = std::min(w / kReferenceResolution.x, h / kReferenceResolution.y);
    auto& r = Rect();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0.5f, 0.5f});
    r.SetLocalRotation({});
    r.SetLocalScale({scaleFactor, scaleFactor, 1});
    r.SetAnchoredPosition({w / 2, h / 2});
    // Dividing by the scale makes the scaled canvas cover the full screen.
    r.SetSizeDelta({w / scaleFactor, h / scaleFactor});
}

}  // namespace Engine
