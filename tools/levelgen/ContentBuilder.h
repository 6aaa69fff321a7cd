#pragma once
// Makes the whole content folder: every level of the catalogue (planned, laid out, coins placed),
// game.json, the word list and the pack backgrounds. Same inputs and seed, same bytes, whatever the
// number of threads.
#include <cstdint>
#include <string>
#include <vector>

#include "crossword/CrosswordLayout.h"
#include "tools/levelgen/CatalogueShape.h"
#include "tools/levelgen/LevelFile.h"
#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/Vocabulary.h"

namespace LevelGen {

using Crosswords::CrosswordLayout;

struct Catalogue {
    std::vector<PackShape> packs;
    std::vector<LevelContent> levels;  // in catalogue order: level i has number i + 1
    // The packs' background pictures as PNG files, drawn while the levels are made; empty when
    // Write is to draw them.
    std::vector<std::vector<uint8_t>> backgrounds;
};

class ContentBuilder {
public:
    static constexpr const char* kWordFile = "words";  // game.json's resource path of the word list
    static constexpr const char* kLevelFolder = "LevelFiles_List";

    ContentBuilder(const Vocabulary& vocabulary, uint64_t seed, int threads);

    // Plans and lays out about totalLevels levels (fewer only if the vocabulary runs out).
    Catalogue Make(int totalLevels) const;
    // Writes the content folder; replaces the level and background folders left by an earlier
    // build. Throws std::runtime_error when a file cannot be written.
    void Write(const Catalogue& catalogue, const std::string& outDir, const std::string& key) const;

    static std::string LevelPath(const PackShape& pack, const CategoryShape& category, int index);
    static std::string GameJson(const std::vector<PackShape>& packs);

    // Every level i of a category where i % kListEvery == kListAt is shown as a word list.
    static constexpr int kListEvery = 6;
    static constexpr int kListAt = 4;

private:
    LevelContent Finish(const PlannedLevel& plan) const;

    const Vocabulary& vocabulary;
    uint64_t seed;
    int threads;
    CrosswordLayout layout;
};

}  // namespace LevelGen
