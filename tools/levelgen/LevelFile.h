#pragma once
// A level as the tool writes it: the level file's JSON text with the wheel letters and every target
// word enciphered under the level key.
#include <string>
#include <string_view>
#include <vector>

#include "crossword/Crossword.h"
#include "tools/levelgen/WordNet.h"

namespace LevelGen {

using Crosswords::Crossword;
using Crosswords::Placement;

struct LevelWord {
    Placement placement;  // word text (upper case) and, on grid levels, its cells
    Definition definition;
    std::string clue;              // shown while the word is unfound; see ClueText
    bool awardCoins = false;       // list levels: every letter of the word carries a coin
    std::vector<int> coinIndices;  // grid levels: letter positions whose cells carry a coin
};

struct LevelContent {
    int number = 0;  // game level number; the id is its decimal text
    bool list = false;
    std::string letters;  // wheel letters, upper case
    int rows = 0, cols = 0;
    std::vector<LevelWord> words;  // shorter first, then alphabetical

    Crossword Grid() const;
};

class LevelFile {
public:
    static std::string Write(const LevelContent& level, std::string_view key);
    // Word order of the game: shorter first, then alphabetical.
    static void SortWords(std::vector<LevelWord>& words);
};

}  // namespace LevelGen
