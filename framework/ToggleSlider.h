#pragma once
// An on/off switch whose knob slides along a track. A click anywhere on the switch's object (make it the
// whole row, caption included, with a graphic that takes hits) flips it, as do Enter and Space on its
// focus; a drag moves the knob (with handleFollowsMouse) and the release decides by the side it ends on.
#include <functional>

#include "engine/Canvas.h"
#include "engine/Focusable.h"
#include "engine/Graphic.h"
#include "engine/PointerEvents.h"
#include "engine/Text.h"
#include "framework/UIComponent.h"

namespace Tolvik {

class ToggleSlider : public UIComponent,
                     public Engine::IPointerDownHandler,
                     public Engine::IDragHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler,
                     public Engine::IFocusable {
public:
    // Settings.
    Engine::RectTransform* handle = nullptr;
    Engine::RectTransform* handleSlideArea = nullptr;  // the knob's x runs from −width/2 (off) to +width/2
    float handleAnimSpeed = 0.2f;                      // seconds of the knob's slide; 0 or less: no slide
    bool handleFollowsMouse = false;
    Engine::Graphic* handleColorGraphic = nullptr;
    Engine::Color handleOnColor = Engine::Color::White();
    Engine::Color handleOffColor = Engine::Color::White();
    Engine::Text* onText = nullptr;
    Engine::Text* offText = nullptr;

    bool IsOn() const { return isOn; }
    // Called with the new value by every SetToggle, also when it does not change.
    std::function<void(bool)> OnValueChanged;

    void Toggle();
    enum class Animate { No, Yes };  // No: the knob stands at its end at once
    void SetToggle(bool on, Animate animate);

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerClick(Engine::PointerEventData& e) override;
    bool CanFocus() const override;
    void Submit() override { Toggle(); }

    bool IsHandleMoving() const { return isHandleMoving; }
    bool IsHandleAnimating() const { return isHandleAnimating; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    float TrackX(Engine::Vector2 screenPosition) const;  // on the track, clamped to its ends
    void SetUI(float t);
    float TrackWidth() const;
    void PlaceHandleAt(bool on);
    void SlideHandleTo(bool on);

    Engine::Canvas* canvasCamera = nullptr;
    bool isHandleMoving = false;
    bool isHandleAnimating = false;
    bool isOn = false;
};

// Makes the knob itself the receiver of drags that start on it; it hands them to its switch, so the knob
// follows the finger when the switch asks for that.
class ToggleSliderHandle : public Engine::Component,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
public:
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData&) override {}
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
};

}  // namespace Tolvik
