/*
 * Runs a popup's cycle of opening and closing around isShowing, which changes before any animation
 * starts. Show activates the object, starts the fade or zoom and then hands the input to
 * OnShowing. Hide reports to the caller first, then starts the fade-out and calls OnHiding, so the
 * manager hears of the closing while the panel is still fading. The object is deactivated only
 * when that fade finishes.
 */
#include "framework/Popup.h"

#include "engine/Object.h"
#include "framework/PopupManager.h"
#include "framework/ReducedMotion.h"
#include "framework/UIAnimation.h"

namespace Tolvik {

void Popup::RemapReferences(const Engine::CloneMap& map) {
    UIComponent::RemapReferences(map);
    animContainer = map.Remap(animContainer);
}

void Popup::Show() {
    Show({}, nullptr);
}

void Popup::Show(const PopupData& inData, PopupClosed newCallback) {
    // Stored before the check below: a Show on an open popup replaces who hears of the closing,
    // but neither restarts the animation nor delivers the new input.
    callback = std::move(newCallback);
    if (isShowing) return;
    isShowing = true;
    GameObject().SetActive(true);
    if (animType == AnimType::Zoom)
        StartZoomAnimation();
    else
        StartFadeAnimation();
    OnShowing(inData);
}

void Popup::StartFadeAnimation() {
    UIAnimation* fade = UIAnimation::Alpha(&GameObject(), 0, 1, animDuration);
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished = nullptr;  // drops the deactivation of a hide this show interrupts
    fade->Play();
}

void Popup::StartZoomAnimation() {
    if (ReducedMotion::On()) {
        // The fade does not touch the scale, so a container left part-way by an earlier zoom has
        // to be put back to full size here.
        if (animContainer) animContainer->SetLocalScale({1, 1, 1});
        StartFadeAnimation();
        return;
    }
    UIAnimation* fade = UIAnimation::Alpha(&GameObject(), 0, 1, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished = nullptr;
    fade->Play();
    // Without a container there is nothing to scale, and the zoom is just the eased fade started
    // above.
    if (!animContainer) return;
    for (UIAnimation* scale : {UIAnimation::ScaleX(animContainer, 0, 1, animDuration),
                               UIAnimation::ScaleY(animContainer, 0, 1, animDuration)}) {
        scale->style = UIAnimation::Style::Custom;
        scale->animationCurve = animCurve;
        scale->startOnFirstFrame = true;
        scale->Play();
    }
}

void Popup::Hide(Cancelled cancelled) {
    Hide(cancelled, {});
}

void Popup::Hide(Cancelled cancelled, const PopupData& outData) {
    // Makes a second Hide harmless: the callback runs at most once for each opening.
    if (!isShowing) return;
    isShowing = false;
    if (callback) {
        PopupClosed closed = callback;  // the callback may show this popup again and replace it
        closed(cancelled == Cancelled::Yes, outData);
    }
    UIAnimation* fade = UIAnimation::Alpha(&GameObject(), 1, 0, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->AddOnAnimationFinished([this](Engine::Object*) {
        // The popup may have been shown again before the fade ended; isShowing is then true and
        // the object must stay active.
        if (!isShowing) GameObject().SetActive(false);
    });
    fade->Play();
    OnHiding();
}

void Popup::HideWithAction(const std::string& action) {
    // The callback receives false and a single value that holds a std::string, so the receiver has
    // to any_cast to exactly that type.
    Hide(Cancelled::No, PopupData{std::any(action)});
}

void Popup::OnHiding() {
    if (PopupManager* manager = PopupManager::QuietInstance()) manager->OnPopupHiding(this);
}

}  // namespace Tolvik
