// The real wordgame executable, run as a game developer runs it: scripts, autoplay, exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/TemporaryFolder.h"
#include "tests/support/FixtureContent.h"

using namespace ZedovIrod;
using Json = nlohmann::json;

namespace {

// status stays -1 when the shell could not be started or did not exit by itself; the lines in out
// come without their newlines.
struct RunResult {
    int status = -1;
    std::vector<std::string> out;  // lines
    std::string err;
};

// Inside single quotes the shell takes every character as it is except the quote itself, so that
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the program through the shell and collects what it leaves. popen gives one pipe, used for
// standard output, so input comes from a file and standard error goes to one. args and wrapper are
// pasted in unquoted: callers Quote each path themselves, and a wrapper needs its trailing space.
RunResult Wordgame(const std::string& args, const std::string& input = "", const std::string& wrapper = "") {
    TemporaryFolder io;
    std::string in = io.Path() + "/in.txt", err = io.Path() + "/err.txt";
    // The temporary stream closes at the end of the statement, so the input is in the file before
    // the program starts reading it.
    std::ofstream(in) << input;
    std::string command = wrapper + Quote(WORDGAME_EXE) + " " + args + " <" + Quote(in) + " 2>" + Quote(err);
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    // Called after the pipe has been read to its end; it waits for the shell and returns a wait
    // status, which the macros below unpack.
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) run.out.push_back(line);
    std::ifstream e(err);
    run.err.assign(std::istreambuf_iterator<char>(e), {});
    return run;
}

std::string Script(const char* name) {
    return Quote(std::string(WORDGAME_TEST_SCRIPTS) + "/" + name);
}

TEST(WordgameBinary, PlaysAGridLevelFromAScript) {
    Testing::FixtureContent content;
    RunResult r = Wordgame("--headless --seed 3 --content " + Quote(content.Path()) + " --script " +
                           Script("grid_level.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.size(), 5u) << r.err;
    Json before = Json::parse(r.out[0]), started = Json::parse(r.out[1]), mid = Json::parse(r.out[2]);
    Json done = Json::parse(r.out[3]), next = Json::parse(r.out[4]);
    EXPECT_TRUE(before["level"].is_null());
    // '_' is a letter still to be found and '#' a place with no cell: the '_' squares carry
    // letters once the level is done below, while the '#' stay.
    EXPECT_EQ(started["level"]["characterGrid"], Json({"___", "#_#", "__#"}));
    EXPECT_EQ(mid["level"]["foundWords"], Json({"CAT", "TA"}));
    EXPECT_EQ(mid["level"]["extraWords"], 1);
    EXPECT_EQ(done["lastCompletedLevelNumber"], 1);
    EXPECT_EQ(done["popups"], Json({"level_complete"}));
    EXPECT_EQ(done["level"]["characterGrid"], Json({"CAT", "#C#", "AT#"}));
    EXPECT_EQ(next["popups"], Json::array());
    EXPECT_EQ(next["level"]["number"], 2);
}

TEST(WordgameBinary, ReadsCommandsFromStandardInputAndKeepsTheDataFolderAsked) {
    Testing::FixtureContent content;
    TemporaryFolder data;
    RunResult first =
        Wordgame("--headless --content " + Quote(content.Path()) + " --data-dir " + Quote(data.Path()),
                 "start 1\nspell CAT\nquit\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(std::filesystem::exists(data.Path() + "/save.json"));
    // A second run resumes the saved level.
    RunResult second =
        Wordgame("--headless --content " + Quote(content.Path()) + " --data-dir " + Quote(data.Path()),
                 "start 1\nstate\n");
    // No quit is sent this time: running out of input ends the run with status 0 as well.
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_EQ(second.out.size(), 1u);
    EXPECT_EQ(Json::parse(second.out[0])["level"]["foundWords"], Json({"CAT"}));
}

TEST(WordgameBinary, TheBackKeyOnTheHomeScreenEndsTheRun) {
    Testing::FixtureContent content;
    // The first back key leaves the level for home, the second asks before quitting; quitting ends the run.
    RunResult r = Wordgame("--headless --content " + Quote(content.Path()),
                           "start 1\nkey escape\nkey escape\nwait 0.5\npress quit_button\nstate\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.empty());  // the game quit before the state was asked for

    RunResult help = Wordgame("--help");
    EXPECT_EQ(help.status, 0);
    ASSERT_FALSE(help.out.empty());
    EXPECT_NE(help.out[0].find("usage: wordgame"), std::string::npos);
}

TEST(WordgameBinary, KeyboardAndBoardTaps) {
    Testing::FixtureContent content;
    // The words, letters and coins expected below belong to this script and this seed together;
    // changing either can change them.
    RunResult r = Wordgame("--headless --seed 5 --content " + Quote(content.Path()) + " --script " +
                           Script("keyboard_and_taps.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.size(), 2u);
    Json s = Json::parse(r.out[0]);
    EXPECT_EQ(s["level"]["foundWords"], Json({"NET"}));
    EXPECT_EQ(s["level"]["characterGrid"][0], "T_N");
    EXPECT_EQ(s["coins"], 75);
    EXPECT_EQ(Json::parse(r.out[1])["lastCompletedLevelNumber"], 3);
}

// Far more game time than a kill three seconds in lets pass: a day of idle frames alone takes under two
// seconds now.
std::string LongWait() {
    std::string text;
    // 86400 seconds is a day, so the script asks for 100 days of game time in all.
    for (int day = 0; day < 100; ++day) text += "wait 86400\n";
    return text;
}

// The daily gift is paid and saved when it is picked: a kill during its opening animation loses neither
// the coins nor the day.
TEST(WordgameBinary, AKillRightAfterTheDailyGiftIsPickedKeepsIt) {
    Testing::FixtureContent content;
    TemporaryFolder data;
    const std::string game = "--headless --seed 5 --content " + Quote(content.Path()) + " --data-dir " +
                             Quote(data.Path()) + " --today ";
    ASSERT_EQ(Wordgame(game + "20261224", "quit\n").status, 0);
    // LongWait comes after the second state, so the kill lands while the game is still stepping
    // frames and no orderly exit can do the saving.
    RunResult killed =
        Wordgame(game + "20261225", "state\npress gift_box_1\nstate\n" + LongWait(), "timeout -s KILL 3 ");
    // A killed process cannot flush what it still buffers, so both lines must have been written
    // out before the kill.
    ASSERT_EQ(killed.out.size(), 2u) << killed.err;
    // timeout gives 128 + 9 = 137 when the signal it sends is KILL, and the shell passes that on
    // as an ordinary exit status.
    EXPECT_EQ(killed.status, 128 + 9) << "killed, not ended";
    Json offered = Json::parse(killed.out[0]), picked = Json::parse(killed.out[1]);
    EXPECT_EQ(offered["popups"], Json({"daily_gift"}));
    EXPECT_GT(picked["coins"].get<int>(), offered["coins"].get<int>());

    RunResult after = Wordgame(game + "20261225", "state\n");
    ASSERT_EQ(after.out.size(), 1u) << after.err;
    Json state = Json::parse(after.out[0]);
    EXPECT_EQ(state["popups"], Json::array()) << "taken today";
    // Equal to the sum shown right after the pick: the gift was neither lost nor paid a second
    // time.
    EXPECT_EQ(state["coins"], picked["coins"]);
    EXPECT_EQ(state["dailyGift"], Json({{"timestamp", "20261225"}, {"due", false}}));
}

TEST(WordgameBinary, ABadArgumentStopsTheScriptWithStatusTwo) {
    Testing::FixtureContent content;
    RunResult r =
        Wordgame("--headless --content " + Quote(content.Path()) + " --script " + Script("bad_argument.txt"));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out.size(), 1u);  // the state before the bad line
    // The wheel's letters are taken from the state printed before the error, so the test need not
    // know their order, which no --seed settles here.
    EXPECT_EQ(r.err, "wordgame: line 3: spell: no unselected letter 'd' on the wheel (it shows \"" +
                         Json::parse(r.out[0])["level"]["wheel"].get<std::string>() + "\")\n");

    // Lines are counted from 1, and the second state is not reached: one line of output, not two.
    RunResult unknown = Wordgame("--headless --content " + Quote(content.Path()), "state\nexplode\nstate\n");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out.size(), 1u);
    EXPECT_NE(unknown.err.find("wordgame: line 2: unknown command 'explode'"), std::string::npos)
        << unknown.err;

    RunResult option = Wordgame("--headless --bogus");
    EXPECT_EQ(option.status, 2);
    EXPECT_NE(option.err.find("unknown option '--bogus'"), std::string::npos);
    // Status 2 covers a start that fails too; 1 is what autoplay gives when a level fails.
    RunResult noContent = Wordgame("--headless --content /nonexistent/folder");
    EXPECT_EQ(noContent.status, 2);
}

TEST(WordgameBinary, APuzzleCodeOnTheCommandLineIsPlayedAndABadOneIsSaid) {
    const std::string shipped = WORDGAME_SHIPPED_CONTENT;
    if (!std::filesystem::exists(shipped + "/game.json")) GTEST_SKIP() << "no shipped content in " << shipped;
    const std::string run = "--headless --no-ads --content " + Quote(shipped);
    // The first run makes a puzzle and prints its code; the second is started with that code and
    // must show as many words as the maker listed.
    RunResult made = Wordgame(run, "maker tea eat sea rat star\nstate\n");
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(made.out.size(), 1u) << made.err;
    const Json maker = Json::parse(made.out[0])["maker"];
    ASSERT_TRUE(maker["code"].is_string()) << maker;
    const std::string code = maker["code"];

    // The code is added unquoted, which relies on codes having no character that means something
    // to the shell.
    RunResult opened = Wordgame(run + " --puzzle " + code, "state\n");
    ASSERT_EQ(opened.status, 0) << opened.err;
    ASSERT_EQ(opened.out.size(), 1u) << opened.err;
    const Json state = Json::parse(opened.out[0]);
    EXPECT_EQ(state["screen"], "game");
    EXPECT_EQ(state["level"]["number"], 0);
    EXPECT_EQ(state["level"]["words"].size(), maker["words"].size());

    // A bad code is said in the log and on screen, and the game starts as it would without it.
    RunResult bad = Wordgame(run + " --puzzle 22222-22222", "state\n");
    ASSERT_EQ(bad.status, 0) << bad.err;
    ASSERT_EQ(bad.out.size(), 1u) << bad.err;
    EXPECT_NE(bad.err.find("does not open a puzzle"), std::string::npos) << bad.err;
    const Json home = Json::parse(bad.out[0]);
    EXPECT_NE(home["screen"], "game");
    EXPECT_TRUE(home["maker"]["myPuzzles"].empty());
    EXPECT_NE(home["notice"].dump().find("does not open a puzzle"), std::string::npos) << home["notice"];
}

TEST(WordgameBinary, AutoplayReportsEveryLevel) {
    Testing::FixtureContent content;
    RunResult r = Wordgame("--headless --autoplay 1-3 --content " + Quote(content.Path()));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.size(), 4u) << r.err;
    for (int n = 1; n <= 3; ++n) {
        Json line = Json::parse(r.out[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(line["level"], n);
        EXPECT_EQ(line["ok"], true) << r.out[static_cast<size_t>(n - 1)];
        EXPECT_FALSE(line.contains("error"));
    }
    EXPECT_EQ(Json::parse(r.out[0])["words"], 3);
    EXPECT_EQ(r.out[3], "3 passed, 0 failed");
}

TEST(WordgameBinary, AutoplayFailsALevelThatCannotBeRead) {
    Testing::FixtureContent content;
    // Overwrites the second of the fixture's three levels; asking for 1-4 adds one that does not
    // exist. Levels 1 and 3 must still be played, so a failure does not end the run: five lines, 2
    // passed, 2 failed and status 1.
    std::ofstream(content.Path() + "/LevelFiles_List/Meadow/First/stage2", std::ios::trunc) << "not a level";
    RunResult r = Wordgame("--headless --autoplay 1-4 --content " + Quote(content.Path()));
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.out.size(), 5u) << r.err;
    Json broken = Json::parse(r.out[1]), beyond = Json::parse(r.out[3]);
    EXPECT_EQ(broken["ok"], false);
    EXPECT_TRUE(broken["error"].is_string());
    EXPECT_EQ(beyond["ok"], false);
    EXPECT_NE(beyond["error"].get<std::string>().find("no level 4"), std::string::npos);
    EXPECT_EQ(r.out[4], "2 passed, 2 failed");
}

// The window itself, on a virtual display: it opens on the first level and saves what it shows.
TEST(WordgameBinary, TheWindowOpensAndShowsTheGameScreen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    Testing::FixtureContent content;
    TemporaryFolder data;
    std::string png = data.Path() + "/window.png";
    // Left without --headless so that a real window opens. xvfb-run -a picks a free display number
    // and -s hands the quoted part to the display server: a screen of 1280 by 1200 with 24 bit
    // colour.
    RunResult r = Wordgame("--content " + Quote(content.Path()) + " --data-dir " + Quote(data.Path()) +
                               " --screenshot " + Quote(png),
                           "", "xvfb-run -a -s '-screen 0 1280x1200x24' ");
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream file(png, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(png), 2000u);
    EXPECT_NE(r.err.find("first frame drawn"), std::string::npos) << r.err;
}

// The hidden start that asks the OpenGL driver answers on standard output and ends, whatever else there
// is (here SDL's dummy video driver, which has no accelerated renderer).
TEST(WordgameBinary, TheOpenGlDriverProbeStartAnswersAndEnds) {
    RunResult r = Wordgame("--probe-opengl-driver dummy");
    EXPECT_EQ(r.status, 0) << r.err;
    // Other lines may stand between the first and the last, so the size is a lower bound and the
    // ends are checked with front and back.
    ASSERT_GE(r.out.size(), 2u) << r.err;
    EXPECT_EQ(r.out.front(), "renderer=");
    EXPECT_EQ(r.out.back(), "end");
}

// Every shipped level, when the build made the content.
TEST(WordgameBinary, AutoplayPassesTheShippedLevels) {
    std::string shipped = WORDGAME_SHIPPED_CONTENT;
    if (!std::filesystem::exists(shipped + "/game.json")) GTEST_SKIP() << "no shipped content in " << shipped;
    std::ifstream settings(shipped + "/game.json");
    Json game = Json::parse(settings);
    // The total gives the end of the autoplay range and the number of lines expected, so the test
    // follows the content as levels are added.
    int levels = 0;
    for (auto& pack : game["packInfos"])
        for (auto& category : pack["categoryInfos"]) levels += category["levelFiles"].get<int>();
    ASSERT_GT(levels, 0);
    RunResult r =
        Wordgame("--headless --autoplay 1-" + std::to_string(levels) + " --content " + Quote(shipped));
    ASSERT_EQ(r.out.size(), static_cast<size_t>(levels) + 1) << r.err;
    int reported = 0;
    // Stops before the last line, which is the totals and not JSON, and after ten failures, so a
    // broken build does not flood the log; the check of the totals still catches the rest.
    for (size_t i = 0; i + 1 < r.out.size() && reported < 10; ++i)
        if (!Json::parse(r.out[i])["ok"].get<bool>()) {
            ADD_FAILURE() << r.out[i];
            ++reported;
        }
    EXPECT_EQ(r.out.back(), std::to_string(levels) + " passed, 0 failed");
    EXPECT_EQ(r.status, 0);
}

}  // namespace

TEST(WordgameBinary, ExportThenImportOnAFreshDataFolderGivesTheSameState) {
    Testing::FixtureContent content;
    TemporaryFolder played, fresh, files;
    // Same seed and content for both folders, so what the data folder holds is all that can make
    // the two runs differ.
    const std::string game = "--headless --seed 3 --content " + Quote(content.Path()) + " --data-dir ";
    RunResult play = Wordgame(game + Quote(played.Path()), "start 1\nspell CAT\nspell TA\nquit\n");
    ASSERT_EQ(play.status, 0) << play.err;
    const std::string file = files.Path() + "/progress.json";
    RunResult exported = Wordgame("--data-dir " + Quote(played.Path()) + " --export " + Quote(file));
    ASSERT_EQ(exported.status, 0) << exported.err;
    ASSERT_EQ(exported.out.size(), 1u);
    EXPECT_NE(exported.out[0].find(file), std::string::npos);

    // A hostile or broken file is refused and the folder is left as it was.
    std::ofstream(files.Path() + "/hostile.json") << "{\"format\": \"wordgame-progress\", \"version\": 1, "
                                                     "\"save\": {\"save\": {\"coins\": -1}}, \"prefs\": {}}";
    // The file is well formed JSON and fails on a value: coins is -1, and the message names it by
    // its path in the file, save inside save.
    RunResult refused =
        Wordgame("--data-dir " + Quote(fresh.Path()) + " --import " + Quote(files.Path() + "/hostile.json"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("save.save.coins: out of range"), std::string::npos) << refused.err;
    // Refused before a save was written: one bad value must not leave a half imported one.
    EXPECT_FALSE(std::filesystem::exists(fresh.Path() + "/save.json"));

    RunResult imported = Wordgame("--data-dir " + Quote(fresh.Path()) + " --import " + Quote(file));
    ASSERT_EQ(imported.status, 0) << imported.err;
    // state is asked for before and after the level starts, to compare the overall progress and
    // the board.
    RunResult a = Wordgame(game + Quote(played.Path()), "state\nstart 1\nstate\n");
    RunResult b = Wordgame(game + Quote(fresh.Path()), "state\nstart 1\nstate\n");
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    ASSERT_EQ(a.out.size(), 2u);
    EXPECT_EQ(a.out, b.out);
    // Equal output could also come from two empty saves; the found words show that the progress
    // itself came across.
    EXPECT_EQ(Json::parse(b.out[1])["level"]["foundWords"], Json({"CAT", "TA"}));
}
