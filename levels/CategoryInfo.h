#pragma once
// A category of a pack: its name (also its folder), its prize and its run of levels.
#include <memory>
#include <string>
#include <vector>

#include "levels/LevelData.h"

namespace ZedovIrod {

struct CategoryInfo {
    std::string displayName;
    int coinsAwarded = 0;    // paid, times the coin multiplier, when a level completes the category
    int levelFiles = 0;      // number of level files in the category's folder
    std::string background;  // image resource path of its own picture; empty: the pack's

    // Built by the catalogue at start-up.
    const std::vector<std::shared_ptr<LevelData>>& LevelDatas() const { return levelDatas; }
    void SetLevelDatas(std::vector<std::shared_ptr<LevelData>> value) { levelDatas = std::move(value); }

private:
    std::vector<std::shared_ptr<LevelData>> levelDatas;
};

}  // namespace ZedovIrod
