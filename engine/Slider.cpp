/*
 * Keeps a value within its range and shows it through the x anchors of the fill and the handle.
 * Pointer input becomes a fraction of the width, then a value, and goes through SetValue, so it is
 * clamped, shown and notified like a value set from code.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/AlphaGroup.h"
#include "engine/Object.h"

namespace Engine {

float Slider::Clamped(float v) const {
    // The bounds are ordered because std::clamp needs low <= high and minValue may be the larger
    // one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float old = value;
    SetValueWithoutNotify(v);
    // Compares the stored values, so with whole numbers a move from 7.6 to 7.8 stays at 8 and
    // raises nothing.
    if (value != old && OnValueChanged.HasSubscribers()) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (fillRect) {
        RectTransform& r = fillRect->Rect();
        r.SetAnchors({0, r.AnchorMin().y}, {t, r.AnchorMax().y});
    }
    if (handleRect) {
        RectTransform& r = handleRect->Rect();
        r.SetAnchors({t, r.AnchorMin().y}, {t, r.AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!interactable || !AlphaGroup::InteractableInHierarchy(GameObject())) return;
    Engine::Rect r = Rect().GetRect();
    if (r.width <= 0) return;
    // With xMin -100 and width 200, a pointer at x 50 gives 0.75, which is 7.5 in a range of 0 to
    // 10.
    SetNormalizedValue((Rect().ScreenToLocal(e.position).x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    SetFromPointer(e);
}
void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e);
}

void Slider::RemapReferences(const CloneMap& map) {
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
}

}  // namespace Engine
