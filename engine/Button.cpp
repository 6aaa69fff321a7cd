#include "engine/Button.h"

#include "engine/AlphaGroup.h"
#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    if (!interactable) Release();
    ApplyTint();
}

bool Button::IsInteractableInHierarchy() const {
    return interactable && IsActiveAndEnabled() && AlphaGroup::InteractableInHierarchy(GameObject());
}

void Button::ApplyTint() {
    if (!targetGraphic) return;
    Color shade =
        pressed ? pressedTint : (IsInteractableInHierarchy() || !Owner() ? Color::White() : disabledTint);
    targetGraphic->SetTint(shade);
}

// Alpha groups above may change at any time; the shade follows them. A press that turned into a drag of
// something else (a scroll view under the button) no longer looks pressed.
void Button::Update() {
    if (pressed && GameObject().GetScene().Events().IsDragging(pressPointer)) Release();
    ApplyTint();
}

void Button::OnPointerDown(PointerEventData& e) {
    if (!IsInteractableInHierarchy()) return;
    pressPointer = e.pointerId;
    if (!pressed) {
        pressed = true;
        scaleBeforePress = Rect().LocalScale();
        Vector3 s = scaleBeforePress;
        Rect().SetLocalScale({s.x * pressedScale, s.y * pressedScale, s.z});
    }
    ApplyTint();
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

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    if (!pressed) return;
    pressed = false;
    Rect().SetLocalScale(scaleBeforePress);
    ApplyTint();
}

void Button::RemapReferences(const CloneMap& map) {
    targetGraphic = map.Remap(targetGraphic);
}

}  // namespace Engine
