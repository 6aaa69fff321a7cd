#pragma once
// Clips the drawing and the pointer hits of its object's subtree to the object's rectangle (the
// screen-aligned bounds of it, when rotated).
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class RectMask : public Component {
public:
    static constexpr uint8_t kKind = kRectMask;
    using KindBase = RectMask;
    RectMask() : Component(kRectMask) {}

    // The clip rectangle in screen pixels (x, y = top-left).
    Engine::Rect ScreenRect() const;
    bool Contains(Vector2 screen) const;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace Engine
