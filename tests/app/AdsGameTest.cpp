// Adverts in the whole game over the shipped levels: consent, the banner, the reward button and its
// popup, the interstitial between levels, removal, --no-ads, and the driver's advert commands.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "ads/MobileAdsManager.h"
#include "app/TemporaryFolder.h"
#include "app/driver/Driver.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "app/driver/ScriptCommand.h"
#include "app/scene/HousePromotion.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/Popup.h"
#include "framework/Screen.h"
#include "game/GameController.h"
#include "levels/CategoryInfo.h"
#include "levels/PackInfo.h"
#include "screens/RewardAdButton.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod::Testing {
namespace {

using Json = nlohmann::json;

// A file that cannot be opened gives an empty string rather than an error, so the JSON parser is
// what notices it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped settings with quick loads.
Json AdsSettings() {
    Json j = Json::parse(ReadFile(std::string(WORDGAME_SOURCE_DIR) + "/assets/ads.json"));
    // Half a second lets the usual Wait(1) in the tests cover a whole load.
    j["houseAds"]["loadSeconds"] = 0.5;
    return j;
}

// Every launch of a test uses the same temporary folder, so a second Launch is the same player
// starting the game again. Commands go through the script driver as a player's would, and the
// results are read from the state JSON, the save file and the collected log.
class AdsGame : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed keeps the random choices of a run the same from one run to the next.
        Engine::Random::SetSeed(5);
        // The subscription is made before any launch, so messages from start-up are caught. The
        // log grows over all launches of a test and is not cleared between them.
        logMessages = Engine::Log::OnMessage().Subscribe(
            [this](const std::string& text, const std::string&, Engine::Log::Type) { log += text + "\n"; });
    }
    // The game goes first: it may still log while shutting down, and the listener writes into a
    // member of this fixture.
    void TearDown() override {
        game.reset();
        logMessages.Reset();
    }
    void Launch(const Json& settings, bool noAds = false) {
        // The old game saves when it is destroyed, so it has to be gone before the new one reads
        // the same data folder.
        game.reset();
        std::ofstream(folder.Path() + "/ads.json", std::ios::trunc) << settings.dump();
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.dataDir = folder.Path() + "/data";
        std::filesystem::create_directories(options.dataDir);
        options.softwareRenderer = false;
        options.adsFile = folder.Path() + "/ads.json";
        options.noAds = noAds;
        game = std::make_unique<HeadlessGame>(options);
    }
    Driver& D() { return game->GetDriver(); }
    Json State() { return Json::parse(GameStateJson::Write(game->Game())); }
    // With exceptions turned off, a save that is absent or broken gives a discarded value instead
    // of throwing.
    Json Saved() { return Json::parse(ReadFile(folder.Path() + "/data/save.json"), nullptr, false); }
    // A failed ASSERT leaves only this function, so the calling test carries on with its next line
    // after the failure is recorded.
    void Run(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        std::ostringstream out;
        ASSERT_EQ(D().Run(*parsed.command, out), Driver::Outcome::Continue) << line;
    }
    // The line has to parse, because the command is taken without a check: this is for commands
    // that are well formed but refused when they run. The returned error text lets the test look
    // for the reason.
    std::string RunFails(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        std::ostringstream out;
        const Engine::Expected<Driver::Outcome> outcome = D().Run(*parsed.command, out);
        EXPECT_FALSE(outcome) << line;
        return outcome.Error();
    }
    void Wait(float seconds) { Run("wait " + std::to_string(seconds)); }
    // Frames, with real time between them, until the predicate holds: the advert SDK answers on a thread
    // of its own, which a loaded machine (or a sanitizer) may keep for longer than any fixed wait.
    bool WaitUntil(const std::function<bool()>& done, double realSeconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        // The condition is tested before the deadline, so one that already holds succeeds without
        // running a frame. Each pass advances the game by 0.05 seconds, while the deadline is in
        // real time: a retry due after 3 game seconds takes about 60 passes.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Run("wait 0.05");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool RewardIs(const char* state) { return State()["ads"]["reward"] == state; }
    // Finds every word of the level being played.
    void Solve() {
        // The word list is copied before the first word is spelled, since the state changes as the
        // level is played.
        const Json words = State()["level"]["words"];
        for (auto& word : words) Run("spell " + word.get<std::string>());
        // The level-complete popup needs a moment after the last word, and it must then be the
        // only one open.
        Wait(1.5f);
        ASSERT_EQ(State()["popups"], Json({"level_complete"})) << State().dump();
    }
    // The advert layer's element of that name in the driver's layout, or null.
    Json Element(const std::string& name) {
        auto parsed = ScriptCommand::Parse("layout", 1);
        std::ostringstream out;
        EXPECT_EQ(D().Run(*parsed.command, out), Driver::Outcome::Continue);
        const Json layout = Json::parse(out.str());
        // The name alone is not enough, as game elements are in the same layout; the layer tells
        // them apart.
        for (const Json& element : layout["elements"])
            if (element["layer"] == "adverts" && element["name"] == name) return element;
        return nullptr;
    }
    // The whole file is replaced, including the adverts' block, so consent and removal go back to
    // unanswered and not removed. The player always starts with 500 coins.
    void WriteSave(int lastCompleted, int levelsTillAd) {
        std::filesystem::create_directories(folder.Path() + "/data");
        Json save = {{"save",
                      {{"version", 2},
                       {"levels", Json::array()},
                       {"coins", 500},
                       {"game_points", 0},
                       {"num_levels_till_ad_shown", levelsTillAd},
                       {"last_completed_level_number", lastCompleted}}}};
        std::ofstream(folder.Path() + "/data/save.json", std::ios::trunc) << save.dump();
    }

    // Declared first and so destroyed last: the game inside it has written its final save by the
    // time the folder goes.
    TemporaryFolder folder{"wordgame-ads-"};
    std::unique_ptr<HeadlessGame> game;
    std::string log;
    Engine::Subscription logMessages;
};

TEST_F(AdsGame, ANewPlayerIsAskedForConsentAndNothingIsRequestedUntilThen) {
    Launch(AdsSettings());
    // A load takes half a second, so after one second a reward state of None means that nothing
    // was asked for, not that the answer is still on its way.
    Wait(1);
    Json s = State();
    EXPECT_EQ(s["popups"], Json({"consent"}));
    EXPECT_EQ(s["ads"]["initialized"], false);
    EXPECT_EQ(s["ads"]["location"], "Unknown") << "no endpoint: the check is skipped";
    EXPECT_EQ(s["ads"]["reward"], "None");
    EXPECT_EQ(s["rewardButton"], false);
    EXPECT_NE(log.find("No location endpoint is set"), std::string::npos);

    Run("press consent_non_personalized_button");
    s = State();
    EXPECT_EQ(s["ads"]["initialized"], true);
    EXPECT_EQ(s["ads"]["consent"], "NonPersonalized");
    // The file is read while the game still runs, so the save cannot be the one made at shutdown.
    EXPECT_EQ(Saved()["mobile_ads_manager"]["consent_status"], 2) << "saved at once";
    Wait(1);
    EXPECT_EQ(State()["rewardButton"], true);

    // The answer holds at the next start: no question, adverts at once.
    Launch(AdsSettings());
    Wait(1);
    s = State();
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["ads"]["consent"], "NonPersonalized");
    EXPECT_EQ(s["ads"]["reward"], "Loaded");
}

TEST_F(AdsGame, TheGameScreenShowsTheBannerAndLeavesRoomForIt) {
    Json settings = AdsSettings();
    // With 0 here the consent popup does not come up and adverts load from the start, which lets a
    // test go straight to what it is about.
    settings["consentSetting"] = 0;
    Launch(settings);
    Wait(1);
    // The banner is loaded in advance but kept off the screen until the game screen opens, hence
    // Loaded here and Shown after "start 1".
    EXPECT_EQ(State()["ads"]["banner"], "Loaded") << "the home screen has no banner";
    EXPECT_EQ(State()["ads"]["onScreen"], nullptr);
    Run("start 1");
    Wait(0.2f);
    Json s = State();
    EXPECT_EQ(s["ads"]["banner"], "Shown");
    EXPECT_EQ(s["ads"]["onScreen"], "banner");
    // The screen's lower edge sits above the banner.
    Tolvik::Screen* screen = game->Game().play.screen;
    ASSERT_NE(screen, nullptr);
    const float bannerPixels = game->Game().ads.manager->GetBannerHeightInPixels();
    EXPECT_GT(bannerPixels, 0);
    Engine::RectTransform& r = screen->GameObject().Rect();
    // The anchored position is that of the pivot, so the lower edge lies height times pivot below
    // it. A screen 1000 units high with its pivot at 0.5 and y at 550 would have its edge at 50,
    // leaving 50 units free.
    const float bottom = r.AnchoredPosition().y - r.SizeDelta().y * r.Pivot().y;
    EXPECT_GT(bottom, 0) << "the screen starts above the banner";
}

TEST_F(AdsGame, TheBannerFollowsALiveResizeWithItsPictureInsideItsStrip) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    Launch(settings);
    Run("start 1");
    // The picture appears only once the banner has loaded, and the SDK does that on its own
    // thread, so a fixed wait would not do here.
    ASSERT_TRUE(WaitUntil([&] { return !Element("picture").is_null(); }));
    struct Size {
        int width, height;
    };
    // The sizes follow one another in the same running game, so the banner has to cope with
    // growing, with shrinking and with a window wider than it is high.
    for (const Size size : {Size{540, 960}, Size{1080, 1920}, Size{1280, 720}, Size{360, 640}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        game->Runner().Resize(size.width, size.height);
        Wait(0.2f);
        const Json strip = Element("house_banner");
        const Json picture = Element("picture");
        ASSERT_FALSE(strip.is_null());
        ASSERT_FALSE(picture.is_null());
        const float height = game->Game().ads.manager->GetBannerHeightInPixels();
        EXPECT_NEAR(strip["rect"][2].get<float>(), static_cast<float>(size.width), 1) << "the window's width";
        EXPECT_NEAR(strip["rect"][3].get<float>(), height, 1) << "the height the screens leave it";
        // A rect is x, y, width and height with y counted from the top, so y plus height must
        // reach the window's height: in a window 960 high, a strip of 80 would begin at 880.
        EXPECT_NEAR(strip["rect"][1].get<float>() + height, static_cast<float>(size.height), 1)
            << "at the foot";
        // Edge 0 is x, paired with the width at index 2, and edge 1 is y, paired with the height
        // at index 3. One pass checks left and right, the other top and bottom, each with a pixel
        // to spare for rounding.
        for (int edge : {0, 1}) {
            EXPECT_GE(picture["rect"][edge].get<float>(), strip["rect"][edge].get<float>() - 1);
            EXPECT_LE(picture["rect"][edge].get<float>() + picture["rect"][edge + 2].get<float>(),
                      strip["rect"][edge].get<float>() + strip["rect"][edge + 2].get<float>() + 1);
        }
    }
}

TEST_F(AdsGame, HouseAdvertsPromoteOnlyThePacksThePlayerCanReach) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    // The lambda looks at whichever game is running when it is called, so it stays usable after a
    // relaunch. A number that no level has gives an empty name.
    const auto packOfLevel = [&](int number) {
        for (const PackInfo& pack : game->Game().managers.gameController->PackInfos())
            for (const CategoryInfo& category : pack.categoryInfos)
                for (const auto& level : category.LevelDatas())
                    if (level->GameLevelNumber() == number) return pack.packName;
        return std::string();
    };
    // The player's current level is the one after the last completed: level 1 for the new player
    // and 2501 for the advanced one.
    for (const int lastCompleted : {0, 2500}) {
        SCOPED_TRACE(lastCompleted);
        game.reset();  // its save at shutdown would overwrite the one written here
        WriteSave(lastCompleted, 2);
        Launch(settings);
        // The controller belongs to the game just launched, so the reference is taken afresh in
        // each pass and must not outlive it.
        const GameController& gc = *game->Game().managers.gameController;
        const std::string current = packOfLevel(lastCompleted + 1);
        ASSERT_FALSE(current.empty());
        // Several numbers in a row must all give the current pack, so no turn of the promotion can
        // name one that is still locked.
        for (int n = 0; n < 6; ++n) EXPECT_EQ(HousePromotion::For(gc, n).headline, current) << n;
        Run("start " + std::to_string(lastCompleted + 1));
        ASSERT_TRUE(WaitUntil([&] { return !Element("headline").is_null(); }));
        EXPECT_EQ(Element("headline")["text"], current) << "the banner shows it";
    }
    // With every pack finished there is no pack to promote: the daily puzzle instead.
    int total = 0;
    // The levels are counted while a game is still running, because the packs come from it. Saving
    // that total as the last completed level leaves no level after it.
    for (const PackInfo& pack : game->Game().managers.gameController->PackInfos())
        for (const CategoryInfo& category : pack.categoryInfos)
            total += static_cast<int>(category.LevelDatas().size());
    game.reset();
    WriteSave(total, 2);
    Launch(settings);
    EXPECT_EQ(HousePromotion::For(*game->Game().managers.gameController, 0).headline, "Daily Puzzle");
}

TEST_F(AdsGame, TheRewardAdvertGrantsCoinsOnlyWhenWatchedToTheEnd) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    Launch(settings);
    Run("start 1");
    Wait(1);
    ASSERT_EQ(State()["rewardButton"], true);
    const int coins = State()["coins"];

    // Closed early: nothing granted.
    Run("press reward_button");
    // Two seconds is short of the advert's full length, while the 5.2 seconds used further down is
    // past it; the same button press so gives nothing here and coins there.
    Wait(2);
    EXPECT_EQ(State()["ads"]["onScreen"], "reward");
    Run("adclose");
    Json s = State();
    EXPECT_EQ(s["coins"], coins);
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["rewardButton"], false) << "hidden until the next one loads";
    // One second covers the half-second load of the next advert, which brings the button back.
    Wait(1);
    ASSERT_EQ(State()["rewardButton"], true);

    // Watched: 25 coins, saved at once, and the reward popup; the back key closes the advert.
    Run("press reward_button");
    Wait(5.2f);
    // The advert is still on screen at this point, so the coins are granted and saved when the
    // time is up and not when it is closed.
    s = State();
    EXPECT_EQ(s["coins"], coins + 25);
    EXPECT_EQ(Saved()["save"]["coins"], coins + 25);
    Run("key escape");
    Wait(0.1f);
    EXPECT_EQ(State()["screen"], "game");
    EXPECT_EQ(State()["ads"]["onScreen"], "banner");
    EXPECT_EQ(State()["popups"], Json({"reward_ad_granted"}));
    Run("press reward_claim_button");
    int flying = 0;
    // The layer may also hold coins that are not in use, so only active children are counted.
    for (Engine::Object* coin : game->Game().canvas.coinLayer->Children()) flying += coin->ActiveSelf();
    EXPECT_EQ(flying, 5) << "five coins, whatever the reward";
    Wait(2);
    EXPECT_EQ(State()["popups"], Json::array());
    // The state had the new total as soon as the reward was earned; the number on the screen must
    // have caught up once the animation is over.
    EXPECT_EQ(game->Game().play.coinsText->GetText(), std::to_string(coins + 25)) << "the coins have landed";
}

TEST_F(AdsGame, TheRewardButtonShowsAtOnceWhenCreatedAfterTheLoadAndRefusesWithoutAnAdvert) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    Launch(settings);
    Run("start 1");
    Wait(1);
    ASSERT_EQ(State()["ads"]["reward"], "Loaded");
    Engine::Scene& scene = game->Game().canvas.root->GetScene();
    // This button is created after the load was announced, so it cannot wait for that event and
    // must look at the current state when it starts.
    auto* late =
        scene.CreateObject("late_reward_button", game->Game().canvas.root)->AddComponent<RewardAdButton>();
    D().StepFrames(1);
    EXPECT_TRUE(late->IsVisible());

    // The advert is already loaded, so taking its fill away makes it fail at the moment it is
    // shown.
    Run("adfill reward off");
    Run("press reward_button");
    Wait(0.2f);
    // The advert expired: it fails to show, the button goes, and no coins come.
    EXPECT_EQ(State()["rewardButton"], false);
    EXPECT_NE(log.find("Reward Ad failed to show, error: No fill"), std::string::npos);
    // OnClick is called directly so that the button's own check for a loaded advert is tested even
    // when a player could no longer press it.
    late->OnClick();
    EXPECT_FALSE(late->IsVisible());
    EXPECT_NE(log.find("[RewardAdButton] The reward button was clicked but there is no ad loaded to show."),
              std::string::npos);
}

TEST_F(AdsGame, TestModeIsHonouredOnlyByDevelopmentBuilds) {
    // Adverts are switched off for this game, so only test mode could make the button visible.
    Launch(AdsSettings(), true);
    Run("start 1");
    Engine::Scene& scene = game->Game().canvas.root->GetScene();
    Engine::Object* holder = scene.CreateObject("test_reward_button", game->Game().canvas.root);
    // The object stays inactive until testMode is set, so the button does not start with the
    // default value.
    holder->SetActive(false);
    auto* button = holder->AddComponent<RewardAdButton>();
    button->testMode = true;
    holder->SetActive(true);
    D().StepFrames(1);
    const int coins = State()["coins"];
    // The expected results follow TestModeAllowed, which lets the same test hold in both kinds of
    // build: a visible button worth 25 coins where it is allowed, a hidden one worth nothing where
    // it is not.
    EXPECT_EQ(button->IsVisible(), RewardAdButton::TestModeAllowed()) << "no advert is loaded";
    button->OnClick();
    EXPECT_EQ(State()["coins"], coins + (RewardAdButton::TestModeAllowed() ? 25 : 0));
}

TEST_F(AdsGame, AnInterstitialFollowsLevel33AndClosesOnlyAfterItsCountdown) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    // With 32 levels completed, 33 is the next one to play, and finishing it is what brings the
    // interstitial.
    WriteSave(32, 2);
    Launch(settings);
    Run("start 33");
    Wait(1);
    Solve();
    Run("press next_button");
    Wait(0.1f);
    Json s = State();
    EXPECT_EQ(s["ads"]["onScreen"], "interstitial");
    EXPECT_EQ(s["level"]["number"], 34) << "the game does not wait for the advert";
    // Only a tenth of a second has passed, so the close button is still counting down and the
    // driver refuses; the three seconds further down outlast the countdown.
    EXPECT_NE(RunFails("adclose").find("close button appears in"), std::string::npos);
    // The back key belongs to the advert: the game under it does not go back.
    Run("key escape");
    EXPECT_EQ(State()["screen"], "game");
    EXPECT_EQ(State()["ads"]["onScreen"], "interstitial");
    Wait(3);
    Run("adclose");
    EXPECT_EQ(State()["ads"]["onScreen"], "banner");
    // No frame has run since the close, so the next load must have been started by the closing
    // itself.
    EXPECT_EQ(State()["ads"]["interstitial"], "Loading") << "the next one is on its way";
}

TEST_F(AdsGame, WithNoAdsThereIsNoQuestionNoBannerNoButtonAndNoInterstitial) {
    // The save and the steps are those of the interstitial test above, and the settings still ask
    // for consent, so the empty popup list and the empty screen are due to the noAds option alone.
    WriteSave(32, 2);
    Launch(AdsSettings(), true);
    Run("start 33");
    Wait(1);
    Json s = State();
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["ads"]["initialized"], false);
    EXPECT_EQ(s["ads"]["onScreen"], nullptr);
    EXPECT_EQ(s["rewardButton"], false);
    Solve();
    Run("press next_button");
    Wait(0.5f);
    EXPECT_EQ(State()["ads"]["onScreen"], nullptr);
    EXPECT_EQ(State()["level"]["number"], 34);
}

TEST_F(AdsGame, RemovedAdvertsTakeTheBannerAwayForGoodAndKeepRewards) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    Launch(settings);
    Run("start 1");
    Wait(1);
    ASSERT_EQ(State()["ads"]["onScreen"], "banner");
    Run("removeads");
    // The state is read with no frame after the command, so the banner has to be gone by the time
    // "removeads" returns.
    Json s = State();
    EXPECT_EQ(s["ads"]["removed"], true);
    EXPECT_EQ(s["ads"]["onScreen"], nullptr);
    EXPECT_EQ(s["ads"]["banner"], "None") << "the state says what is on screen";
    EXPECT_EQ(Saved()["mobile_ads_manager"]["ads_removed"], true) << "saved at once";
    EXPECT_EQ(s["rewardButton"], true);

    // The second launch has only the save to go by: the removal must come from there, and the
    // reward advert must still load.
    Launch(settings);
    Run("start 1");
    Wait(1);
    s = State();
    EXPECT_EQ(s["ads"]["removed"], true);
    EXPECT_EQ(s["ads"]["banner"], "None");
    EXPECT_EQ(s["ads"]["onScreen"], nullptr);
    EXPECT_EQ(s["ads"]["reward"], "Loaded");
}

TEST_F(AdsGame, UnfilledLoadsAreRetriedAndTheDriverChecksItsAdvertArguments) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    // The reward is unfilled from the settings on, so there is no moment at which the first load
    // could succeed before a command turned it off.
    settings["houseAds"]["fill"]["reward"] = false;
    Launch(settings);
    EXPECT_TRUE(WaitUntil([&] { return RewardIs("None"); })) << "the unfilled load fails";
    EXPECT_EQ(State()["rewardButton"], false);
    Run("adfill reward on");
    // Turning fill on does not load anything by itself; the advert comes with the next retry, so
    // the test waits for as long as that takes.
    EXPECT_TRUE(WaitUntil([&] { return RewardIs("Loaded"); })) << "retried after the failure";
    EXPECT_EQ(State()["rewardButton"], true);

    EXPECT_NE(RunFails("adclose").find("no full-screen advert"), std::string::npos);
    // These are refused by the parser, before any game is involved: an unknown format, an unknown
    // switch, an argument left out and one too many.
    for (const char* bad : {"adfill video on", "adfill reward maybe", "adfill reward", "adclose now"})
        EXPECT_FALSE(ScriptCommand::Parse(bad, 1).Ok()) << bad;
}

TEST_F(AdsGame, ABadSettingsFileRunsWithoutAdvertsAndSaysSo) {
    game.reset();
    // Launch cannot be used here, since it writes its settings out as valid JSON. The options are
    // therefore filled in by hand around a broken file.
    std::ofstream(folder.Path() + "/ads.json", std::ios::trunc) << "{ not json";
    HeadlessGame::Options options;
    options.contentDir = WORDGAME_SHIPPED_CONTENT;
    options.softwareRenderer = false;
    options.adsFile = folder.Path() + "/ads.json";
    game = std::make_unique<HeadlessGame>(options);
    Wait(1);
    EXPECT_EQ(State()["ads"]["initialized"], false);
    EXPECT_EQ(State()["popups"], Json::array());
    EXPECT_NE(log.find("is not JSON; the game runs without adverts"), std::string::npos);
}

TEST_F(AdsGame, OutOfCoinsThePopupsMainButtonWatchesTheRewardAdvertWhileOneIsReady) {
    Json settings = AdsSettings();
    settings["consentSetting"] = 0;
    const auto launchWithNoCoins = [&] {
        game.reset();  // its last save first
        // WriteSave creates the data folder, but its file always holds 500 coins, so the file is
        // then replaced by one with none.
        WriteSave(0, 5);
        std::ofstream(folder.Path() + "/data/save.json", std::ios::trunc)
            << R"({"save":{"version":2,"levels":[],"coins":0,"game_points":0,"last_completed_level_number":0}})";
        Launch(settings);
    };
    launchWithNoCoins();
    Run("start 1");
    ASSERT_TRUE(WaitUntil([&] { return RewardIs("Loaded"); }));
    // A hint has to be paid for, and with no coins the request opens the popup instead.
    Run("hint");
    EXPECT_EQ(State()["popups"], Json({"not_enough_coins"}));
    auto* popup = game->Game().popups.notEnoughCoinsPopup;
    // The caption is looked up at each call through popup, which is captured by reference, so
    // pointing popup at the second game's object is enough to read the new text.
    const auto caption = [&] {
        return popup->GameObject()
            .FindDeep("ok_button")
            ->FindDeep("caption")
            ->GetComponent<Engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(caption(), "WATCH AN AD: +25");
    Run("press ok_button");
    // The balance started at 0, so exactly 25 shows that the reward was granted once and that the
    // hint was not bought with it.
    EXPECT_TRUE(WaitUntil([&] { return State()["coins"] == 25; }))
        << "watched to the end: the reward's coins";
    // Escape closes the advert, and the popup announcing the reward is then there to be claimed.
    Run("key escape");
    Run("press reward_claim_button");
    Wait(2);

    // No advert ready: the same popup only says where coins come from, and OK closes it. The reward is
    // unfilled from the start: the house adverts load on their own thread, so an "adfill" after the launch
    // may come after the load on a loaded machine.
    settings["houseAds"]["fill"]["reward"] = false;
    launchWithNoCoins();
    Run("start 1");
    // The unfilled load has failed by now, and any retry would fail as well, so the popup finds no
    // advert ready when it opens.
    Wait(1.5f);
    Run("hint");
    // The relaunch destroyed the first game together with its popup, so the pointer has to be
    // fetched again before caption() is used.
    popup = game->Game().popups.notEnoughCoinsPopup;
    EXPECT_EQ(caption(), "OK");
    const std::string message =
        popup->GameObject().FindDeep("message")->GetComponent<Engine::Text>()->GetText();
    for (const char* named : {"daily gift", "daily puzzle"})
        EXPECT_NE(message.find(named), std::string::npos);
    Run("press ok_button");
    Wait(0.5f);
    EXPECT_EQ(State()["popups"], Json::array());
    // With no advert to watch, OK must only close the popup; a balance above 0 would mean that a
    // reward was given for nothing.
    EXPECT_EQ(State()["coins"], 0);
}

}  // namespace
}  // namespace ZedovIrod::Testing
