#pragma once
// The counter of extra words found in the level: a badge on the extra-words button that shows only
// once there is something to count, a pulse and a sideways shake when an extra word is entered again,
// and a count that steps up when the flying word lands rather than when it leaves the pill.
#include <memory>

#include "engine/Routine.h"
#include "framework/game/UIComponent.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class ExtraWords : public UIComponent {
public:
    Engine::Text* extraWordsText = nullptr;
    Engine::Object* badge = nullptr;  // shown only while the count is above zero
    float pulseScale = 1.22f;         // the counter's size at the top of its pulse
    float pulseDuration = 0.3f;       // seconds

    void SetNumExtraWordsFound(int value);
    // A word is flying in and lands after the given seconds: the count shown until then is the one
    // before the latest change, and the badge pops when it steps up.
    void ExpectWordLanding(float seconds);
    // Pulses once and moves +10, -10, +10, -10 around where it stands and back; run it with StartRoutine.
    Engine::Routine ShakeContainer();
    void Shake();  // starts ShakeContainer on this component
    // A single grow-and-settle of the counter (a word entered again; a word landing).
    void Pulse();

    int ShownValue() const { return shownValue; }

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Show(int value);
    Engine::Routine LandAfter(float seconds);

    int value = 0;          // the count of the level
    int shownValue = 0;     // what the label shows now
    int previousValue = 0;  // what it showed before the latest change
    int landingsDue = 0;    // words still flying in
};

}  // namespace ZedovIrod
