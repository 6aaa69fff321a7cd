#pragma once
// Sizes a popup's card to what it holds: the room its title, buttons and pictures take, plus the height
// its one growing text wants at its width (and text size), which that text is given. A card whose text
// changes, or is set in larger letters, grows or shrinks with it instead of leaving an empty band.
#include <memory>

#include "engine/Layout.h"

namespace Engine {
class Text;
}

namespace ZedovIrod {

class CardFit : public Engine::LayoutBase {
public:
    // Settings: the growing text, a direct child of the card anchored to its top (or its bottom), and
    // the card's height less that text's.
    Engine::Text* text = nullptr;
    float fixedHeight = 0;
    float leastTextHeight = 0;

    void DoLayout() override;
    float PreferredHeight() const override;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    float TextHeight() const;
};

}  // namespace ZedovIrod
