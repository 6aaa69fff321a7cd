/*
 * Shows the coins just earned from the values it is opened with, and holds back the counter's run
 * from the old total to the new one until the popup hides. OnShowing stores the three numbers that
 * OnHiding later uses.
 */
#include "screens/RewardAdGrantedPopup.h"

#include <any>

#include "engine/Object.h"
#include "screens/CoinController.h"

namespace ZedovIrod {

namespace {
// The pointer form of any_cast gives null on a wrong type instead of throwing, so a short list or
// a mistyped entry reads as 0.
int IntAt(const Tolvik::PopupData& data, size_t i) {
    if (i >= data.size()) return 0;
    if (auto* v = std::any_cast<int>(&data[i])) return *v;
    return 0;
}
}  // namespace

void RewardAdGrantedPopup::OnShowing(const Tolvik::PopupData& inData) {
    Tolvik::Popup::OnShowing(inData);
    coinsRewarded = IntAt(inData, 0);
    animateFromCoins = IntAt(inData, 1);
    animateToCoins = IntAt(inData, 2);
    if (coinsRewardedText) coinsRewardedText->SetText("x " + std::to_string(coinsRewarded));
    if (coinMarker) coinMarker->GameObject().SetActive(true);
}

void RewardAdGrantedPopup::OnClaimButtonClicked() {
    Hide(Cancelled::No);
}

void RewardAdGrantedPopup::OnHiding() {
    Tolvik::Popup::OnHiding();
    if (auto* coins = CoinController::Instance(); coins && coinMarker) {
        // The same marker repeated five times: all the coins leave from one spot, so it is hidden
        // only after this call.
        std::vector<Engine::RectTransform*> from(kFlyingCoins, coinMarker);
        coins->AnimateCoins(animateFromCoins, animateToCoins, from);
    }
    if (coinMarker) coinMarker->GameObject().SetActive(false);
}

void RewardAdGrantedPopup::RemapReferences(const Engine::CloneMap& map) {
    Tolvik::Popup::RemapReferences(map);
    coinsRewardedText = map.Remap(coinsRewardedText);
    coinMarker = map.Remap(coinMarker);
}

}  // namespace ZedovIrod
