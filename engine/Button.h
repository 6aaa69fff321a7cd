#pragma once
// A clickable control: raises OnClick when clicked while interactable (its own flag and the alpha
// groups above it). Darkens its target graphic while pressed and shrinks a little, as a phone button does;
// under a hovering mouse it lightens and lifts a little. Pressed and disabled looks win over the hover.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Focusable.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"

namespace Engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IFocusable {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsInteractableInHierarchy() const;  // own flag, active, and every alpha group allows it
    Graphic* targetGraphic = nullptr;        // tinted while pressed (and greyed when not interactable)
    float pressedScale = 0.95f;
    float hoveredScale = 1.06f;  // 1 and a white hoveredTint: no hover look (a backdrop, an overlay)
    bool IsHovered() const { return hovered; }
    // A backdrop or an overlay: no hover look, and the keyboard's focus passes it by.
    void WithoutHoverLook() {
        hoveredScale = 1;
        hoveredTint = Color::White();
        focusable = false;
    }
    bool focusable = true;  // in the keyboard's focus order while interactable

    Event<> OnClick;
    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    // What a click does, for the automation driver and keyboard shortcuts: raises OnClick when allowed.
    bool Press();
    bool CanFocus() const override { return focusable && IsInteractableInHierarchy(); }
    void Submit() override { Press(); }

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Shades of the target graphic.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    Color hoveredTint{1.12f, 1.12f, 1.12f, 1};  // above 1: a lighter face (a white one stays white)

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Release();
    void ApplyLook();
    void SetScaleFactor(float factor);
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    int pressPointer = 0;
    // The scale the button rests at, and what it was given while pressed or hovered.
    float scaleFactor = 1;
    Vector3 restScale{1, 1, 1};
    Vector3 appliedScale{1, 1, 1};
};

}  // namespace Engine
