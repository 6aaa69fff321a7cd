/*
 * Runs AdMob banners, interstitials and reward adverts for the base class, which calls the Do...
 * methods and hears the outcome through its Notify... methods. DoInitialize prepares the SDK and
 * asks for the first adverts; SDK callbacks are wrapped by OnMainThread, so their handling runs
 * later, from the main-thread queue. Two generation counters tell callbacks of the present banner
 * or interstitial object from those of a replaced one. The banner's state is written here, whereas
 * the interstitial's is just read.
 */
#include "ads/AdMobNetworkHandler.h"

#include <any>

#include "framework/InvokeOnMainThread.h"

namespace ZedovIrod {

using AdState = AdNetworkHandler::AdState;
using Position = MobileAdsSettings::BannerPosition;

AdMobNetworkHandler::AdMobNetworkHandler(MobileAdsSettings::AdMobConfig networkConfig,
                                         AdSdk::MobileAds* mobileAds)
    : config(std::move(networkConfig)), sdk(mobileAds) {}

AdMobNetworkHandler::~AdMobNetworkHandler() {
    alive.reset();  // callbacks still on their way to the main thread find nothing to call
}

// Args must be spelled out at the call: type_identity_t keeps them from being deduced, which lets
// a plain lambda convert to std::function. A null generation ties the callback to the handler
// alone.
template <class... Args>
std::function<void(Args...)> AdMobNetworkHandler::OnMainThread(
    std::type_identity_t<std::function<void(Args...)>> step, const int* generation) {
    std::weak_ptr<int> life = alive;
    // Taken when the callback is wired up, so the counter has to be raised before this call. With
    // bannerGeneration raised from 0 to 1, the banner's callbacks expect 1; once DoAdsRemoved
    // makes it 2, a load reported late is dropped.
    const int expected = generation ? *generation : 0;
    // On the SDK's thread nothing of this handler is touched; on the main thread the step runs only while
    // the handler lives (the generation counter is its own) and the object it is about is still current.
    return [life, step = std::move(step), generation, expected](Args... args) {
        // The arguments are copied into the queued action, since a message string from the SDK's
        // thread may be gone by the time the main thread gets to it.
        Tolvik::InvokeOnMainThread::Action(
            [life, step, generation, expected, args...](const std::any&) {
                // This test must stay first: generation points into the handler, so reading it
                // after the handler's end would touch freed memory. Test and step share no lock,
                // which requires the handler to be destroyed on the main thread.
                if (life.expired()) return;
                if (generation && *generation != expected) return;
                step(args...);
            },
            {});
    };
}

void AdMobNetworkHandler::DoInitialize() {
    if (!sdk) sdk = AdSdk::MobileAds::Current();
    Log("Initializing AdMob, App Id: " + AppId());
    if (!sdk) {
        LogError("There is no advert SDK in this build, AdMob cannot be initialized");
        return;
    }
    sdk->Initialize(AppId());
    // Set before the preloads below, because the base turns requests away while the handler is not
    // initialized.
    isInitialized = true;
    Tolvik::InvokeOnMainThread::CreateInstance();

    if (!adsRemoved) {
        if (bannerAdsEnabled) {
            Log("Banner ads enabled, Unit Id: " + BannerAdUnitId());
            showBannerAd = config.ShowBannerOnStart();
            PreLoadBannerAd();
        }
        if (interstitialAdsEnabled) {
            Log("Interstitial ads enabled, Unit Id: " + InterstitialAdUnitId());
            PreLoadInterstitialAd();
        }
    }
    if (rewardAdsEnabled) {
        Log("Reward ads enabled, Unit Id: " + RewardAdUnitId());
        // The SDK owns this object and the handler just points to it, so no generation is needed.
        // Its callbacks can outlast the handler and then do nothing, thanks to the life token.
        rewardBasedVideo = &sdk->RewardVideo();
        rewardBasedVideo->OnAdLoaded = OnMainThread<>([this] { NotifyRewardAdLoaded(); });
        rewardBasedVideo->OnAdFailedToLoad = OnMainThread<std::string>(
            [this](const std::string& message) { NotifyRewardAdFailedToLoad(message); });
        rewardBasedVideo->OnAdRewarded = OnMainThread<std::string, double>(
            [this](const std::string& type, double amount) { NotifyRewardAdGranted(type, amount); });
        rewardBasedVideo->OnAdOpening = OnMainThread<>([this] { NotifyRewardAdShown(); });
        rewardBasedVideo->OnAdClosed = OnMainThread<>([this] { OnRewardClosed(); });
        rewardBasedVideo->OnAdFailedToShow = OnMainThread<std::string>([this](const std::string& message) {
            NotifyRewardAdFailedToShow(message);
            PreLoadRewardAd();
        });
        PreLoadRewardAd();
    }
}

AdSdk::AdRequest AdMobNetworkHandler::CreateAdRequest() const {
    AdSdk::AdRequest::Builder builder;
    for (const std::string& id : config.DeviceTestIds()) builder.AddTestDevice(id);
    // AdMob reads the npa extra as a request for non-personalized adverts. Unknown consent adds
    // nothing, so its request equals that for Personalized.
    if (consentStatus == ConsentType::NonPersonalized) builder.AddExtra("npa", "1");
    if (config.isChildDirected) builder.TagForChildDirectedTreatment(true);
    return builder.Build();
}

AdSdk::AdPosition AdMobNetworkHandler::MappedBannerPosition() {
    switch (GetBannerPosition()) {
        case Position::Top:
            return AdSdk::AdPosition::Top;
        case Position::TopLeft:
            return AdSdk::AdPosition::TopLeft;
        case Position::TopRight:
            return AdSdk::AdPosition::TopRight;
        case Position::BottomLeft:
            return AdSdk::AdPosition::BottomLeft;
        case Position::BottomRight:
            return AdSdk::AdPosition::BottomRight;
        case Position::Bottom:
            break;
    }
    return AdSdk::AdPosition::Bottom;
}

MobileAdsSettings::BannerPosition AdMobNetworkHandler::DoGetBannerPosition() {
    return config.GetBannerPosition();
}

// Banner.

void AdMobNetworkHandler::DoLoadBannerAd() {
    if (bannerAdState == AdState::None) CreateBanner();
}

void AdMobNetworkHandler::CreateBanner() {
    bannerAdState = AdState::Loading;
    NotifyBannerAdLoading();
    DestroyBanner();
    // Raised between dropping the old view and wiring the new one: callbacks of the old view now
    // hold an outdated number, those wired below the current one.
    ++bannerGeneration;
    bannerView = sdk->CreateBannerView(BannerAdUnitId(), sdk->AdaptiveBannerSize(), MappedBannerPosition());
    bannerView->OnAdLoaded = OnMainThread<>([this] { OnBannerLoaded(); }, &bannerGeneration);
    bannerView->OnAdFailedToLoad = OnMainThread<std::string>(
        [this](const std::string& message) { OnBannerFailed(message); }, &bannerGeneration);
    bannerView->LoadAd(CreateAdRequest());
    bannerView->Hide();  // a loaded banner shows only when asked
}

void AdMobNetworkHandler::DestroyBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

void AdMobNetworkHandler::OnBannerLoaded() {
    bannerAdState = AdState::Loaded;
    NotifyBannerAdLoaded();
    if (showBannerAd && preLoadBannerAds) ShowBannerAd();
}

// A failure while the banner is Shown takes it off the screen, so hidden is reported before the
// failure. The state is None by the time listeners hear of the failure, which lets a later load or
// show create a new view.
void AdMobNetworkHandler::OnBannerFailed(const std::string& message) {
    DestroyBanner();
    if (bannerAdState == AdState::Shown) NotifyBannerAdHidden();
    bannerAdState = AdState::None;
    NotifyBannerAdFailedToLoad(message);
}

void AdMobNetworkHandler::DoShowBannerAd() {
    showBannerAd = true;
    if (bannerAdState == AdState::Loaded) {
        bannerView->Show();
        bannerAdState = AdState::Shown;
        NotifyBannerAdShown();
    } else if (bannerAdState == AdState::None) {
        CreateBanner();
    } else {
        Log(std::string("DoShowBannerAd: Nothing will happen because BannerAdState is: ") +
            AdStateName(bannerAdState));
    }
}

void AdMobNetworkHandler::DoHideBannerAd() {
    // The wish is cleared in every state, so a banner still loading does not appear by itself in
    // OnBannerLoaded. A shown one keeps its view and returns to Loaded, ready to be shown again
    // without a load.
    showBannerAd = false;
    if (bannerAdState == AdState::Shown) {
        bannerView->Hide();
        bannerAdState = AdState::Loaded;
        NotifyBannerAdHidden();
    } else {
        Log(std::string("DoHideBannerAd: Nothing will happen because BannerAdState is: ") +
            AdStateName(bannerAdState));
    }
}

// Zero stands for not measured yet; the first other height is kept for the handler's life. Without
// a view, a temporary one is created for measuring and destroyed again, with no advert loaded into
// it.
float AdMobNetworkHandler::DoGetBannerHeightInPixels() {
    if (bannerHeight != 0) return bannerHeight;
    if (bannerView) {
        bannerHeight = bannerView->GetHeightInPixels();
    } else {
        auto probe =
            sdk->CreateBannerView(BannerAdUnitId(), sdk->AdaptiveBannerSize(), AdSdk::AdPosition::Bottom);
        bannerHeight = probe->GetHeightInPixels();
        probe->Destroy();
    }
    return bannerHeight;
}

// Interstitial.

void AdMobNetworkHandler::DoLoadInterstitialAd() {
    // One object serves repeated loads and is created again only after DestroyInterstitial, so a
    // reload keeps its callbacks and its generation.
    if (!interstitialAd) {
        ++interstitialGeneration;
        const int* generation = &interstitialGeneration;
        interstitialAd = sdk->CreateInterstitialAd(InterstitialAdUnitId());
        interstitialAd->OnAdLoaded = OnMainThread<>([this] { NotifyInterstitialAdLoaded(); }, generation);
        interstitialAd->OnAdFailedToLoad = OnMainThread<std::string>(
            [this](const std::string& message) { NotifyInterstitialAdFailedToLoad(message); }, generation);
        interstitialAd->OnAdOpening = OnMainThread<>([this] { NotifyInterstitialAdShown(); }, generation);
        interstitialAd->OnAdClosed = OnMainThread<>([this] { OnInterstitialClosed(); }, generation);
        interstitialAd->OnAdFailedToShow = OnMainThread<std::string>(
            [this](const std::string& message) { OnInterstitialFailedToShow(message); }, generation);
    }
    NotifyInterstitialAdLoading();
    interstitialAd->LoadAd(CreateAdRequest());
}

void AdMobNetworkHandler::DoShowInterstitialAd() {
    NotifyInterstitialAdShowing();
    interstitialAd->Show();
}

void AdMobNetworkHandler::OnInterstitialClosed() {
    NotifyInterstitialAdClosed();
    // Ends the advert that DoAdsRemoved left alone because it was on screen.
    if (adsRemoved) DestroyInterstitial();
    PreLoadInterstitialAd();
}

void AdMobNetworkHandler::OnInterstitialFailedToShow(const std::string& message) {
    NotifyInterstitialAdFailedToShow(message);
    if (adsRemoved) DestroyInterstitial();
    PreLoadInterstitialAd();
}

// Reward video.

void AdMobNetworkHandler::DoLoadRewardAd() {
    NotifyRewardAdLoading();
    rewardBasedVideo->LoadAd(CreateAdRequest(), RewardAdUnitId());
}

void AdMobNetworkHandler::DoShowRewardAd() {
    NotifyRewardAdShowing();
    rewardBasedVideo->Show();
}

void AdMobNetworkHandler::OnRewardClosed() {
    NotifyRewardAdClosed();
    PreLoadRewardAd();
}

void AdMobNetworkHandler::DoAdsRemoved() {
    DestroyBanner();
    // Drops callbacks already queued for the destroyed view. A late OnBannerLoaded would otherwise
    // set Loaded while bannerView is null, and the next show would dereference it.
    ++bannerGeneration;
    // The banner is gone from the screen, and its state says so.
    if (bannerAdState == AdState::Shown) NotifyBannerAdHidden();
    bannerAdState = AdState::None;
    // An interstitial on screen goes when it closes: whoever waits for it still hears of that.
    const AdState state = InterstitialAdState();
    if (state != AdState::Showing && state != AdState::Shown) DestroyInterstitial();
}

void AdMobNetworkHandler::DestroyInterstitial() {
    if (!interstitialAd) return;
    interstitialAd->Destroy();
    interstitialAd.reset();
    ++interstitialGeneration;
}

}  // namespace ZedovIrod
