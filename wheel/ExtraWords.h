#pragma once
// The counter of extra words found in the level, with a sideways shake when one is entered again.
#include <memory>

#include "engine/Routine.h"
#include "framework/game/UIComponent.h"

namespace Engine {
class Text;
}

namespace ZedovIrod {

class ExtraWords : public UIComponent {
public:
    Engine::Text* extraWordsText = nullptr;

    void SetNumExtraWordsFound(int value);
    // Moves the counter +10, -10, +10, -10 around where it stands and back; run it with StartRoutine.
    Engine::Routine ShakeContainer();
    void Shake();  // starts ShakeContainer on this component

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace ZedovIrod
