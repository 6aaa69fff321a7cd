/*
 * Binds two switches to the sound manager, in both directions: opening the popup copies the
 * manager's state into the switches, and a switch the player moves writes its new value back. The
 * popup keeps no copy of either setting, so the manager remains the one source of what is shown.
 */
#include "screens/SettingsPopup.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/SoundManager.h"
#include "framework/ToggleSlider.h"

namespace ZedovIrod {

using Tolvik::SoundManager;

void SettingsPopup::RemapReferences(const Engine::CloneMap& map) {
    Popup::RemapReferences(map);
    musicToggle = map.Remap(musicToggle);
    soundToggle = map.Remap(soundToggle);
}

// The state is shown before the handlers are attached, so that first setting of the switches calls
// neither of them.
void SettingsPopup::Start() {
    ShowCurrentState();
    if (musicToggle) musicToggle->OnValueChanged = [this](bool on) { OnMusicValueChanged(on); };
    if (soundToggle) soundToggle->OnValueChanged = [this](bool on) { OnSoundEffectsValueChanged(on); };
}

// Read again at each opening, since the settings may have changed since Start.
void SettingsPopup::OnShowing(const Tolvik::PopupData& inData) {
    Popup::OnShowing(inData);
    ShowCurrentState();
}

void SettingsPopup::ShowCurrentState() {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    // Set before the handlers are attached, or with them attached to the same value: either way the
    // sound manager sees no change.
    if (musicToggle) musicToggle->SetToggle(sounds->IsMusicOn(), Tolvik::ToggleSlider::Animate::No);
    if (soundToggle) soundToggle->SetToggle(sounds->IsSoundEffectsOn(), Tolvik::ToggleSlider::Animate::No);
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SetSoundTypeOnOff(SoundManager::SoundType::Music, isOn);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, isOn);
}

void SettingsPopup::OnPrivacyPolicyClicked() {
    // A build without an address logs a warning and opens nothing.
    if (privacyPolicyUrl.empty()) {
        Engine::Log::Warning("[SettingsPopup] No privacy policy address is set in this build");
        return;
    }
    Engine::Application::OpenURL(privacyPolicyUrl);
}

}  // namespace ZedovIrod
