/*
 * Lets the automation driver read the state of the adverts and act on them through pointers held
 * by the game scene. The reading methods accept a scene without adverts and fall back to neutral
 * values, while the acting ones return a failure with its reason. Closing goes through the
 * driver's own button press and then steps frames, so the game has time to react before the next
 * command.
 */
#include "app/driver/AdsDriver.h"

#include <cmath>

#include "ads/MobileAdsManager.h"
#include "ads/sdk/HouseAdSdk.h"
#include "app/driver/Driver.h"
#include "app/scene/ButtonNames.h"
#include "screens/RewardAdButton.h"

namespace ZedovIrod {

using Json = nlohmann::ordered_json;
using AdState = AdNetworkHandler::AdState;
using Sdk = AdSdk::HouseAdSdk;

Json AdsDriver::State(const GameScene& game) {
    const MobileAdsManager* ads = game.ads.manager;
    Json j = Json::object();
    j["initialized"] = ads && ads->IsInitialized();
    j["removed"] = ads && ads->AdsRemoved();
    j["consent"] = ConsentTypeName(ads ? ads->ConsentStatus() : ConsentType::Unknown);
    j["location"] = UserLocationName(ads ? ads->GetUserLocation() : UserLocation::Unknown);
    j["banner"] = AdNetworkHandler::AdStateName(ads ? ads->BannerAdState() : AdState::None);
    j["interstitial"] = AdNetworkHandler::AdStateName(ads ? ads->InterstitialAdState() : AdState::None);
    j["reward"] = AdNetworkHandler::AdStateName(ads ? ads->RewardAdState() : AdState::None);
    const char* onScreen = game.ads.sdk ? Sdk::OnScreenName(game.ads.sdk->WhatIsOnScreen()) : nullptr;
    // A missing SDK, or a null name from it, becomes JSON null, so the key is always there.
    j["onScreen"] = onScreen ? Json(onScreen) : Json(nullptr);
    return j;
}

bool AdsDriver::RewardButtonVisible(const GameScene& game) {
    return game.ads.rewardButton && game.ads.rewardButton->IsVisible() &&
           game.ads.rewardButton->GameObject().ActiveInHierarchy();
}

Engine::Expected<void> AdsDriver::Fill(GameScene& game, const std::string& format, bool on) {
    if (!game.ads.sdk) return Engine::Failure("there is no advert SDK in this scene");
    // A name other than banner or interstitial selects the reward format, so names are to be
    // checked before the call.
    const Sdk::Format f = format == "banner"         ? Sdk::Format::Banner
                          : format == "interstitial" ? Sdk::Format::Interstitial
                                                     : Sdk::Format::Reward;
    game.ads.sdk->SetFill(f, on);
    return {};
}

Engine::Expected<void> AdsDriver::Close(Driver& driver, GameScene& game) {
    Sdk* sdk = game.ads.sdk;
    const Sdk::OnScreen what = sdk ? sdk->WhatIsOnScreen() : Sdk::OnScreen::None;
    // A null SDK counts as nothing on screen, so past this test sdk is not null and can be used.
    if (what != Sdk::OnScreen::Interstitial && what != Sdk::OnScreen::Reward)
        return Engine::Failure("no full-screen advert is on screen");
    // Rounded up so the message does not promise too short a wait: 2.1 seconds left reads as 3 s.
    if (const float wait = sdk->SecondsUntilClosable(); wait > 0)
        return Engine::Failure("the advert's close button appears in " +
                               std::to_string(static_cast<int>(std::ceil(wait))) + " s");
    if (auto pressed = driver.Press(ButtonName::kAdClose); !pressed) return pressed;
    // The SDK reports the close from its own thread; the game hears of it over the next frames.
    driver.StepFrames(2);
    return {};
}

Engine::Expected<void> AdsDriver::RemoveAds(GameScene& game) {
    if (!game.ads.manager) return Engine::Failure("there is no advert manager in this scene");
    game.ads.manager->RemoveAds();
    return {};
}

}  // namespace ZedovIrod
