#pragma once
// Lays words out as a compact crossword: the first word across, then each further word across or down
// through letters already on the grid, never side by side with another word and never touching one
// end to end. Several seeded attempts with varied word orders; the densest, best-crossed wins.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "crossword/Crossword.h"

namespace Crosswords {

class CrosswordLayout {
public:
    static constexpr int kLargestSize = 30;  // the most rows or columns a grid may be given

    struct Options {
        int maxRows = 10;
        int maxCols = 10;
        int maxRowsOverCols = 1;  // portrait boards: a grid may be at most this much taller than wide
        int attempts = 64;
    };

    CrosswordLayout() = default;
    // Sizes beyond kLargestSize (or below 3) are brought within it.
    explicit CrosswordLayout(Options o) : options(o) {
        options.maxRows = std::clamp(options.maxRows, 3, kLargestSize);
        options.maxCols = std::clamp(options.maxCols, 3, kLargestSize);
    }

    // Places the first word and then up to wanted - 1 more, taken from the rest of the list in its
    // order of preference. Words that fit nowhere are left out. Same words and seed, same crossword.
    Crossword Layout(const std::vector<std::string>& words, size_t wanted, uint64_t seed) const;
    Crossword Layout(const std::vector<std::string>& words, uint64_t seed = 1) const {
        return Layout(words, words.size(), seed);
    }

    // Places every word if it can: a beam search over the placements that keeps the best few partial
    // grids at each step, so that spots crossing two words are found where a greedy choice would
    // miss them. Falls back to the attempts above when they place more words. Same words, same crossword.
    Crossword LayoutWhole(const std::vector<std::string>& words, uint64_t seed = 1) const;

    // For authors' lists: the grid starts at the settings' size and grows two rows and columns at a
    // time, up to largest, until every word is placed (by LayoutWhole); the smallest grid that holds them
    // all wins (or, when none does, the one that places most).
    Crossword LayoutGrowing(const std::vector<std::string>& words, int largest, uint64_t seed = 1) const;

    // For authors' lists, quickly: a few greedy passes on a LineGrid (each word in turn at its best
    // spot, the words of the list's rarest letters first, a pass that leaves words out giving them the
    // lead in the next). A pass keeps within the settings' size while words still fit there, when the
    // letters look like fitting it, and then spills the rest out as far as the largest; the first
    // pass that places every word ends the search. A grid too tall for a portrait board comes turned,
    // its first word down. Only a list that no pass lays out whole is searched as LayoutGrowing does.
    // Same words and seed, same crossword, on any thread.
    Crossword LayoutList(const std::vector<std::string>& words, int largest, uint64_t seed = 1) const;

    const Options& Settings() const { return options; }

private:
    Options options;
};

}  // namespace Crosswords
