#pragma once
// Makes the whole content folder: every level of the catalogue (planned, laid out, coins placed),
// game.json, the word list and the pack backgrounds. Same inputs and seed, same bytes, whatever the
// number of threads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crossword/CrosswordLayout.h"
#include "tools/levelgen/CatalogueShape.h"
#include "tools/levelgen/LevelFile.h"
#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/Vocabulary.h"

namespace LevelGen {

using Crosswords::CrosswordLayout;

// What is kept of a level once it is made: its letters and answers, which the daily set must not
// repeat. Its explanations and clues (most of a level) live only until its file is written.
struct LevelOutline {
    bool list = false;
    std::string letters;               // wheel letters, upper case
    std::vector<std::string> answers;  // upper case, in the level's order
};

struct Catalogue {
    std::vector<PackShape> packs;
    std::vector<LevelOutline> levels;  // in catalogue order: level i has number i + 1
    // The packs' background pictures as PNG files, drawn while the levels are made; empty when
    // Write is to draw them.
    std::vector<std::vector<uint8_t>> backgrounds;
};

class ContentBuilder {
public:
    static constexpr const char* kWordFile = "words";  // game.json's resource path of the word list
    static constexpr const char* kLevelFolder = "LevelFiles_List";

    ContentBuilder(const Vocabulary& vocabulary, uint64_t seed, int threads);

    // Called with each level as soon as it is made, from the thread that made it: index is its place
    // in catalogue order. Levels come in no particular order.
    using LevelSink = std::function<void(size_t index, const LevelContent& level)>;

    // Plans and lays out about totalLevels levels (fewer only if the vocabulary runs out), handing
    // each to `made` when given.
    Catalogue Make(int totalLevels, const LevelSink& made = {}) const;
    // Makes the levels and writes each one's file as soon as it is laid out, after clearing the
    // level and background folders and the settings an earlier build left. Throws
    // std::runtime_error when a file cannot be written.
    Catalogue Build(int totalLevels, const std::string& outDir, const std::string& key) const;
    // Writes the rest of the content folder for the levels Build wrote: the word list, the pictures
    // and, last, game.json. Throws std::runtime_error when a file cannot be written.
    void Write(const Catalogue& catalogue, const std::string& outDir) const;

    static std::string LevelPath(const PackShape& pack, const CategoryShape& category, int index);
    static std::string GameJson(const std::vector<PackShape>& packs);

    // Every level i of a category where i % kListEvery == kListAt is shown as a word list.
    static constexpr int kListEvery = 6;
    static constexpr int kListAt = 4;

private:
    // Plans the builder holds at most, per thread, before the planning thread stops to lay out
    // levels itself: the planner is far quicker than the layout. Enough for the other threads to go
    // on for a tenth of a second while a busy machine sets the planning thread aside.
    static constexpr size_t kWaitingPlans = 100;
    LevelContent Finish(const PlannedLevel& plan) const;

    const Vocabulary& vocabulary;
    uint64_t seed;
    int threads;
    CrosswordLayout layout;
};

}  // namespace LevelGen
