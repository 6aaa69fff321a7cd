#pragma once
// Builds the player's own puzzles into the game scene: the maker screen "maker" (the fields, the words
// entered, MAKE, the board made with its code, the code field), the popup "my_puzzles", the home row of
// their two buttons, and the manager of the puzzles. GameSceneBuilder runs each step where its part
// belongs, as for the daily features.
#include <array>

#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace Engine {
class TextField;
}

namespace ZedovIrod {

class MakerScreen;
class MyPuzzlesManager;
class MyPuzzlesPopup;

class MakerSceneBuilder {
public:
    MakerSceneBuilder(AreaKit& areaKit, GameScene& scene);

    // The home row: "maker_button" and "my_puzzles_button".
    void BuildButtons();
    // The maker screen, after the home screen.
    MakerScreen* BuildScreen();
    // The popup of My puzzles, with the other popups.
    MyPuzzlesPopup* BuildPopup();
    // The manager, after the game controller whose word list and levels it uses.
    void BuildManager(Engine::Object* managers);
    void Wire(const ManagerParts& managers);
    const MakerArea& Result() const { return game.maker; }

private:
    Engine::TextField* Field(Engine::Object* parent, const char* name, const char* placeholder,
                             Engine::Vector2 size, Engine::Vector2 position);
    Engine::Button* Chip(Engine::Object* parent, const char* name, const std::string& caption,
                         Engine::Vector2 size, Engine::Vector2 position, bool primary);

    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
