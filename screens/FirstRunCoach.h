#pragma once
// The first-run coach: on the first level of a new game, a caption where the selected letters will show
// ("Drag across the letters, or type them") and a hand that glides from letter to letter over the
// wheel. It steps aside while the player spells, goes for good once the first word is found, and never
// comes back (a preference remembers it).
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Engine {
class AlphaGroup;
class Object;
class RectTransform;
}  // namespace Engine

namespace ZedovIrod {

class GameController;
class LetterWheel;

class FirstRunCoach : public Engine::Component {
public:
    static constexpr const char* kDoneKey = "first_run_coach_done";
    static constexpr const char* kCaption = "Drag across the letters, or type them";

    GameController* gameController = nullptr;
    LetterWheel* letterWheel = nullptr;
    Engine::AlphaGroup* caption = nullptr;  // over the selected-letters pill's place
    Engine::AlphaGroup* hand = nullptr;     // a child of the wheel, so it moves in the letters' space
    float secondsPerLetter = 0.55f;
    float pauseAtEnd = 0.7f;

    bool IsShowing() const { return showing; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool ShouldShow() const;
    void SetShown(Engine::AlphaGroup* group, bool shown);
    void MoveHand();
    bool done = false;
    bool showing = false;
    float clock = 0;
};

}  // namespace ZedovIrod
