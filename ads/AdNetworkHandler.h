/*
 * Gives the owner of a handler one set of requests and events whatever network is behind it. The
 * owner sets the enabled and pre-load flags, subscribes to the events and calls Initialize, then
 * makes requests and learns the outcome from the events. A subclass fills in the Do operations and
 * must answer them with the Notify reports, as the interstitial and reward states are private and
 * move no other way.
 */
#pragma once
// One advert network's adapter: per format (banner, interstitial, reward) whether this handler serves
// it, whether it pre-loads, and its state. The base guards every request by those states and logs why
// a request goes nowhere; subclasses do the network's own steps (the Do operations) and report what the
// network did through the Notify operations, on the main thread.
#include <string>

#include "ads/AdTypes.h"
#include "ads/MobileAdsSettings.h"
#include "engine/Event.h"

namespace ZedovIrod {

class AdNetworkHandler {
public:
    // A full-screen advert goes None, Loading, Loaded, Showing, Shown and back to None; a failure
    // returns it to None early. Wait makes both loading and showing refuse.
    enum class AdState { None = 0, Loading = 1, Loaded = 2, Showing = 3, Shown = 4, Wait = 5 };
    static const char* AdStateName(AdState state);

    virtual ~AdNetworkHandler() = default;

    // Set by the subclass at the end of a successful start; while false, load and show requests
    // are refused.
    bool isInitialized = false;
    // Choose the formats before Initialize, since a subclass may set up only those enabled at that
    // moment.
    bool bannerAdsEnabled = false;
    bool interstitialAdsEnabled = false;
    bool rewardAdsEnabled = false;
    // These govern automatic loading only; explicit load requests work either way.
    bool preLoadBannerAds = true;
    bool preLoadInterstitialAds = true;
    bool preLoadRewardAds = true;
    bool adsRemoved = false;
    ConsentType consentStatus = ConsentType::Unknown;

    AdState BannerAdState() const { return bannerAdState; }
    AdState InterstitialAdState() const { return interstitialAdState; }
    AdState RewardAdState() const { return rewardAdState; }

    // Raised on the thread that calls the Notify method, in the middle of the handler's own work.
    Engine::Event<> OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdShown, OnBannerAdHidden;
    Engine::Event<const std::string&> OnBannerAdFailedToLoad;
    Engine::Event<> OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdShowing,
        OnInterstitialAdShown, OnInterstitialAdClosed;
    Engine::Event<const std::string&> OnInterstitialAdFailedToLoad, OnInterstitialAdFailedToShow;
    Engine::Event<> OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdShowing, OnRewardAdShown, OnRewardAdClosed;
    Engine::Event<const std::string&> OnRewardAdFailedToLoad, OnRewardAdFailedToShow;
    // Separate from OnRewardAdClosed, because an advert can close without a reward; pay out on
    // this one only.
    Engine::Event<const std::string&, double> OnRewardAdGranted;

    virtual std::string LogTag() const = 0;

    // Requests.
    void Initialize();
    // For the load and show requests, true means the subclass was asked and false that the request
    // was refused or only started a load.
    bool LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    bool LoadInterstitialAd();
    bool ShowInterstitialAd();
    bool LoadRewardAd();
    bool ShowRewardAd();
    void AdsRemoved();
    void SetConsentStatus(ConsentType status);
    float GetBannerHeightInPixels();
    MobileAdsSettings::BannerPosition GetBannerPosition();
    void PreLoadBannerAd();
    void PreLoadInterstitialAd();
    void PreLoadRewardAd();

protected:
    // Has to set isInitialized itself on success; leaving it false keeps the handler refusing
    // requests.
    virtual void DoInitialize() = 0;
    virtual void DoLoadBannerAd() = 0;
    virtual void DoShowBannerAd() = 0;
    virtual void DoHideBannerAd() = 0;
    // Called with the guards passed. Load operations should report Loading and show operations
    // Showing, or a repeated request would get through.
    virtual void DoLoadInterstitialAd() = 0;
    virtual void DoShowInterstitialAd() = 0;
    virtual void DoLoadRewardAd() = 0;
    virtual void DoShowRewardAd() = 0;
    virtual void DoAdsRemoved() = 0;
    virtual void ConsentStatusUpdated() = 0;
    virtual float DoGetBannerHeightInPixels() = 0;
    // May be called before DoInitialize.
    virtual MobileAdsSettings::BannerPosition DoGetBannerPosition() = 0;

    // Reports.
    void NotifyBannerAdLoading();
    void NotifyBannerAdLoaded();
    void NotifyBannerAdFailedToLoad(const std::string& error);
    void NotifyBannerAdShown();
    void NotifyBannerAdHidden();
    void NotifyInterstitialAdLoading();
    void NotifyInterstitialAdLoaded();
    void NotifyInterstitialAdFailedToLoad(const std::string& error);
    void NotifyInterstitialAdShowing();
    void NotifyInterstitialAdShown();
    void NotifyInterstitialAdFailedToShow(const std::string& error);
    void NotifyInterstitialAdClosed();
    void NotifyRewardAdLoading();
    void NotifyRewardAdLoaded();
    void NotifyRewardAdFailedToLoad(const std::string& error);
    void NotifyRewardAdShowing();
    void NotifyRewardAdShown();
    void NotifyRewardAdFailedToShow(const std::string& error);
    void NotifyRewardAdClosed();
    void NotifyRewardAdGranted(const std::string& rewardId, double rewardAmount);

    void Log(const std::string& message) const;
    void LogError(const std::string& message) const;

    // The subclass owns the banner's state.
    AdState bannerAdState = AdState::None;

private:
    void LogFailure(const std::string& text, const std::string& error) const;

    AdState interstitialAdState = AdState::None;
    AdState rewardAdState = AdState::None;
};

}  // namespace ZedovIrod
