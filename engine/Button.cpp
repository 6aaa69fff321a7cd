#include "engine/Button.h"

#include <algorithm>

#include "engine/AlphaGroup.h"
#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyLook();
}

void Button::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    if (!interactable) Release();
    ApplyLook();
}

bool Button::IsInteractableInHierarchy() const {
    return interactable && IsActiveAndEnabled() && AlphaGroup::InteractableInHierarchy(GameObject());
}

void Button::ApplyLook() {
    const bool live = IsInteractableInHierarchy() || !Owner();
    if (Owner()) SetScaleFactor(pressed ? pressedScale : (hovered && live ? hoveredScale : 1));
    if (!targetGraphic) return;
    Color shade = pressed ? pressedTint : (!live ? disabledTint : (hovered ? hoveredTint : Color::White()));
    targetGraphic->SetTint(shade);
}

// Pressing and hovering scale the button about the scale it rests at. Whoever else sets its scale
// meanwhile (a layout on resize) sets the rest scale: the button gives way instead of restoring an old one.
void Button::SetScaleFactor(float factor) {
    if (factor == scaleFactor) return;
    const Vector3 now = Rect().LocalScale();
    if (scaleFactor == 1 || now != appliedScale) restScale = now;
    scaleFactor = factor;
    appliedScale = {restScale.x * factor, restScale.y * factor, restScale.z};
    Rect().SetLocalScale(appliedScale);
}

// Alpha groups above may change at any time; the shade follows them. A press that turned into a drag of
// something else (a scroll view under the button) no longer looks pressed.
void Button::Update() {
    if (pressed && GameObject().GetScene().Events().IsDragging(pressPointer)) Release();
    ApplyLook();
}

void Button::OnPointerDown(PointerEventData& e) {
    if (!IsInteractableInHierarchy()) return;
    pressPointer = e.pointerId;
    pressed = true;
    ApplyLook();
    OnPointerDownEvent.Raise();
}

void Button::OnPointerUp(PointerEventData&) {
    bool was = pressed;
    Release();
    if (was) OnPointerUpEvent.Raise();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

bool Button::Press() {
    if (!IsInteractableInHierarchy()) return false;
    // A failing click handler is logged; the game goes on whoever pressed.
    Guarded([&] { OnClick.Raise(); }, [&] { return DescribeHook(*this, "OnClick"); });
    return true;
}

void Button::OnPointerEnter(PointerEventData&) {
    hovered = true;
    ApplyLook();
}

void Button::OnPointerExit(PointerEventData&) {
    hovered = false;
    ApplyLook();
}

void Button::OnEnable() {
    GameObject().GetScene().enabledButtons.push_back(this);
}

void Button::OnDisable() {
    std::erase(GameObject().GetScene().enabledButtons, this);
    hovered = false;
    Release();
    SetScaleFactor(1);
}

void Button::Release() {
    if (!pressed) return;
    pressed = false;
    ApplyLook();
}

void Button::RemapReferences(const CloneMap& map) {
    targetGraphic = map.Remap(targetGraphic);
}

}  // namespace Engine
