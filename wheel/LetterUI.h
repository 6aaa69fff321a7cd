#pragma once
// One letter on the letter wheel: its label and the indicator behind it while it is selected.
// The template is anchored with anchors and pivot at the centre, so that its anchored position is the
// letter's centre in the wheel's space.
#include <memory>

#include "framework/game/UIComponent.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class LetterUI : public UIComponent {
public:
    Engine::Text* letterText = nullptr;
    Engine::Image* selectedIndicator = nullptr;  // enabled while the letter is selected

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace ZedovIrod
