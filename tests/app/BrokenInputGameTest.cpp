// Saves and content folders that once broke the whole game: numbers at the top of their range, a
// save nested beyond reason, a level id with no next number, a catalogue too large to build. Each is
// played through a headless game and ends one of three ways: read into range with the save intact,
// kept aside with a fresh start, or refused with a message while the player's file stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/TemporaryFolder.h"
#include "app/driver/Driver.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "app/driver/ScriptCommand.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/support/FixtureContent.h"

using namespace ZedovIrod;
using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::string kCases = std::string(WORDGAME_TEST_FIXTURES) + "/regression/";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A headless game over a content folder, on a data folder holding the given save file. Warnings and
// errors of the log are collected.
class BrokenInputGame {
public:
    BrokenInputGame(const std::string& contentDir, const std::string& saveText) {
        Engine::Random::SetSeed(5);
        logMessages = Engine::Log::OnMessage().Subscribe(
            [this](const std::string& text, const std::string&, Engine::Log::Type type) {
                if (type != Engine::Log::Type::Info) log += text + "\n";
            });
        if (!saveText.empty()) std::ofstream(SavePath(), std::ios::binary) << saveText;
        HeadlessGame::Options options;
        options.contentDir = contentDir;
        options.dataDir = data.Path();
        options.softwareRenderer = false;
        game = std::make_unique<HeadlessGame>(options);
    }
    ~BrokenInputGame() {
        game.reset();
        logMessages.Reset();
    }
    BrokenInputGame(const BrokenInputGame&) = delete;
    BrokenInputGame& operator=(const BrokenInputGame&) = delete;

    Json State() { return Json::parse(GameStateJson::Write(game->Game())); }
    // Runs the commands one by one, as a script does, but leaves the game running (a whole script
    // ends the scene after its last line): 0, or 2 with the error line kept in errors.
    int Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            auto parsed = ScriptCommand::Parse(line, ++number);
            if (parsed.Ok() && !parsed.command) continue;  // blank or a comment
            const std::string error =
                parsed.Ok() ? game->GetDriver().Run(*parsed.command, out).Error() : parsed.error;
            if (error.empty()) continue;
            errors += error + "\n";
            return 2;
        }
        return 0;
    }
    // Ends the game as at exit (the last save is written) and gives the save file's text.
    std::string Quit() {
        game.reset();
        return ReadFile(SavePath());
    }
    std::string SavePath() const { return data.Path() + "/save.json"; }
    // The files the save manager moved aside, by name.
    std::vector<std::string> KeptAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data.Path()))
            if (entry.path().filename().string().rfind("save.", 0) == 0 &&
                entry.path().filename() != "save.json")
                names.push_back(entry.path().filename().string());
        return names;
    }

    TemporaryFolder data;
    std::unique_ptr<HeadlessGame> game;
    std::string log, errors;

private:
    Engine::Subscription logMessages;
};

// Level 1's record as a game writes it once the level has been started.
Json LevelOneRecord(const std::string& contentDir) {
    BrokenInputGame g(contentDir, "");
    EXPECT_EQ(g.Run("start 1\n"), 0) << g.errors;
    const Json saved = Json::parse(g.Quit());
    for (const Json& level : saved["save"]["levels"])
        if (level["id"] == "1") return level;
    ADD_FAILURE() << "no record of level 1";
    return Json::object();
}

// One of the maximum-value saves of the probe, moved onto the fixture content: its numbers at the
// top of the 32-bit range kept, its progress replaced by level 1 unplayed.
Json MaximumSave(const std::string& name, const std::string& contentDir) {
    Json save = Json::parse(ReadFile(kCases + name));
    Json& block = save["save"];
    int extraWords = 0;
    for (const Json& level : block["levels"])
        extraWords = std::max(extraWords, level["data"].value("extra_words", 0));
    block["levels"] = Json::array();
    if (extraWords == INT_MAX) {
        Json record = LevelOneRecord(contentDir);
        record["data"]["extra_words"] = extraWords;
        block["levels"].push_back(record);
    }
    block["last_completed_level_number"] = 0;
    return save;
}

struct MaximumCase {
    const char* save;
    const char* stateField;  // the number the save holds at the maximum
};

TEST(BrokenInputGame, NumbersAtTheTopOfTheRangeStayThereThroughCoinsPointsAndExtraWords) {
    const MaximumCase cases[] = {
        {"save-coins-max.json", "coins"},
        {"save-points-max.json", "gamePoints"},
        {"save-extra-max.json", "extraWords"},
    };
    for (const MaximumCase& c : cases) {
        SCOPED_TRACE(c.save);
        Testing::FixtureContent content;
        BrokenInputGame g(content.Path(), MaximumSave(c.save, content.Path()).dump());
        // AT pays a coin cell, TA is an extra word, and the level's last word pays points.
        ASSERT_EQ(g.Run("start 1\nspell AT\nspell TA\nspell CAT\nspell ACT\nwait 2\n"), 0) << g.errors;
        const Json state = g.State();
        const Json& field =
            std::string(c.stateField) == "extraWords" ? state["level"]["extraWords"] : state[c.stateField];
        EXPECT_EQ(field, INT_MAX) << state.dump();
        EXPECT_EQ(state["lastCompletedLevelNumber"], 1);
        // What was written is the same, and parses.
        const Json saved = Json::parse(g.Quit(), nullptr, false);
        ASSERT_FALSE(saved.is_discarded());
        const Json& block = saved["save"];
        EXPECT_EQ(block["last_completed_level_number"], 1);
        EXPECT_GE(block["coins"].get<long long>(), 0);
        EXPECT_GE(block["game_points"].get<long long>(), 0);
        if (std::string(c.stateField) == "coins") {
            EXPECT_EQ(block["coins"], INT_MAX);
        } else if (std::string(c.stateField) == "gamePoints") {
            EXPECT_EQ(block["game_points"], INT_MAX);
        }
    }
}

TEST(BrokenInputGame, AFurthestLevelBeyondTheCatalogueIsTheCataloguesLast) {
    Testing::FixtureContent content;
    BrokenInputGame g(content.Path(), ReadFile(kCases + "save-last-completed-max.json"));
    EXPECT_EQ(g.State()["lastCompletedLevelNumber"], 3);  // the fixture holds three levels
    EXPECT_NE(g.log.find("last_completed_level_number"), std::string::npos) << g.log;
    EXPECT_EQ(g.Run("start 3\nspell TEN\n"), 0) << g.errors;
    const Json saved = Json::parse(g.Quit());
    EXPECT_EQ(saved["save"]["last_completed_level_number"], 3);
}

TEST(BrokenInputGame, ASaveNestedBeyondReasonIsKeptAsideAndTheGameStartsFresh) {
    Testing::FixtureContent content;
    const std::string nested = ReadFile(kCases + "save-deeply-nested.json");
    BrokenInputGame g(content.Path(), nested);
    EXPECT_EQ(g.State()["coins"], 100);  // the content's starting coins
    EXPECT_NE(g.log.find("nested deeper than"), std::string::npos) << g.log;
    ASSERT_EQ(g.Run("start 1\nspell CAT\nwait 1\n"), 0) << g.errors;
    const Json saved = Json::parse(g.Quit());  // a fresh game, with the word just found
    EXPECT_NE(saved["save"]["levels"].dump().find("CAT"), std::string::npos) << saved.dump();
    const std::vector<std::string> aside = g.KeptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].rfind("save.corrupt-", 0), 0u) << aside[0];
    EXPECT_EQ(ReadFile(g.data.Path() + "/" + aside[0]), nested);
}

TEST(BrokenInputGame, ASaveThatIsNotAFileIsKeptAsideAndNotWrittenOver) {
    Testing::FixtureContent content;
    BrokenInputGame g(content.Path(), "");
    // Made after the game read the folder would be too late: start a second game on a data folder
    // whose save.json is a folder.
    g.game.reset();
    fs::remove(g.SavePath());
    fs::create_directory(g.SavePath());
    std::ofstream(g.SavePath() + "/keep") << "mine";
    HeadlessGame::Options options;
    options.contentDir = content.Path();
    options.dataDir = g.data.Path();
    options.softwareRenderer = false;
    g.game = std::make_unique<HeadlessGame>(options);
    ASSERT_EQ(g.Run("start 1\nspell CAT\nwait 1\n"), 0) << g.errors;
    g.Quit();
    const std::vector<std::string> aside = g.KeptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].rfind("save.unreadable-", 0), 0u) << aside[0];
    EXPECT_EQ(ReadFile(g.data.Path() + "/" + aside[0] + "/keep"), "mine");
    EXPECT_TRUE(fs::is_regular_file(g.SavePath()));
}

TEST(BrokenInputGame, ALevelIdWithNoNextNumberMovesOnToTheCataloguesNextLevel) {
    BrokenInputGame g(kCases + "content-level-id-max", "");
    ASSERT_EQ(g.Run("start 1\n"), 0) << g.errors;
    ASSERT_EQ(g.State()["level"]["id"], "2147483647");
    std::string script;
    const Json level = g.State()["level"];
    for (const Json& word : level["words"]) script += "spell " + word.get<std::string>() + "\n";
    ASSERT_EQ(g.Run(script + "wait 2\npress next_button\nwait 1\n"), 0) << g.errors;
    const Json state = g.State();
    EXPECT_EQ(state["lastCompletedLevelNumber"], 1);
    EXPECT_EQ(state["level"]["number"], 2);
    EXPECT_EQ(Json::parse(g.Quit())["save"]["last_completed_level_number"], 1);
}

TEST(BrokenInputGame, ACatalogueTooLargeToBuildIsRefusedAndThePlayersSaveStaysAsItWas) {
    const std::string good = ReadFile(kCases + "save-good.json");
    BrokenInputGame g(kCases + "content-level-files-huge", good);
    EXPECT_NE(g.log.find("game.json"), std::string::npos) << g.log;
    EXPECT_TRUE(g.State()["level"].is_null());
    EXPECT_EQ(g.Run("start 1\n"), 2);
    EXPECT_NE(g.errors.find("start"), std::string::npos) << g.errors;
    ASSERT_EQ(g.Run("pause\nresume\nwait 1\n"), 0) << g.errors;  // a pause writes the save
    const Json saved = Json::parse(g.Quit());
    for (const char* block : {"save", "sound_manager"})
        EXPECT_EQ(saved[block], Json::parse(good)[block]) << block;
    EXPECT_TRUE(g.KeptAside().empty());
}

}  // namespace
