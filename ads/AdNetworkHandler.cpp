/*
 * Checks each load and show request against the initialised and enabled flags, then hands it to
 * the subclass's Do operation. The subclass answers through the Notify methods, which log, move
 * the interstitial or reward state and raise the matching event. Interstitial and reward states
 * change only in those reports, so a subclass that skips one leaves the guards working on an old
 * state. Removing adverts silences banners and interstitials, apart from an interstitial's closed
 * and failed-to-show reports, while reward adverts go on as before. Initialize has to succeed
 * before any request gets through.
 */
#include "ads/AdNetworkHandler.h"

#include "framework/Logger.h"

namespace ZedovIrod {

using AdState = AdNetworkHandler::AdState;

// There is no default label, so a compiler can warn when an enumerator is added without a name; a
// value outside the enum ends as Unknown.
const char* ConsentTypeName(ConsentType type) {
    switch (type) {
        case ConsentType::Personalized:
            return "Personalized";
        case ConsentType::NonPersonalized:
            return "NonPersonalized";
        case ConsentType::Unknown:
            break;
    }
    return "Unknown";
}

const char* UserLocationName(UserLocation location) {
    switch (location) {
        case UserLocation::InEEA:
            return "InEEA";
        case UserLocation::NotInEEA:
            return "NotInEEA";
        case UserLocation::Unknown:
            break;
    }
    return "Unknown";
}

const char* AdNetworkHandler::AdStateName(AdState state) {
    switch (state) {
        case AdState::None:
            return "None";
        case AdState::Loading:
            return "Loading";
        case AdState::Loaded:
            return "Loaded";
        case AdState::Showing:
            return "Showing";
        case AdState::Shown:
            return "Shown";
        case AdState::Wait:
            return "Wait";
    }
    // Reached only by a value outside the enum.
    return "None";
}

void AdNetworkHandler::Log(const std::string& message) const {
    Tolvik::Logger::Log(LogTag(), message);
}

void AdNetworkHandler::LogError(const std::string& message) const {
    Tolvik::Logger::LogError(LogTag(), message);
}

// With the error "no fill" the line reads "Banner Ad failed to load, error: no fill"; an empty
// error leaves the text alone.
void AdNetworkHandler::LogFailure(const std::string& text, const std::string& error) const {
    LogError(error.empty() ? text : text + ", error: " + error);
}

// The flag is set by DoInitialize, not here, so a failed start can be tried again while calls
// after a successful one do nothing.
void AdNetworkHandler::Initialize() {
    if (!isInitialized) DoInitialize();
}

// True means the request reached the subclass, not that a load began: the banner state is not
// looked at here.
bool AdNetworkHandler::LoadBannerAd() {
    // Removed adverts are a normal condition, so this refusal is not logged, unlike the ones
    // below.
    if (adsRemoved) return false;
    if (!isInitialized) {
        LogError("Cannot show banner, network handler has not been initialized");
        return false;
    }
    if (!bannerAdsEnabled) {
        LogError("Cannot show banner, banner ads have not been selected for this ad network");
        return false;
    }
    DoLoadBannerAd();
    return true;
}

// Returns nothing; whether a banner appeared is learnt from the banner events or BannerAdState.
void AdNetworkHandler::ShowBannerAd() {
    if (adsRemoved) return;
    Log("Showing banner ad");
    if (!isInitialized)
        LogError("Cannot show banner, network handler has not been initialized");
    else if (!bannerAdsEnabled)
        LogError("Cannot show banner, banner ads have not been selected for this ad network");
    else
        DoShowBannerAd();
}

// The banner state is not checked, so a hide request reaches the subclass even while the banner is
// still loading.
void AdNetworkHandler::HideBannerAd() {
    if (adsRemoved) return;
    Log("Hiding banner ad");
    if (!isInitialized)
        LogError("Cannot show/hide banner, network handler has not been initialized");
    else if (!bannerAdsEnabled)
        LogError("Cannot show/hide banner, banner ads have not been selected for this ad network");
    else
        DoHideBannerAd();
}

// Works only from None: a second call during Loading, or with an advert already Loaded, returns
// false and leaves that advert as it is.
bool AdNetworkHandler::LoadInterstitialAd() {
    if (adsRemoved) return false;
    if (!isInitialized) {
        LogError("Cannot pre-load interstitial ad, network handler has not been initialized");
        return false;
    }
    if (!interstitialAdsEnabled) {
        LogError(
            "Cannot pre-load interstitial ad, interstitial ads have not been selected for this ad network");
        return false;
    }
    if (interstitialAdState != AdState::None) {
        Log(std::string("Interstitial ad will not be pre-loaded because the AdState is not None, AdState: ") +
            AdStateName(interstitialAdState));
        return false;
    }
    // The subclass is expected to report Loading from here, which takes the state off None and
    // makes the check above refuse repeated calls.
    DoLoadInterstitialAd();
    return true;
}

// Has no adsRemoved check, because reward adverts stay available after the others were removed.
bool AdNetworkHandler::LoadRewardAd() {
    if (!isInitialized) {
        LogError("Cannot pre-load reward ad, network handler has not been initialized");
        return false;
    }
    if (!rewardAdsEnabled) {
        LogError("Cannot pre-load reward ad, reward ads have not been selected for this ad network");
        return false;
    }
    if (rewardAdState != AdState::None) {
        Log(std::string("Reward ad will not be pre-loaded because the AdState is not None, AdState: ") +
            AdStateName(rewardAdState));
        return false;
    }
    DoLoadRewardAd();
    return true;
}

// Returns true only when a loaded advert was handed over to be shown. A false answer is not
// remembered: even when it starts a load, the caller has to ask again once the advert has loaded.
bool AdNetworkHandler::ShowInterstitialAd() {
    if (adsRemoved) return false;
    Log("Showing interstitial ad");
    if (!isInitialized) {
        LogError("Cannot show interstitial ad, network handler has not been initialized");
        return false;
    }
    if (!interstitialAdsEnabled) {
        LogError("Cannot show interstitial ad, interstitial ads have not been selected for this ad network");
        return false;
    }
    // Keeps two full-screen adverts from overlapping; ShowRewardAd makes the same check the other
    // way round.
    if (rewardAdState == AdState::Showing || rewardAdState == AdState::Shown) {
        Log("Interstitial ad will not show because the reward ad is showing");
        return false;
    }
    switch (interstitialAdState) {
        case AdState::None:
            Log("Interstitial ad will not show because there is no loaded interstitial ad to show, loading "
                "one now");
            // Calls the Do operation directly since the guards have been passed. The pre-load flag
            // plays no part, so asking to show also loads when pre-loading is off.
            DoLoadInterstitialAd();
            return false;
        case AdState::Loading:
            Log("Interstitial ad will not show because there is no loaded interstitial ad to show, the "
                "interstitial ad is currently being loaded");
            return false;
        case AdState::Loaded:
            // The subclass reports Showing in this call, so another show request is refused before
            // the network confirms the advert is open.
            DoShowInterstitialAd();
            return true;
        case AdState::Showing:
            Log("Interstitial ad is about to show");
            return false;
        case AdState::Shown:
            Log("Interstitial ad is already showing");
            return false;
        case AdState::Wait:
            Log("Interstitial ad will not show because the AdState is set to Wait");
            return false;
    }
    return false;
}

// Follows ShowInterstitialAd, but without an adsRemoved check. True says only that the advert is
// being shown; the reward itself arrives through OnRewardAdGranted.
bool AdNetworkHandler::ShowRewardAd() {
    Log("Showing reward ad");
    if (!isInitialized) {
        LogError("Cannot show reward ad, network handler has not been initialized");
        return false;
    }
    if (!rewardAdsEnabled) {
        LogError("Cannot show reward ad, reward ads have not been selected for this ad network");
        return false;
    }
    if (interstitialAdState == AdState::Showing || interstitialAdState == AdState::Shown) {
        Log("Reward ad will not show because the interstitial ad is showing");
        return false;
    }
    switch (rewardAdState) {
        case AdState::None:
            Log("Reward ad will not show because there is no loaded reward ad to show, loading one now");
            DoLoadRewardAd();
            return false;
        case AdState::Loading:
            Log("Reward ad will not show because there is no loaded reward ad to show, the reward ad is "
                "currently being loaded");
            return false;
        case AdState::Loaded:
            DoShowRewardAd();
            return true;
        case AdState::Showing:
            Log("Reward ad is about to show");
            return false;
        case AdState::Shown:
            Log("Reward ad is already showing");
            return false;
        case AdState::Wait:
            Log("Reward ad will not show because the AdState is set to Wait");
            return false;
    }
    return false;
}

// Nothing here clears the flag again. A call before initialisation changes nothing, so it has to
// be repeated afterwards, or adsRemoved set directly beforehand.
void AdNetworkHandler::AdsRemoved() {
    if (!isInitialized) return;
    // Set before the subclass tears down, so banner reports made during the teardown are already
    // silenced.
    adsRemoved = true;
    DoAdsRemoved();
}

// Before initialisation the status is only stored, ready for the first requests; afterwards a real
// change is also passed to the subclass.
void AdNetworkHandler::SetConsentStatus(ConsentType status) {
    if (status == consentStatus) return;
    consentStatus = status;
    if (isInitialized) ConsentStatusUpdated();
}

// Zero before initialisation, so a layout that reads it early has to ask again later.
float AdNetworkHandler::GetBannerHeightInPixels() {
    return isInitialized ? DoGetBannerHeightInPixels() : 0.f;
}

// Needs no initialisation, unlike the height, so DoGetBannerPosition must be able to answer at any
// time.
MobileAdsSettings::BannerPosition AdNetworkHandler::GetBannerPosition() {
    return DoGetBannerPosition();
}

// The pre-load flags hold back only these automatic loads; a direct LoadBannerAd ignores them.
void AdNetworkHandler::PreLoadBannerAd() {
    if (preLoadBannerAds) LoadBannerAd();
}

void AdNetworkHandler::PreLoadInterstitialAd() {
    if (preLoadInterstitialAds) LoadInterstitialAd();
}

void AdNetworkHandler::PreLoadRewardAd() {
    if (preLoadRewardAds) LoadRewardAd();
}

// Banner reports: the subclass keeps the banner state.
void AdNetworkHandler::NotifyBannerAdLoading() {
    // A report that arrives after removal is dropped whole: no log line and no event.
    if (adsRemoved) return;
    Log("Banner Ad loading");
    OnBannerAdLoading.Raise();
}

void AdNetworkHandler::NotifyBannerAdLoaded() {
    if (adsRemoved) return;
    Log("Banner Ad loaded");
    OnBannerAdLoaded.Raise();
}

void AdNetworkHandler::NotifyBannerAdFailedToLoad(const std::string& error) {
    if (adsRemoved) return;
    LogFailure("Banner Ad failed to load", error);
    OnBannerAdFailedToLoad.Raise(error);
}

void AdNetworkHandler::NotifyBannerAdShown() {
    if (adsRemoved) return;
    Log("Banner Ad shown");
    OnBannerAdShown.Raise();
}

void AdNetworkHandler::NotifyBannerAdHidden() {
    if (adsRemoved) return;
    Log("Banner Ad hidden");
    OnBannerAdHidden.Raise();
}

// As in the other interstitial and reward reports, the state changes before the event is raised,
// so a listener sees the new state and may make a request from inside the event.
void AdNetworkHandler::NotifyInterstitialAdLoading() {
    if (adsRemoved) return;
    Log("Interstitial Ad loading");
    interstitialAdState = AdState::Loading;
    OnInterstitialAdLoading.Raise();
}

void AdNetworkHandler::NotifyInterstitialAdLoaded() {
    if (adsRemoved) return;
    Log("Interstitial Ad loaded");
    // A listener of the event below can call ShowInterstitialAd at once and find the advert
    // Loaded.
    interstitialAdState = AdState::Loaded;
    OnInterstitialAdLoaded.Raise();
}

void AdNetworkHandler::NotifyInterstitialAdFailedToLoad(const std::string& error) {
    if (adsRemoved) return;
    LogFailure("Interstitial Ad failed to load", error);
    // Back to None, so a later request may load again; nothing here retries by itself.
    interstitialAdState = AdState::None;
    OnInterstitialAdFailedToLoad.Raise(error);
}

void AdNetworkHandler::NotifyInterstitialAdShowing() {
    if (adsRemoved) return;
    Log("Interstitial Ad showing");
    interstitialAdState = AdState::Showing;
    OnInterstitialAdShowing.Raise();
}

void AdNetworkHandler::NotifyInterstitialAdShown() {
    if (adsRemoved) return;
    Log("Interstitial Ad shown");
    interstitialAdState = AdState::Shown;
    OnInterstitialAdShown.Raise();
}

void AdNetworkHandler::NotifyInterstitialAdFailedToShow(const std::string& error) {
    // Like the closing report, heard even after adverts were removed: a caller waits for it.
    LogFailure("Interstitial Ad failed to show", error);
    // None has to be set before anyone asks for the next advert, because LoadInterstitialAd
    // refuses every other state.
    interstitialAdState = AdState::None;
    OnInterstitialAdFailedToShow.Raise(error);
}

void AdNetworkHandler::NotifyInterstitialAdClosed() {
    Log("Interstitial Ad closed");
    interstitialAdState = AdState::None;
    OnInterstitialAdClosed.Raise();
}

// The reward reports have no adsRemoved check, so their events keep arriving after the other
// adverts were removed.
void AdNetworkHandler::NotifyRewardAdLoading() {
    Log("Reward Ad loading");
    rewardAdState = AdState::Loading;
    OnRewardAdLoading.Raise();
}

void AdNetworkHandler::NotifyRewardAdLoaded() {
    Log("Reward Ad loaded");
    rewardAdState = AdState::Loaded;
    OnRewardAdLoaded.Raise();
}

void AdNetworkHandler::NotifyRewardAdFailedToLoad(const std::string& error) {
    LogFailure("Reward Ad failed to load", error);
    rewardAdState = AdState::None;
    OnRewardAdFailedToLoad.Raise(error);
}

void AdNetworkHandler::NotifyRewardAdShowing() {
    Log("Reward Ad showing");
    rewardAdState = AdState::Showing;
    OnRewardAdShowing.Raise();
}

void AdNetworkHandler::NotifyRewardAdShown() {
    Log("Reward Ad shown");
    rewardAdState = AdState::Shown;
    OnRewardAdShown.Raise();
}

void AdNetworkHandler::NotifyRewardAdFailedToShow(const std::string& error) {
    LogFailure("Reward Ad failed to show", error);
    rewardAdState = AdState::None;
    OnRewardAdFailedToShow.Raise(error);
}

void AdNetworkHandler::NotifyRewardAdClosed() {
    Log("Reward Ad closed");
    // Only an advert on screen is reset. If a failed show has already set None and a new load has
    // made it Loading, a late closing report leaves Loading in place; resetting it would allow a
    // second load on top of the first.
    if (rewardAdState == AdState::Showing || rewardAdState == AdState::Shown) rewardAdState = AdState::None;
    OnRewardAdClosed.Raise();
}

// Granting leaves the state alone, since the advert may still be open; the closing report resets
// it.
void AdNetworkHandler::NotifyRewardAdGranted(const std::string& rewardId, double rewardAmount) {
    // std::to_string writes six decimals, so 2.5 starts as 2.500000 and is logged as 2.5. The
    // trimming serves the log line only; listeners get the untouched double.
    std::string amount = std::to_string(rewardAmount);
    // The amount as the number it is: 25, not 25.000000.
    amount.erase(amount.find_last_not_of('0') + 1);
    // The point stops the trimming before the whole part: 100.000000 becomes 100. with its point,
    // then 100, and zero ends as 0.
    if (!amount.empty() && amount.back() == '.') amount.pop_back();
    Log("Reward Ad reward granted, rewardId: " + rewardId + ", rewardAmount: " + amount);
    OnRewardAdGranted.Raise(rewardId, rewardAmount);
}

}  // namespace ZedovIrod
