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
    // The resource path of a category's own picture: the pack's scene drawn anew for its name.
    std::string BackgroundPath(const CategoryShape& category) const;
};

class CatalogueShape {
public:
    // The shipped packs with the level counts spread over their categories, longer categories later
    // in the game (kFirstLevels growing to kMostLevels for the shipped 5,400), summing to totalLevels. A
    // small total fills only the first categories; packs and categories without levels are left
    // out. Only a total beyond every category at its most (7,200 levels) makes categories longer,
    // all of them alike.
    static std::vector<PackShape> Make(int totalLevels);
    static constexpr int kFirstLevels = 20, kMostLevels = 40;
    static int TotalLevels(const std::vector<PackShape>& packs);
    // How much lighter white is than the colour (WCAG contrast ratio, 1 to 21): white letters on a
    // pack's found tiles and pill need at least kMinContrast.
    static double ContrastWithWhite(uint32_t rgb);
    static constexpr double kMinContrast = 4.5;
};

}  // namespace LevelGen
