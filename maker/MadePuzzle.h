#pragma once
// A puzzle a player made (or opened from a share code): its name, the wheel's letters, its words and
// how the board shows them: a crossword grid, or a list when the words do not connect.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/Crossword.h"

namespace ZedovIrod {

class LevelData;
class WordDefinitions;

struct MadePuzzle {
    std::string name;                // as the player gave it; may be empty
    std::string letters;             // the wheel, lower case, in the order it shows them
    std::vector<std::string> words;  // lower case, in the level's order: shorter first, then alphabetical
    // A grid puzzle: rows x cols, and one placement for each word, in the order of `words`. A list
    // puzzle: no rows, no cols, no placements.
    Crosswords::Crossword grid;

    bool IsList() const { return grid.words.empty(); }

    // The level the game screen plays: every word with its part of speech, explanation and clue
    // from the shipped definitions (a clue never names another word of the puzzle).
    std::shared_ptr<LevelData> ToLevelData(std::string_view id, const WordDefinitions& definitions) const;

    bool operator==(const MadePuzzle&) const = default;
};

}  // namespace ZedovIrod
