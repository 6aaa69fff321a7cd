/*
 * Turns the player's progress into a list of adverts and picks from it by number. For rebuilds the
 * list through Reachable on each call, so the same number may bring a different advert once a pack
 * is opened or finished.
 */
#include "app/scene/HousePromotion.h"

#include <algorithm>
#include <string>

#include "game/GameController.h"
#include "levels/CategoryInfo.h"
#include "levels/PackInfo.h"

namespace ZedovIrod {

namespace {

// The pack's colour, darkened so that the advert's white texts read on it.
Engine::Color PanelColour(const PackInfo& pack) {
    // Blue keeps more of its strength than red and green: white becomes (0.55, 0.55, 0.7).
    return Engine::Color(pack.color.r * 0.55f, pack.color.g * 0.55f, pack.color.b * 0.7f, 1);
}

}  // namespace

std::vector<HousePromotion::Creative> HousePromotion::Reachable(const GameController& game) {
    std::vector<Creative> creatives;
    for (const PackInfo& pack : game.PackInfos()) {
        if (pack.categoryInfos.empty() || game.IsPackLocked(pack) || game.IsPackCompleted(pack)) continue;
        creatives.push_back({pack.packName,
                             "New words are waiting for you in the " + pack.packName + " pack. Keep playing!",
                             pack.background, PanelColour(pack)});
        for (const CategoryInfo& category : pack.categoryInfos) {
            if (category.LevelDatas().empty() || game.IsCategoryLocked(category) ||
                game.IsCategoryCompleted(category))
                continue;
            // The coins quoted include the multiplier: 10 awarded at a multiplier of 2 read as 20.
            creatives.push_back({pack.packName,
                                 category.displayName + " is waiting: finish it for " +
                                     std::to_string(category.coinsAwarded * game.coinsMultiplier) + " coins.",
                                 pack.BackgroundOf(&category), PanelColour(pack)});
        }
    }
    // This fallback keeps the list from being empty, which the remainder in For relies on.
    if (creatives.empty())
        creatives.push_back({"Daily Puzzle", "A new puzzle every day: keep your streak going for more coins.",
                             "", Creative{}.colour});
    return creatives;
}

HousePromotion::Creative HousePromotion::For(const GameController& game, int n) {
    const std::vector<Creative> creatives = Reachable(game);
    // Numbers past the end wrap round: with 3 creatives, 7 gives 7 % 3 = 1, the second. A negative
    // n counts as 0, since the cast would turn it into a huge index.
    return creatives[static_cast<size_t>(std::max(n, 0)) % creatives.size()];
}

}  // namespace ZedovIrod
