// The whole game by keyboard alone, through the driver as a player's keys reach it: from a fresh start
// through the consent question, home, the packs, a level list, a level typed and completed, the next
// level, each switch of the settings and back to the quit question; and what keeps the keyboard and the
// mouse from fighting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/TemporaryFolder.h"
#include "app/driver/Driver.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "app/driver/ScriptCommand.h"
#include "app/scene/ButtonNames.h"
#include "engine/Random.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod::Testing {
namespace {

using Json = nlohmann::json;

class KeyboardRun : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::SetSeed(3);
        std::filesystem::copy_file(std::string(WORDGAME_SOURCE_DIR) + "/assets/ads.json",
                                   folder.Path() + "/ads.json");
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.dataDir = folder.Path() + "/data";
        std::filesystem::create_directories(options.dataDir);
        options.softwareRenderer = false;
        options.adsFile = folder.Path() + "/ads.json";
        game = std::make_unique<HeadlessGame>(options);
    }
    Json State() { return Json::parse(GameStateJson::Write(game->Game())); }
    Engine::Expected<Driver::Outcome> Run(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        if (!parsed.Ok()) return Engine::Failure(parsed.error);
        std::ostringstream out;
        Engine::Expected<Driver::Outcome> outcome = game->GetDriver().Run(*parsed.command, out);
        EXPECT_TRUE(Testing::Succeeded(outcome)) << line;
        return outcome;
    }
    void Key(const std::string& name) { Run("key " + name); }
    // Tabs until the focus is on the named control; false when a whole round never met it.
    bool TabTo(const std::string& name, const char* key = "tab") {
        for (int i = 0; i < 60; ++i) {
            if (State()["focus"] == name && State()["focusRing"] == true) return true;
            Key(key);
        }
        return false;
    }
    void ExpectFocus(const std::string& name, const char* why) {
        const Json s = State();
        EXPECT_EQ(s["focus"], name) << why << "\n" << s.dump();
        EXPECT_EQ(s["focusRing"], true) << why;
    }

    TemporaryFolder folder{"wordgame-keys-"};
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(KeyboardRun, FromAFreshStartToTheQuitQuestionWithNothingButKeys) {
    // The consent question offers the answer that shares nothing; Escape gives that answer.
    Json s = State();
    ASSERT_EQ(s["popups"], Json({"consent"}));
    EXPECT_EQ(s["focus"], "consent_non_personalized_button");
    EXPECT_EQ(s["focusRing"], false) << "no ring before a key";
    Key("tab");
    ExpectFocus("consent_non_personalized_button", "the first key shows where the focus is");
    Key("tab");
    ExpectFocus("consent_personalized_button", "Tab wraps round the question's two answers");
    Key("escape");
    Run("wait 1");
    s = State();
    EXPECT_EQ(s["ads"]["consent"], "NonPersonalized");
    ASSERT_EQ(s["popups"], Json::array());

    // Home: the play button is the default, so Enter alone would play; go by the level list instead.
    EXPECT_EQ(s["screen"], "main");
    EXPECT_EQ(s["focus"], "play_button");
    ASSERT_TRUE(TabTo("levels_button"));
    Key("enter");
    Run("wait 1");
    ASSERT_EQ(State()["screen"], "pack");
    ASSERT_TRUE(TabTo("category_item"));
    Key("enter");
    Run("wait 1");
    ASSERT_EQ(State()["screen"], "level");
    ASSERT_TRUE(TabTo("level_item"));  // the first tile: level 1, the next to play
    Key("space");
    Run("wait 1");
    s = State();
    ASSERT_EQ(s["screen"], "game");
    ASSERT_EQ(s["level"]["number"], 1);

    // The level, typed; letters hide the ring so that Enter submits the word.
    ASSERT_TRUE(TabTo(ButtonName::kShuffle));
    const Json words = State()["level"]["words"];
    for (const auto& word : words) Run("type " + word.get<std::string>());
    Run("wait 2");
    s = State();
    ASSERT_EQ(s["popups"], Json({"level_complete"})) << s.dump();
    EXPECT_EQ(s["focus"], ButtonName::kNext) << "the way on is the default";
    Key("enter");
    Run("wait 1");
    s = State();
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["level"]["number"], 2);

    // Settings, each switch by Enter or Space, then Escape back to the button that opened them.
    ASSERT_TRUE(TabTo("game_settings_button"));
    Key("enter");
    Run("wait 1");
    ASSERT_EQ(State()["popups"], Json({"settings"}));
    EXPECT_EQ(State()["focus"], "settings_close_button");
    ASSERT_TRUE(TabTo("music_toggle"));
    Key("enter");
    EXPECT_EQ(State()["sound"]["music"], false);
    Key("space");
    EXPECT_EQ(State()["sound"]["music"], true);
    ASSERT_TRUE(TabTo("sound_toggle"));
    Key("space");
    EXPECT_EQ(State()["sound"]["effects"], false);
    Key("enter");
    EXPECT_EQ(State()["sound"]["effects"], true);
    ASSERT_TRUE(TabTo("larger_text_toggle"));
    Key("enter");
    EXPECT_EQ(State()["largerText"], true);
    Key("space");
    EXPECT_EQ(State()["largerText"], false);
    ASSERT_TRUE(TabTo("reduced_motion_toggle"));
    Key("space");
    EXPECT_EQ(State()["lessMotion"], true);
    Key("enter");
    EXPECT_EQ(State()["lessMotion"], false);
    Key("escape");
    Run("wait 1");
    ASSERT_EQ(State()["popups"], Json::array());
    ExpectFocus("game_settings_button", "a closed popup gives back the control that opened it");

    // Escape one step at a time, down to the quit question, whose default keeps playing.
    for (int i = 0; i < 6 && State()["popups"] != Json({"quit_confirm"}); ++i) {
        Key("escape");
        Run("wait 1");
    }
    s = State();
    ASSERT_EQ(s["popups"], Json({"quit_confirm"}));
    EXPECT_EQ(s["focus"], "stay_button");
    ASSERT_TRUE(TabTo("quit_button"));
    EXPECT_EQ(Run("key enter"), Driver::Outcome::Quit);
}

TEST_F(KeyboardRun, TheMouseHidesTheRingAndTheNextKeyShowsItWhereItWas) {
    Key("escape");  // the consent question
    Run("wait 1");
    ASSERT_TRUE(TabTo("levels_button"));
    Run("hover 5 5");
    Json s = State();
    EXPECT_EQ(s["focusRing"], false);
    EXPECT_EQ(s["focus"], "play_button") << "with the ring hidden Enter plays, as on a fresh home screen";
    Key("down");
    ExpectFocus("levels_button", "the first key after the mouse shows the ring where it was");
    Key("up");
    ExpectFocus("play_button", "the next one moves it");
    Key("shift+tab");
    EXPECT_NE(State()["focus"], "play_button");
}

// A rewarded advert by keys alone: the reward button is reached by Tab, the advert's close button has
// the focus while it shows, and the reward popup offers CLAIM first.
TEST_F(KeyboardRun, ARewardedAdvertAndItsRewardByKeys) {
    Key("escape");  // the consent question
    Run("start 1");
    Run("wait 1");
    ASSERT_TRUE(TabTo(ButtonName::kRewardAd));
    const int coins = State()["coins"];
    Key("enter");
    Run("wait 1");
    Json s = State();
    ASSERT_EQ(s["ads"]["onScreen"], "reward");
    ExpectFocus(ButtonName::kAdClose, "the advert over everything takes the focus");
    Run("wait 12");
    Key("enter");
    Run("wait 1");
    s = State();
    ASSERT_EQ(s["popups"], Json({"reward_ad_granted"}));
    EXPECT_EQ(s["focus"], ButtonName::kRewardClaim);
    Key("enter");
    Run("wait 2");
    s = State();
    EXPECT_EQ(s["popups"], Json::array());
    EXPECT_EQ(s["coins"], coins + 25);
}

}  // namespace
}  // namespace ZedovIrod::Testing
