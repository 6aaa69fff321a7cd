#pragma once
// A laid-out crossword: words across and down on a rows x cols grid, and the checks a grid level
// must pass (every crossing agrees, every run of letters is a word, all words connected).
#include <string>
#include <vector>

namespace Crosswords {

struct Placement {
    std::string word;
    int row = 0;  // first letter, 0-based from the top
    int col = 0;  // first letter, 0-based from the left
    bool vertical = false;

    int RowAt(size_t i) const { return vertical ? row + static_cast<int>(i) : row; }
    int ColAt(size_t i) const { return vertical ? col : col + static_cast<int>(i); }
    bool operator==(const Placement&) const = default;
};

struct Crossword {
    int rows = 0;
    int cols = 0;
    std::vector<Placement> words;

    // The grid row by row, '.' where no word passes; letters as the words hold them. Cells outside
    // the grid are left out (Faults reports them).
    std::vector<std::string> Grid() const;
    int LetterCells() const;
    double Density() const;  // letter cells / (rows x cols)
    int Crossings() const;   // cells shared by two words
    // Every way the crossword breaks the rules of a grid level, one line each; empty when sound.
    std::vector<std::string> Faults() const;

    bool operator==(const Crossword&) const = default;
};

}  // namespace Crosswords
