#pragma once
// One letter cell of a word board: a letter, the tile shown behind a found letter and an optional coin.
// Cells are cloned from a template by the boards' pools. A cell takes pointer clicks itself, so the
// template needs no button: any raycast-target graphic in the cell (usually its blank tile) will do.
#include <functional>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "framework/game/UIComponent.h"

namespace Engine {
class Image;
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class UIAnimation;

class WordBoardCell : public UIComponent, public Engine::IPointerClickHandler {
public:
    enum class State { Blank = 0, Hint = 1, Found = 2 };

    // Settings of the template.
    Engine::Text* letterText = nullptr;
    Engine::Image* letterBackground = nullptr;  // enabled only while the letter is found
    Engine::Object* coinObject = nullptr;
    Engine::Color normalTextColor = Engine::Color::White();
    Engine::Color foundTextColor = Engine::Color::White();

    int Row() const { return row; }
    void SetRow(int value) { row = value; }
    int Col() const { return col; }
    void SetCol(int value) { col = value; }
    // The cell carries a coin not yet collected in this setup (it stays set once the coin is collected).
    bool HasCoin() const { return hasCoin; }
    void SetHasCoin(bool value) { hasCoin = value; }
    State CurrentState() const { return currentState; }

    // Invoked with (Row, Col) when the cell is clicked; empty means a click does nothing.
    std::function<void(int, int)> OnCellClicked;

    void OnClick();
    void SetState(State state);
    // Configures an animation like the board does, with the given easing curve, and plays it.
    void SetupAndPlay(UIAnimation& animation, const Engine::AnimationCurve& curve, float startDelay);

    void OnPointerClick(Engine::PointerEventData& e) override;

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    int row = 0;
    int col = 0;
    bool hasCoin = false;
    State currentState = State::Blank;
};

}  // namespace ZedovIrod
