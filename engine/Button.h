#pragma once
// A clickable control: raises OnClick when clicked while interactable (its own flag and the alpha
// groups above it). Darkens its target graphic while pressed and shrinks a little, as a phone button does.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"

namespace Engine {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsInteractableInHierarchy() const;  // own flag, active, and every alpha group allows it
    Graphic* targetGraphic = nullptr;        // tinted while pressed (and greyed when not interactable)
    float pressedScale = 0.95f;

    Event<> OnClick;
    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for the automation driver and keyboard shortcuts: raises OnClick when allowed.
    bool Press();

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Shades of the target graphic.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    void ApplyTint();
    bool interactable = true;
    bool pressed = false;
    int pressPointer = 0;
    Vector3 scaleBeforePress{1, 1, 1};
};

}  // namespace Engine
