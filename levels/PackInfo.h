#pragma once
// A pack of categories: its name (also its folder), colour and background.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "levels/CategoryInfo.h"

namespace ZedovIrod {

struct PackInfo {
    std::string packName;
    Engine::Color color = Engine::Color::White();
    std::string background;  // image resource path; empty for none
    std::vector<CategoryInfo> categoryInfos;

    // The picture shown while the category is chosen or played: its own, else the pack's.
    const std::string& BackgroundOf(const CategoryInfo* category) const {
        return category && !category->background.empty() ? category->background : background;
    }
};

}  // namespace ZedovIrod
