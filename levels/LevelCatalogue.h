#pragma once
// Turns the pack and category settings into one level record per level file, with its position and
// running numbers. No file is opened: each level reads its own file on first use.
#include <string>
#include <vector>

#include "levels/PackInfo.h"

namespace ZedovIrod {

class LevelCatalogue {
public:
    // Replaces every category's level list.
    static void Build(std::vector<PackInfo>& packInfos, std::string_view key = LevelKey());
    // "LevelFiles_List/<pack>/<category>/stage<index + 1>"
    static std::string LevelFilePath(const PackInfo& pack, const CategoryInfo& category, int levelIndex);
};

}  // namespace ZedovIrod
