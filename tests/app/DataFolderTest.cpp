// What the game makes of its data folder when it holds more than the game's own files: special files and
// links at each of its names, a folder it cannot write, temporary files of saves a kill cut short, and a
// kill while the driver waits for the next command. Each runs the real program; one that hangs is
// killed and fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "SubProcess.h"
#include "app/TemporaryFolder.h"
#include "tests/support/FixtureContent.h"

namespace {

using ZedovIrod::TemporaryFolder;
using ZedovIrod::Testing::SubProcess;
namespace fs = std::filesystem;

// Waits for the program to end by itself; false (and the program killed) when it does not in time.
bool EndsWithin(SubProcess& game, std::chrono::seconds limit) {
    // A steady clock, so a change of the system time cannot shorten or stretch the limit.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!game.Exited()) {
        if (std::chrono::steady_clock::now() > until) {
            game.Kill();
            // Waiting after the kill makes sure the program has ended before the test goes on to
            // clean up its folders.
            game.Wait();
            return false;
        }
        // Polling every 10 ms notices the end soon without keeping a processor busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<std::string> Args(const std::string& content, const std::string& data) {
    return {"--headless", "--content", content, "--data-dir", data};
}

// The found words of level 1 in the save the folder holds; empty when it holds none.
nlohmann::json FoundWords(const std::string& data) {
    // The last argument turns exceptions off: broken JSON gives a discarded value instead.
    // contains is false for anything but an object, so a save such as [1,2,3] also ends in the
    // empty array.
    const auto save = nlohmann::json::parse(SubProcess::ReadFile(data + "/save.json"), nullptr, false);
    if (save.is_discarded() || !save.contains("save")) return nlohmann::json::array();
    for (const auto& level : save["save"]["levels"])
        if (level["id"] == "1") return level["data"]["found_words"];
    return nlohmann::json::array();
}

// The values index the kinds array of the test below, so the two must keep the same order.
enum class Kind { Fifo, LinkOut, DanglingLink, Folder };

TEST(DataFolder, ASpecialFileAtAnyOfItsNamesNeitherHangsTheGameNorLeadsItOutside) {
    // Each of the three names meets each of the four kinds, as the game may handle the save, the
    // preferences and the lock file by different code.
    struct Case {
        const char* name;
        Kind kind;
    } cases[] = {
        {"save.json", Kind::Fifo},
        {"save.json", Kind::LinkOut},
        {"save.json", Kind::DanglingLink},
        {"save.json", Kind::Folder},
        {"prefs.json", Kind::Fifo},
        {"prefs.json", Kind::LinkOut},
        {"prefs.json", Kind::DanglingLink},
        {"prefs.json", Kind::Folder},
        {".wordgame.lock", Kind::Fifo},
        {".wordgame.lock", Kind::LinkOut},
        {".wordgame.lock", Kind::DanglingLink},
        {".wordgame.lock", Kind::Folder},
    };
    ZedovIrod::Testing::FixtureContent content;
    const char* kinds[] = {"a FIFO", "a link out of the folder", "a dangling link", "a folder"};
    for (const Case& c : cases) {
        const std::string row = std::string(c.name) + " as " + kinds[static_cast<int>(c.kind)];
        // New folders for each row, so nothing a former run left behind can help or hinder this
        // one.
        TemporaryFolder data, outside, io;
        const std::string at = data.Path() + "/" + c.name;
        const std::string target = outside.Path() + "/players-file";
        const std::string kept = R"({"the player's": "own file"})";
        switch (c.kind) {
            case Kind::Fifo:
                // Opening a FIFO in the ordinary way blocks until the other end is opened, and
                // nobody opens it here: this is the row that hangs a careless open.
                ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0) << row;
                break;
            case Kind::LinkOut:
                // The file outside has known contents, so that a write through the link shows as a
                // difference afterwards.
                std::ofstream(target) << kept;
                fs::create_symlink(target, at);
                break;
            case Kind::DanglingLink:
                // The target is not created. Opening the link for writing would create it, and its
                // absence is checked at the end.
                fs::create_symlink(target, at);
                break;
            case Kind::Folder:
                // A file cannot be renamed over a directory, so the usual way of replacing a save
                // does not work here until the folder has given way.
                fs::create_directory(at);
                break;
        }
        SubProcess game(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path());
        game.Send("start 1\nspell CAT\nstate\nquit\n");
        // With its input closed the program cannot sit waiting for another command, so running
        // past the limit means that it is stuck elsewhere.
        game.CloseInput();
        ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(30))) << row << ": the game hung";
        EXPECT_EQ(game.Wait(), 0) << row << "\n" << game.Err();
        // Expected in every row: for save.json itself this means that a readable save has taken
        // the place of what stood there.
        EXPECT_EQ(FoundWords(data.Path()), nlohmann::json({"CAT"})) << row << ": the progress is saved";
        if (c.kind == Kind::LinkOut) {
            EXPECT_EQ(SubProcess::ReadFile(target), kept) << row << ": the file outside was touched";
        }
        if (c.kind == Kind::DanglingLink) {
            EXPECT_FALSE(fs::exists(target)) << row << ": the link was followed";
        }
    }
}

TEST(DataFolder, AFolderTheGameCannotWriteIsPlayedWithoutSavingAndSaysSo) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    {
        // Both runs write their output into the same io folder, so each gets a name of its own.
        SubProcess first(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path(), "first");
        first.Send("start 1\nspell CAT\nquit\n");
        first.CloseInput();
        ASSERT_EQ(first.Wait(), 0) << first.Err();
    }
    // Kept to compare byte for byte once the second run is over.
    const auto before = SubProcess::ReadFile(data.Path() + "/save.json");
    ::chmod(data.Path().c_str(), 0555);
    // Root writes anywhere: the game is then run as nobody, for whom the folder is read-only too.
    std::vector<std::string> args = Args(content.Path(), data.Path());
    std::string program = WORDGAME_EXE;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "root, and no setpriv";
        ::chmod(io.Path().c_str(), 0777);
        // Opening a file needs search permission on each folder above it, so the walk goes upwards
        // from the content folder and stops before the system's temporary folder. With /tmp/a/b it
        // opens b, then a. The second condition ends the loop at the root if the content lies
        // elsewhere.
        for (fs::path p = content.Path(); p != fs::temp_directory_path() && p.has_relative_path();
             p = p.parent_path())
            fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(content.Path()))
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
        // setpriv takes its own options first, then the program to run, then that program's
        // arguments, so these go in front of the game's. Clearing the groups matters too: a group
        // kept from root could still grant access.
        args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", WORDGAME_EXE});
        program = "/usr/bin/setpriv";
    }
    SubProcess game(program, args, io.Path(), "read-only");
    // The first state is asked before any play and the second after ACT, so the output covers both
    // the notice and the words.
    game.Send("state\nstart 1\nspell ACT\nstate\nquit\n");
    game.CloseInput();
    ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(30))) << "the game hung";
    ::chmod(data.Path().c_str(), 0755);
    EXPECT_EQ(game.Wait(), 0) << game.Err();
    EXPECT_NE(game.Err().find("cannot be written"), std::string::npos) << game.Err();
    EXPECT_NE(game.Out().find("\"notice\":\"This data folder cannot be written: playing without saving\""),
              std::string::npos)
        << game.Out();
    // CAT comes from the first run's save and ACT from this run: a folder that cannot be written
    // is still read.
    EXPECT_NE(game.Out().find("\"foundWords\":[\"CAT\",\"ACT\"]"), std::string::npos)
        << "the saved progress is played on\n"
        << game.Out();
    EXPECT_EQ(SubProcess::ReadFile(data.Path() + "/save.json"), before) << "nothing is written";
    // The game must know from the start that it cannot save, and not try and fail at each save.
    EXPECT_EQ(game.Err().find("Could not write"), std::string::npos) << game.Err();
}

TEST(DataFolder, TemporaryFilesOfInterruptedSavesAreRemovedAtStartAndNothingElse) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    // What counts as stale is one of the game's own file names, then ".tmp-", then exactly six
    // characters. The names in the second list each miss by one point: no characters after the
    // dash, a foreign base name, seven characters, or no such ending at all.
    const std::vector<std::string> stale = {"save.json.tmp-a1B2c3", "prefs.json.tmp-ZZZZZZ"};
    const std::vector<std::string> others = {"save.json.tmp-", "notes.tmp-1", "save.json.tmp-abcdefg",
                                             "keep.txt"};
    // The unnamed stream is closed at the end of the statement, so the files are complete before
    // the game starts.
    for (const auto& name : stale) std::ofstream(data.Path() + "/" + name) << "{\"cut\":";
    for (const auto& name : others) std::ofstream(data.Path() + "/" + name) << "mine";
    SubProcess game(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path());
    // No level is played, so the cleaning up cannot depend on a new save being made.
    game.Send("quit\n");
    game.CloseInput();
    ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(30)));
    EXPECT_EQ(game.Wait(), 0) << game.Err();
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(data.Path() + "/" + name)) << name;
    for (const auto& name : others) EXPECT_TRUE(fs::exists(data.Path() + "/" + name)) << name;
}

TEST(DataFolder, AKillWhileTheDriverWaitsForItsNextCommandLosesNothingItAnswered) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    SubProcess game(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path());
    // The input stays open on purpose: after the last line the driver waits for more, which is the
    // moment to be tested.
    game.Send("start 1\nspell CAT\nstate\n");
    // Of these commands only state prints a line, so the first newline means that the word was
    // spelled and answered. The loop gives up after 3000 waits of 5 ms, about 15 seconds.
    for (int i = 0; i < 3000 && game.Out().find('\n') == std::string::npos; ++i) ::usleep(5000);
    ASSERT_NE(game.Out().find("\"foundWords\":[\"CAT\"]"), std::string::npos) << game.Out() << game.Err();
    // The kill follows the answer at once and leaves no time for a tidy exit, so the save must
    // already be on disk when the answer is seen.
    game.Kill();
    game.Wait();
    EXPECT_EQ(FoundWords(data.Path()), nlohmann::json({"CAT"}));
}

TEST(DataFolder, AnEndlessScriptOrAdvertSettingsFileIsRefusedAtOnce) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    const std::string fifo = io.Path() + "/ads-fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // /dev/zero never reaches an end, and the FIFO has no writer, so reading either to its end
    // would never finish. A script that cannot be used ends the run with status 2; unusable advert
    // settings are only reported, and the game goes on to exit with 0.
    struct Case {
        std::vector<std::string> extra;
        int status;
        const char* says;
    } cases[] = {
        {{"--script", "/dev/zero"}, 2, "is longer than"},
        {{"--ads", fifo}, 0, "cannot be read"},
        {{"--ads", "/dev/zero"}, 0, "cannot be read"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = Args(content.Path(), data.Path());
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SubProcess game(WORDGAME_EXE, args, io.Path());
        game.Send("quit\n");
        game.CloseInput();
        ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(30))) << c.extra[1] << ": the game hung";
        EXPECT_EQ(game.Wait(), c.status) << c.extra[1] << "\n" << game.Err();
        EXPECT_NE(game.Err().find(c.says), std::string::npos) << c.extra[1] << "\n" << game.Err();
    }
}

TEST(DataFolder, AContentFolderWithoutItsWordListStartsAtOnce) {
    ZedovIrod::Testing::FixtureContent content;
    fs::remove(content.Path() + "/words.txt");
    TemporaryFolder data, io;
    SubProcess game(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path());
    // CAT is one of the level's own words, so it can be played without the list.
    game.Send("start 1\nspell CAT\nstate\nquit\n");
    game.CloseInput();
    // It used to wait out a 30-second time-out for a list that was never coming.
    ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(15))) << "the start waited for the word list";
    EXPECT_EQ(game.Wait(), 0) << game.Err();
    EXPECT_NE(game.Err().find("cannot be read"), std::string::npos) << game.Err();
}

TEST(DataFolder, AScreenshotToAFullDiskIsAnError) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    SubProcess game(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path());
    // /dev/full opens like any file but fails each write with "no space left". The error therefore
    // shows only if the result of writing is checked, not just that of opening.
    game.Send("screenshot /dev/full\nquit\n");
    game.CloseInput();
    ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(30)));
    EXPECT_EQ(game.Wait(), 2) << game.Err();
    EXPECT_NE(game.Err().find("No space left on device"), std::string::npos) << game.Err();
}

// A save the game cannot read (cut short, or not an object) is kept aside byte for byte, and the player is
// told that a new game begins and where the old one is.
TEST(DataFolder, ADamagedSaveIsKeptAsideAndThePlayerIsTold) {
    ZedovIrod::Testing::FixtureContent content;
    for (const std::string damaged : {R"({"save":{"coins":12)", "[1,2,3]"}) {
        TemporaryFolder data, io;
        std::ofstream(data.Path() + "/save.json") << damaged;
        SubProcess game(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path());
        // The state is asked first, while the notice about the old save is still the latest news.
        game.Send("state\nstart 1\nspell CAT\nquit\n");
        game.CloseInput();
        ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(30))) << damaged;
        EXPECT_EQ(game.Wait(), 0) << game.Err();
        std::string copy;
        // The rest of the copy's name is up to the game, so it is looked up by its beginning;
        // rfind from position 0 is a "starts with" test.
        for (const auto& entry : fs::directory_iterator(data.Path()))
            if (entry.path().filename().string().rfind("save.corrupt-", 0) == 0)
                copy = entry.path().filename();
        ASSERT_FALSE(copy.empty()) << damaged << ": no copy kept";
        EXPECT_EQ(SubProcess::ReadFile(data.Path() + "/" + copy), damaged);
        EXPECT_NE(game.Out().find("\"notice\":\"Your saved game could not be read: it is kept as " + copy +
                                  " and a new game begins\""),
                  std::string::npos)
            << game.Out();
        // The new game is saved under the usual name, which the damaged file no longer occupies.
        EXPECT_EQ(FoundWords(data.Path()), nlohmann::json({"CAT"})) << damaged << ": the new game is saved";
    }
}

TEST(DataFolder, ThePlayerIsToldWhileSavesFailAndWhenTheyWorkAgain) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    std::ofstream(data.Path() + "/save.json") << "{}";  // a save read at start: later writes go over it
    SubProcess game(WORDGAME_EXE, Args(content.Path(), data.Path()), io.Path());
    // Waits until the game has printed n lines in all since its start, one for each state, for
    // about 15 seconds at most. The count is cumulative, so the second answer is asked for as 2.
    auto answers = [&](long n) {
        auto lines = [&] {
            const std::string out = game.Out();
            return std::count(out.begin(), out.end(), '\n');
        };
        for (int i = 0; i < 3000 && lines() < n; ++i) ::usleep(5000);
        return lines() >= n;
    };
    game.Send("start 1\nspell CAT\nstate\n");
    // The first answer has to be in before the save is swapped for a folder, or the swap could
    // happen before the game has saved at all.
    ASSERT_TRUE(answers(1)) << game.Err();
    // A folder where the save goes: every write fails, as on a full disk.
    fs::remove(data.Path() + "/save.json");
    // The inner folder matters: an empty one can be removed or replaced, as the special-file test
    // expects, while one with contents resists both.
    fs::create_directories(data.Path() + "/save.json/inside");
    // The short wait lets the failed save turn into a notice before the state is printed.
    game.Send("spell ACT\nwait 0.2\nstate\n");
    ASSERT_TRUE(answers(2)) << game.Err();
    EXPECT_NE(game.Out().find("\"notice\":\"Your progress cannot be saved: is the disk full?\""),
              std::string::npos)
        << game.Out() << game.Err();
    // With the folder gone the next save succeeds, and that change from failing to working is what
    // brings the second notice.
    fs::remove_all(data.Path() + "/save.json");
    game.Send("spell AT\nwait 0.2\nstate\nquit\n");
    game.CloseInput();
    ASSERT_TRUE(EndsWithin(game, std::chrono::seconds(30)));
    EXPECT_EQ(game.Wait(), 0) << game.Err();
    EXPECT_NE(game.Out().find("\"notice\":\"Your progress is being saved again\""), std::string::npos)
        << game.Out();
}

}  // namespace
