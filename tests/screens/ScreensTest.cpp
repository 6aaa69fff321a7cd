// The screens around the game in the built scene, played through the driver as a player would: home,
// the pack and level lists, the top bar, the back key, the level-complete and settings popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/TemporaryFolder.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "screens/CoinController.h"
#include "screens/DictionaryPopup.h"
#include "screens/LevelCompletePopup.h"
#include "screens/LevelPreviewText.h"
#include "screens/RateAppPrompt.h"
#include "screens/ScrollCue.h"
#include "screens/UIController.h"
#include "tests/support/HeadlessGameTest.h"
#include "tests/support/Succeeded.h"

using namespace ZedovIrod;
using Json = nlohmann::json;

namespace {

// Drives a whole headless game with script lines, button presses and spelled words, then compares
// the JSON state, the on-screen text and the saved data with what a player should meet. The
// ScreensTest cases run on the small fixture content: levels 1 and 2 in "First", level 3 in
// "Second". Each step changes the state the next one starts from, and waits or settling steps let
// popups, counts and screen changes finish before they are read. The plain tests at the end check
// the letter circle and the progress bar's arithmetic directly, then open the pack list over the
// shipped catalogue.
class ScreensTest : public Testing::HeadlessGameTest {
protected:
    // Parses and runs one script line that must succeed. An ASSERT here leaves only this helper,
    // so the calling test is marked failed but carries on with its next line.
    void Run(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        ASSERT_TRUE(parsed.Ok() && parsed.command) << line;
        std::ostringstream out;
        ASSERT_EQ(D().Run(*parsed.command, out), Driver::Outcome::Continue) << line;
    }
    // Runs a line the driver must turn down and returns its error text for matching. The parsed
    // command is dereferenced unchecked, so the line has to be well formed; malformed lines are
    // tested through ScriptCommand::Parse itself.
    std::string Refused(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        std::ostringstream out;
        const Engine::Expected<Driver::Outcome> outcome = D().Run(*parsed.command, out);
        EXPECT_FALSE(outcome) << line;
        return outcome.Error();
    }
    // Converts seconds to whole frames at 60 a second and drops any fraction: 0.5 steps 30 frames.
    void Wait(float seconds) { D().StepFrames(static_cast<int>(seconds * 60)); }
    void SpellAll(const std::vector<std::string>& words) {
        for (const auto& w : words) Spell(w);
    }
    // Plays level 1 to its end and goes on to level 2 from the popup.
    void PlayFirstLevel() {
        Start(1);
        SpellAll({"AT", "CAT", "ACT"});
        // The result popup needs frames to come up before its next_button can be pressed.
        Wait(1);
        Press("next_button");
        Wait(0.5f);
    }
    // The coin count as drawn, which can lag behind GameController::Coins() while coins are still
    // being counted in.
    std::string CounterText() { return game->Game().play.coinsText->GetText(); }
    long TimesPlayed(const std::string& sound) {
        const auto& played = game->Runner().Audio().Played();
        return std::count(played.begin(), played.end(), sound);
    }
};

TEST_F(ScreensTest, ANewPlayerGoesFromHomeThroughThePackAndLevelListsIntoALevelAndBack) {
    Json s = State();
    EXPECT_EQ(s["screen"], "main");
    EXPECT_EQ(s["playButton"], "PLAY LEVEL 1");
    // Parts of the top bar that are not shown are reported as null, so each screen is told apart
    // by which of them are filled.
    EXPECT_EQ(s["topBar"],
              Json({{"back", false}, {"pack", nullptr}, {"category", nullptr}, {"level", nullptr}}));
    EXPECT_FALSE(s.contains("packs"));

    Press("levels_button");
    D().SettleScreens();
    s = State();
    EXPECT_EQ(s["screen"], "pack");
    EXPECT_EQ(s["backStack"], Json({"main"}));
    EXPECT_EQ(s["topBar"]["back"], true);
    // Level numbers run on across categories: "First" has two files and takes 1 - 2, so "Second",
    // with one, starts and ends at 3.
    EXPECT_EQ(s["packs"], Json::parse(R"([{"name": "Meadow", "categories": [
        {"name": "First", "levels": "Levels 1 - 2", "state": "play"},
        {"name": "Second", "levels": "Levels 3 - 3", "state": "locked"}]}])"));
    // Both numbers count from 1: pack 1, category 2 exists but is locked. The next line names a
    // pack that doesn't exist, and the two cases must give different errors.
    EXPECT_NE(Refused("category 1 2").find("cannot be tapped"), std::string::npos);
    EXPECT_NE(Refused("category 2 1").find("there is no pack 2"), std::string::npos);

    Run("category 1 1");
    s = State();
    EXPECT_EQ(s["screen"], "level");
    EXPECT_EQ(s["topBar"]["pack"], "Meadow");
    EXPECT_EQ(s["topBar"]["category"], "First");
    // Only the open level shows its letters; a locked one gives an empty preview, so nothing is
    // revealed early.
    EXPECT_EQ(s["levels"], Json::parse(R"([{"number": 1, "locked": false, "preview": "CAT", "next": true},
        {"number": 2, "locked": true, "preview": "", "next": false}])"));
    EXPECT_NE(Refused("level 2").find("cannot be tapped"), std::string::npos);

    Run("level 1");
    s = State();
    EXPECT_EQ(s["screen"], "game");
    EXPECT_EQ(s["level"]["number"], 1);
    EXPECT_EQ(s["backStack"], Json({"main", "pack", "level"}));
    EXPECT_EQ(s["topBar"],
              Json({{"back", true}, {"pack", nullptr}, {"category", nullptr}, {"level", "LEVEL 1"}}));

    // Back from a level returns home (the selection flow is one step back) and empties the stack.
    Run("back");
    s = State();
    EXPECT_EQ(s["screen"], "main");
    EXPECT_EQ(s["backStack"], Json::array());
    EXPECT_EQ(s["topBar"]["back"], false);
    EXPECT_NE(Refused("back").find("not shown"), std::string::npos);
}

TEST_F(ScreensTest, ProgressUnlocksAndCompletesInTheListsAndThePlayButtonFollows) {
    PlayFirstLevel();
    // The three targets of level 2, which finish "First" and should unlock "Second".
    SpellAll({"DO", "DOG", "GOD"});
    Wait(3);
    Press("next_button");
    Wait(0.5f);
    Run("back");
    Json s = State();
    EXPECT_EQ(s["screen"], "main");
    EXPECT_EQ(s["playButton"], "PLAY LEVEL 3");
    EXPECT_GT(s["gamePoints"].get<int>(), 0);
    // The label on the home screen must agree with the state, not just the state with itself.
    EXPECT_EQ(game->Game().home.gamePointsText->GetText(), std::to_string(s["gamePoints"].get<int>()));
    Press("levels_button");
    D().SettleScreens();
    s = State();
    EXPECT_EQ(s["packs"][0]["categories"][0]["state"], "completed");
    EXPECT_EQ(s["packs"][0]["categories"][1]["state"], "play");
    Run("category 1 1");
    s = State();
    for (const Json& level : s["levels"]) {
        EXPECT_FALSE(level["locked"].get<bool>());
        EXPECT_FALSE(level["next"].get<bool>());  // both played: nothing pulses here
    }
}

TEST_F(ScreensTest, TheLevelCompletePopupShowsTheCategoryResultAndEndsOnExactTotals) {
    PlayFirstLevel();
    auto* gc = game->Game().managers.gameController;
    // Read after level 1 and before level 2, so the later difference is what level 2 alone earned.
    const int pointsBefore = gc->GamePoints();
    SpellAll({"DO", "DOG", "GOD"});  // the last level of "First": its prize is paid
    Wait(0.6f);
    Json popup = State()["popup"];
    EXPECT_EQ(popup["id"], "level_complete");
    EXPECT_EQ(popup["button"], "PLAY LEVEL 3");
    // Level 2 of 2 starts with one of two levels done: 0.095 + 0.905 * 0.5 = 0.5475. The wait
    // before this must be short enough that the bar has not yet moved.
    EXPECT_NEAR(popup["slider"].get<double>(), 0.5475, 1e-6);  // Lerp(0.095, 1, 1/2): where the bar starts
    const std::vector<std::string> texts = popup["texts"];
    for (const char* text : {"Meadow", "LEVEL 2 COMPLETED", "First 2 / 2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // The trophy and its count, centred together, stand still while the count goes up.
    Engine::Object* row = game->Game().popups.levelCompletePopup->GameObject().FindDeep("game_points");
    ASSERT_NE(row, nullptr);
    // In the row's own space, whatever the card's zoom.
    auto rowX = [row](Engine::Object* object, int corner) {
        Engine::Vector2 corners[4];
        object->Rect().GetWorldCorners(corners);
        return row->Rect().WorldToLocal(corners[corner]).x;
    };
    Engine::Object* trophy = row->FindDeep("trophy");
    // Taken while the count is still rising, to be compared with the same edge once it has
    // stopped.
    const float trophyCounting = rowX(trophy, 0);

    Wait(4);  // the points, the bar, the prize counted up and flown in
    EXPECT_NEAR(rowX(trophy, 0), trophyCounting, 0.01f);
    const Engine::Rect rowRect = row->Rect().GetRect();
    // The count is set from the left of its label: where its last character ends.
    const Engine::Text* count = game->Game().popups.levelCompletePopup->gamePointsText;
    // The right end is worked out from the text's width, because the label's own right corner need
    // not be where the digits stop.
    const float countRight = rowX(&count->GameObject(), 0) + count->PlainWidth(count->GetText());
    // The midpoint between the trophy's left edge and the last digit must be the middle of the
    // row. With edges at -40 and 40, for instance, it is 0.
    EXPECT_NEAR((trophyCounting + countRight) / 2, rowRect.x + rowRect.width / 2, 1.0f);
    popup = State()["popup"];
    EXPECT_FLOAT_EQ(popup["slider"].get<float>(), 1.0f);
    const std::vector<std::string> done = popup["texts"];
    // What this level earned over the new total, and the category's moment: its prize, the next one.
    for (const std::string& text :
         {"+" + std::to_string(gc->GamePoints() - pointsBefore), "Total " + std::to_string(gc->GamePoints()),
          std::string("Second unlocked")})
        EXPECT_NE(std::find(done.begin(), done.end(), text), done.end()) << text;
    // rfind with position 0 tests only the start of the string. The amount is left open, but a
    // prize of zero fails.
    EXPECT_TRUE(std::any_of(done.begin(), done.end(), [](const std::string& t) {
        return t.rfind("First complete!  +", 0) == 0 && t != "First complete!  +0";
    })) << Json(done).dump();
    EXPECT_GT(gc->GamePoints(), pointsBefore);
    // Once the coins have flown in, the drawn counter must have caught up with the real balance
    // exactly.
    EXPECT_EQ(CounterText(), std::to_string(gc->Coins()));
    EXPECT_EQ(TimesPlayed("category-complete"), 1) << "the category's fanfare, once";
}

TEST_F(ScreensTest, TheBackKeyDuringTheCountSnapsTheCounterAndLeadsToTheLevelList) {
    PlayFirstLevel();
    SpellAll({"DO", "DOG", "GOD"});
    Wait(0.9f);  // the popup is up and counting; no prize coin has flown yet
    auto* gc = game->Game().managers.gameController;
    // The test means something only while the counter still lags behind the balance; if they were
    // already equal, the snap below would prove nothing.
    ASSERT_NE(CounterText(), std::to_string(gc->Coins()));
    Run("key escape");
    EXPECT_EQ(CounterText(), std::to_string(gc->Coins()));
    // Gives any coin still in flight time to land: it must not push the counter past the balance
    // it has snapped to.
    Wait(3);
    EXPECT_EQ(CounterText(), std::to_string(gc->Coins()));
    D().SettleScreens();
    Json s = State();
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["screen"], "level");  // never a finished board with no way on
    EXPECT_EQ(s["topBar"]["category"], "First");
}

TEST_F(ScreensTest, AReplayShowsTheShortFormAndTheLastLevelOffersHome) {
    PlayFirstLevel();
    // Level 1 is already completed, so this is a replay and its result is the short form without
    // bar or category line.
    Start(1);
    SpellAll({"AT", "CAT", "ACT"});
    Wait(3);
    Json popup = State()["popup"];
    EXPECT_TRUE(popup["slider"].is_null());
    const std::vector<std::string> texts = popup["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "LEVEL 1 COMPLETED"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "First 1 / 2"), texts.end());
    EXPECT_EQ(TimesPlayed("category-complete"), 0) << "no fanfare for a level that completes no category";
    Press("level_complete_back_button");
    Wait(1);
    EXPECT_EQ(State()["screen"], "level");  // the grid button leads to the category's levels, as Escape does

    // Level 3 is the last in the fixture, so there is no following level for the button to name.
    Start(3);
    SpellAll({"TEN", "NET"});
    Wait(1);
    EXPECT_EQ(State()["popup"]["button"], "HOME");
}

TEST_F(ScreensTest, TheDictionaryCuesTextBeyondItsViewAndTheWheelScrollsIt) {
    Start(1);
    Press("dictionary_button");
    Wait(0.5f);
    DictionaryPopup* popup = game->Game().popups.dictionaryPopup;
    auto* cue = popup->textScrollView->GameObject().GetComponent<ScrollCue>();
    ASSERT_NE(cue, nullptr);
    // Looks the fade objects up by name under the scroll view, so what is drawn is checked as well
    // as what the cue reports.
    const auto shown = [&](const char* edge) {
        return popup->textScrollView->GameObject().Find(edge)->ActiveSelf();
    };
    struct Case {
        int lines;
        const char* scroll;  // wheel steps first, if any
        bool above, below;
    } cases[] = {
        {2, nullptr, false, false},        // it fits: no cue
        {40, nullptr, false, true},        // more below, none above the top
        {40, "scroll -3", true, true},     // scrolled into the middle
        {40, "scroll -200", true, false},  // at the foot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines " + (c.scroll ? c.scroll : ""));
        std::string text;
        for (int i = 0; i < c.lines; ++i) text += "line " + std::to_string(i) + "\n";
        popup->description->SetText(text);
        // 1 is the top. The previous case may have left the view scrolled down, so each case goes
        // back there before its wheel steps.
        popup->textScrollView->SetVerticalNormalizedPosition(1);
        Wait(0.1f);
        // Negative steps move down the text. -200 goes far beyond 40 lines and must stop at the
        // foot, with nothing more below.
        if (c.scroll) Run(c.scroll);
        Wait(0.1f);
        EXPECT_EQ(cue->MoreAbove(), c.above);
        EXPECT_EQ(cue->MoreBelow(), c.below);
        EXPECT_EQ(shown("scroll_fade_top"), c.above);
        EXPECT_EQ(shown("scroll_fade_bottom"), c.below);
    }
}

TEST_F(ScreensTest, ThePopupManagerNeverListsAPopupTwiceSoTheBackKeyKeepsWorking) {
    Start(1);
    Press("dictionary_button");
    // The second press comes while the popup is already listed. A duplicate entry would survive
    // the first Escape and take the second one, which should leave the level.
    Press("dictionary_button");
    EXPECT_EQ(State()["popups"], Json({"dictionary"}));
    Run("key escape");
    EXPECT_EQ(State()["popups"], Json::array());
    Run("key escape");
    D().SettleScreens();
    EXPECT_EQ(State()["screen"], "main");
}

TEST_F(ScreensTest, SettingsSwitchesActAtOnceAndReachTheSaveFile) {
    Press("settings_button");
    Wait(0.5f);
    Json s = State();
    EXPECT_EQ(s["popup"]["id"], "settings");
    EXPECT_EQ(s["sound"], Json({{"music", true}, {"effects", true}}));
    // Music is pressed once and ends off; sound is pressed twice and ends on again. That shows
    // each press flips its own switch without touching the other.
    Press("music_toggle");
    Press("sound_toggle");
    Press("sound_toggle");
    EXPECT_EQ(State()["sound"], Json({{"music", false}, {"effects", true}}));
    Press("privacy_button");
    const std::string url = State()["openedUrl"];
    EXPECT_NE(url.find("privacy"), std::string::npos);
    Press("settings_close_button");
    Wait(0.5f);
    EXPECT_TRUE(State()["popup"].is_null());

    // The file is read only after shutdown, so that the settings have been written out by then.
    D().Shutdown();
    std::ifstream file(game->DataDir() + "/save.json");
    const Json save = Json::parse(file);
    EXPECT_EQ(save["sound_manager"], Json({{"is_music_on", false}, {"is_sound_effects_on", true}}));
}

TEST_F(ScreensTest, SettingsOpenFromTheGameScreenToo) {
    Start(1);
    Press("game_settings_button");
    EXPECT_EQ(State()["popup"]["id"], "settings");
}

TEST_F(ScreensTest, AnUnreadableLevelIsShownUnavailableAndNeverOpensAnEmptyBoard) {
    // Level 1's file broken after the catalogue was built: it is read when the list or the play
    // button needs it.
    std::ofstream(content.Path() + "/LevelFiles_List/Meadow/First/stage1", std::ios::trunc)
        << "%%% not a level";
    // The stream above is a temporary that closes at the end of its statement, so the broken text
    // is on disk before the list reads it.
    Press("levels_button");
    D().SettleScreens();
    Run("category 1 1");
    Json s = State();
    EXPECT_EQ(s["levels"][0]["unavailable"], true);
    EXPECT_EQ(s["levels"][0]["preview"], "");
    EXPECT_EQ(s["levels"].size(), 2u);  // the rest of the list is built
    EXPECT_NE(Refused("level 1").find("cannot be tapped"), std::string::npos);

    // From the level list, back goes one screen at a time: to the pack list, then home.
    Run("back");
    Run("back");
    ASSERT_EQ(State()["screen"], "main");
    // Nothing is completed yet, so the play button leads to level 1, the broken one.
    Press("play_button");
    D().SettleScreens();
    s = State();
    EXPECT_EQ(s["screen"], "main");  // the player stays where they were
    EXPECT_EQ(s["notice"], "This level cannot be played right now");
    EXPECT_TRUE(s["level"].is_null());
}

TEST_F(ScreensTest, WheelScrollMovesTheLevelListWithinItsContent) {
    Press("levels_button");
    D().SettleScreens();
    Run("category 1 1");
    Run("scroll -3");  // two entries fit on screen: nothing to scroll, and nothing moves past the top
    EXPECT_EQ(game->Game().lists.levelListContent->Rect().AnchoredPosition().y, 0);
    Run("back");
    Run("back");
    // "scroll x" already fails in parsing, while "scroll 1" is well formed and is refused by the
    // driver because no list is on screen.
    EXPECT_NE(ScriptCommand::Parse("scroll x", 1).error.find("'scroll' wants"), std::string::npos);
    EXPECT_NE(Refused("scroll 1").find("no list"), std::string::npos) << "only once the list has gone";
}

TEST_F(ScreensTest, TheRatePromptWaitsForTheLevelCompletePopupAndRemembersTheAnswer) {
    Start(1);
    SpellAll({"AT", "CAT", "ACT"});
    Wait(1);
    game->Game().popups.ratePrompt->Open();  // as after every thirtieth level
    Wait(0.5f);
    EXPECT_EQ(State()["popups"], Json({"level_complete"}));  // never over the result
    // Open() is not called again here: the request made under the result popup must be held and
    // shown once that popup has gone.
    Press("next_button");
    Wait(0.6f);
    EXPECT_EQ(State()["popups"], Json({"rate_app"}));
    Press("rate_later_button");
    // Putting it off leaves the flag at 0, so the prompt can open again below; only rate_button
    // sets it to 1.
    EXPECT_EQ(Engine::Prefs::GetInt("hasRate", 0), 0);
    Wait(0.6f);
    game->Game().popups.ratePrompt->Open();
    Wait(0.1f);
    Press("rate_button");
    EXPECT_EQ(Engine::Prefs::GetInt("hasRate", 0), 1);
    EXPECT_EQ(State()["openedUrl"], WORDGAME_STORE_URL_FOR_TESTS);
    EXPECT_TRUE(State()["popups"].empty());
}

TEST(LevelPreview, LettersSitOnACircleFromTheTopCounterClockwise) {
    const auto one = LevelPreviewText::LetterCentres(1, 10);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].x, 0, 1e-4);
    EXPECT_NEAR(one[0].y, 10, 1e-4);
    const auto four = LevelPreviewText::LetterCentres(4, 10);
    // Four letters stand 90 degrees apart, so counter-clockwise from the top the second one falls
    // on the left.
    const float expected[4][2] = {{0, 10}, {-10, 0}, {0, -10}, {10, 0}};  // top, left, bottom, right
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(four[i].x, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(four[i].y, expected[i][1], 1e-4) << i;
    }
}

TEST(LevelCompleteProgress, TheBarNeverShowsLessThanItsFloor) {
    // The bar runs from 0.095 to 1. Before level 1 of 10 it stands at the floor, and after it at
    // 0.095 + 0.905 * 0.1 = 0.1855.
    EXPECT_FLOAT_EQ(LevelCompletePopup::ProgressFrom(1, 10), 0.095f);
    EXPECT_FLOAT_EQ(LevelCompletePopup::ProgressTo(1, 10), 0.1855f);
    EXPECT_FLOAT_EQ(LevelCompletePopup::ProgressTo(10, 10), 1.0f);
}

// Over the shipped catalogue: the pack list opens with the category of the next level in view.
TEST(ShippedPackList, OpensOnTheCategoryOfTheNextLevelWithinTheList) {
    if (!std::filesystem::exists(std::string(WORDGAME_SHIPPED_CONTENT) + "/game.json")) GTEST_SKIP();
    // From a new player to one with only the last level, 5400, still to play.
    for (int completed : {0, 700, 3000, 5399}) {
        // Declared before the game, so it is destroyed after it and the folder outlasts the
        // running game.
        TemporaryFolder data("screens-pack-list");
        std::ofstream(data.Path() + "/save.json")
            << R"({"save": {"version": 2, "coins": 100, "last_completed_level_number": )" << completed
            << "}}";
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.dataDir = data.Path();
        options.softwareRenderer = false;
        options.waitForWordList = false;
        HeadlessGame headless(options);
        ASSERT_TRUE(Testing::Succeeded(headless.GetDriver().Press("levels_button")));
        headless.GetDriver().SettleScreens();
        Engine::Object* content = headless.Game().lists.packListContent;
        const float y = content->Rect().AnchoredPosition().y;
        // The furthest the content can scroll: its height less that of its parent. Content 5000
        // high in a view of 1200 gives offsets from 0 to 3800.
        const float range = content->Rect().Size().y - content->Parent()->Rect().Size().y;
        EXPECT_GE(y, 0) << completed;
        EXPECT_LE(y, range) << completed;
        // The category holding the next level can be tapped where it is.
        auto* gc = headless.Game().managers.gameController;
        auto level = gc->FindLevel(std::min(completed + 1, 5400));
        ASSERT_TRUE(level) << completed;
        // The indices count from 0 and the script from 1, so pack 0, category 1 becomes "category
        // 1 2".
        const std::string line = "category " + std::to_string(level->PackIndex() + 1) + " " +
                                 std::to_string(level->CategoryIndex() + 1);
        auto parsed = ScriptCommand::Parse(line, 1);
        std::ostringstream out;
        EXPECT_EQ(headless.GetDriver().Run(*parsed.command, out), Driver::Outcome::Continue) << completed;
        EXPECT_EQ(headless.Game().managers.screenManager->CurrentScreenId(), "level") << completed;
    }
}

}  // namespace
