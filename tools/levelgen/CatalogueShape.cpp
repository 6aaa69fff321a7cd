#include "tools/levelgen/CatalogueShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace LevelGen {

namespace {
struct PackTheme {
    const char* name;
    uint32_t color;  // dark enough for white letters: see ContrastWithWhite
    Background::Scene scene;
    const char* categories[10];
};

constexpr PackTheme kThemes[] = {
    {"Morning Garden",
     0x2E7D4F,
     Background::Scene::Garden,
     {"Seedling", "Sprout", "Clover", "Daisy", "Tulip", "Lavender", "Sunflower", "Orchard", "Greenhouse",
      "Full Bloom"}},
    {"Ocean Breeze",
     0x1F6FA8,
     Background::Scene::Ocean,
     {"Shore", "Seashell", "Tide Pool", "Coral", "Lagoon", "Reef", "Current", "Harbor", "Lighthouse",
      "Deep Blue"}},
    {"Desert Sun",
     0xB5561C,
     Background::Scene::Desert,
     {"Dune", "Oasis", "Mirage", "Canyon", "Cactus", "Sandstone", "Caravan", "Mesa", "Sunset",
      "Golden Hour"}},
    {"Alpine Peaks",
     0x4A5FB5,
     Background::Scene::Mountains,
     {"Foothill", "Pine Wood", "Ridge", "Waterfall", "Glacier", "Snowfield", "Eagle Nest", "High Pass",
      "Summit", "Skyline"}},
    {"Autumn Forest",
     0xA8432B,
     Background::Scene::Forest,
     {"Acorn", "Maple", "Birch", "Fern", "Mushroom", "Hollow", "Harvest", "Amber Leaf", "Old Oak",
      "Twilight"}},
    {"Starlit Sky",
     0x6A44B0,
     Background::Scene::Night,
     {"Dusk", "First Star", "Moonrise", "Comet", "Nebula", "Orbit", "Aurora", "Galaxy", "Supernova",
      "Infinity"}},
};
}  // namespace

std::string PackShape::ColorText() const {
    // Eight characters are exactly the hash sign, six digits and the closing zero; the mask keeps
    // a colour with higher bits set from needing more.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFFu));
    return text;
}

std::string PackShape::BackgroundPath() const {
    return "Backgrounds/" + packName + ".png";
}

std::string PackShape::BackgroundPath(const CategoryShape& category) const {
    return "Backgrounds/" + packName + "/" + category.displayName + ".png";
}

std::vector<PackShape> CatalogueShape::Make(int totalLevels) {
    // Each named stage of a pack comes in three parts ("Daisy", "Daisy II", "Daisy III"), so that
    // no category is longer than kMostLevels and a category prize is never far away.
    static constexpr const char* kParts[] = {"", " II", " III"};
    const int categoryCount =
        static_cast<int>(std::size(kThemes) * std::size(kThemes[0].categories) * std::size(kParts));
    totalLevels = std::max(totalLevels, 1);
    // A small catalogue fills the first categories only, about kMeanLevels each; the sizes grow
    // along the game from two thirds of the mean to four thirds (20 to 40 for the whole game).
    constexpr int kMeanLevels = (kFirstLevels + kMostLevels) / 2;
    const int used = std::clamp((totalLevels + kMeanLevels - 1) / kMeanLevels, 1, categoryCount);
    std::vector<double> weight(static_cast<size_t>(used), 1.0);
    double sum = 0;
    for (int j = 0; j < used; ++j)
        sum += weight[static_cast<size_t>(j)] = 1.0 + (used > 1 ? static_cast<double>(j) / (used - 1) : 0.0);
    std::vector<int> counts(static_cast<size_t>(categoryCount), 0);
    int given = 0;
    double running = 0;
    for (int j = 0; j < used; ++j) {
        running += weight[static_cast<size_t>(j)];
        int upTo = std::min(totalLevels, static_cast<int>(std::lround(running / sum * totalLevels)));
        counts[static_cast<size_t>(j)] = std::clamp(upTo - given, 0, kMostLevels);
        given += counts[static_cast<size_t>(j)];
    }
    // What the cap left over fills the categories below it, from the end backwards; a catalogue
    // longer than every category at its most spreads the rest over them all, the later ones taking
    // the odd levels, so that no category grows past what the game reads (ContentLimits).
    int rest = totalLevels - given;
    for (int c = used - 1; c >= 0 && rest > 0; --c) {
        const int added = std::min(kMostLevels - counts[static_cast<size_t>(c)], rest);
        counts[static_cast<size_t>(c)] += added;
        rest -= added;
    }
    for (int c = 0; c < used; ++c)
        counts[static_cast<size_t>(c)] += rest / used + (c >= used - rest % used ? 1 : 0);

    std::vector<PackShape> packs;
    int j = 0;
    for (const PackTheme& theme : kThemes) {
        PackShape pack{theme.name, theme.color, theme.scene, {}};
        for (const char* name : theme.categories)
            for (const char* part : kParts) {
                int prize = 20 + 5 * (j / 9);  // prizes grow with the game, in steps of 5
                if (counts[static_cast<size_t>(j)] > 0)
                    pack.categories.push_back(
                        {std::string(name) + part, prize, counts[static_cast<size_t>(j)]});
                ++j;
            }
        if (!pack.categories.empty()) packs.push_back(std::move(pack));
    }
    return packs;
}

double CatalogueShape::ContrastWithWhite(uint32_t rgb) {
    auto linear = [](uint32_t channel) {
        double c = static_cast<double>(channel & 0xFFu) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double luminance = 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
    return 1.05 / (luminance + 0.05);
}

int CatalogueShape::TotalLevels(const std::vector<PackShape>& packs) {
    int n = 0;
    for (const auto& p : packs)
        for (const auto& c : p.categories) n += c.levelFiles;
    return n;
}

}  // namespace LevelGen
