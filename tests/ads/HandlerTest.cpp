// The network handler's state machine, on a scripted network and on the AdMob adapter over our SDK.
#include "AdsScene.h"
#include "ads/AdMobNetworkHandler.h"
#include "ads/EngineAdsNetworkHandler.h"
#include "engine/Application.h"

namespace {

using namespace AdsTests;
using Engine::Log;
using ZedovIrod::AdNetworkHandler;
using ZedovIrod::ConsentType;

// A network whose reports the test makes by hand.
class ScriptedNetwork : public AdNetworkHandler {
public:
    // Each counter goes up only when a request gets past the base handler's own checks, so a
    // refused request shows as an unchanged count.
    int interstitialLoads = 0, interstitialShows = 0, rewardLoads = 0, rewardShows = 0;
    std::string LogTag() const override { return "Scripted"; }
    // Initialisation completes inside the call, so a test can make requests on the very next line.
    // It starts no load, and the first load in each test comes from a request of its own.
    void DoInitialize() override { isInitialized = true; }
    void DoLoadBannerAd() override {}
    void DoShowBannerAd() override {}
    void DoHideBannerAd() override {}
    // The load reports that it has begun and then stays in Loading. Nothing ends it until the test
    // calls NotifyInterstitialAdLoaded, which lets a test look at the state in between.
    void DoLoadInterstitialAd() override {
        ++interstitialLoads;
        NotifyInterstitialAdLoading();
    }
    // Only Showing is reported here. The step to Shown is left to the test, as it would come later
    // from a real network.
    void DoShowInterstitialAd() override {
        ++interstitialShows;
        NotifyInterstitialAdShowing();
    }
    void DoLoadRewardAd() override {
        ++rewardLoads;
        NotifyRewardAdLoading();
    }
    void DoShowRewardAd() override {
        ++rewardShows;
        NotifyRewardAdShowing();
    }
    void DoAdsRemoved() override {}
    void ConsentStatusUpdated() override {}
    // Any value but 0 would do, since 0 is what the base handler answers before initialisation.
    float DoGetBannerHeightInPixels() override { return 42; }
    MobileAdsSettings::BannerPosition DoGetBannerPosition() override {
        return MobileAdsSettings::BannerPosition::Top;
    }

    using AdNetworkHandler::NotifyInterstitialAdFailedToLoad;
    using AdNetworkHandler::NotifyInterstitialAdLoaded;
    using AdNetworkHandler::NotifyRewardAdClosed;
    using AdNetworkHandler::NotifyRewardAdLoaded;
    using AdNetworkHandler::NotifyRewardAdShown;
};

class Handler : public FrameworkTests::SceneTest {
protected:
    // The banner stays off by default; a test that wants it sets the flag before it calls
    // Initialize.
    Handler() {
        network.interstitialAdsEnabled = true;
        network.rewardAdsEnabled = true;
    }
    ScriptedNetwork network;
};

// Four show calls walk the states: None starts a load and returns false, Loading returns false and
// leaves the load count at 1, Loaded returns true and moves to Showing, and Showing returns false
// again.
TEST_F(Handler, ShowInterstitialWithNothingLoadedStartsALoadThenWaitsForIt) {
    network.Initialize();
    EXPECT_FALSE(network.ShowInterstitialAd());
    EXPECT_EQ(network.interstitialLoads, 1);
    EXPECT_EQ(log.Count(Log::Type::Info, "there is no loaded interstitial ad to show, loading one now"), 1);
    EXPECT_FALSE(network.ShowInterstitialAd());
    EXPECT_EQ(network.interstitialLoads, 1);
    EXPECT_EQ(log.Count(Log::Type::Info, "the interstitial ad is currently being loaded"), 1);
    network.NotifyInterstitialAdLoaded();
    EXPECT_TRUE(network.ShowInterstitialAd());
    EXPECT_EQ(network.InterstitialAdState(), AdState::Showing);
    EXPECT_FALSE(network.ShowInterstitialAd());
    EXPECT_EQ(log.Count(Log::Type::Info, "[Scripted] Interstitial ad is about to show"), 1);
}

// Both formats can be loaded side by side, but only one may be on screen. The interstitial is
// turned down before it reaches the network, so its show count stays 0, and it remains Loaded and
// can still be shown later.
TEST_F(Handler, NeitherFullScreenFormatShowsOverTheOther) {
    network.Initialize();
    network.LoadRewardAd();
    network.NotifyRewardAdLoaded();
    network.LoadInterstitialAd();
    network.NotifyInterstitialAdLoaded();
    ASSERT_TRUE(network.ShowRewardAd());
    network.NotifyRewardAdShown();
    EXPECT_FALSE(network.ShowInterstitialAd());
    EXPECT_EQ(network.InterstitialAdState(), AdState::Loaded);
    EXPECT_EQ(network.RewardAdState(), AdState::Shown);
    EXPECT_EQ(network.interstitialShows, 0);
    EXPECT_EQ(log.Count(Log::Type::Info, "Interstitial ad will not show because the reward ad is showing"),
              1);
}

TEST_F(Handler, RemovedAdvertsLeaveOnlyRewardAdverts) {
    network.bannerAdsEnabled = true;
    network.Initialize();
    network.AdsRemoved();
    // Clearing here means the empty-log check below covers only the requests made after the
    // removal.
    log.Clear();
    EXPECT_FALSE(network.LoadInterstitialAd());
    EXPECT_FALSE(network.ShowInterstitialAd());
    EXPECT_FALSE(network.LoadBannerAd());
    // This call gives the test no result to check, so the empty log is what shows that it was
    // refused quietly.
    network.ShowBannerAd();
    EXPECT_TRUE(log.lines.empty()) << "silently refused";
    EXPECT_TRUE(network.LoadRewardAd());
    network.NotifyRewardAdLoaded();
    EXPECT_TRUE(network.ShowRewardAd());
}

// A close report that arrives while no reward advert is on screen must not reset the state, or the
// handler would lose track of the load still under way.
TEST_F(Handler, RewardClosedWithoutAShowKeepsItsLoad) {
    network.Initialize();
    network.LoadRewardAd();
    network.NotifyRewardAdClosed();
    EXPECT_EQ(network.RewardAdState(), AdState::Loading);
}

TEST_F(Handler, FailureTextCarriesTheNetworksMessageOnlyWhenThereIsOne) {
    network.Initialize();
    network.NotifyInterstitialAdFailedToLoad("");
    network.NotifyInterstitialAdFailedToLoad("No fill");
    // Finding the first failure at index 0 also shows that Initialize logged nothing on this
    // network.
    EXPECT_EQ(log.lines.at(0).second, "[Scripted] Interstitial Ad failed to load");
    EXPECT_EQ(log.lines.at(1).second, "[Scripted] Interstitial Ad failed to load, error: No fill");
    EXPECT_EQ(log.Count(Log::Type::Error), 2);
}

TEST_F(Handler, RequestsBeforeInitialisationAreRefused) {
    // The network itself would answer 42, so the 0 comes from the base handler, which does not
    // pass the question on yet.
    EXPECT_EQ(network.GetBannerHeightInPixels(), 0);
    EXPECT_FALSE(network.LoadRewardAd());
    EXPECT_EQ(
        log.Count(Log::Type::Error, "Cannot pre-load reward ad, network handler has not been initialized"),
        1);
    network.Initialize();
    EXPECT_EQ(network.GetBannerHeightInPixels(), 42);
}

TEST_F(Handler, EngineVendorNetworkRefusesEveryRequest) {
    ZedovIrod::EngineAdsNetworkHandler engine({});
    engine.bannerAdsEnabled = engine.interstitialAdsEnabled = engine.rewardAdsEnabled = true;
    engine.Initialize();
    // Initialize was called, yet this handler leaves the flag unset. Every request below therefore
    // stops at the same check, even with all three formats enabled.
    EXPECT_FALSE(engine.isInitialized);
    EXPECT_FALSE(engine.LoadInterstitialAd());
    EXPECT_FALSE(engine.ShowInterstitialAd());
    EXPECT_FALSE(engine.LoadRewardAd());
    EXPECT_FALSE(engine.ShowRewardAd());
    EXPECT_FALSE(engine.LoadBannerAd());
    // One error for each of the five load and show requests above. The text is matched as a part
    // of the line, since each message begins with its own request.
    EXPECT_EQ(log.Count(Log::Type::Error, "network handler has not been initialized"), 5);
    EXPECT_EQ(engine.GetBannerHeightInPixels(), 0) << "not initialised";
}

// The AdMob adapter over our SDK, without the manager.
class AdMob : public FrameworkTests::SceneTest {
protected:
    AdMob() {
        sdk = Make("ads_sdk")->AddComponent<ZedovIrod::AdSdk::HouseAdSdk>();
        sdk->settings.loadSeconds = 0.5f;
        // A copy for each test, which may change it before calling Create.
        config = AllOnAdMob().adMobConfig;
    }
    // The format flags must be set before Initialize, because this adapter starts loading the
    // enabled formats as it initialises. Calling Create again replaces the previous handler.
    void Create(bool banner, bool interstitial, bool reward) {
        handler = std::make_unique<ZedovIrod::AdMobNetworkHandler>(config, sdk);
        handler->bannerAdsEnabled = banner;
        handler->interstitialAdsEnabled = interstitial;
        handler->rewardAdsEnabled = reward;
    }
    ZedovIrod::AdSdk::HouseAdSdk* sdk = nullptr;
    MobileAdsSettings::AdMobConfig config;
    // Declared last so that it is destroyed first, while the configuration and the scene of the
    // base fixture still exist.
    std::unique_ptr<ZedovIrod::AdMobNetworkHandler> handler;
};

TEST_F(AdMob, ABannerAskedForBeforeItLoadsShowsOnceLoaded) {
    // Without this the banner would come up by itself after loading, and the test could not tell
    // that the request below caused it.
    config.androidConfig.showBannerOnStart = false;
    Create(true, false, false);
    handler->Initialize();
    EXPECT_EQ(handler->BannerAdState(), AdState::Loading);
    // The request changes nothing at once, but it is remembered: when the load ends the banner
    // goes to Shown without being asked for again.
    handler->ShowBannerAd();
    EXPECT_EQ(
        log.Count(Log::Type::Info, "DoShowBannerAd: Nothing will happen because BannerAdState is: Loading"),
        1);
    EXPECT_EQ(sdk->WhatIsOnScreen(), ZedovIrod::AdSdk::HouseAdSdk::OnScreen::None);
    FramesUntil([&] { return handler->BannerAdState() == AdState::Shown; });
    EXPECT_EQ(handler->BannerAdState(), AdState::Shown);
    EXPECT_EQ(sdk->WhatIsOnScreen(), ZedovIrod::AdSdk::HouseAdSdk::OnScreen::Banner);
    handler->HideBannerAd();
    // Hiding goes back to Loaded and not to None, so the banner is kept.
    EXPECT_EQ(handler->BannerAdState(), AdState::Loaded);
    EXPECT_EQ(sdk->WhatIsOnScreen(), ZedovIrod::AdSdk::HouseAdSdk::OnScreen::None);
}

TEST_F(AdMob, ABannerFailingWhileShownReportsHiddenThenFailed) {
    Create(true, false, false);
    std::vector<std::string> events;
    // The subscriptions are declared after the list they write to, so they are destroyed before
    // it.
    const Engine::Subscription bannerAdHidden =
        handler->OnBannerAdHidden.Subscribe([&] { events.push_back("hidden"); });
    const Engine::Subscription bannerAdFailedToLoad = handler->OnBannerAdFailedToLoad.Subscribe(
        [&](const std::string& m) { events.push_back("failed: " + m); });
    handler->Initialize();
    // The SDK answers on its own thread, and the handler hands the answer to the main thread.
    FramesUntil([&] { return handler->BannerAdState() == AdState::Shown; });
    // The banner came up without a ShowBannerAd call, through the start setting that the previous
    // test switches off.
    ASSERT_EQ(handler->BannerAdState(), AdState::Shown);
    // A refresh of the shown banner that the network cannot fill.
    sdk->SetFill(Format::Banner, false);
    sdk->RefreshBanners();
    FramesUntil([&] { return events.size() >= 2; });
    // The order matters to listeners: they hear that the banner has gone before they hear why.
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "failed: No fill"}));
    EXPECT_EQ(handler->BannerAdState(), AdState::None);
    EXPECT_EQ(sdk->WhatIsOnScreen(), ZedovIrod::AdSdk::HouseAdSdk::OnScreen::None);
    // Asked again, a new banner view loads and shows.
    sdk->SetFill(Format::Banner, true);
    handler->ShowBannerAd();
    FramesUntil([&] { return handler->BannerAdState() == AdState::Shown; });
    EXPECT_EQ(handler->BannerAdState(), AdState::Shown);
    // The first load and the one started by ShowBannerAd. The refresh that failed is not counted
    // as a load.
    EXPECT_EQ(sdk->LoadCount(Format::Banner), 2);
}

TEST_F(AdMob, RequestsCarryNonPersonalisedOnlyWithThatConsent) {
    struct Case {
        ConsentType consent;
        bool npa;
    };
    // Unknown consent sends no marker, just like personalised consent; only an explicit
    // non-personalised choice adds it.
    for (Case c : {Case{ConsentType::Unknown, false}, Case{ConsentType::Personalized, false},
                   Case{ConsentType::NonPersonalized, true}}) {
        Create(false, true, false);
        handler->SetConsentStatus(c.consent);
        handler->Initialize();
        // No frame has to run first, because the request is recorded when the load starts and not
        // when it is answered.
        const auto& request = sdk->LastRequest(Format::Interstitial);
        EXPECT_EQ(request.extras.count("npa") == 1, c.npa) << ZedovIrod::ConsentTypeName(c.consent);
        if (c.npa) {
            EXPECT_EQ(request.extras.at("npa"), "1");
        }
        EXPECT_EQ(request.testDevices, std::vector<std::string>{"test-device"});
    }
}

TEST_F(AdMob, ClosingAnInterstitialLoadsTheNextAtOnce) {
    Create(false, true, false);
    handler->Initialize();
    FramesUntil([&] { return handler->InterstitialAdState() == AdState::Loaded; });
    ASSERT_EQ(handler->InterstitialAdState(), AdState::Loaded);
    // True means only that the show was accepted; the state reaches Shown in the frames that
    // follow.
    ASSERT_TRUE(handler->ShowInterstitialAd());
    Frames(2);
    EXPECT_EQ(handler->InterstitialAdState(), AdState::Shown);
    EXPECT_FALSE(sdk->CloseAdOnScreen()) << "the close button is not there yet";
    RunFor(sdk->settings.closeButtonSeconds);
    ASSERT_TRUE(sdk->CloseAdOnScreen());
    Frames(2);
    // Two frames last about 0.03 s against a load of 0.5 s, so the new load is caught while still
    // pending.
    EXPECT_EQ(handler->InterstitialAdState(), AdState::Loading);
    // One load from Initialize and one from the close.
    EXPECT_EQ(sdk->LoadCount(Format::Interstitial), 2);
}

TEST_F(AdMob, AnAdvertThatFailsToShowGoesBackToNoneAndLoadsAgain) {
    Create(false, true, true);
    std::vector<std::string> failures;
    const Engine::Subscription interstitialAdFailedToShow =
        handler->OnInterstitialAdFailedToShow.Subscribe([&](const std::string& m) { failures.push_back(m); });
    const Engine::Subscription rewardAdFailedToShow =
        handler->OnRewardAdFailedToShow.Subscribe([&](const std::string& m) { failures.push_back(m); });
    handler->Initialize();
    FramesUntil([&] {
        return handler->InterstitialAdState() == AdState::Loaded &&
               handler->RewardAdState() == AdState::Loaded;
    });
    // The network has nothing left to serve: the loaded adverts have expired.
    sdk->SetFill(Format::Interstitial, false);
    sdk->SetFill(Format::Reward, false);
    // The show is accepted because the handler still holds the advert as Loaded. The failure
    // arrives afterwards through the event, not through the return value.
    ASSERT_TRUE(handler->ShowInterstitialAd());
    Frames(2);
    EXPECT_EQ(handler->InterstitialAdState(), AdState::Loading) << "None, then the pre-load";
    ASSERT_TRUE(handler->ShowRewardAd());
    Frames(2);
    EXPECT_EQ(handler->RewardAdState(), AdState::Loading);
    EXPECT_EQ(failures, (std::vector<std::string>{"No fill", "No fill"}));
    // Fill returns while the new load is still pending, and the format recovers to Loaded without
    // a request from the test.
    sdk->SetFill(Format::Interstitial, true);
    FramesUntil([&] { return handler->InterstitialAdState() == AdState::Loaded; });
    EXPECT_EQ(handler->InterstitialAdState(), AdState::Loaded);
    EXPECT_TRUE(handler->ShowInterstitialAd());
}

TEST_F(AdMob, RewardIsGrantedWhenTheCountdownEndsNotWhenClosedEarly) {
    Create(false, false, true);
    int granted = 0, closed = 0;
    const Engine::Subscription rewardAdGranted =
        handler->OnRewardAdGranted.Subscribe([&](const std::string& id, double amount) {
            EXPECT_EQ(id, "coins");
            EXPECT_EQ(amount, 25);
            ++granted;
        });
    const Engine::Subscription rewardAdClosed = handler->OnRewardAdClosed.Subscribe([&] { ++closed; });
    handler->Initialize();
    FramesUntil([&] { return handler->RewardAdState() == AdState::Loaded; });
    ASSERT_TRUE(handler->ShowRewardAd());
    // One second short of the countdown: the advert can already be closed, but the reward is not
    // yet earned.
    RunFor(sdk->settings.rewardSeconds - 1);
    ASSERT_TRUE(sdk->CloseAdOnScreen());
    FramesUntil([&] { return closed > 0; });
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(closed, 1);
    // The close has started the next load by itself, so the test only waits for it.
    FramesUntil([&] { return handler->RewardAdState() == AdState::Loaded; });
    ASSERT_TRUE(handler->ShowRewardAd());
    RunFor(sdk->settings.rewardSeconds + 0.1f);  // the countdown, on the game clock
    // The grant comes while the advert is still on screen; the close below must not grant it a
    // second time.
    FramesUntil([&] { return granted > 0; });
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(log.Count(Log::Type::Info, "Reward Ad reward granted, rewardId: coins, rewardAmount: 25"), 1);
    ASSERT_TRUE(sdk->CloseAdOnScreen());
    FramesUntil([&] { return closed > 1; });
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdMob, BannerHeightIsTheAdaptiveHeightBeforeAnyBannerExists) {
    // With the banner format off no banner view is made, so the height has to come from the size
    // the SDK works out.
    Create(false, true, false);
    handler->Initialize();
    const float h = handler->GetBannerHeightInPixels();
    EXPECT_EQ(h, static_cast<float>(sdk->AdaptiveBannerSize().height));
    // Equality alone would also hold if both sides were 0.
    EXPECT_GT(h, 0);
}

}  // namespace
