/*
 * Gives a button its press feedback: an image shown while it is held, optionally after a delay,
 * and a scale bounce on click. Start connects the handlers to the button's events, and OnDestroy
 * disconnects them and ends the bounce, since those callbacks capture this component.
 */
#include "framework/UIViewButton.h"

#include "engine/Button.h"
#include "engine/Object.h"

namespace Tolvik {

namespace {
constexpr float kPointerDownImageDelay = 0.3f;
constexpr float kBounceScale = 1.25f;
constexpr float kBounceUpDuration = 0.3f;
constexpr float kBounceDownDuration = 0.25f;
}  // namespace

void UIViewButton::Start() {
    auto* button = GetComponent<Engine::Button>();
    if (!button) return;
    *subscriptions += button->OnPointerDownEvent.Subscribe([this] { PointerDown(); });
    *subscriptions += button->OnPointerUpEvent.Subscribe([this] { PointerUp(); });
    // The flag is read once, here, so changing it after Start has no effect.
    if (ScaleWhenPointerClick) *subscriptions += button->OnClick.Subscribe([this] { PointerClick(); });
}

void UIViewButton::OnDestroy() {
    subscriptions->Clear();
    Engine::Tween::Kill(bounce);
}

void UIViewButton::PointerDown() {
    pointerDown = true;
    if (DelayShowPointerDownImage) {
        // Cancels an earlier wait so that at most one delayed show is pending.
        StopRoutine(delayedShow);
        delayedShow = StartRoutine(ShowPointerDownImageAfterDelay());
    } else {
        ShowPointerDownImage();
    }
}

Engine::Routine UIViewButton::ShowPointerDownImageAfterDelay() {
    co_await Engine::Wait{kPointerDownImageDelay};
    ShowPointerDownImage();
}

void UIViewButton::ShowPointerDownImage() {
    // Checks that the press still lasts, as this may run 0.3 s after it began.
    if (pointerDown && pointerDownImage) pointerDownImage->SetEnabled(true);
}

void UIViewButton::PointerUp() {
    pointerDown = false;
    StopRoutine(delayedShow);
    if (pointerDownImage) pointerDownImage->SetEnabled(false);
}

void UIViewButton::PointerClick() {
    Engine::Tween::Kill(bounce);  // a new click restarts the bounce
    Engine::Object& object = GameObject();
    // Grows to 1.25 in 0.3 s, then returns to scale 1 in 0.25 s. The second tween is stored in the
    // same handle, so Kill reaches whichever half is running.
    bounce = Engine::Tween::Scale(object, {kBounceScale, kBounceScale, kBounceScale}, kBounceUpDuration,
                                  Engine::Ease::OutQuad, [this, &object] {
                                      bounce = Engine::Tween::Scale(object, Engine::Vector3::One(),
                                                                    kBounceDownDuration);
                                  });
}

}  // namespace Tolvik
