/*
 * Checks how LevelCatalogue::Build turns the declared file counts of packs and categories into
 * lists of numbered levels. The tests fill PackInfo values by hand, build, and read the result
 * back through LevelDatas, so no level file is needed. They also cover empty and negative counts
 * and a second build over the same packs.
 */
#include <gtest/gtest.h>

#include "levels/LevelCatalogue.h"

using namespace ZedovIrod;

namespace {

CategoryInfo Category(const std::string& name, int levelFiles) {
    CategoryInfo c;
    c.displayName = name;
    c.levelFiles = levelFiles;
    return c;
}

struct Numbers {
    int pack, category, level, game, packNumber, categoryNumber;
    bool operator==(const Numbers&) const = default;
};

// Flattens the lists in pack, category and level order, so comparing the result checks the order
// of the levels along with their numbers.
std::vector<Numbers> AllNumbers(const std::vector<PackInfo>& packs) {
    std::vector<Numbers> out;
    for (const auto& p : packs)
        for (const auto& c : p.categoryInfos)
            for (const auto& l : c.LevelDatas())
                out.push_back({l->PackIndex(), l->CategoryIndex(), l->LevelIndex(), l->GameLevelNumber(),
                               l->PackLevelNumber(), l->CategoryLevelNumber()});
    return out;
}

}  // namespace

TEST(LevelCatalogue, NumbersLevelsAcrossPacksAndCategories) {
    std::vector<PackInfo> packs(2);
    packs[0].packName = "Starter";
    packs[0].categoryInfos = {Category("Animals", 3), Category("Empty", 0), Category("Food", 2)};
    packs[1].packName = "Second Pack";
    packs[1].categoryInfos = {Category("Big Cats", 4)};
    LevelCatalogue::Build(packs);

    // The first three values are indices from 0, the last three are numbers from 1. Food's first
    // level is {0, 2, 0, 4, 4, 1}: the empty category keeps index 1 but uses up no level number.
    // In the second pack the pack number starts again at 1 while the game number goes on to 6.
    const std::vector<Numbers> expected = {
        {0, 0, 0, 1, 1, 1}, {0, 0, 1, 2, 2, 2}, {0, 0, 2, 3, 3, 3},  // Animals
        {0, 2, 0, 4, 4, 1}, {0, 2, 1, 5, 5, 2},                      // Food, after the empty category
        {1, 0, 0, 6, 1, 1}, {1, 0, 1, 7, 2, 2}, {1, 0, 2, 8, 3, 3}, {1, 0, 3, 9, 4, 4},
    };
    EXPECT_EQ(AllNumbers(packs), expected);
    EXPECT_TRUE(packs[0].categoryInfos[1].LevelDatas().empty());
    // The stage number in the path is the level index plus one, so index 2 is stage3.
    EXPECT_EQ(packs[0].categoryInfos[0].LevelDatas()[2]->LevelFilePath(),
              "LevelFiles_List/Starter/Animals/stage3");
    EXPECT_EQ(packs[1].categoryInfos[0].LevelDatas()[0]->LevelFilePath(),
              "LevelFiles_List/Second Pack/Big Cats/stage1");
    EXPECT_FALSE(packs[0].categoryInfos[0].LevelDatas()[0]->IsLoaded());
}

TEST(LevelCatalogue, BuildingAgainReplacesTheLists) {
    std::vector<PackInfo> packs(1);
    packs[0].categoryInfos = {Category("A", 2), Category("Negative", -3)};
    LevelCatalogue::Build(packs);
    // If the second call appended to the lists instead of replacing them, category A would hold 4
    // levels. The count of -3 must act like zero.
    LevelCatalogue::Build(packs);
    EXPECT_EQ(packs[0].categoryInfos[0].LevelDatas().size(), 2u);
    EXPECT_TRUE(packs[0].categoryInfos[1].LevelDatas().empty());
}
