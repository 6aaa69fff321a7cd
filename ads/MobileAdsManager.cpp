/*
 * Decides whether adverts may run, creates the network handlers they run through and passes the
 * game's load and show requests on to them. Awake restores saved consent and removal, Start begins
 * the location check if needed, and InitializeAds holds back until consent permits; the check and
 * SetConsentStatus call it again. Formats that use the same network share a handler. Handler
 * events are re-raised here, after failed loads have been given their retry and one-shot callbacks
 * their answer. Banners and interstitials stop once adverts are removed, while reward adverts go
 * on.
 */
#include "ads/MobileAdsManager.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdMobNetworkHandler.h"
#include "ads/EngineAdsNetworkHandler.h"
#include "ads/LocationCheck.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "framework/Logger.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"

namespace ZedovIrod {

namespace {

void Log(const std::string& message) {
    Tolvik::Logger::Log(MobileAdsManager::kLogTag, message);
}
void LogWarning(const std::string& message) {
    Tolvik::Logger::LogWarning(MobileAdsManager::kLogTag, message);
}
void LogError(const std::string& message) {
    Tolvik::Logger::LogError(MobileAdsManager::kLogTag, message);
}

// Calls a one-shot callback after taking it out of its slot, so that it cannot fire again.
void Answer(AdEvent& slot) {
    // The slot is emptied before the call because the callback may show another advert and store a
    // new callback there; emptying it afterwards would lose that one. A moved-from std::function
    // has no specified content, hence the explicit null.
    AdEvent callback = std::move(slot);
    slot = nullptr;
    if (callback) callback();
}

}  // namespace

const MobileAdsSettings& MobileAdsManager::Settings() {
    return *MobileAdsSettings::Instance();
}

MobileAdsManager* MobileAdsManager::Instance() {
    if (!instance) {
        auto* scene = Engine::Scene::Current();
        if (!scene) return nullptr;
        // Inactive objects count too. Their Awake may not have run, which is why
        // InitializeInstance is called by hand below.
        auto* found = scene->FindObjectOfType<MobileAdsManager>(Engine::Inactive::Include);
        if (!found) found = scene->CreateObject("MobileAdsManager")->AddComponent<MobileAdsManager>();
        found->InitializeInstance();
    }
    return instance;
}

MobileAdsManager::MobileAdsManager() = default;

MobileAdsManager::~MobileAdsManager() {
    Tolvik::BannerAds::Clear(this);
    if (instance == this) instance = nullptr;
}

void MobileAdsManager::Awake() {
    if (auto* saves = Tolvik::SaveManager::QuietInstance()) {
        saves->Register(this);
        registeredForSave = true;
        // Read before Start, which decides on the location check from the restored consent.
        LoadSave();
    }
    InitializeInstance();
}

void MobileAdsManager::OnDestroy() {
    if (registeredForSave) Tolvik::SaveManager::Unregister(this);
    registeredForSave = false;
    Tolvik::BannerAds::Clear(this);
}

bool MobileAdsManager::LoadSave() {
    auto* saves = Tolvik::SaveManager::QuietInstance();
    if (!saves) return false;
    Engine::JsonNode block = saves->LoadSave(this);
    if (block.IsNull()) return false;
    adsRemoved = block["ads_removed"].AsBool();
    const long long consent = block["consent_status"].AsInt();
    // A number outside the enum becomes Unknown, so consent counts as not given: 2 loads as
    // NonPersonalized, 7 as Unknown.
    consentStatus = consent >= 0 && consent <= 2 ? static_cast<ConsentType>(consent) : ConsentType::Unknown;
    return true;
}

Tolvik::SaveMap MobileAdsManager::Save() {
    Tolvik::SaveMap map;
    map.Add("ads_removed", adsRemoved);
    // The enum's number goes into the save, so renumbering ConsentType would change the meaning of
    // saves already written.
    map.Add("consent_status", static_cast<int>(consentStatus));
    return map;
}

void MobileAdsManager::WriteSave() const {
    // What the player chose or earned must survive a crash: write the file now.
    if (auto* saves = Tolvik::SaveManager::QuietInstance(); saves && registeredForSave) saves->Save();
}

// Runs from Awake and from Instance, whichever comes first; a repeated call returns at once. A
// duplicate does not get isInstanceInitialized, so InitializeAds does nothing for it even if its
// Start still runs.
void MobileAdsManager::InitializeInstance() {
    if (isInstanceInitialized) return;
    if (instance && instance != this) {
        Log("There is already an instance of MobileAdsManager in the scene, destroying second instance now.");
        Engine::Destroy(this);
        return;
    }
    Log("Initializing instance");
    instance = this;
    isInstanceInitialized = true;
    Tolvik::BannerAds::SetCurrent(this);
}

// The location matters just for players whose consent is unknown under the EEA-only setting. A
// saved answer therefore spares the request, and adverts are initialized without waiting.
void MobileAdsManager::Start() {
    // With adverts switched off nothing needs the player's location.
    if (Settings().adsEnabled && consentStatus == ConsentType::Unknown &&
        Settings().consentSetting == MobileAdsSettings::ConsentSetting::RequireOnlyInEEA) {
        Log("User consent is unknown and the consent setting is \"require only in EEA\", checking is user is "
            "in "
            "EEA now...");
        locationRoutine = StartRoutine(CheckIsInEEA());
    } else {
        InitializeAds();
    }
}

Engine::Routine MobileAdsManager::CheckIsInEEA() {
    const std::string endpoint = Settings().locationEndpoint;
    UserLocation location = UserLocation::Unknown;
    if (endpoint.empty()) {
        Log("No location endpoint is set in the ads settings, the location check is skipped");
    } else {
        // Lives in the routine's frame, so destroying that frame early also destroys the check and
        // thereby abandons the request.
        auto check = std::make_unique<LocationCheck>(endpoint);
        co_await Engine::Until([&check] { return check->Done(); });
        const LocationCheck::Result result = check->GetResult();
        if (!result.ok) {
            Log("Error when checking users location, error: " + result.error);
        } else {
            if (const auto inEea = LocationCheck::InEeaFromAnswer(result.body))
                location = *inEea ? UserLocation::InEEA : UserLocation::NotInEEA;
            else
                Log("Could not parse response, invalid or unexpected format");
        }
    }
    // A missing endpoint, a failed request and an unreadable answer all arrive here as Unknown,
    // which RequireUserConsent treats like the EEA.
    userLocation = location;
    Log(std::string("User location: ") + UserLocationName(userLocation));
    InitializeAds();
}

bool MobileAdsManager::RequireUserConsent() const {
    switch (Settings().consentSetting) {
        case MobileAdsSettings::ConsentSetting::NotRequired:
            return false;
        case MobileAdsSettings::ConsentSetting::RequireAll:
            return true;
        case MobileAdsSettings::ConsentSetting::RequireOnlyInEEA:
            break;
    }
    // Anything short of a definite NotInEEA requires consent. That includes a location left
    // unchecked because consent was already saved; InitializeAds then goes ahead on the saved
    // consent.
    return userLocation != UserLocation::NotInEEA;
}

// Stopping for switched-off adverts or missing consent leaves isAdsInitialized false, so a later
// call can still succeed. A player without consent may get the popup, and SetConsentStatus then
// calls this again. If consent arrives during the location check, the check's own call finds the
// work done and returns.
void MobileAdsManager::InitializeAds() {
    if (!isInstanceInitialized || isAdsInitialized) return;
    Log("Initializing ads");
    // The master switch comes first: removed adverts still leave reward adverts, switched-off ones nothing.
    if (!Settings().adsEnabled) {
        Log("Ads are not enabled in settings, ads will not be initialized or requested");
        return;
    }
    // Just a log line: the method goes on for the reward adverts, which need consent as well.
    if (adsRemoved) Log("Ads have been removed, ads will not be initialized or requested");
    if (RequireUserConsent()) {
        if (consentStatus == ConsentType::Unknown) {
            Log("Consent is required and has not been given, ads will not be initialized or requested");
            if (showConsentPopup)
                if (auto* popups = Tolvik::PopupManager::QuietInstance()) popups->Show(consentPopupId);
            return;
        }
        Log(std::string("Consent type is set to: ") + ConsentTypeName(consentStatus));
    }
    CreateAdNetworkHandlers();
    isAdsInitialized = true;
    onInitialized.Raise();
}

// Handlers are created and flagged first and initialized in the loop at the end, because
// initialization reads the enabled flags. With banners and interstitials on AdMob and rewards on
// the engine's network, two handlers result, and the AdMob one carries two flags.
void MobileAdsManager::CreateAdNetworkHandlers() {
    networkHandlers.clear();
    const MobileAdsSettings& s = Settings();
    if (!adsRemoved) {
        if (s.AreBannerAdsEnabled()) {
            // CreateAdNetworkHandler throws for an unknown network id; catching it per format lets
            // the other formats start.
            try {
                AdNetworkHandler* handler = CreateAdNetworkHandler(s.SelectedBannerAdNetworkId());
                handler->bannerAdsEnabled = true;
                SubscribeBanner(*handler);
            } catch (const std::exception& e) {
                LogError(std::string("Could not create banner AdNetworkHandler: ") + e.what());
            }
        }
        if (s.AreInterstitialAdsEnabled()) {
            try {
                AdNetworkHandler* handler = CreateAdNetworkHandler(s.SelectedInterstitialAdNetworkId());
                handler->interstitialAdsEnabled = true;
                SubscribeInterstitial(*handler);
            } catch (const std::exception& e) {
                LogError(std::string("Could not create interstitial AdNetworkHandler: ") + e.what());
            }
        }
    }
    if (s.AreRewardAdsEnabled()) {
        try {
            AdNetworkHandler* handler = CreateAdNetworkHandler(s.SelectedRewardAdNetworkId());
            handler->rewardAdsEnabled = true;
            SubscribeReward(*handler);
        } catch (const std::exception& e) {
            LogError(std::string("Could not create reward AdNetworkHandler: ") + e.what());
        }
    }
    for (auto& [id, handler] : networkHandlers) {
        // Consent goes in before Initialize, since AdMob's initialization already builds advert
        // requests from it.
        handler->SetConsentStatus(consentStatus);
        handler->Initialize();
    }
}

// The map owns the handler; the raw pointer returned is valid until networkHandlers is cleared. An
// existing handler is returned as it is, keeping the flags another format has set.
AdNetworkHandler* MobileAdsManager::CreateAdNetworkHandler(const std::string& networkId) {
    if (AdNetworkHandler* existing = Handler(networkId)) return existing;
    std::unique_ptr<AdNetworkHandler> handler;
    if (networkId == MobileAdsSettings::AdMobNetworkId)
        handler = std::make_unique<AdMobNetworkHandler>(Settings().adMobConfig, sdk);
    else if (networkId == MobileAdsSettings::EngineAdsNetworkId)
        handler = std::make_unique<EngineAdsNetworkHandler>(Settings().engineAdsConfig);
    else
        throw std::runtime_error("Unknown ad network id: " + networkId);
    AdNetworkHandler* raw = handler.get();
    networkHandlers.emplace(networkId, std::move(handler));
    return raw;
}

AdNetworkHandler* MobileAdsManager::Handler(const std::string& networkId) const {
    auto it = networkHandlers.find(networkId);
    return it == networkHandlers.end() ? nullptr : it->second.get();
}

void MobileAdsManager::SubscribeBanner(AdNetworkHandler& h) {
    handlerSubscriptions += h.OnBannerAdLoading.Subscribe([this] { OnBannerAdLoading.Raise(); });
    handlerSubscriptions += h.OnBannerAdLoaded.Subscribe([this] {
        FailedLoadsInARow(Format::Banner) = 0;
        OnBannerAdLoaded.Raise();
    });
    handlerSubscriptions += h.OnBannerAdFailedToLoad.Subscribe([this](const std::string&) {
        // The retry is arranged before listeners hear of the failure, so one that calls
        // LoadBannerAd at once replaces it. The other way round, the retry would be scheduled on
        // top of that load.
        RetryLoad(Format::Banner);
        OnBannerAdFailedToLoad.Raise();
    });
    handlerSubscriptions += h.OnBannerAdShown.Subscribe([this] { OnBannerAdShown.Raise(); });
    handlerSubscriptions += h.OnBannerAdHidden.Subscribe([this] { OnBannerAdHidden.Raise(); });
}

void MobileAdsManager::SubscribeInterstitial(AdNetworkHandler& h) {
    handlerSubscriptions += h.OnInterstitialAdLoading.Subscribe([this] { OnInterstitialAdLoading.Raise(); });
    handlerSubscriptions += h.OnInterstitialAdLoaded.Subscribe([this] {
        FailedLoadsInARow(Format::Interstitial) = 0;
        OnInterstitialAdLoaded.Raise();
    });
    handlerSubscriptions += h.OnInterstitialAdFailedToLoad.Subscribe([this](const std::string&) {
        RetryLoad(Format::Interstitial);
        OnInterstitialAdFailedToLoad.Raise();
    });
    handlerSubscriptions += h.OnInterstitialAdShowing.Subscribe([this] { OnInterstitialAdShowing.Raise(); });
    handlerSubscriptions += h.OnInterstitialAdShown.Subscribe([this] { OnInterstitialAdShown.Raise(); });
    handlerSubscriptions += h.OnInterstitialAdClosed.Subscribe([this] {
        Answer(onInterstitialAdClosedCallback);
        OnInterstitialAdClosed.Raise();
    });
    handlerSubscriptions += h.OnInterstitialAdFailedToShow.Subscribe([this](const std::string&) {
        Answer(onInterstitialAdClosedCallback);  // the caller is finished with it all the same
        OnInterstitialAdFailedToShow.Raise();
    });
}

void MobileAdsManager::SubscribeReward(AdNetworkHandler& h) {
    handlerSubscriptions += h.OnRewardAdLoading.Subscribe([this] { OnRewardAdLoading.Raise(); });
    handlerSubscriptions += h.OnRewardAdLoaded.Subscribe([this] {
        FailedLoadsInARow(Format::Reward) = 0;
        OnRewardAdLoaded.Raise();
    });
    handlerSubscriptions += h.OnRewardAdFailedToLoad.Subscribe([this](const std::string&) {
        RetryLoad(Format::Reward);
        OnRewardAdFailedToLoad.Raise();
    });
    handlerSubscriptions += h.OnRewardAdShowing.Subscribe([this] { OnRewardAdShowing.Raise(); });
    handlerSubscriptions += h.OnRewardAdShown.Subscribe([this] { OnRewardAdShown.Raise(); });
    // Closing leaves the grant callback in place, so a grant that arrives after the close still
    // reaches the caller. The next reward advert to be shown replaces it.
    handlerSubscriptions += h.OnRewardAdClosed.Subscribe([this] {
        Answer(onRewardAdClosedCallback);
        OnRewardAdClosed.Raise();
    });
    handlerSubscriptions += h.OnRewardAdGranted.Subscribe([this](const std::string& rewardId, double amount) {
        if (onRewardGrantedCallback) {
            // One grant per advert shown.
            RewardAdGrantedEvent callback = std::move(onRewardGrantedCallback);
            onRewardGrantedCallback = nullptr;
            callback(rewardId, amount);
        }
        OnRewardAdGranted.Raise(rewardId, amount);
    });
    handlerSubscriptions += h.OnRewardAdFailedToShow.Subscribe([this](const std::string&) {
        // Cleared before the close callback runs, because that callback may show another advert
        // and store a new grant callback here.
        onRewardGrantedCallback = nullptr;
        Answer(onRewardAdClosedCallback);
        OnRewardAdFailedToShow.Raise();
    });
}

void MobileAdsManager::RetryLoad(Format format) {
    if (!retryLoadIfFailed) return;
    // A reference to the format's own slot, so stopping and restarting below act on the stored
    // handle and at most one retry per format is waiting.
    Engine::RoutineHandle& handle = format == Format::Banner         ? bannerRetryRoutine
                                    : format == Format::Interstitial ? interstitialRetryRoutine
                                                                     : rewardRetryRoutine;
    StopRoutine(handle);
    // A network with no fill is asked less and less often: 3, 6, 12 ... seconds, then once a minute.
    const int failures = std::min(++FailedLoadsInARow(format), 16);
    // The third failure in a row shifts by 2, giving four times retryWaitTime: 12 seconds from a
    // base of 3. The sixth would give 96 and is cut to kMostRetryWaitTime. Holding failures at 16
    // limits the factor to 32768; otherwise the shift would in time pass the width of int.
    const float seconds =
        std::min(kMostRetryWaitTime, retryWaitTime * static_cast<float>(1 << (failures - 1)));
    handle = StartRoutine(RetryLoadRoutine(format, seconds));
}

int& MobileAdsManager::FailedLoadsInARow(Format format) {
    return format == Format::Banner         ? bannerFailures
           : format == Format::Interstitial ? interstitialFailures
                                            : rewardFailures;
}

Engine::Routine MobileAdsManager::RetryLoadRoutine(Format format, float seconds) {
    co_await Engine::Wait(seconds);
    switch (format) {
        case Format::Banner:
            // The slot is emptied first, because LoadBannerAd stops whatever routine it holds, and
            // that would be this one.
            bannerRetryRoutine = {};
            // Another state means that a load or an advert is already there, so the retry has
            // nothing to do.
            if (BannerAdState() == AdState::None) LoadBannerAd();
            break;
        case Format::Interstitial:
            interstitialRetryRoutine = {};
            if (InterstitialAdState() == AdState::None) LoadInterstitialAd();
            break;
        case Format::Reward:
            rewardRetryRoutine = {};
            if (RewardAdState() == AdState::None) LoadRewardAd();
            break;
    }
}

bool MobileAdsManager::AreAdsEnabled() const {
    return !adsRemoved && Settings().adsEnabled;
}

bool MobileAdsManager::AreBannerAdsEnabled() const {
    return AreAdsEnabled() && Settings().AreBannerAdsEnabled();
}

bool MobileAdsManager::AreInterstitialAdsEnabled() const {
    return AreAdsEnabled() && Settings().AreInterstitialAdsEnabled();
}

// Does not go through AreAdsEnabled, since removing adverts leaves the reward ones available.
bool MobileAdsManager::AreRewardAdsEnabled() const {
    return Settings().AreRewardAdsEnabled();
}

// Looked up by network, not by format: if banners are off but interstitials use the same network,
// this can still find a handler. It gives null when no handler exists for the network, as before
// InitializeAds.
AdNetworkHandler* MobileAdsManager::BannerAdHandler() const {
    return Handler(Settings().SelectedBannerAdNetworkId());
}

AdNetworkHandler* MobileAdsManager::InterstitialAdHandler() const {
    return Handler(Settings().SelectedInterstitialAdNetworkId());
}

AdNetworkHandler* MobileAdsManager::RewardAdHandler() const {
    return Handler(Settings().SelectedRewardAdNetworkId());
}

AdNetworkHandler::AdState MobileAdsManager::BannerAdState() const {
    AdNetworkHandler* h = BannerAdHandler();
    // None also stands for having no handler, so callers need no null check.
    return h ? h->BannerAdState() : AdState::None;
}

AdNetworkHandler::AdState MobileAdsManager::InterstitialAdState() const {
    AdNetworkHandler* h = InterstitialAdHandler();
    return h ? h->InterstitialAdState() : AdState::None;
}

AdNetworkHandler::AdState MobileAdsManager::RewardAdState() const {
    AdNetworkHandler* h = RewardAdHandler();
    return h ? h->RewardAdState() : AdState::None;
}

void MobileAdsManager::LoadBannerAd() {
    if (!IsInitialized() || adsRemoved) return;
    AdNetworkHandler* h = BannerAdHandler();
    if (!h) return LogWarning("Banner ads are not enabled");
    // A load asked for now takes the place of a waiting retry. The failure count stays, so a
    // further failure continues with the longer wait.
    StopRoutine(bannerRetryRoutine);
    h->LoadBannerAd();
}

void MobileAdsManager::ShowBannerAd() {
    if (!IsInitialized() || adsRemoved) return;
    AdNetworkHandler* h = BannerAdHandler();
    if (!h) return LogWarning("Banner ads are not enabled");
    h->ShowBannerAd();
}

void MobileAdsManager::HideBannerAd() {
    if (!IsInitialized() || adsRemoved) return;
    AdNetworkHandler* h = BannerAdHandler();
    if (!h) return LogWarning("Banner ads are not enabled");
    h->HideBannerAd();
}

void MobileAdsManager::LoadInterstitialAd() {
    if (!IsInitialized() || adsRemoved) return;
    AdNetworkHandler* h = InterstitialAdHandler();
    if (!h) return LogWarning("Interstitial ads are not enabled");
    StopRoutine(interstitialRetryRoutine);
    h->LoadInterstitialAd();
}

bool MobileAdsManager::ShowInterstitialAd() {
    return ShowInterstitialAd(nullptr);
}

// The callback is stored after the handler has accepted the advert, so a handler must report the
// close later and not from within its ShowInterstitialAd. AdMob's callbacks meet this by coming
// through the main-thread queue.
bool MobileAdsManager::ShowInterstitialAd(AdEvent onFinished) {
    bool showing = false;
    if (IsInitialized() && !adsRemoved) {
        if (AdNetworkHandler* h = InterstitialAdHandler())
            showing = h->ShowInterstitialAd();
        else
            LogWarning("Interstitial ads are not enabled");
    }
    // The callback is kept only for an advert on its way to the screen; a refusal answers it at once.
    if (showing)
        onInterstitialAdClosedCallback = std::move(onFinished);
    else if (onFinished)
        onFinished();
    return showing;
}

void MobileAdsManager::LoadRewardAd() {
    // There is no adsRemoved test here, unlike in the banner and interstitial methods.
    if (!IsInitialized()) return;
    AdNetworkHandler* h = RewardAdHandler();
    if (!h) return LogWarning("Reward ads are not enabled");
    StopRoutine(rewardRetryRoutine);
    h->LoadRewardAd();
}

bool MobileAdsManager::ShowRewardAd() {
    return ShowRewardAd(nullptr, nullptr);
}

bool MobileAdsManager::ShowRewardAd(AdEvent onClosedCallback, RewardAdGrantedEvent onRewardGranted) {
    bool showing = false;
    if (IsInitialized()) {
        if (AdNetworkHandler* h = RewardAdHandler())
            showing = h->ShowRewardAd();
        else
            LogWarning("Reward ads are not enabled");
    }
    if (showing) {
        // Both slots are overwritten even by empty callbacks, so one left from an earlier advert
        // cannot be called for this one.
        onRewardAdClosedCallback = std::move(onClosedCallback);
        onRewardGrantedCallback = std::move(onRewardGranted);
    } else if (onClosedCallback) {
        onClosedCallback();  // closed, and nothing granted
    }
    return showing;
}

void MobileAdsManager::SetConsentStatus(int value) {
    // These numbers differ from ConsentType's, where 0 is Unknown and 2 is NonPersonalized, so the
    // value has to be mapped and cannot be cast.
    if (value == 0)
        SetConsentStatus(ConsentType::NonPersonalized);
    else if (value == 1)
        SetConsentStatus(ConsentType::Personalized);
    else
        LogError("Invalid constent status: " + std::to_string(value) +
                 ". Must be either 0 (non-personalized) or 1 (personalized)");
}

void MobileAdsManager::SetConsentStatus(ConsentType status) {
    Log(std::string("Setting consent status to: ") + ConsentTypeName(status));
    // Stored before InitializeAds tests it. Handlers already running are given the new status,
    // while adverts held back for want of consent are started by this call.
    consentStatus = status;
    WriteSave();
    if (isAdsInitialized) {
        for (auto& [id, handler] : networkHandlers) handler->SetConsentStatus(status);
    } else {
        InitializeAds();
    }
}

// The handlers stay, since reward adverts still need them. A banner or interstitial retry still
// waiting comes to nothing, because the load methods return once adsRemoved is set. If adverts are
// not initialized yet, CreateAdNetworkHandlers later skips both formats.
void MobileAdsManager::RemoveAds() {
    if (adsRemoved) {
        Log("RemoveAds: Ads already removed");
        return;
    }
    Log("Removing ads");
    adsRemoved = true;
    WriteSave();
    if (isAdsInitialized)
        for (auto& [id, handler] : networkHandlers) handler->AdsRemoved();
    OnAdsRemoved.Raise();
}

float MobileAdsManager::GetBannerHeightInPixels() const {
    AdNetworkHandler* h = BannerAdHandler();
    return h ? h->GetBannerHeightInPixels() : 0.f;
}

MobileAdsSettings::BannerPosition MobileAdsManager::GetSettingsBannerPosition() const {
    AdNetworkHandler* h = BannerAdHandler();
    return h ? h->GetBannerPosition() : MobileAdsSettings::BannerPosition::Bottom;
}

Tolvik::IBannerAds::BannerPosition MobileAdsManager::GetBannerPosition() const {
    // The number is passed through, so both BannerPosition enums must give the same positions the
    // same values; a new position has to be added to both.
    return static_cast<BannerPosition>(static_cast<int>(GetSettingsBannerPosition()));
}

}  // namespace ZedovIrod
