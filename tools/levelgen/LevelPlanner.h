#pragma once
// Chooses every level's letters and candidate target words in catalogue order. The letter count,
// the number of target words and the rarity of the words grow along the game, with a designer's
// rhythm (breathers after hard levels, a spike after a few easy ones). No letter set is used twice,
// and the repeat rules hold for whatever words the layout then keeps of each level's candidates:
// no word is a candidate of more than two levels in any 100 in a row, and no two levels within 20
// of each other share more than one candidate.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/levelgen/Vocabulary.h"

namespace LevelGen {

// What the schedule asks of one level.
struct LevelSpec {
    int letters = 3;
    size_t wantedWords = 3;
    int maxTier = 10;  // rarest commonness tier its words may come from
};

struct PlannedLevel {
    int number = 0;  // game level number, from 1
    bool list = false;
    std::string base;                     // the word whose letters fill the wheel; always a target
    std::vector<std::string> candidates;  // base first, then the rest by preference
    size_t wantedWords = 0;
};

class LevelPlanner {
public:
    static constexpr int kRepeatWindow = 100;    // levels in which a word may be an answer ...
    static constexpr int kRepeatsInWindow = 2;   // ... at most this often
    static constexpr int kOverlapWindow = 20;    // earlier levels a level may share ...
    static constexpr int kSharedInWindow = 1;    // ... at most this many answers with, each
    static constexpr size_t kMostListWords = 8;  // longer lists read better as grids
    static constexpr size_t kGridSpare = 9;      // candidates beyond the wanted count a grid may use
    static constexpr int kCommonTier = 20;       // words of larger tiers are rare
    static constexpr int kNoRareUpTo = 500;      // levels without rare words
    static constexpr double kRareShare = 0.07;   // the catalogue's rare share the planner keeps under

    // Candidate lists of the base words are worked out here, over the given threads.
    LevelPlanner(const Vocabulary& vocabulary, uint64_t seed, int threads = 1);

    static LevelSpec Spec(int number, int totalLevels);
    // One plan per level; isList[i] says whether level i + 1 is shown as a list. Each plan is handed
    // to `made` as soon as it is chosen, in level order, so that its layout need not wait for the rest.
    void Plan(const std::vector<bool>& isList, const std::function<void(PlannedLevel)>& made);
    std::vector<PlannedLevel> Plan(const std::vector<bool>& isList);

private:
    struct BaseEntry {
        uint32_t word;                 // index into the vocabulary's targets
        std::vector<uint32_t> spells;  // every other target the letters spell, by preference
    };
    bool TryPick(int number, int letters, size_t wanted, size_t keep, int maxTier, size_t rareCap,
                 PlannedLevel& out);
    bool Allowed(uint32_t word, int number, std::vector<int>& shared) const;
    size_t NextFree(int letters, size_t i);
    void Record(const std::vector<uint32_t>& pool, int number);

    const Vocabulary& vocabulary;
    uint64_t seed;
    std::vector<BaseEntry> pools[9];  // by letter count
    // Per pool, where to look for the next free base: itself when free, a later index when used.
    std::vector<uint32_t> nextFree[9];
    // The two latest levels whose candidates held each word, 0 for none.
    std::vector<std::array<int, 2>> lastUses;
    size_t rareSlots = 0, allSlots = 0;  // wanted answers planned so far, and the rare ones
};

}  // namespace LevelGen
