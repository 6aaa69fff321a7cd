#include "engine/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "engine/AlphaGroup.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCornerSegments = 10;

// Points of a rounded rectangle's outline, counter-clockwise from the right end of the top edge, the
// same number for any radius so that two outlines pair up point by point.
std::vector<Vector2> Outline(Rect r, float radius) {
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) / 2);
    const Vector2 centres[4] = {{r.xMax() - radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMin() + radius}};
    std::vector<Vector2> out;
    out.reserve(4 * (kCornerSegments + 1));
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / kCornerSegments) * kPi / 2;
            out.push_back(centres[corner] + Vector2{std::cos(a), std::sin(a)} * radius);
        }
    return out;
}

// The band between an outline grown by outer and one grown by inner.
void AddBand(VertexHelper& vh, Rect r, float radius, float inner, float outer, Color color) {
    auto grow = [](Rect g, float by) {
        return Rect{g.x - by, g.y - by, g.width + 2 * by, g.height + 2 * by};
    };
    const std::vector<Vector2> in = Outline(grow(r, inner), radius + inner);
    const std::vector<Vector2> out = Outline(grow(r, outer), radius + outer);
    const int first = vh.VertexCount();
    const int n = static_cast<int>(in.size());
    for (int i = 0; i < n; ++i) {
        vh.AddVert(in[static_cast<size_t>(i)], color);
        vh.AddVert(out[static_cast<size_t>(i)], color);
    }
    for (int i = 0; i < n; ++i) {
        const int a = first + 2 * i, b = first + 2 * ((i + 1) % n);
        vh.AddTriangle(a, a + 1, b + 1);
        vh.AddTriangle(b + 1, b, a);
    }
}

// The corner radius the ring follows: a circle's half side, a rounded image's own radius.
float RadiusOf(const Object& target, Rect local, float fallback) {
    if (const auto* image = target.GetComponent<Image>()) {
        if (image->GetShape() == Image::Shape::Circle) return std::min(local.width, local.height) / 2;
        if (image->GetShape() == Image::Shape::Rounded) return image->CornerRadius();
    }
    return fallback;
}

}  // namespace

void FocusRing::PopulateMesh(VertexHelper& vh) {
    vh.Clear();
}

void FocusRing::Draw(IRenderer& renderer, float alpha) {
    EventSystem& events = GameObject().GetScene().Events();
    Object* target = events.Focused();
    if (!events.FocusVisible() || !target || !target->ActiveInHierarchy()) return;
    const float targetAlpha = AlphaGroup::EffectiveAlpha(*target);
    if (targetAlpha <= 0.01f) return;
    // The target's corners in this ring's space; a scaled or moving control takes the ring along.
    Vector2 corners[4];
    target->Rect().GetWorldCorners(corners);
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vector2 world : corners) {
        const Vector2 p = Rect().WorldToLocal(world);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Engine::Rect box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // The radius is the control's own, in its units; ours may be scaled from them.
    const Engine::Rect own = target->Rect().GetRect();
    const float unit = own.width > 0 ? box.width / own.width : 1;
    const float radius = RadiusOf(*target, own, cornerRadius / std::max(unit, 1e-3f)) * unit;
    frame.Clear();
    AddBand(frame, box, radius, gap + thickness, gap + thickness + haloThickness, halo);
    AddBand(frame, box, radius, gap, gap + thickness, color);
    AddBand(frame, box, radius, gap - haloThickness / 2, gap, halo);
    DrawMesh(renderer, frame, "", alpha * targetAlpha);
}

}  // namespace Engine
