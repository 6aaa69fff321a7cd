/*
 * Keeps a switch's value, its knob position and its colours in step. Clicks, focus submits and
 * drag releases that change sides lead to SetToggle, which stores the value, reports it and then
 * slides or places the knob. While the knob is held or sliding, Update derives the look from its
 * actual position, so colour and label fading follow the movement without a timer of their own.
 */
#include "framework/ToggleSlider.h"

#include <algorithm>

#include "engine/AlphaGroup.h"
#include "engine/Object.h"
#include "framework/UIAnimation.h"
#include "framework/Utilities.h"

namespace Tolvik {

// Points a clone's references at its own knob, track and labels; a field left out here would keep
// driving the original's element.
void ToggleSlider::RemapReferences(const Engine::CloneMap& map) {
    UIComponent::RemapReferences(map);
    handle = map.Remap(handle);
    handleSlideArea = map.Remap(handleSlideArea);
    handleColorGraphic = map.Remap(handleColorGraphic);
    onText = map.Remap(onText);
    offText = map.Remap(offText);
}

void ToggleSlider::Start() {
    canvasCamera = Utilities::GetCanvasCamera(RectT());
    SetUI(isOn ? 1.0f : 0.0f);
}

float ToggleSlider::TrackWidth() const {
    return handleSlideArea ? handleSlideArea->Size().x : 0.0f;
}

void ToggleSlider::Update() {
    if (!isHandleMoving && !isHandleAnimating) return;
    const float w = TrackWidth();
    if (!handle || w <= 0) return;
    // Maps the knob's x from -w/2..w/2 to 0..1: on a track 100 wide, x = -50 gives 0, x = 25 gives
    // 0.75. The check above keeps a missing or zero-width track from dividing by zero.
    SetUI((handle->AnchoredPosition().x + w / 2) / w);
}

// Blends the off and on looks: at t = 0.25 the on label has alpha 0.25 and the off label 0.75. It
// never moves the knob.
void ToggleSlider::SetUI(float t) {
    t = Engine::Clamp01(t);
    if (handleColorGraphic) {
        const Engine::Color& a = handleOffColor;
        const Engine::Color& b = handleOnColor;
        handleColorGraphic->SetColor(
            {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
    }
    if (onText) onText->SetColor(onText->GetColor().WithAlpha(t));
    if (offText) offText->SetColor(offText->GetColor().WithAlpha(1 - t));
}

void ToggleSlider::OnPointerDown(Engine::PointerEventData&) {
    isHandleMoving = true;
}

void ToggleSlider::OnDrag(Engine::PointerEventData& e) {
    if (handleFollowsMouse && handle && handleSlideArea) handle->SetAnchoredPosition({TrackX(e.position), 0});
}

// A release after a drag settles on the side the knob (or, when it stays put, the pointer) ended on; a
// release without one is a click, which flips the switch whichever part of it was clicked.
void ToggleSlider::OnPointerUp(Engine::PointerEventData& e) {
    isHandleMoving = false;
    if (!e.dragging || !handleSlideArea || !handle) return;
    const float x = handleFollowsMouse ? handle->AnchoredPosition().x : TrackX(e.position);
    // The exact centre counts as off. With the switch off, a release at x = 10 turns it on; with
    // it on, a release at x = 0 turns it off.
    if ((x > 0) != isOn)
        SetToggle(x > 0, Animate::Yes);
    else if (handleFollowsMouse)
        SlideHandleTo(isOn);  // dropped on the side it already was: the knob settles back at its end
}

void ToggleSlider::OnPointerClick(Engine::PointerEventData&) {
    Toggle();
}

bool ToggleSlider::CanFocus() const {
    return IsActiveAndEnabled() && Engine::AlphaGroup::InteractableInHierarchy(GameObject());
}

// Needs handleSlideArea to be set, which both callers check first. On a track 100 wide, a local x
// of 80 becomes 50.
float ToggleSlider::TrackX(Engine::Vector2 screenPosition) const {
    const float w = TrackWidth();
    // Our canvases draw as overlays, so the track converts screen points without a camera.
    return std::clamp(handleSlideArea->ScreenToLocal(screenPosition).x, -w / 2, w / 2);
}

void ToggleSlider::Toggle() {
    SetToggle(!isOn, Animate::Yes);
}

// The value is stored before the callback runs, so a listener calling IsOn() sees the new one,
// though the knob has not yet started towards its new end.
void ToggleSlider::SetToggle(bool on, Animate animate) {
    isOn = on;
    if (OnValueChanged) OnValueChanged(on);
    if (animate == Animate::Yes && handleAnimSpeed > 0)
        SlideHandleTo(on);
    else
        PlaceHandleAt(on);
}

void ToggleSlider::PlaceHandleAt(bool on) {
    const float w = TrackWidth();
    if (handle) handle->SetAnchoredPosition({on ? w / 2 : -w / 2, 0});
    SetUI(on ? 1.0f : 0.0f);
}

void ToggleSlider::SlideHandleTo(bool on) {
    if (!handle || handleAnimSpeed <= 0) {
        PlaceHandleAt(on);
        return;
    }
    const float w = TrackWidth();
    // Starts from the knob's current x, so a slide begun after a drag or during another slide
    // continues without a jump.
    UIAnimation* slide =
        UIAnimation::PositionX(handle, handle->AnchoredPosition().x, on ? w / 2 : -w / 2, handleAnimSpeed);
    slide->style = UIAnimation::Style::EaseOut;
    isHandleAnimating = true;
    // Clearing the flag ends Update's tracking, so the final look is set here to land exactly on 0
    // or 1.
    slide->OnAnimationFinished = [this, on](Engine::Object*) {
        isHandleAnimating = false;
        SetUI(on ? 1.0f : 0.0f);
    };
    slide->Play();
}

void ToggleSliderHandle::OnDrag(Engine::PointerEventData& e) {
    if (auto* slider = GameObject().GetComponentInParent<ToggleSlider>()) slider->OnDrag(e);
}

}  // namespace Tolvik
