#pragma once
// The automation driver's view of the player's own puzzles: the "maker" member of `state`, and the
// maker and code commands, which go through the maker screen as a player does (its fields, Enter and
// its buttons).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "engine/Expected.h"

namespace ZedovIrod {

class Driver;

class MakerDriver {
public:
    // {"code", "name", "letters", "words", "error", "entered", "myPuzzles": [{"code", "name", "letters",
    // "origin", "state"}]}: the puzzle made or opened last on the maker screen (code null before one),
    // the maker's last refusal (null when none), the words entered so far.
    static nlohmann::ordered_json State(const GameScene& game);

    // Opens the maker screen afresh, types each word into its field with Enter, then presses MAKE; a
    // refused word stops there, its reason in the state's "error". Fails only when there is no maker.
    static Engine::Expected<void> Make(Driver& driver, const std::vector<std::string>& words);
    // Opens the maker screen, types the code into its code field and presses "open_code_button".
    static Engine::Expected<void> Open(Driver& driver, const std::string& code);
};

}  // namespace ZedovIrod
