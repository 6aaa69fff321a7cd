#pragma once
// A horizontal value between a minimum and a maximum, shown by a fill stretched from the left edge to
// the value and an optional handle at it. Pointer down and drag set the value when interactable.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace Engine {

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Object* fillRect = nullptr;    // its anchors span from the left to the value
    Object* handleRect = nullptr;  // its anchors sit at the value

    float Value() const { return value; }
    void SetValue(float v);  // clamped (and rounded for whole numbers); raises OnValueChanged on a change
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override { UpdateVisuals(); }

private:
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    float value = 0;
};

}  // namespace Engine
