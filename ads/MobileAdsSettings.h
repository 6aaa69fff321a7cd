#pragma once
// The advert settings of the build: the master switch, when consent is required, which network serves
// each format per platform, and each network's own block. Read from "ads.json" in the content folder:
//
//   {"adsEnabled": true, "consentSetting": 1,
//    "androidSettings": {"bannerNetworkId": "AdMob", "interstitialNetworkId": "AdMob", "rewardNetworkId":
//    "AdMob"}, "iosSettings": {...}, "adMobConfig": {"androidConfig": {"appId": "...", "bannerUnitId": "...",
//    ..., "bannerPosition": 3},
//                    "iosConfig": {...}, "isChildDirected": false},
//    "engineAdsConfig": {"androidConfig": {"gameId": "...", ...}, "iosConfig": {...}, "enableTestAds":
//    false}, "locationEndpoint": "https://...", "houseAds": {"fill": {"banner": true, "interstitial": true,
//    "reward": true}, "loadSeconds": 1,
//                 "failMessage": "No fill"}}
//
// A member that is absent keeps its default. The desktop reads the Android settings as its own.
#include <optional>
#include <string>
#include <vector>

#include "engine/Expected.h"
#include "engine/Json.h"
#include "framework/SingletonSettingsAsset.h"

namespace ZedovIrod {

class MobileAdsSettings : public Tolvik::SingletonSettingsAsset<MobileAdsSettings> {
public:
    static constexpr const char* DisabledNetworkId = "None";
    static constexpr const char* AdMobNetworkId = "AdMob";
    static constexpr const char* EngineAdsNetworkId = "EngineAds";
    static constexpr const char* kFileName = "ads.json";

    enum class ConsentSetting { NotRequired = 0, RequireOnlyInEEA = 1, RequireAll = 2 };
    enum class BannerPosition {
        Top = 0,
        TopLeft = 1,
        TopRight = 2,
        Bottom = 3,
        BottomLeft = 4,
        BottomRight = 5
    };
    enum class BannerSize {
        Banner = 0,
        MediumRectangle = 1,
        IABBanner = 2,
        Leaderboard = 3,
        SmartBanner = 4
    };

    struct PlatformSettings {
        std::string bannerNetworkId = DisabledNetworkId;
        std::string interstitialNetworkId = DisabledNetworkId;
        std::string rewardNetworkId = DisabledNetworkId;
    };

    struct AdMobConfig {
        struct Config {
            std::string appId, bannerUnitId, interstitialUnitId, rewardUnitId;
            bool showBannerOnStart = true;
            std::vector<std::string> deviceTestIds;
            BannerSize bannerSize = BannerSize::SmartBanner;  // not used: banners take the adaptive size
            BannerPosition bannerPosition = BannerPosition::Bottom;
        };
        Config androidConfig, iosConfig;
        bool isChildDirected = false;

        const Config& Current() const;
        const std::string& AppId() const { return Current().appId; }
        const std::string& BannerPlacementId() const { return Current().bannerUnitId; }
        const std::string& InterstitialPlacementId() const { return Current().interstitialUnitId; }
        const std::string& RewardPlacementId() const { return Current().rewardUnitId; }
        bool ShowBannerOnStart() const { return Current().showBannerOnStart; }
        BannerSize GetBannerSize() const { return Current().bannerSize; }
        BannerPosition GetBannerPosition() const { return Current().bannerPosition; }
        const std::vector<std::string>& DeviceTestIds() const { return Current().deviceTestIds; }
    };

    struct EngineAdsConfig {
        struct Config {
            std::string gameId, bannerPlacement, interstitialPlacement, rewardPlacement;
            bool showBannerOnAppStart = true;
            BannerPosition bannerPosition = BannerPosition::Bottom;
        };
        Config androidConfig, iosConfig;
        bool enableTestAds = false;

        const Config& Current() const;
        const std::string& GameId() const { return Current().gameId; }
        const std::string& BannerPlacement() const { return Current().bannerPlacement; }
        const std::string& InterstitialPlacement() const { return Current().interstitialPlacement; }
        const std::string& RewardPlacement() const { return Current().rewardPlacement; }
        bool ShowBannerOnAppStart() const { return Current().showBannerOnAppStart; }
        BannerPosition GetBannerPosition() const { return Current().bannerPosition; }
    };

    // Our desktop SDK's behaviour.
    struct HouseAds {
        bool fillBanner = true, fillInterstitial = true, fillReward = true;
        static constexpr float kMostLoadSeconds = 60;
        float loadSeconds = 1.0f;  // 0 .. kMostLoadSeconds
        std::string failMessage = "No fill";
    };

    bool adsEnabled = false;
    ConsentSetting consentSetting = ConsentSetting::RequireOnlyInEEA;
    PlatformSettings androidSettings, iosSettings;
    AdMobConfig adMobConfig;
    EngineAdsConfig engineAdsConfig;
    bool isDetectedSdksHeaderExpanded = false;  // editor display state; not used by the game
    std::vector<std::string> editorExpandedBoxes;
    std::string locationEndpoint;  // empty: the location check is skipped
    HouseAds houseAds;

    static const std::vector<std::string>& NetworkIds();

    const PlatformSettings& CurrentPlatformSettings() const { return androidSettings; }
    bool AreBannerAdsEnabled() const { return SelectedBannerAdNetworkId() != DisabledNetworkId; }
    bool AreInterstitialAdsEnabled() const { return SelectedInterstitialAdNetworkId() != DisabledNetworkId; }
    bool AreRewardAdsEnabled() const { return SelectedRewardAdNetworkId() != DisabledNetworkId; }
    const std::string& SelectedBannerAdNetworkId() const { return CurrentPlatformSettings().bannerNetworkId; }
    const std::string& SelectedInterstitialAdNetworkId() const {
        return CurrentPlatformSettings().interstitialNetworkId;
    }
    const std::string& SelectedRewardAdNetworkId() const { return CurrentPlatformSettings().rewardNetworkId; }

    void Load(const Engine::JsonNode& json) override;
    // Reads the settings file; a missing or broken file gives a one-line reason.
    static constexpr size_t kMaxFileBytes = 1u << 20;  // a settings file is a few hundred bytes
    [[nodiscard]] static Engine::Expected<MobileAdsSettings> FromFile(const std::string& path);
    [[nodiscard]] static Engine::Expected<MobileAdsSettings> FromText(const std::string& text);
};

}  // namespace ZedovIrod
