#pragma once
// The settings popup's switches for larger text (every text of the scene, through the scene's text
// size) and reduced motion (no shakes, pulses, waves or flights), kept in the preferences and applied
// at start and when switched.
#include <memory>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace Tolvik {
class ToggleSlider;
}

namespace ZedovIrod {

class AccessibilitySwitches : public Engine::Component {
public:
    static constexpr const char* kLargerTextKey = "larger_text";
    static constexpr const char* kReducedMotionKey = "reduced_motion";

    Tolvik::ToggleSlider* largerTextToggle = nullptr;
    Tolvik::ToggleSlider* reducedMotionToggle = nullptr;
    // The text sizes of the two choices.
    Engine::Scene::TextSize normalText;
    Engine::Scene::TextSize largerTextSize{1.25f, 32, {}};

    void SetLargerText(bool on);
    void SetReducedMotion(bool on);
    bool LargerText() const { return largerText; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    void ApplyTextSize();

    bool largerText = false;
};

}  // namespace ZedovIrod
