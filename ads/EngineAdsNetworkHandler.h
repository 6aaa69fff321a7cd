#pragma once
// The engine vendor's advert network, which this game does not set up: initialising it only says so,
// so the base refuses every request through it with its "not initialized" texts.
#include "ads/AdNetworkHandler.h"

namespace ZedovIrod {

class EngineAdsNetworkHandler : public AdNetworkHandler {
public:
    explicit EngineAdsNetworkHandler(MobileAdsSettings::EngineAdsConfig networkConfig)
        : config(std::move(networkConfig)) {}

    std::string LogTag() const override { return MobileAdsSettings::EngineAdsNetworkId; }
    const std::string& GameId() const { return config.GameId(); }
    const std::string& BannerPlacement() const { return config.BannerPlacement(); }
    const std::string& InterstitialPlacement() const { return config.InterstitialPlacement(); }
    const std::string& RewardPlacement() const { return config.RewardPlacement(); }

protected:
    void DoInitialize() override;
    void DoLoadBannerAd() override {}
    void DoShowBannerAd() override {}
    void DoHideBannerAd() override {}
    void DoLoadInterstitialAd() override {}
    void DoShowInterstitialAd() override {}
    void DoLoadRewardAd() override {}
    void DoShowRewardAd() override {}
    void DoAdsRemoved() override {}
    void ConsentStatusUpdated() override {}
    float DoGetBannerHeightInPixels() override;
    MobileAdsSettings::BannerPosition DoGetBannerPosition() override { return config.GetBannerPosition(); }

private:
    MobileAdsSettings::EngineAdsConfig config;
};

}  // namespace ZedovIrod
