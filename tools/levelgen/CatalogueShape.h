#pragma once
// The shape of the shipped catalogue: packs with their names, colours and categories, and how many
// levels each category holds for a wanted total. Names are folder names too: letters, digits, spaces.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Background.h"

namespace LevelGen {

struct CategoryShape {
    std::string displayName;
    int coinsAwarded = 0;
    int levelFiles = 0;
};

struct PackShape {
    std::string packName;
    uint32_t color = 0xFFFFFFu;  // 0xRRGGBB
    Background::Scene scene = Background::Scene::Garden;
    std::vector<CategoryShape> categories;

    std::string ColorText() const;       // "#RRGGBB"
    std::string BackgroundPath() const;  // the picture's resource path in the content folder
};

class CatalogueShape {
public:
    // The shipped packs with the level counts spread over their categories, longer categories later
    // in the game, summing to totalLevels. A small total fills only the first categories (at least
    // about 20 levels each); packs and categories without levels are left out.
    static std::vector<PackShape> Make(int totalLevels);
    static int TotalLevels(const std::vector<PackShape>& packs);
    // How much lighter white is than the colour (WCAG contrast ratio, 1 to 21): white letters on a
    // pack's found tiles and pill need at least MinContrast.
    static double ContrastWithWhite(uint32_t rgb);
    static constexpr double MinContrast = 4.5;
};

}  // namespace LevelGen
