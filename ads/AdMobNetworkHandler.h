#pragma once
// Serves banners, interstitials and reward adverts through the advert SDK (ads/sdk/AdSdk.h). The SDK
// calls back on its own threads; every callback is handed to the main-thread queue and handled there.
#include <memory>
#include <string>
#include <type_traits>

#include "ads/AdNetworkHandler.h"
#include "ads/sdk/AdSdk.h"

namespace ZedovIrod {

class AdMobNetworkHandler : public AdNetworkHandler {
public:
    // The SDK defaults to the build's current one.
    explicit AdMobNetworkHandler(MobileAdsSettings::AdMobConfig config, AdSdk::MobileAds* sdk = nullptr);
    ~AdMobNetworkHandler() override;

    std::string LogTag() const override { return "AdMob"; }
    const std::string& AppId() const { return config.AppId(); }
    const std::string& BannerAdUnitId() const { return config.BannerPlacementId(); }
    const std::string& InterstitialAdUnitId() const { return config.InterstitialPlacementId(); }
    const std::string& RewardAdUnitId() const { return config.RewardPlacementId(); }
    bool ShowBannerAdWanted() const { return showBannerAd; }

protected:
    void DoInitialize() override;
    void DoLoadBannerAd() override;
    void DoShowBannerAd() override;
    void DoHideBannerAd() override;
    void DoLoadInterstitialAd() override;
    void DoShowInterstitialAd() override;
    void DoLoadRewardAd() override;
    void DoShowRewardAd() override;
    void DoAdsRemoved() override;
    void ConsentStatusUpdated() override {}  // every load builds a fresh request
    float DoGetBannerHeightInPixels() override;
    MobileAdsSettings::BannerPosition DoGetBannerPosition() override;

private:
    AdSdk::AdRequest CreateAdRequest() const;
    void CreateBanner();
    void DestroyBanner();
    void DestroyInterstitial();
    AdSdk::AdPosition MappedBannerPosition();
    // Hands an SDK callback to the main thread; dropped when this handler or that object is gone.
    template <class... Args>
    std::function<void(Args...)> OnMainThread(std::type_identity_t<std::function<void(Args...)>> step,
                                              const int* generation = nullptr);

    void OnBannerLoaded();
    void OnBannerFailed(const std::string& message);
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(const std::string& message);
    void OnRewardClosed();

    MobileAdsSettings::AdMobConfig config;
    AdSdk::MobileAds* sdk = nullptr;
    std::unique_ptr<AdSdk::BannerView> bannerView;
    std::unique_ptr<AdSdk::InterstitialAd> interstitialAd;
    AdSdk::RewardBasedVideoAd* rewardBasedVideo = nullptr;
    bool showBannerAd = false;
    float bannerHeight = 0;
    int bannerGeneration = 0;        // which banner view a callback is about
    int interstitialGeneration = 0;  // likewise for the interstitial object
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace ZedovIrod
