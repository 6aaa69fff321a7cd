// One data folder, one game: a second game on a held folder is turned away and the first never notices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "SubProcess.h"
#include "app/TemporaryFolder.h"
#include "tests/support/FixtureContent.h"

namespace {

using ZedovIrod::TemporaryFolder;
using ZedovIrod::Testing::SubProcess;

// Runs the real game executable as child processes that share one data folder, and checks which of
// them may use it. Each test starts a holder and polls its output, since an answer shows that it
// has the folder, and then starts another game on the same folder. A headless rival must end with
// status 2 and a windowed one shows a notice, both leaving the save alone. Once the holder has
// quit or been killed, the next game must start normally.
TEST(InstanceLock, ASecondHeadlessGameOnAHeldFolderStopsWithStatusTwoAndTheFirstKeepsSaving) {
    ZedovIrod::Testing::FixtureContent content;
    // The children's output goes to a folder of its own, so the listing of the data folder at the
    // end sees only what games put there.
    TemporaryFolder data, io;
    const std::vector<std::string> args = {"--headless", "--content", content.Path(), "--data-dir",
                                           data.Path()};
    SubProcess first(WORDGAME_EXE, args, io.Path(), "first");
    ASSERT_TRUE(first.Started());
    first.Send("start 1\nspell CAT\nstate\n");
    // The first game holds the folder once it answers.
    for (int i = 0; i < 2000 && first.Out().find('\n') == std::string::npos; ++i) ::usleep(5000);
    // The polling above gives up after 2000 waits of 5 ms, about ten seconds, and the test then
    // fails here with the game's error output.
    ASSERT_NE(first.Out().find('\n'), std::string::npos) << first.Err();

    std::string commands;
    for (int i = 0; i < 1000; ++i) commands += "pause\nresume\n";  // a thousand whole saves
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The batch is sent anew in each round, so that the second game tries the folder while the
        // first has saves to work through.
        first.Send(commands);
        SubProcess second(WORDGAME_EXE, args, io.Path(), "second");
        // These commands would change the save if they ran; the empty output below shows that none
        // was answered.
        second.Send("start 1\nhint\nquit\n");
        second.CloseInput();
        EXPECT_EQ(second.Wait(), 2) << second.Err();
        EXPECT_NE(second.Err().find("is in use by another running game"), std::string::npos) << second.Err();
        EXPECT_EQ(second.Out(), "");
    }
    first.Send("state\nquit\n");
    first.CloseInput();
    EXPECT_EQ(first.Wait(), 0) << first.Err();

    // With exceptions turned off, a damaged file gives a discarded value, which the next line
    // turns into a test failure.
    auto save = nlohmann::json::parse(SubProcess::ReadFile(data.Path() + "/save.json"), nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    const auto& levels = save["save"]["levels"];
    // One level with CAT alone is what the first game played; anything more would have come from a
    // rival.
    ASSERT_EQ(levels.size(), 1u) << save.dump();
    EXPECT_EQ(levels[0]["data"]["found_words"], nlohmann::json({"CAT"}));
    for (auto& e : std::filesystem::directory_iterator(data.Path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

    // Once the first is gone the folder is free at once.
    SubProcess third(WORDGAME_EXE, args, io.Path(), "third");
    third.Send("quit\n");
    third.CloseInput();
    EXPECT_EQ(third.Wait(), 0) << third.Err();
}

TEST(InstanceLock, AKilledHoldersFolderIsFreeAtOnce) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    const std::vector<std::string> args = {"--headless", "--content", content.Path(), "--data-dir",
                                           data.Path()};
    SubProcess holder(WORDGAME_EXE, args, io.Path(), "holder");
    holder.Send("state\n");
    for (int i = 0; i < 2000 && holder.Out().empty(); ++i) ::usleep(5000);
    ASSERT_FALSE(holder.Out().empty()) << holder.Err();
    // SIGKILL cannot be caught, so the holder gets no chance to release the folder itself.
    holder.Kill();
    // A child ended by a signal is reported as 128 plus the signal number, here 128 + 9 = 137.
    EXPECT_EQ(holder.Wait(), 128 + SIGKILL);
    SubProcess next(WORDGAME_EXE, args, io.Path(), "next");
    next.Send("state\nquit\n");
    next.CloseInput();
    EXPECT_EQ(next.Wait(), 0) << next.Err();
}

TEST(InstanceLock, ASecondWindowShowsTheNoticeAndLeavesTheFolderAlone) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder data, io;
    SubProcess holder(WORDGAME_EXE, {"--headless", "--content", content.Path(), "--data-dir", data.Path()},
                      io.Path(), "holder");
    holder.Send("start 1\nspell CAT\npause\nstate\n");
    for (int i = 0; i < 2000 && holder.Out().empty(); ++i) ::usleep(5000);
    ASSERT_FALSE(holder.Out().empty()) << holder.Err();
    // The holder gets no further command until the comparison below, so a changed byte would point
    // to the window.
    const std::string saved = SubProcess::ReadFile(data.Path() + "/save.json");

    const std::string png = io.Path() + "/notice.png";
    SubProcess window("/usr/bin/xvfb-run",
                      {"-a", "-s", "-screen 0 1280x1200x24", WORDGAME_EXE, "--content", content.Path(),
                       "--data-dir", data.Path(), "--screenshot", png},
                      io.Path(), "window");
    window.CloseInput();
    // Unlike the headless rival with its status 2, the window ends with 0 after its notice, though
    // the same message goes to the error output.
    EXPECT_EQ(window.Wait(), 0) << window.Err();
    EXPECT_NE(window.Err().find("is in use by another running game"), std::string::npos) << window.Err();
    // The size only shows that a picture was written; its content is not compared.
    EXPECT_GT(std::filesystem::file_size(png), 2000u);
    EXPECT_EQ(SubProcess::ReadFile(data.Path() + "/save.json"), saved);
    holder.Send("quit\n");
    holder.CloseInput();
    EXPECT_EQ(holder.Wait(), 0) << holder.Err();
}

}  // namespace
