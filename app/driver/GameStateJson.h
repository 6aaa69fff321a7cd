#pragma once
// The driver's `state`: one line of JSON read from the live objects of the scene.
#include <string>

#include "app/scene/GameScene.h"

namespace ZedovIrod {

class GameStateJson {
public:
    // {"screen", "popups", "coins", "gamePoints", "lastCompletedLevelNumber", "selectingHint",
    //  "selectedLetters", "level": null or {"number", "id", "type", "letters", "wheel", "words",
    //  "foundWords", "extraWords", "foundExtraWords", "hintIndicesUsed", "characterGrid"}}
    static std::string Write(const GameScene& scene);
};

}  // namespace ZedovIrod
