#pragma once
// What the game's own house adverts promote: only what the player can reach now, the packs that are
// open and not yet finished, and in them the category being played; once every pack is finished, the
// daily puzzle. Adverts served one after another take these in turn.
#include <vector>

#include "ads/sdk/HouseAdSdk.h"

namespace ZedovIrod {

class GameController;

class HousePromotion {
public:
    using Creative = AdSdk::HouseAdSdk::Creative;

    // Every creative the player's progress allows now, in the catalogue's order; never empty.
    static std::vector<Creative> Reachable(const GameController& game);
    // The n-th advert's creative (n counts from 0).
    static Creative For(const GameController& game, int n);
};

}  // namespace ZedovIrod
