#pragma once
// The settings popup's switches for larger text (the letters on the board and the pill) and reduced
// motion (no shakes, pulses or waves; shorter flights), kept in the preferences and applied at start,
// when switched, and to the cells of every level started.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/RuntimeState.h"

namespace Engine {
class Text;
}
namespace Tolvik {
class ToggleSlider;
}

namespace ZedovIrod {

class GameController;
class WordBoard;
class WordBoardCell;

class AccessibilitySwitches : public Engine::Component {
public:
    static constexpr const char* kLargerTextKey = "larger_text";
    static constexpr const char* kReducedMotionKey = "reduced_motion";

    Tolvik::ToggleSlider* largerTextToggle = nullptr;
    Tolvik::ToggleSlider* reducedMotionToggle = nullptr;
    GameController* gameController = nullptr;
    Engine::Text* pillText = nullptr;
    std::vector<WordBoard*> boards;
    std::vector<WordBoardCell*> cellTemplates;
    float largerTextFactor = 1.22f;

    void SetLargerText(bool on);
    void SetReducedMotion(bool on);
    bool LargerText() const { return largerText; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyTextSizes();
    float Factor() const;

    bool largerText = false;
    float pillBase = 0, cellBase = 0;  // the look's own sizes, relative to the cell template's side
    Tolvik::RuntimeState<Engine::Subscription> levelStarted;
};

}  // namespace ZedovIrod
