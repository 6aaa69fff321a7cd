/*
 * Turns the object's world corners into a screen-aligned box and tests points against it.
 */
#include "engine/RectMask.h"

#include "engine/RectTransform.h"

namespace Engine {

Engine::Rect RectMask::ScreenRect() const {
    Vector2 corners[4];
    Rect().GetWorldCorners(corners);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& c : corners) {
        Vector2 s = RectTransform::WorldToScreenPoint(c);
        // Flipping y swaps top and bottom: in a 600-pixel window, world y 100 to 200 becomes
        // screen 500 to 400.
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectMask::Contains(Vector2 screen) const {
    return ScreenRect().Contains(screen);
}

}  // namespace Engine
