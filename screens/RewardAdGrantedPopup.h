#pragma once
// "reward_ad_granted": the coins a reward advert earned ("x 25") and a claim button; closing it sends
// five coins from the popup's coin into the counter while the counter counts up to the new total.
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "framework/Popup.h"

namespace ZedovIrod {

class RewardAdGrantedPopup : public Tolvik::Popup {
public:
    static constexpr int kFlyingCoins = 5;

    Engine::Text* coinsRewardedText = nullptr;
    Engine::RectTransform* coinMarker = nullptr;
    int coinsRewarded = 0;
    int animateFromCoins = 0;
    int animateToCoins = 0;

    // Input: [coins rewarded, coin total before, coin total after].
    void OnShowing(const Tolvik::PopupData& inData) override;
    void OnClaimButtonClicked();
    void OnHiding() override;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace ZedovIrod
