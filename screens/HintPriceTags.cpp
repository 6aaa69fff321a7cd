/*
 * Recolours the hint buttons and their price labels according to whether the balance covers the
 * price. Update asks CanAfford about each tag, CanAfford compares the controller's coins with
 * Price, and the tag keeps the last answer so that it is repainted only when that answer changes.
 */
#include "screens/HintPriceTags.h"

#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameController.h"

namespace ZedovIrod {

void HintPriceTags::RemapReferences(const Engine::CloneMap& map) {
    gameController = map.Remap(gameController);
    for (Tag& tag : tags) {
        tag.buttonFace = map.Remap(tag.buttonFace);
        tag.buttonIcon = map.Remap(tag.buttonIcon);
        tag.priceBackground = map.Remap(tag.priceBackground);
        tag.priceText = map.Remap(tag.priceText);
    }
}

int HintPriceTags::Price(Hint hint) const {
    if (!gameController) return 0;
    switch (hint) {
        case Hint::Single:
            return gameController->CoinCostPerHint();
        case Hint::Multi:
            return gameController->CoinCostPerMultiHint();
        case Hint::Target:
            return gameController->CoinCostPerTargetHint();
    }
    return 0;
}

bool HintPriceTags::CanAfford(Hint hint) const {
    // A balance equal to the price is enough: 25 coins pay for a 25-coin hint, 24 do not. Without
    // a controller the answer is no, although Price gives 0 then.
    return gameController && gameController->Coins() >= Price(hint);
}

void HintPriceTags::Update() {
    for (Tag& tag : tags) {
        const int affordable = CanAfford(tag.hint) ? 1 : 0;
        // The initial -1 equals neither 0 nor 1, so the first frame paints every tag.
        if (affordable == tag.affordable) continue;
        tag.affordable = affordable;
        const bool yes = affordable == 1;
        if (tag.buttonFace) tag.buttonFace->SetColor(yes ? faceColor : greyFaceColor);
        if (tag.buttonIcon) tag.buttonIcon->SetColor(yes ? iconColor : greyIconColor);
        if (tag.priceBackground) tag.priceBackground->SetColor(yes ? priceColor : greyPriceColor);
        if (tag.priceText) tag.priceText->SetColor(yes ? priceTextColor : greyPriceTextColor);
    }
}

}  // namespace ZedovIrod
