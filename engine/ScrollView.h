#pragma once
// Vertical scrolling of a content child inside a viewport: drag with a rubber band at the ends and
// inertia after release, and the mouse wheel. Put it on the viewport, give the viewport a graphic (a
// clear Image will do) so that it takes drags between the items, and usually a RectMask. The content is
// a direct child, typically anchored to the viewport's top with a SizeFitter growing it downwards.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace Engine {

class ScrollView : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Object* content = nullptr;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second of coasting
    float scrollSensitivity = 60;     // local units per wheel step
    bool elastic = true;              // may be pulled past the ends, then springs back

    // 1 shows the top of the content, 0 its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float Velocity() const { return velocity; }
    void StopMovement() { velocity = 0; }
    // Scrolls (at once, within the ends) so that a descendant of the content is wholly in view, with a
    // margin of local units around it where there is room; nothing moves when it is in view already.
    void ScrollIntoView(const RectTransform& item, float margin = 24);
    Event<float> OnValueChanged;  // the normalized position

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapReferences(const CloneMap& map) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // How far the content must move (up is positive) to be within its bounds.
    float Overshoot() const;
    // How far the content can travel: its height beyond the viewport's, at least 0.
    float Range() const;
    void MoveContent(float dy);
    bool dragging = false;
    float velocity = 0;     // local units per second, up is positive
    float pendingDrag = 0;  // drag movement since the last frame
};

}  // namespace Engine
