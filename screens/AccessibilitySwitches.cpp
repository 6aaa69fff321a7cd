/*
 * Start reads both stored choices, shows them on the switches and connects the switches to the
 * setters, which apply and store later changes. The text choice is held here, while reduced motion
 * is kept only in MotionSettings.
 */
#include "screens/AccessibilitySwitches.h"

#include "engine/Object.h"
#include "engine/Prefs.h"
#include "framework/ToggleSlider.h"
#include "framework/game/MotionSettings.h"

namespace ZedovIrod {

void AccessibilitySwitches::RemapReferences(const Engine::CloneMap& map) {
    largerTextToggle = map.Remap(largerTextToggle);
    reducedMotionToggle = map.Remap(reducedMotionToggle);
}

void AccessibilitySwitches::Start() {
    largerText = Engine::Prefs::GetInt(kLargerTextKey, 0) != 0;
    MotionSettings::SetReducedMotion(Engine::Prefs::GetInt(kReducedMotionKey, 0) != 0);
    if (largerTextToggle) {
        largerTextToggle->SetToggle(largerText, Tolvik::ToggleSlider::Animate::No);
        // Attached after SetToggle, so showing the stored value does not pass through this handler
        // and write the preference again.
        largerTextToggle->OnValueChanged = [this](bool on) { SetLargerText(on); };
    }
    if (reducedMotionToggle) {
        reducedMotionToggle->SetToggle(MotionSettings::ReducedMotion(), Tolvik::ToggleSlider::Animate::No);
        reducedMotionToggle->OnValueChanged = [this](bool on) { SetReducedMotion(on); };
    }
    // Called directly because SetLargerText applies a size only on a change, and largerText
    // already holds the stored choice.
    ApplyTextSize();
}

void AccessibilitySwitches::SetLargerText(bool on) {
    const bool changed = on != largerText;
    largerText = on;
    Engine::Prefs::SetInt(kLargerTextKey, on ? 1 : 0);
    if (changed) ApplyTextSize();
}

void AccessibilitySwitches::SetReducedMotion(bool on) {
    MotionSettings::SetReducedMotion(on);
    Engine::Prefs::SetInt(kReducedMotionKey, on ? 1 : 0);
}

void AccessibilitySwitches::ApplyTextSize() {
    GameObject().GetScene().SetTextSize(largerText ? largerTextSize : normalText);
}

}  // namespace ZedovIrod
