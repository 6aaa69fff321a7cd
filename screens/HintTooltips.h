#pragma once
// What each hint button does and what it costs, in a tooltip beside the button while the mouse is over
// it or the keyboard's ring is on it. Put it on an always active object filling the screen, with the
// tooltip's pill as a child: the pill grows with its text (larger text included), sits on the side of
// the button towards the middle of the screen, and takes no pointer hits.
#include <memory>
#include <string>
#include <vector>

#include "framework/game/UIComponent.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class GameController;

class HintTooltips : public UIComponent {
public:
    enum class Hint { Single, Multi, Target };
    struct Entry {
        Engine::Button* button = nullptr;
        Hint hint = Hint::Single;
    };

    GameController* gameController = nullptr;  // for the prices
    std::vector<Entry> entries;
    Engine::Object* pill = nullptr;  // a child, shown only with a tooltip
    Engine::Text* text = nullptr;    // in the pill
    float padding = 28;              // around the text
    float gap = 24;                  // between the button and the pill
    float maxTextWidth = 560;

    // The tooltip's words for a hint: its name and price, then what it does.
    std::string TextFor(Hint hint) const;
    // The hint button whose tooltip shows, or nothing.
    Engine::Button* Shown() const { return shown; }
    // The words shown, without their styling.
    std::string ShownWords() const;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    const Entry* Wanted() const;
    void PlaceBeside(const Engine::Button& button);

    Engine::Button* shown = nullptr;
    std::string shownText;
};

}  // namespace ZedovIrod
