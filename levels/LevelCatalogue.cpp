/*
 * Creates the level records of every category from the declared file counts, giving each its path,
 * its indices and its running numbers.
 */
#include "levels/LevelCatalogue.h"

namespace ZedovIrod {

// Indices count from 0 but file names from 1: index 0 reads "stage1".
std::string LevelCatalogue::LevelFilePath(const PackInfo& pack, const CategoryInfo& category,
                                          int levelIndex) {
    return "LevelFiles_List/" + pack.packName + "/" + category.displayName + "/stage" +
           std::to_string(levelIndex + 1);
}

void LevelCatalogue::Build(std::vector<PackInfo>& packInfos, std::string_view key) {
    // Numbers start at 1; the game's run on across packs while the pack's restart. With categories
    // of 3 and 2 levels in the first pack, the second category gets 4 and 5 in both, and the next
    // pack starts at game number 6, pack number 1.
    int gameCounter = 1;
    for (size_t p = 0; p < packInfos.size(); ++p) {
        PackInfo& pack = packInfos[p];
        int packCounter = 1;
        for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
            CategoryInfo& category = pack.categoryInfos[c];
            std::vector<std::shared_ptr<LevelData>> levels;
            for (int i = 0; i < category.levelFiles; ++i) {
                auto level = std::make_shared<LevelData>(LevelFilePath(pack, category, i), key);
                level->SetPackIndex(static_cast<int>(p));
                level->SetCategoryIndex(static_cast<int>(c));
                level->SetLevelIndex(i);
                level->SetGameLevelNumber(gameCounter + i);
                level->SetPackLevelNumber(packCounter + i);
                level->SetCategoryLevelNumber(i + 1);
                levels.push_back(std::move(level));
            }
            category.SetLevelDatas(std::move(levels));
            // A negative count must not move the counters back, or later levels would repeat
            // numbers.
            if (category.levelFiles > 0) {
                gameCounter += category.levelFiles;
                packCounter += category.levelFiles;
            }
        }
    }
}

}  // namespace ZedovIrod
