#include "screens/RewardAdButton.h"

#include "ads/MobileAdsManager.h"
#include "engine/AlphaGroup.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "game/GameController.h"

namespace ZedovIrod {

// Decided when the program is built: with NDEBUG defined, a testMode left on has no effect.
bool RewardAdButton::TestModeAllowed() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void RewardAdButton::Start() {
    if (!button) button = GetComponent<Engine::Button>();
    if (button) subscriptions += button->OnClick.Subscribe([this] { OnClick(); });
    SetVisible(false);
    if (auto* ads = MobileAdsManager::Instance()) {
        subscriptions += ads->OnRewardAdLoaded.Subscribe([this] { OnRewardAdLoaded(); });
        // A reward advert may have loaded before this button existed.
        if (ads->RewardAdState() == AdNetworkHandler::AdState::Loaded) SetVisible(true);
    }
    if (InTestMode()) SetVisible(true);
}

void RewardAdButton::OnDestroy() {
    subscriptions.Clear();
}

void RewardAdButton::SetVisible(bool value) {
    visible = value;
    // Hidden by its alpha group, so that this component keeps listening while the button is away.
    Engine::AlphaGroup* group = GetComponent<Engine::AlphaGroup>();
    if (!group) group = GameObject().AddComponent<Engine::AlphaGroup>();
    group->SetAlpha(value ? 1.f : 0.f);
    // Alpha alone would leave an invisible button that still takes taps, so input is switched off
    // with it.
    group->SetInteractable(value);
    group->SetBlocksPointer(value);
}

void RewardAdButton::OnRewardAdLoaded() {
    SetVisible(true);
}

// Closing does not pay; the button stays away until the next advert loads.
void RewardAdButton::OnRewardAdClosed() {
    if (!InTestMode()) SetVisible(false);
}

void RewardAdButton::OnClick() {
    if (InTestMode()) {
        OnRewardAdGranted("", 0);
        return;
    }
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (ads && ads->RewardAdState() == AdNetworkHandler::AdState::Loaded) {
        ads->ShowRewardAd([this] { OnRewardAdClosed(); },
                          [this](const std::string& id, double amount) { OnRewardAdGranted(id, amount); });
        return;
    }
    // The advert can stop being ready after the button was shown, so the button is hidden until
    // another one loads.
    SetVisible(false);
    Engine::Log::Error("[RewardAdButton] The reward button was clicked but there is no ad loaded to show.");
}

void RewardAdButton::OnRewardAdGranted(const std::string& /*rewardId*/, double /*rewardAmount*/) {
    // The advert's own reward is not used: the game grants its own amount.
    GameController* gc = gameController ? gameController : GameController::Instance();
    if (!gc) return;
    // Read before the coins are given, so the popup gets both ends of the change: a balance of 100
    // that grows by 25 is passed as 25, 100, 125.
    const int from = gc->Coins();
    gc->GiveCoins(coinsToReward, GameController::Multiplier::NotApplied);
    // Coins earned by watching must survive a crash.
    if (auto* saves = Tolvik::SaveManager::QuietInstance()) saves->Save();
    if (auto* popups = Tolvik::PopupManager::QuietInstance())
        popups->Show(kPopupId, {coinsToReward, from, gc->Coins()});
}

}  // namespace ZedovIrod
