/*
 * Moves a content child up and down inside its viewport. The scroll position lives only in the
 * content's anchored position, and its bounds are measured afresh in the viewport's local space,
 * where y grows upwards. Input handlers move the content directly; Update turns drag movement into
 * speed, then springs back or coasts after release. Moves go through MoveContent, which raises the
 * event.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"

namespace Engine {

namespace {
struct Span {
    float bottom, top;
};
// The content's vertical extent in the viewport's local space.
Span ContentSpan(const Object& content) {
    // Parent space is the viewport's local space only because the content is a direct child.
    // Sorting the two edges keeps the span upright under a negative scale.
    const RectTransform& r = content.Rect();
    Engine::Rect local = r.GetRect();
    Matrix2D m = r.LocalToParentMatrix();
    float a = m.Apply({0, local.yMin()}).y, b = m.Apply({0, local.yMax()}).y;
    return {std::min(a, b), std::max(a, b)};
}
}  // namespace

float ScrollView::Range() const {
    if (!content) return 0;
    Span s = ContentSpan(*content);
    return std::max(0.f, (s.top - s.bottom) - Rect().GetRect().height);
}

float ScrollView::Overshoot() const {
    if (!content) return 0;
    Engine::Rect view = Rect().GetRect();
    Span s = ContentSpan(*content);
    // Short content is pinned to the top as well. With the view's top at 200 and the content's at
    // 150, the answer is 50, a move upwards.
    if (s.top - s.bottom <= view.height || s.top < view.yMax())
        return view.yMax() - s.top;  // keep the top in place
    if (s.bottom > view.yMin()) return view.yMin() - s.bottom;
    return 0;
}

float ScrollView::VerticalNormalizedPosition() const {
    float range = Range();
    if (!content || range <= 0) return 1;
    float scrolled = ContentSpan(*content).top - Rect().GetRect().yMax();  // 0 at the top
    return std::clamp(1 - scrolled / range, 0.f, 1.f);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    if (!content) return;
    float target = (1 - std::clamp(value, 0.f, 1.f)) * Range();
    float scrolled = ContentSpan(*content).top - Rect().GetRect().yMax();
    velocity = 0;
    MoveContent(target - scrolled);
}

void ScrollView::ScrollIntoView(const RectTransform& item, float margin) {
    if (!content) return;
    Vector2 corners[4];
    item.GetWorldCorners(corners);
    float bottom = 1e9f, top = -1e9f;
    for (Vector2 world : corners) {
        const float y = Rect().WorldToLocal(world).y;
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    const Engine::Rect view = Rect().GetRect();
    // An item of 380 in a view of 400 gets 10 on each side instead of 24; one taller than the view
    // gets none.
    margin = std::clamp((view.height - (top - bottom)) / 2, 0.f, margin);
    float dy = 0;
    if (top + margin > view.yMax())
        dy = view.yMax() - (top + margin);  // above the view: the content comes down
    else if (bottom - margin < view.yMin())
        dy = view.yMin() - (bottom - margin);
    if (dy == 0) return;
    velocity = 0;
    MoveContent(dy);
    MoveContent(Overshoot());
}

void ScrollView::MoveContent(float dy) {
    // Dropping zero lets callers pass Overshoot() unchecked without raising the event.
    if (!content || dy == 0) return;
    Vector2 p = content->Rect().AnchoredPosition();
    content->Rect().SetAnchoredPosition({p.x, p.y + dy});
    if (OnValueChanged.HasSubscribers()) OnValueChanged.Raise(VerticalNormalizedPosition());
}

void ScrollView::OnPointerDown(PointerEventData&) {
    velocity = 0;
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    dragging = true;
    velocity = 0;
    pendingDrag = 0;
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!content) return;
    // The pointer's movement in our local units (screen y grows downwards).
    float dy = Rect().ScreenToLocal(e.position).y - Rect().ScreenToLocal(e.position - e.delta).y;
    // Opposite signs of drag and overshoot mean pulling further out: at 200 past an end the factor
    // is 0.5 / 2, so 40 units of drag move 10.
    float over = Overshoot();
    // Past an end the content follows the finger less and less.
    if (elastic && over != 0 && (dy > 0) == (over < 0)) dy *= 0.5f / (1 + std::fabs(over) / 200);
    if (!elastic) {
        MoveContent(dy);
        MoveContent(Overshoot());
    } else {
        MoveContent(dy);
    }
    pendingDrag += dy;
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollView::OnScroll(PointerEventData& e) {
    velocity = 0;
    MoveContent(-e.scrollDelta.y * scrollSensitivity);
    MoveContent(Overshoot());
}

void ScrollView::Update() {
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging) {
        // From rest, 10 units in 0.02 s measure 500 and give a speed of 300. Each frame without
        // movement takes 60% off, so a finger held still before release hardly coasts.
        velocity = Lerp(velocity, pendingDrag / dt, 0.6f);
        pendingDrag = 0;
        return;
    }
    float over = Overshoot();
    if (over != 0) {
        // Spring back to the end that was passed.
        velocity = 0;
        // The exponential makes the return independent of the frame rate, about 18% of the way in
        // 1/60 s. The last half unit is taken whole, or the content would only creep towards its
        // end.
        float step = std::fabs(over) < 0.5f ? over : over * (1 - std::exp(-dt * 12));
        MoveContent(step);
        return;
    }
    if (!inertia || velocity == 0) return;
    MoveContent(velocity * dt);
    velocity *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity) < 1) velocity = 0;
    float past = Overshoot();
    if (past != 0 && !elastic) {
        MoveContent(past);
        velocity = 0;
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
    // Puts the content back within its ends at once instead of leaving that to the spring in
    // Update.
    MoveContent(Overshoot());
}

void ScrollView::RemapReferences(const CloneMap& map) {
    content = map.Remap(content);
}

}  // namespace Engine
