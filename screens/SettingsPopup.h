#pragma once
// Music and sound switches that take effect at once (and reach the save file through the sound
// manager), and a link that opens the privacy policy in the system's browser.
#include <memory>
#include <string>

#include "framework/Popup.h"

namespace Tolvik {
class ToggleSlider;
}

namespace ZedovIrod {

class SettingsPopup : public Tolvik::Popup {
public:
    // Settings.
    Tolvik::ToggleSlider* musicToggle = nullptr;
    Tolvik::ToggleSlider* soundToggle = nullptr;
    std::string privacyPolicyUrl;  // a setting of the build

    void OnPrivacyPolicyClicked();
    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);
    void OnShowing(const Tolvik::PopupData& inData) override;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    // The switches show the sound manager's state, without animation.
    void ShowCurrentState();
};

}  // namespace ZedovIrod
