#pragma once
// The game's single entry point to adverts. It reads the advert settings, decides whether adverts may
// run (the master switch, adverts removed, consent, and where consent depends on it, whether the player
// is in the EEA), creates one network handler per network the settings select, re-raises the handlers'
// events, retries failed loads, answers the one-shot callbacks of whoever asked for an interstitial or a
// reward advert, and saves whether adverts were removed and the player's consent.
//
// Every request answers at once when it goes nowhere: a refused interstitial calls its finished
// callback, a refused reward advert its closed callback, and neither is kept for a later advert.
#include <map>
#include <memory>
#include <string>

#include "ads/AdNetworkHandler.h"
#include "ads/AdTypes.h"
#include "ads/MobileAdsSettings.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/BannerAds.h"
#include "framework/ISaveable.h"

namespace ZedovIrod {

namespace AdSdk {
class MobileAds;
}

class LocationCheck;

class MobileAdsManager : public Engine::Component, public Tolvik::ISaveable, public Tolvik::IBannerAds {
public:
    static constexpr const char* kLogTag = "MobileAdsManager";
    static constexpr const char* kSaveId = "mobile_ads_manager";
    using ConsentType = ZedovIrod::ConsentType;
    using UserLocation = ZedovIrod::UserLocation;
    using AdEvent = ZedovIrod::AdEvent;
    using RewardAdGrantedEvent = ZedovIrod::RewardAdGrantedEvent;
    using AdState = AdNetworkHandler::AdState;

    // Settings.
    bool retryLoadIfFailed = true;
    float retryWaitTime = 3;  // after a failed load; doubled at each failure in a row, up to the most
    static constexpr float kMostRetryWaitTime = 60;
    bool showConsentPopup = false;
    std::string consentPopupId;
    AdSdk::MobileAds* sdk = nullptr;  // the SDK the handlers use; none: the build's current one

    // The instance; found in the scene, else created on an object named "MobileAdsManager".
    static MobileAdsManager* Instance();
    static bool Exists() { return instance != nullptr; }

    MobileAdsManager();
    ~MobileAdsManager() override;

    // ISaveable.
    std::string SaveId() const override { return kSaveId; }
    Tolvik::SaveMap Save() override;
    bool LoadSave();

    bool IsInitialized() const override { return isInstanceInitialized && isAdsInitialized; }
    bool AdsRemoved() const { return adsRemoved; }
    ConsentType ConsentStatus() const { return consentStatus; }
    UserLocation GetUserLocation() const { return userLocation; }
    bool AreAdsEnabled() const;
    bool AreBannerAdsEnabled() const override;
    bool AreInterstitialAdsEnabled() const;
    bool AreRewardAdsEnabled() const;

    AdNetworkHandler* BannerAdHandler() const;
    AdNetworkHandler* InterstitialAdHandler() const;
    AdNetworkHandler* RewardAdHandler() const;
    AdState BannerAdState() const;
    AdState InterstitialAdState() const;
    AdState RewardAdState() const;
    const std::map<std::string, std::unique_ptr<AdNetworkHandler>>& NetworkHandlers() const {
        return networkHandlers;
    }

    void LoadBannerAd();
    void ShowBannerAd() override;
    void HideBannerAd() override;
    void LoadInterstitialAd();
    bool ShowInterstitialAd();
    bool ShowInterstitialAd(AdEvent onFinished);
    void LoadRewardAd();
    bool ShowRewardAd();
    bool ShowRewardAd(AdEvent onClosedCallback, RewardAdGrantedEvent onRewardGrantedCallback);

    // For the consent popup's two buttons: 0 non-personalised, 1 personalised.
    void SetConsentStatus(int value);
    void SetConsentStatus(ConsentType status);
    void RemoveAds();

    float GetBannerHeightInPixels() const override;
    BannerPosition GetBannerPosition() const override;
    MobileAdsSettings::BannerPosition GetSettingsBannerPosition() const;

    Engine::Event<>& OnInitialized() override { return onInitialized; }
    Engine::Event<> onInitialized;
    Engine::Event<> OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdShown,
        OnBannerAdHidden;
    Engine::Event<> OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad,
        OnInterstitialAdShowing, OnInterstitialAdShown, OnInterstitialAdClosed, OnInterstitialAdFailedToShow;
    Engine::Event<> OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad, OnRewardAdShowing,
        OnRewardAdShown, OnRewardAdClosed, OnRewardAdFailedToShow;
    Engine::Event<const std::string&, double> OnRewardAdGranted;
    Engine::Event<> OnAdsRemoved;

    std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

    // Whether consent is needed before adverts may start.
    bool RequireUserConsent() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Format { Banner, Interstitial, Reward };

    void InitializeInstance();
    void InitializeAds();
    Engine::Routine CheckIsInEEA();
    void CreateAdNetworkHandlers();
    AdNetworkHandler* CreateAdNetworkHandler(const std::string& networkId);
    void SubscribeBanner(AdNetworkHandler& handler);
    void SubscribeInterstitial(AdNetworkHandler& handler);
    void SubscribeReward(AdNetworkHandler& handler);
    void RetryLoad(Format format);
    Engine::Routine RetryLoadRoutine(Format format, float seconds);
    int& FailedLoadsInARow(Format format);
    AdNetworkHandler* Handler(const std::string& networkId) const;
    void WriteSave() const;
    static const MobileAdsSettings& Settings();

    static inline MobileAdsManager* instance = nullptr;
    bool isInstanceInitialized = false;
    bool isAdsInitialized = false;
    UserLocation userLocation = UserLocation::Unknown;
    std::map<std::string, std::unique_ptr<AdNetworkHandler>> networkHandlers;
    Engine::Subscriptions handlerSubscriptions;  // to the handlers' events, re-raised as ours
    AdEvent onInterstitialAdClosedCallback;
    AdEvent onRewardAdClosedCallback;
    RewardAdGrantedEvent onRewardGrantedCallback;
    Engine::RoutineHandle bannerRetryRoutine, interstitialRetryRoutine, rewardRetryRoutine;
    int bannerFailures = 0, interstitialFailures = 0, rewardFailures = 0;  // loads failed in a row
    Engine::RoutineHandle locationRoutine;
    bool adsRemoved = false;
    ConsentType consentStatus = ConsentType::Unknown;
    bool registeredForSave = false;
};

}  // namespace ZedovIrod
