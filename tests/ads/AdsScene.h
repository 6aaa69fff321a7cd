#pragma once
// A headless scene with a save manager, our house advert SDK and the advert manager, stepped at 1/60 s.
// Settings default to every format on "AdMob", consent not required, half-second loads.
#include <memory>

#include "ads/MobileAdsManager.h"
#include "ads/MobileAdsSettings.h"
#include "ads/sdk/HouseAdSdk.h"
#include "framework/SaveManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace AdsTests {

using AdState = ZedovIrod::AdNetworkHandler::AdState;
using Format = ZedovIrod::AdSdk::HouseAdSdk::Format;
using ZedovIrod::MobileAdsManager;
using ZedovIrod::MobileAdsSettings;

inline MobileAdsSettings AllOnAdMob() {
    MobileAdsSettings s;
    s.adsEnabled = true;
    s.consentSetting = MobileAdsSettings::ConsentSetting::NotRequired;
    s.androidSettings = {"AdMob", "AdMob", "AdMob"};
    s.adMobConfig.androidConfig.appId = "app-1";
    s.adMobConfig.androidConfig.bannerUnitId = "banner-1";
    s.adMobConfig.androidConfig.interstitialUnitId = "interstitial-1";
    s.adMobConfig.androidConfig.rewardUnitId = "reward-1";
    s.adMobConfig.androidConfig.deviceTestIds = {"test-device"};
    return s;
}

class AdsScene : public FrameworkTests::SceneTest {
protected:
    AdsScene() { settings = AllOnAdMob(); }
    ~AdsScene() override { MobileAdsSettings::SetInstance(nullptr); }

    // Builds the managers with the current settings; the manager starts on the first frame.
    void Build() {
        MobileAdsSettings::SetInstance(std::make_unique<MobileAdsSettings>(settings));
        auto make = [this](const char* name) { return target->CreateObject(name, targetCanvas); };
        saves = make("save_manager")->AddComponent<Tolvik::SaveManager>();
        sdk = make("ads_sdk")->AddComponent<ZedovIrod::AdSdk::HouseAdSdk>();
        sdk->settings.loadSeconds = 0.5f;
        Engine::Object* holder = make("mobile_ads_manager");
        holder->SetActive(false);
        manager = holder->AddComponent<MobileAdsManager>();
        manager->sdk = sdk;
        configure();
        holder->SetActive(true);
    }
    // Builds, then lets the first loads run their time on the game clock and waits for their answers,
    // which come on the SDK's own thread.
    void BuildAndStart() {
        Build();
        RunFor(sdk->settings.loadSeconds + 0.1f);
        FramesUntil([this] { return LoadsAnswered(); });
    }
    // No format waits for the answer to a load.
    bool LoadsAnswered() const {
        return manager->BannerAdState() != AdState::Loading &&
               manager->InterstitialAdState() != AdState::Loading &&
               manager->RewardAdState() != AdState::Loading;
    }

    // A new run: a scene of its own, stepped from now on.
    void NewRun(Engine::Scene& fresh) {
        target = &fresh;
        targetCanvas = fresh.CreateCanvas();
        runner.SetScene(&fresh);
    }

    Engine::Scene* target = &scene;
    Engine::Object* targetCanvas = canvas;
    ZedovIrod::Testing::DataFolder folder;
    MobileAdsSettings settings;
    std::function<void()> configure = [] {};
    Tolvik::SaveManager* saves = nullptr;
    ZedovIrod::AdSdk::HouseAdSdk* sdk = nullptr;
    MobileAdsManager* manager = nullptr;
};

}  // namespace AdsTests
