#pragma once
// A dialog panel over the current screen, registered with the PopupManager under an id. Showing it
// animates it in (fade or zoom) and passes the caller's input values to OnShowing; hiding it reports
// (cancelled, output values) to the caller's callback, fades it out and deactivates it.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/RectTransform.h"
#include "framework/UIComponent.h"

namespace Tolvik {

// Values handed to a popup and back; empty when the caller passes none.
using PopupData = std::vector<std::any>;

class Popup : public UIComponent {
public:
    enum class AnimType { Fade = 0, Zoom = 1 };
    // Whether the caller hears that the popup was called off (the back key, a close button).
    enum class Cancelled { No, Yes };
    using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

    // Settings.
    bool canAndroidBackClosePopup = true;
    float animDuration = 0.35f;
    AnimType animType = AnimType::Fade;
    Engine::AnimationCurve animCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::RectTransform* animContainer = nullptr;  // the panel the zoom scales

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    bool IsShowing() const { return isShowing; }

    void Show();
    void Show(const PopupData& inData, PopupClosed callback);
    void Hide(Cancelled cancelled);
    void Hide(Cancelled cancelled, const PopupData& outData);
    // For buttons: closes with cancelled = false and the action text as the only output value.
    void HideWithAction(const std::string& action);

    virtual void Initialize() {}
    virtual void OnShowing(const PopupData& /*inData*/) {}
    // Tells the manager that the popup is hiding; overrides call it.
    virtual void OnHiding();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    bool isShowing = false;
    PopupClosed callback;

private:
    void StartFadeAnimation();
    void StartZoomAnimation();
};

}  // namespace Tolvik
