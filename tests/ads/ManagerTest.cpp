// The advert manager with the AdMob adapter over our SDK: start-up, retries, one-shot callbacks,
// consent, removal and the saved block.
#include <thread>

#include "AdsScene.h"
#include "engine/Json.h"
#include "framework/InvokeOnMainThread.h"
#include "framework/PopupManager.h"

namespace {

using namespace AdsTests;
using Engine::Log;
using ZedovIrod::ConsentType;
using OnScreen = ZedovIrod::AdSdk::HouseAdSdk::OnScreen;

using Manager = AdsScene;

TEST_F(Manager, OneHandlerServesAllThreeFormatsAndPreLoadsThem) {
    BuildAndStart();
    ASSERT_TRUE(manager->IsInitialized());
    // All three formats name the same network here, so they share one handler, and the pointer
    // comparisons below prove that it is not three equal ones.
    ASSERT_EQ(manager->NetworkHandlers().size(), 1u);
    EXPECT_EQ(manager->BannerAdHandler(), manager->RewardAdHandler());
    EXPECT_EQ(manager->InterstitialAdHandler(), manager->RewardAdHandler());
    EXPECT_EQ(manager->BannerAdState(), AdState::Shown) << "shown on start";
    EXPECT_EQ(manager->InterstitialAdState(), AdState::Loaded);
    EXPECT_EQ(manager->RewardAdState(), AdState::Loaded);
    EXPECT_EQ(sdk->AppId(), "app-1");
}

TEST_F(Manager, SdkCallbacksComeFromItsThreadAndReachTheGameOnTheMainThread) {
    Build();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> loadedOn;
    const Engine::Subscription rewardAdLoaded =
        manager->OnRewardAdLoaded.Subscribe([&] { loadedOn.push_back(std::this_thread::get_id()); });
    // Our own listener on the SDK object sees the thread the SDK calls back on.
    Frames();
    // The frames before this give the adapter time to install its own OnAdLoaded, which the
    // wrapper below must find in order to pass the call on.
    auto& video = sdk->RewardVideo();
    auto adapterCallback = video.OnAdLoaded;
    std::thread::id sdkThread;
    // The wrapper notes the thread and then calls the adapter's callback. Without that call the
    // manager would never hear of the load and loadedOn would stay empty.
    video.OnAdLoaded = [&, adapterCallback] {
        sdkThread = std::this_thread::get_id();
        adapterCallback();
    };
    FramesUntil([&] { return !loadedOn.empty(); });
    // sdkThread is written before the adapter is called, and loadedOn fills only as a result of
    // that call, so by now both are set.
    ASSERT_EQ(loadedOn.size(), 1u);
    EXPECT_EQ(loadedOn[0], mainThread);
    EXPECT_EQ(sdkThread, sdk->CallbackThreadId());
    EXPECT_NE(sdkThread, mainThread);
}

// A network with no fill is asked again after the wait, doubled at each failure in a row up to a minute.
TEST_F(Manager, FailedLoadsAreRetriedLessAndLessOftenForAsLongAsTheyFail) {
    Build();
    // Fill is switched off straight after Build so that the very first load fails too; that
    // failure is the start of the row of waits.
    sdk->SetFill(Format::Interstitial, false);
    std::vector<double> failedAt, loadingAt;
    const Engine::Subscription interstitialAdFailedToLoad =
        manager->OnInterstitialAdFailedToLoad.Subscribe([&] { failedAt.push_back(Engine::Time::Now()); });
    const Engine::Subscription interstitialAdLoading =
        manager->OnInterstitialAdLoading.Subscribe([&] { loadingAt.push_back(Engine::Time::Now()); });
    // Three seconds doubles to 48; the next doubling would give 96, which is over a minute, so the
    // wait stays at 60. Seven waits lie between eight loads.
    const double waits[] = {3, 6, 12, 24, 48, 60, 60};
    RunFor(0.5f);
    // The extra half second after each wait leaves room for the load itself to be answered before
    // the next wait is counted.
    for (double wait : waits) RunFor(static_cast<float>(wait) + 0.5f);
    RunFor(0.1f);
    // The answers come from the SDK's thread, so the last one may need a few more frames than the
    // game clock alone would suggest.
    FramesUntil([&] { return failedAt.size() >= 8; });
    ASSERT_EQ(failedAt.size(), 8u);
    ASSERT_EQ(loadingAt.size(), 8u);
    // Each gap runs from one failure to the load after it: for i = 1 it is loadingAt[1] -
    // failedAt[0], about 3 seconds. The tolerance is two and a half frames of a sixtieth of a
    // second, since a retry can only start on a frame.
    for (size_t i = 1; i < loadingAt.size(); ++i)
        EXPECT_NEAR(loadingAt[i] - failedAt[i - 1], waits[i - 1], 2.5 / 60) << "retry " << i;
    EXPECT_EQ(log.Count(Log::Type::Error, "[AdMob] Interstitial Ad failed to load, error: No fill"), 8);
    sdk->SetFill(Format::Interstitial, true);
    RunFor(60.6f);  // the next retry, on the game clock
    FramesUntil([&] { return manager->InterstitialAdState() == AdState::Loaded; });
    EXPECT_EQ(manager->InterstitialAdState(), AdState::Loaded);
}

TEST_F(Manager, ARefusedShowAnswersAtOnceAndKeepsNothing) {
    BuildAndStart();
    // The reward advert is on screen: an interstitial is refused.
    int rewardClosed = 0, granted = 0;
    ASSERT_TRUE(
        manager->ShowRewardAd([&] { ++rewardClosed; }, [&](const std::string&, double) { ++granted; }));
    Frames(2);
    int finished = 0;
    // No frame runs between this call and the check of finished, so the callback must have been
    // called inside ShowInterstitialAd itself.
    EXPECT_FALSE(manager->ShowInterstitialAd([&] { ++finished; }));
    EXPECT_EQ(finished, 1) << "answered at once";
    // A second reward request while one is on screen is refused too, answered as closed.
    int secondClosed = 0, secondGranted = 0;
    EXPECT_FALSE(
        manager->ShowRewardAd([&] { ++secondClosed; }, [&](const std::string&, double) { ++secondGranted; }));
    EXPECT_EQ(secondClosed, 1);
    // The reward is earned by time on screen, so the clock passes rewardSeconds before the advert
    // is closed; the first caller then gets one grant and one close.
    RunFor(sdk->settings.rewardSeconds + 0.1f);
    ASSERT_TRUE(sdk->CloseAdOnScreen());
    Frames(2);
    EXPECT_EQ(rewardClosed, 1);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(finished, 1) << "the refused caller hears nothing more";
    EXPECT_EQ(secondGranted, 0);
    EXPECT_EQ(secondClosed, 1);

    // The next interstitial closes with its own callback only.
    int laterFinished = 0;
    // This advert has its own callback, and finished must stay at 1: a callback kept from the
    // refused request would be called when this one closes.
    ASSERT_TRUE(manager->ShowInterstitialAd([&] { ++laterFinished; }));
    // The advert can be closed only after its close button has appeared, so the clock first runs
    // past closeButtonSeconds.
    RunFor(sdk->settings.closeButtonSeconds + 0.1f);
    ASSERT_TRUE(sdk->CloseAdOnScreen());
    Frames(2);
    EXPECT_EQ(laterFinished, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Manager, AnAdvertThatFailsToShowAnswersItsCallerAndLaterAdvertsStillShow) {
    BuildAndStart();
    // The interstitial is already loaded, so turning fill off now lets the show be accepted and
    // fail afterwards. That is why ShowInterstitialAd returns true here and the caller is answered
    // within the next frames.
    sdk->SetFill(Format::Interstitial, false);
    int finished = 0;
    ASSERT_TRUE(manager->ShowInterstitialAd([&] { ++finished; }));
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_NE(manager->InterstitialAdState(), AdState::Showing);
    sdk->SetFill(Format::Interstitial, true);
    // The first retry comes three seconds after a failure, so 4.2 seconds covers the wait and
    // leaves over a second for loads.
    RunFor(4.2f);  // the pre-load failed, the retry filled
    FramesUntil([&] { return manager->InterstitialAdState() == AdState::Loaded; });
    ASSERT_EQ(manager->InterstitialAdState(), AdState::Loaded);
    EXPECT_TRUE(manager->ShowInterstitialAd());
    Frames(2);
    EXPECT_EQ(sdk->WhatIsOnScreen(), OnScreen::Interstitial);
}

TEST_F(Manager, RemovingAdvertsDropsBannerAndInterstitialAndIsSavedAtOnce) {
    BuildAndStart();
    int removed = 0;
    const Engine::Subscription adsRemoved = manager->OnAdsRemoved.Subscribe([&] { ++removed; });
    manager->RemoveAds();
    // The second call must change nothing: the event is raised once and only the log line tells of
    // the repeat.
    manager->RemoveAds();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(log.Count(Log::Type::Info, "RemoveAds: Ads already removed"), 1);
    // No frame has run since RemoveAds, so the banner must have gone within the call.
    EXPECT_EQ(sdk->WhatIsOnScreen(), OnScreen::None);
    int finished = 0;
    EXPECT_FALSE(manager->ShowInterstitialAd([&] { ++finished; }));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(manager->ShowRewardAd()) << "reward adverts stay";

    // The file is read without a frame or a shutdown in between, which proves that the removal
    // itself wrote the save. Nobody has answered about consent in this test, so its status is
    // still 0.
    auto save = Engine::JsonNode::Parse(folder.Read("save.json"));
    ASSERT_TRUE(save);
    EXPECT_TRUE((*save)["mobile_ads_manager"]["ads_removed"].AsBool());
    EXPECT_EQ((*save)["mobile_ads_manager"]["consent_status"].AsInt(), 0);
}

TEST_F(Manager, WithAdvertsRemovedTheNextRunHasOnlyTheRewardHandler) {
    // The names are the networks for banner, interstitial and reward, in that order. Giving reward
    // a network of its own shows which handlers are skipped: AdMob is not created at all.
    settings.androidSettings = {"AdMob", "AdMob", "EngineAds"};
    folder.Write("save.json", R"({"mobile_ads_manager":{"ads_removed":true,"consent_status":1}})");
    BuildAndStart();
    EXPECT_TRUE(manager->AdsRemoved());
    EXPECT_EQ(manager->ConsentStatus(), ConsentType::Personalized);
    ASSERT_EQ(manager->NetworkHandlers().size(), 1u);
    EXPECT_EQ(manager->NetworkHandlers().begin()->first, "EngineAds");
    EXPECT_FALSE(manager->ShowInterstitialAd());
    EXPECT_EQ(manager->BannerAdHandler(), nullptr);
    EXPECT_EQ(log.Count(Log::Type::Info, "Ads have been removed, ads will not be initialized or requested"),
              1);
}

TEST_F(Manager, TheMasterSwitchWinsOverRemovedAdverts) {
    settings.adsEnabled = false;
    // Both reasons for having no adverts hold at once, so the log shows which is looked at first:
    // the switch is reported and the removal is not.
    folder.Write("save.json", R"({"mobile_ads_manager":{"ads_removed":true,"consent_status":0}})");
    BuildAndStart();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(manager->NetworkHandlers().empty());
    EXPECT_EQ(log.Count(Log::Type::Info, "Ads are not enabled in settings"), 1);
    EXPECT_EQ(log.Count(Log::Type::Info, "Ads have been removed"), 0);
    int closed = 0;
    // A null grant callback is allowed, and the close callback still gets its answer although no
    // advert can ever be shown.
    EXPECT_FALSE(manager->ShowRewardAd([&] { ++closed; }, nullptr));
    EXPECT_EQ(closed, 1);
}

TEST_F(Manager, TheEngineVendorNetworkRefusesItsFormatsAndTheOthersWork) {
    settings.androidSettings = {"EngineAds", "AdMob", "Elsewhere"};
    BuildAndStart();
    // EngineAds and AdMob get handlers; the unknown name only costs its own format, leaving the
    // reward handler null and the other two in place.
    EXPECT_EQ(manager->NetworkHandlers().size(), 2u);
    EXPECT_EQ(
        log.Count(
            Log::Type::Error,
            "[MobileAdsManager] Could not create reward AdNetworkHandler: Unknown ad network id: Elsewhere"),
        1);
    EXPECT_EQ(manager->RewardAdHandler(), nullptr);
    EXPECT_FALSE(manager->ShowRewardAd());
    EXPECT_EQ(log.Count(Log::Type::Warning, "[MobileAdsManager] Reward ads are not enabled"), 1);
    // The log is cleared so that the count below covers this one LoadBannerAd and not what
    // start-up may have written.
    log.Clear();
    manager->LoadBannerAd();
    EXPECT_EQ(log.Count(Log::Type::Error,
                        "[EngineAds] Cannot show banner, network handler has not been initialized"),
              1);
    EXPECT_EQ(manager->GetBannerHeightInPixels(), 0) << "an uninitialised handler has no banner";
    EXPECT_EQ(manager->InterstitialAdState(), AdState::Loaded);
}

TEST_F(Manager, ConsentFromThePopupStartsTheAdvertsAndIsSavedAtOnce) {
    settings.consentSetting = MobileAdsSettings::ConsentSetting::RequireAll;
    // The lambda uses manager, so it has to run after the manager has been created; here it is
    // only stored for the fixture to call.
    configure = [this] {
        manager->showConsentPopup = true;
        manager->consentPopupId = "consent";
    };
    Engine::Object* popups = Make("popup_manager");
    // The popup manager stays inactive until its list is filled, so that it wakes with the consent
    // popup already registered.
    popups->SetActive(false);
    auto* popupManager = popups->AddComponent<Tolvik::PopupManager>();
    Engine::Object* consentObject = Make("consent_popup");
    consentObject->SetActive(false);
    auto* consent = consentObject->AddComponent<Tolvik::Popup>();
    // With no animation the popup does not need extra frames before it counts as active.
    consent->animDuration = 0;
    popupManager->popupInfos.push_back({"consent", consent});
    popups->SetActive(true);

    BuildAndStart();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(popupManager->IsPopupActive("consent"));
    EXPECT_EQ(sdk->LoadCount(Format::Interstitial), 0) << "nothing requested before consent";

    // A value outside 0 and 1 is reported and dropped: the status stays Unknown and nothing
    // starts.
    manager->SetConsentStatus(5);
    EXPECT_EQ(
        log.Count(Log::Type::Error,
                  "Invalid constent status: 5. Must be either 0 (non-personalized) or 1 (personalized)"),
        1);
    EXPECT_EQ(manager->ConsentStatus(), ConsentType::Unknown);
    EXPECT_FALSE(manager->IsInitialized());

    manager->SetConsentStatus(0);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(sdk->LastRequest(Format::Interstitial).extras.at("npa"), "1");
    auto save = Engine::JsonNode::Parse(folder.Read("save.json"));
    ASSERT_TRUE(save);
    // The number passed in and the number saved are not the same scale. SetConsentStatus(0) means
    // non-personalized and is saved as 2, while a saved 1 is read back as Personalized and a saved
    // 0 is no answer.
    EXPECT_EQ((*save)["mobile_ads_manager"]["consent_status"].AsInt(), 2);
}

TEST_F(Manager, ABannerFailingToLoadIsRetriedAndShownWhenItComes) {
    sdk = nullptr;
    Build();
    sdk->SetFill(Format::Banner, false);
    // The state is also None before anything has been asked for, so the load count is needed to
    // know that a request went out and came back empty.
    FramesUntil(
        [&] { return sdk->LoadCount(Format::Banner) > 0 && manager->BannerAdState() == AdState::None; });
    EXPECT_EQ(manager->BannerAdState(), AdState::None);
    sdk->SetFill(Format::Banner, true);
    // The banner's first retry is due three seconds after the failure; the rest of the time is for
    // the load.
    RunFor(3.6f);
    FramesUntil([&] { return manager->BannerAdState() == AdState::Shown; });
    EXPECT_EQ(manager->BannerAdState(), AdState::Shown);
    EXPECT_EQ(sdk->WhatIsOnScreen(), OnScreen::Banner);
}

}  // namespace
