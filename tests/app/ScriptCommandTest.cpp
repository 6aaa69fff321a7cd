/*
 * Checks how one line of a driver script is parsed, with no game running, and that the command
 * list is documented. The parsing tests hand ScriptCommand::Parse a line and its number; the
 * result has no error and no command for a line to skip, a filled command for a good line, or an
 * error and no command for a refused one. The last test walks the driver's command table, holds
 * the help text against it, and then the README against the help.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/driver/DriverCommands.h"
#include "app/driver/ScriptCommand.h"

using ZedovIrod::ScriptCommand;

TEST(ScriptCommand, SkipsBlankAndCommentLines) {
    // A lone "\r" is what std::getline leaves of an empty line in a file with CRLF line ends.
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        auto r = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(r.Ok()) << line;
        EXPECT_FALSE(r.command) << line;
    }
}

TEST(ScriptCommand, ReadsEachCommandWithItsArguments) {
    struct Case {
        const char* line;
        const char* command;  // the row of the table it is read by
        std::vector<float> numbers;
        std::string text;
    };
    // Numbers are compared with ==, so the fractions used, 3.5 and 0.5, are ones a float holds
    // exactly. Text keeps its case and its inner spaces, while the spaces around the line are
    // dropped.
    const Case cases[] = {
        {"start 12", "start", {12}, ""},
        {"spell Cat", "spell", {}, "Cat"},
        {"type dog", "type", {}, "dog"},
        {"drag 1 2 3.5 4 5 6", "drag", {1, 2, 3.5f, 4, 5, 6}, ""},
        {"tap 10 20", "tap", {10, 20}, ""},
        {"hover 10 20", "hover", {10, 20}, ""},
        {"press shuffle_button", "press", {}, "shuffle_button"},
        {"key Backspace", "key", {}, "Backspace"},
        {"key q", "key", {}, "q"},
        {"cell 2 0", "cell", {2, 0}, ""},
        {"hint", "hint", {}, ""},
        {"multihint", "multihint", {}, ""},
        {"targethint", "targethint", {}, ""},
        {"shuffle", "shuffle", {}, ""},
        {"wait 0.5", "wait", {0.5f}, ""},
        {"pause", "pause", {}, ""},
        {"resume", "resume", {}, ""},
        {"quit", "quit", {}, ""},
        {"  state  ", "state", {}, ""},
        {"screenshot out dir/shot 1.png", "screenshot", {}, "out dir/shot 1.png"},
    };
    for (auto& c : cases) {
        auto r = ScriptCommand::Parse(c.line, 7);
        ASSERT_TRUE(r.Ok()) << c.line << ": " << r.error;
        ASSERT_TRUE(r.command) << c.line;
        EXPECT_STREQ(r.command->command->name, c.command) << c.line;
        EXPECT_EQ(r.command->numbers, c.numbers) << c.line;
        EXPECT_EQ(r.command->text, c.text) << c.line;
        EXPECT_EQ(r.command->line, 7);
    }
}

TEST(ScriptCommand, TakesTheExtremesOfEachRange) {
    // 16777216 is 2^24, up to which a float holds every whole number; 16777217 would round back to
    // it. The refusals below include 16777217, so the parser must tell the two apart before the
    // value becomes a float.
    for (const char* line :
         {"drag -100000 100000 0 0", "tap 100000 -100000", "start 16777216", "cell 0 16777216"}) {
        auto r = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(r.Ok()) << line << ": " << r.error;
    }
    std::string longDrag = "drag";
    // The loop includes its bound, so the line has one point more than kMaxDragPoints: 1001 for a
    // limit of 1000. Changing the constant means changing the message looked for here too.
    for (int i = 0; i <= ScriptCommand::kMaxDragPoints; ++i) longDrag += " 1 2";
    EXPECT_NE(ScriptCommand::Parse(longDrag, 1).error.find("at most 1000 points"), std::string::npos);
}

TEST(ScriptCommand, RefusesUnknownCommandsAndBadArgumentsNamingTheLine) {
    const char* bad[] = {
        "jump",
        "START 1",
        "start",
        "start 0",
        "start x",
        "start 1 2",
        "spell",
        "spell c4t",
        "spell a b",
        "type 12",
        "drag 1 2",
        "drag 1 2 3",
        "drag 1 2 x 4",
        "tap 1",
        "tap 1 nan",
        "press",
        "key",
        "key f1",
        "key ab",
        "cell 1",
        "cell -1 0",
        "cell 1.5 2",
        "hint now",
        "wait",
        "wait -1",
        "wait soon",
        "state please",
        "screenshot",
        "quit 0",
        // Absurd numbers: far off the window, not finite, past what a float holds exactly.
        "drag 270 760 1e9 760",
        "drag 1 2 3.4e38 4",
        "drag 1 2 inf 4",
        "tap -1e6 5",
        "tap 1 1e39",
        "start 2147483647",
        "start 16777217",
        "start 1e3",
        "cell 99999999999 0",
        "level 2147483648",
        "category 1 -1",
        "wait 1e300",
        "wait nan",
        "scroll 1e12",
    };
    for (const char* line : bad) {
        auto r = ScriptCommand::Parse(line, 3);
        EXPECT_FALSE(r.Ok()) << line;
        EXPECT_FALSE(r.command) << line;
        // rfind from position 0 can match at the start alone, so this asks for a prefix.
        EXPECT_EQ(r.error.rfind("line 3: ", 0), 0u) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(ScriptCommand, TheHelpAndTheReadmeListEveryRowOfTheTableInOrder) {
    const std::string help = ScriptCommand::Help();
    size_t at = 0;
    for (const ZedovIrod::DriverCommand& row : ZedovIrod::Driver::Commands()) {
        // Searching on from the last match is what checks the order. The two spaces in front keep
        // a usage from matching the tail of a longer word.
        const size_t found = help.find(std::string("  ") + row.usage + " ", at);
        ASSERT_NE(found, std::string::npos) << row.name << " is missing from the help, or out of order";
        EXPECT_NE(row.run, nullptr) << row.name;
        at = found;
    }

    // The README's list is the help's, as it prints it.
    std::ifstream in(std::string(WORDGAME_SOURCE_DIR) + "/README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    const size_t marker = text.find("<!-- The list is the driver's command table");
    ASSERT_NE(marker, std::string::npos) << "README.md has no list of the driver's commands";
    const size_t begin = text.find("```text\n", marker);
    ASSERT_NE(begin, std::string::npos);
    const size_t end = text.find("```\n", begin + 8);
    ASSERT_NE(end, std::string::npos);
    // 8 is the length of the opening fence with its newline. What lies between the fences must
    // equal the help to the last character, final newline included.
    EXPECT_EQ(text.substr(begin + 8, end - begin - 8), help)
        << "paste the command list of ./build/app/wordgame --help into README.md";
}
