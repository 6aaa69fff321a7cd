#pragma once
// Builds the game screen "game": the level's title and caption, the coin counter, the board, the letter
// wheel with the pill of selected letters over it, the first-run coach, the buttons beside the wheel
// and the overlay of the targeted hint; and the templates of the board's cells and the wheel's letters.
// Its followers (hint prices, the caption, the coach, the keyboard, the accessibility switches, the
// pointer wording) are wired to the game controller once the managers exist.
#include <string>

#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class AdsSceneBuilder;

class PlaySceneBuilder {
public:
    PlaySceneBuilder(AreaKit& areaKit, GameScene& scene);

    void BuildTemplates();  // under the canvas's templates
    // The reward button of the adverts sits under the coin counter, in front of the board.
    const PlayArea& Build(AdsSceneBuilder& ads);
    void Wire(const ManagerParts& managers);

private:
    WordBoardCell* BuildCellTemplate(Engine::Object* parent, const std::string& name, float size);
    LetterUI* BuildLetterTemplate(Engine::Object* parent);
    void BuildTopBar(Engine::Object* screen);
    void BuildBoardArea(Engine::Object* screen);
    void BuildWheel(Engine::Object* screen);
    void BuildSelectedLetters(Engine::Object* screen);
    // The first-run coach: a caption where the pill shows and a hand over the wheel's letters.
    void BuildCoach(Engine::Object* screen);
    void BuildSideButtons(Engine::Object* screen);
    void BuildHintOverlay(Engine::Object* screen);
    void BuildLayout(Engine::Object* screen);
    void WireHintPrices(const ManagerParts& managers);
    void WireKeyboardAndAccess(const ManagerParts& managers);
    void BindControls(const ManagerParts& managers);  // the buttons to the components they drive

    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
