#pragma once
// Builds the adverts into the game scene: our advert SDK with its layer over everything, the consent
// popup "consent", the reward popup "reward_ad_granted", the reward button under the coin counter, and
// the advert manager with its scene settings. GameSceneBuilder runs each step where its part belongs; the
// settings (ads.json, --ads, --no-ads) are read before the scene is built (LoadSettings).
#include <string>

#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class MobileAdsManager;
class RewardAdGrantedPopup;

class AdsSceneBuilder {
public:
    static constexpr int kCoinsToReward = 25;

    AdsSceneBuilder(AreaKit& areaKit, GameScene& scene);

    // Reads the advert settings: `file` when given, else ads.json in the content folder. A missing or
    // bad file logs one line and leaves adverts off; `noAds` turns the master switch off.
    static void LoadSettings(const std::string& contentDir, const std::string& file, bool noAds);
    // No adverts at all, without reading any file.
    static void SwitchOff();

    // The reward button beside the coin counter of the game screen, which leaves room for the banner.
    void BuildRewardButton(Engine::Object* screen);
    Tolvik::Popup* BuildConsentPopup();
    RewardAdGrantedPopup* BuildRewardPopup();
    // The layer our SDK draws its adverts on, above the popups; built last under the canvas.
    void BuildAdvertLayer();
    MobileAdsManager* BuildAdsManager(Engine::Object* managers);

    const AdsArea& Result() const { return game.ads; }

private:
    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
