#pragma once
// The level being played: its pack, category, level record and progress record. The game controller
// owns all four; this record only shares them.
#include <memory>

#include "levels/PackInfo.h"
#include "rules/LevelSaveData.h"

namespace ZedovIrod {

struct ActiveLevel {
    PackInfo* packInfo = nullptr;
    CategoryInfo* categoryInfo = nullptr;
    std::shared_ptr<LevelData> levelData;
    std::shared_ptr<LevelSaveData> levelSaveData;
};

}  // namespace ZedovIrod
