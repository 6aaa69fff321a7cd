#pragma once
// Chooses every level's letters and candidate target words in catalogue order: the letter count, the
// number of target words and the rarity of the words grow along the game, and no letter set is used
// twice.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Vocabulary.h"

namespace LevelGen {

// What the schedule asks of one level.
struct LevelSpec {
    int letters = 3;
    size_t wantedWords = 3;
    int maxTier = 20;  // rarest commonness tier its words may come from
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
    LevelPlanner(const Vocabulary& vocabulary, uint64_t seed);

    static LevelSpec Spec(int number, int totalLevels);
    // One plan per level; isList[i] says whether level i + 1 is shown as a list.
    std::vector<PlannedLevel> Plan(const std::vector<bool>& isList);

private:
    struct BaseEntry {
        std::string signature;
        std::string word;
        int tier;
        bool used = false;
    };
    bool TryPick(int letters, size_t wanted, int maxTier, PlannedLevel& out);
    std::vector<std::string> Candidates(const BaseEntry& entry, int maxTier) const;

    const Vocabulary& vocabulary;
    uint64_t seed;
    std::vector<BaseEntry> pools[9];  // by letter count
    size_t cursor[9] = {};
};

}  // namespace LevelGen
