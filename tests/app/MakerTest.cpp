// The player's own puzzles through the driver, over the shipped content: making one on the maker screen,
// the refusals, opening its code in another data folder, a bad code changing nothing, playing one to its
// end outside the catalogue, and My puzzles kept in the save across restarts and a damaged block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/TemporaryFolder.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "app/driver/ScriptCommand.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TextField.h"
#include "screens/MakerScreen.h"

namespace ZedovIrod::Testing {
namespace {

using Json = nlohmann::json;

// Ten words of five letters' wheel (a, e, r, s, t) that cross one another.
const char* const kTenWords = "maker tea eat sea rat star rest stare tears rates seat";

// Drives the headless game with script lines and checks the JSON state it reports afterwards.
// Launch comes first in each test, since game is null until then; Run carries out one line and
// hands back the state after it. Launching twice over data is a restart that reads the save the
// first run wrote, while launching over other stands for a second installation with nothing in
// common but the clipboard. Log messages above Info are collected in warnings for as long as the
// fixture lives.
class MakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before a game exists, so that the numbers drawn from the start onwards repeat
        // from one test run to the next.
        Engine::Random::SetSeed(5);
        logMessages = Engine::Log::OnMessage().Subscribe(
            [this](const std::string& text, const std::string&, Engine::Log::Type type) {
                if (type != Engine::Log::Type::Info) warnings += text + "\n";
            });
    }
    // The game goes first, so that what it logs while ending is still collected; the subscription,
    // whose callback holds this, goes before the fixture does.
    void TearDown() override {
        game.reset();
        logMessages.Reset();
    }

    // Ends the running game (its save is written) and starts one over the folder.
    void Launch(const TemporaryFolder& folder) {
        // Assigning the new game alone would build it before the old one was destroyed, and it
        // would read the folder before the old game had written its save there.
        game.reset();
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.dataDir = folder.Path();
        options.softwareRenderer = false;
        options.noAds = true;
        game = std::make_unique<HeadlessGame>(options);
        // The gift of the day is put aside, to play.
        if (State()["popups"] == Json({"daily_gift"})) {
            Run("press daily_gift_close_button");
            Run("wait 0.5");
        }
    }
    // A refusal by the maker is no driver error: the outcome is still Continue and the reason is
    // in the state's maker.error. Only a line that does not parse, or that the driver itself turns
    // down, fails here. The checks are EXPECT because gtest's ASSERT needs a function returning
    // void.
    Json Run(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(parsed.Ok()) << line << ": " << parsed.error;
        if (!parsed.command) return Json();
        std::ostringstream out;
        const Engine::Expected<Driver::Outcome> outcome = game->GetDriver().Run(*parsed.command, out);
        EXPECT_TRUE(outcome && *outcome == Driver::Outcome::Continue) << line << ": " << outcome.Error();
        return State();
    }
    // Written out and parsed anew on each call, so the result is a snapshot: tests keep one across
    // a Launch and compare it with the next game's.
    Json State() { return Json::parse(GameStateJson::Write(game->Game())); }
    Json Maker() { return State()["maker"]; }
    std::string SavePath(const TemporaryFolder& folder) const { return folder.Path() + "/save.json"; }

    // Declared before game, so destroyed after it: the folders are still there when the game
    // writes its last save.
    TemporaryFolder data, other;
    std::unique_ptr<HeadlessGame> game;
    std::string warnings;
    Engine::Subscription logMessages;
};

TEST_F(MakerTest, TenWordsMakeAPuzzleWithACodeKeptInMyPuzzles) {
    Launch(data);
    Run("press maker_button");
    Run("wait 0.5");
    EXPECT_EQ(State()["screen"], "maker");
    // The leading "maker" is the command; the ten words after it are the ones counted below.
    const Json maker = Run(kTenWords)["maker"];
    ASSERT_TRUE(maker["error"].is_null()) << maker;
    ASSERT_TRUE(maker["code"].is_string()) << maker;
    const std::string code = maker["code"];
    EXPECT_LE(code.size(), 60u) << code;
    EXPECT_EQ(maker["letters"].get<std::string>().size(), 5u) << "the smallest wheel: a, e, r, s, t";
    EXPECT_EQ(maker["words"].size(), 10u);
    // ASSERT, since maker is const and nlohmann's const operator[] must not be given an index
    // outside the array.
    ASSERT_EQ(maker["myPuzzles"].size(), 1u);
    EXPECT_EQ(maker["myPuzzles"][0]["code"], code);
    EXPECT_EQ(maker["myPuzzles"][0]["origin"], "made");
    EXPECT_EQ(maker["myPuzzles"][0]["state"], "new");
    EXPECT_EQ(State()["screen"], "maker") << "the puzzle is shown, not yet played";
    Run("press copy_code_button");
    EXPECT_EQ(Engine::Application::ClipboardText(), code);
    // Its code pasted in another copy of the game opens the same puzzle, and plays it.
    Launch(other);
    Engine::Application::SetClipboardText(code);  // the system's clipboard outlives the game that copied
    Run("press maker_button");
    Run("wait 0.5");
    // The paste goes to the field with the focus, and the maker screen opens with it on the word
    // field.
    game->Game().maker.makerScreen->codeField->Focus();
    Run("key ctrl+v");
    const Json opened = Run("press open_code_button");
    EXPECT_EQ(opened["maker"]["letters"], maker["letters"]);
    EXPECT_EQ(opened["maker"]["words"], maker["words"]);
    EXPECT_EQ(opened["maker"]["myPuzzles"][0]["origin"], "opened");
    EXPECT_EQ(opened["screen"], "game");
    EXPECT_EQ(opened["level"]["number"], 0) << "outside the catalogue";
    EXPECT_EQ(opened["level"]["letters"].get<std::string>().size(), 5u);
    EXPECT_EQ(opened["level"]["words"].size(), 10u);
}

TEST_F(MakerTest, TheKeyboardTypesNamesAndWordsAndFindsItsWayRound) {
    Launch(data);
    Run("press maker_button");
    Json state = Run("wait 0.5");
    EXPECT_EQ(state["focus"], "maker_word_field") << "the word field is ready for typing";
    // Traced: t, e, a, Enter adds "tea"; c, a, t, Backspace, r, Enter adds "car"; the last Space
    // adds nothing and must not press a button.
    for (const char* key : {"t", "e", "a", "enter", "c", "a", "t", "backspace", "r", "enter", "space"})
        Run(std::string("key ") + key);
    state = State();
    EXPECT_EQ(state["maker"]["entered"], Json({"tea", "car"}));
    EXPECT_EQ(state["screen"], "maker") << "letters, Space and Enter stay in the field";
    Run("key shift+tab");
    state = Run("key shift+tab");
    EXPECT_EQ(state["focus"], "maker_name_field");
    EXPECT_TRUE(state["focusRing"]);
    // A name keeps what a share code can hold, up to its length.
    game->GetScene().Events().TextInput("Tea & cakes: for Grandma's 90th!");
    // The colon is dropped and does not count towards the length: "Tea & cakes for " is 16
    // characters, the last a space, and the rest is cut.
    EXPECT_EQ(game->Game().maker.makerScreen->nameField->Value(), "Tea & cakes for ");
    state = Run("key escape");
    Run("wait 0.5");
    EXPECT_EQ(State()["screen"], "main") << "Escape goes back as on every screen";
}

TEST_F(MakerTest, APastedListAddsEachWordAndANameBeyondAsciiTravelsInTheCode) {
    Launch(data);
    Run("press maker_button");
    Run("wait 0.5");
    // Zoë's & Jürgen: 14 characters, 16 bytes, typed with a typographic apostrophe.
    const std::string name = "Zo\xc3\xab's & J\xc3\xbcrgen";
    Run("press maker_name_field");
    // The typographic apostrophe goes in as three bytes and is expected back as the plain one in
    // name. A \x escape runs on over any hex digit, so a letter from a to f or a digit must not
    // directly follow one in these strings.
    Run("text Zo\xc3\xab\xe2\x80\x99s & J\xc3\xbcrgen");
    Run("press maker_word_field");
    // Comma, semicolon, line break, tab and space all part words here. A refused word does not
    // stop the list: "rat", after two of them, is still added.
    game->GetDriver().Paste("tea, eat;sea\nqzxv\tat rat");
    Json maker = Maker();
    EXPECT_EQ(maker["entered"], Json({"tea", "eat", "sea", "rat"}));
    // A null error becomes an empty string, so the checks below fail with a message where get
    // would throw.
    const std::string error = maker["error"].is_string() ? maker["error"].get<std::string>() : "";
    EXPECT_NE(error.find("4 words added"), std::string::npos) << error;
    EXPECT_NE(error.find("\"qzxv\" is not in the game's word list"), std::string::npos) << error;
    EXPECT_NE(error.find("\"at\" is too short"), std::string::npos) << error;
    EXPECT_EQ(maker["fields"]["word"]["value"], "qzxv at") << "the refused stay in the field, to be mended";
    // Mended at the caret: "qzxv " taken out from the start, "e" typed at the end.
    Run("key home");
    for (int i = 0; i < 5; ++i) Run("key delete");
    Run("key end");
    Run("key e");
    EXPECT_EQ(Maker()["fields"]["word"]["value"], "ate");
    maker = Run("key enter")["maker"];
    EXPECT_EQ(maker["entered"], Json({"tea", "eat", "sea", "rat", "ate"}));
    EXPECT_TRUE(maker["error"].is_null()) << maker;
    EXPECT_EQ(maker["fields"]["word"]["value"], "");
    maker = Run("press make_button")["maker"];
    ASSERT_TRUE(maker["code"].is_string()) << maker;
    EXPECT_EQ(maker["name"], name);
    EXPECT_LE(maker["code"].get<std::string>().size(), 60u);
    Launch(other);
    // The code command needs no maker screen opened first, and goes on into the puzzle as the open
    // button does.
    const Json opened = Run("code " + maker["code"].get<std::string>());
    EXPECT_EQ(opened["maker"]["name"], name);
    EXPECT_EQ(opened["maker"]["words"], maker["words"]);
    EXPECT_EQ(opened["screen"], "game");
}

TEST_F(MakerTest, RefusedWordsAreSaidAndMakeNothing) {
    Launch(data);
    std::string thirteen = "maker";
    for (const char* w : {"tea", "eat", "sea", "rat", "star", "rest", "stare", "tears", "rates", "seat",
                          "tar", "art", "east"})
        thirteen += std::string(" ") + w;
    // A slur the content ships a line for, so that the maker can say why it refuses it.
    std::string slur;
    std::ifstream definitions(std::string(WORDGAME_SHIPPED_CONTENT) + "/definitions.txt");
    // The tab's position is the word's length, so 3 to 8 keeps out words that would be refused for
    // their length instead, as "at" (2) and "seatmates" (9) are below. The first line marked x
    // ends the search.
    for (std::string line; slur.empty() && std::getline(definitions, line);)
        if (const size_t tab = line.find('\t'); tab >= 3 && tab <= 8 && line.compare(tab, 3, "\tx\t") == 0)
            slur = line.substr(0, tab);
    // Also stops the test when the file could not be opened, as the loop then reads nothing.
    ASSERT_FALSE(slur.empty()) << "the shipped definitions name no slur";
    // Each refusal keeps the words entered before it (two, or twelve for the thirteenth word).
    struct Case {
        const char* what;
        std::string line;
        size_t entered;
    } cases[] = {
        {"a slur", "maker tea eat " + slur, 2},
        {"a word too long", "maker tea eat seatmates", 2},
        {"a word too short", "maker tea eat at", 2},
        {"not a word", "maker tea eat qzxv", 2},
        {"not letters", "maker tea eat t3a", 2},
        {"a word twice", "maker tea eat tea", 2},
        {"thirteen words", thirteen, 12},
        {"too few words", "maker tea eat", 2},
    };
    // One game takes all the lines in turn, so the counts also show that each maker line starts
    // from an empty list: after the twelve words kept from thirteen, the next case has 2 again.
    for (const Case& c : cases) {
        const Json maker = Run(c.line)["maker"];
        EXPECT_TRUE(maker["error"].is_string()) << c.what << ": " << maker;
        EXPECT_EQ(maker["entered"].size(), c.entered) << c.what;
        EXPECT_TRUE(maker["code"].is_null()) << c.what;
        EXPECT_TRUE(maker["myPuzzles"].empty()) << c.what;
    }
}

TEST_F(MakerTest, ABadCodeIsRefusedAndChangesNothing) {
    Launch(data);
    const Json made = Run(kTenWords)["maker"];
    ASSERT_TRUE(made["code"].is_string()) << made;
    std::string code = made["code"];
    // One character changed: the checksum no longer holds.
    const size_t at = code.find_first_not_of('-', code.size() / 2);
    // The search from the middle skips dashes, so a character of the code proper is hit. A '2'
    // becomes '3' and anything else '2', so the code differs whatever stood there.
    code[at] = code[at] == '2' ? '3' : '2';
    const Json before = State();
    // In turn: a single wrong character, too short a text, one far longer than the 60 characters a
    // code may have, and dashes with nothing between them.
    for (const std::string& bad : {code, std::string("HELLO"), std::string(200, 'Z'), std::string("----")}) {
        const Json after = Run("code " + bad);
        EXPECT_TRUE(after["maker"]["error"].is_string()) << bad;
        EXPECT_EQ(after["maker"]["myPuzzles"], before["maker"]["myPuzzles"]) << bad;
        EXPECT_EQ(after["screen"], "maker") << bad;
        EXPECT_EQ(after["coins"], before["coins"]) << bad;
    }
}

TEST_F(MakerTest, PlayedToTheEndItPaysNoPrizeAndLeavesTheCatalogueAlone) {
    Launch(data);
    // Taken before the puzzle is made, so the comparisons below cover making it as well as playing
    // it.
    const Json before = State();
    Run(kTenWords);
    Run("press play_made_button");
    Run("wait 0.5");
    Json state = State();
    ASSERT_EQ(state["screen"], "game");
    EXPECT_EQ(state["maker"]["myPuzzles"][0]["state"], "started");
    // What Run returns is dropped on purpose: assigning it to state would destroy the word list
    // being walked.
    for (const auto& word : state["level"]["words"]) Run("spell " + word.get<std::string>());
    state = Run("wait 1.5");
    EXPECT_EQ(state["popups"], Json({"level_complete"}));
    EXPECT_EQ(state["coins"], before["coins"]) << "no prize";
    EXPECT_EQ(state["gamePoints"], before["gamePoints"]);
    EXPECT_EQ(state["lastCompletedLevelNumber"], before["lastCompletedLevelNumber"]);
    EXPECT_EQ(state["playButton"], before["playButton"]) << "the next catalogue level is the same";
    EXPECT_EQ(state["maker"]["myPuzzles"][0]["state"], "solved");
    Run("press next_button");
    Run("wait 0.5");
    EXPECT_EQ(State()["screen"], "main") << "a made puzzle has no next level";
}

TEST_F(MakerTest, MyPuzzlesAndTheirProgressSurviveARestart) {
    Launch(data);
    const Json made = Run(kTenWords)["maker"];
    Run("press play_made_button");
    Run("wait 0.5");
    const std::string first = State()["level"]["words"][0];
    Run("spell " + first);
    Launch(data);
    Json state = State();
    ASSERT_EQ(state["maker"]["myPuzzles"].size(), 1u);
    EXPECT_EQ(state["maker"]["myPuzzles"][0]["code"], made["code"]);
    EXPECT_EQ(state["maker"]["myPuzzles"][0]["state"], "started");
    // From My puzzles, where it was left.
    Run("press my_puzzles_button");
    Run("wait 0.5");
    EXPECT_EQ(State()["popups"], Json({"my_puzzles"}));
    // The buttons count from 1, the myPuzzles list from 0.
    Run("press my_puzzle_1");
    state = Run("wait 0.5");
    EXPECT_EQ(state["screen"], "game");
    EXPECT_EQ(state["level"]["foundWords"], Json({first}));
}

TEST_F(MakerTest, ADamagedBlockLosesNothingElse) {
    Launch(data);
    Run(kTenWords);
    Run("start 1");
    // The game must have ended before its save is edited, or its own last write would replace the
    // edit.
    game.reset();
    Json save;
    {
        std::ifstream in(SavePath(data));
        // With exceptions off, an unreadable file gives a discarded value, which contains no key
        // and so fails the ASSERT below.
        save = Json::parse(in, nullptr, false);
    }
    ASSERT_TRUE(save.contains("my_puzzles"));
    const Json coins = save["save"]["coins"];
    // The block is wrong one level deeper each time: not an object, then puzzles not a list, then
    // a list whose entries are not objects.
    for (const Json& damaged :
         {Json("garbage"), Json({{"puzzles", 7}}), Json({{"puzzles", {1, "x", nullptr}}})}) {
        save["my_puzzles"] = damaged;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Launch reads it.
        std::ofstream(SavePath(data), std::ios::trunc) << save.dump();
        // Emptied each round, so that an earlier round's warning cannot pass for this one's.
        warnings.clear();
        Launch(data);
        const Json state = State();
        EXPECT_TRUE(state["maker"]["myPuzzles"].empty()) << damaged;
        EXPECT_EQ(state["coins"], coins) << damaged;
        EXPECT_NE(warnings.find("My puzzles"), std::string::npos) << damaged << warnings;
        // Ended here and not by the next Launch, which would write this game's save over the next
        // damaged file.
        game.reset();
    }
    // What could not be read is kept beside the save, for whoever wants it back.
    int kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(data.Path()))
        if (file.path().filename().string().find("my-puzzles") != std::string::npos) ++kept;
    EXPECT_GE(kept, 1);
}

}  // namespace
}  // namespace ZedovIrod::Testing
