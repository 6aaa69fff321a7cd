#include <gtest/gtest.h>

#include "app/driver/ScriptCommand.h"

using ZedovIrod::ScriptCommand;
using Kind = ScriptCommand::Kind;

TEST(ScriptCommand, SkipsBlankAndCommentLines) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        auto r = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(r.Ok()) << line;
        EXPECT_FALSE(r.command) << line;
    }
}

TEST(ScriptCommand, ReadsEachCommandWithItsArguments) {
    struct Case {
        const char* line;
        Kind kind;
        std::vector<float> numbers;
        std::string text;
    };
    const Case cases[] = {
        {"start 12", Kind::Start, {12}, ""},
        {"spell Cat", Kind::Spell, {}, "Cat"},
        {"type dog", Kind::Type, {}, "dog"},
        {"drag 1 2 3.5 4 5 6", Kind::Drag, {1, 2, 3.5f, 4, 5, 6}, ""},
        {"tap 10 20", Kind::Tap, {10, 20}, ""},
        {"hover 10 20", Kind::Hover, {10, 20}, ""},
        {"press shuffle_button", Kind::Press, {}, "shuffle_button"},
        {"key Backspace", Kind::Key, {}, "Backspace"},
        {"key q", Kind::Key, {}, "q"},
        {"cell 2 0", Kind::Cell, {2, 0}, ""},
        {"hint", Kind::Hint, {}, ""},
        {"multihint", Kind::MultiHint, {}, ""},
        {"targethint", Kind::TargetHint, {}, ""},
        {"shuffle", Kind::Shuffle, {}, ""},
        {"wait 0.5", Kind::Wait, {0.5f}, ""},
        {"pause", Kind::Pause, {}, ""},
        {"resume", Kind::Resume, {}, ""},
        {"quit", Kind::Quit, {}, ""},
        {"  state  ", Kind::State, {}, ""},
        {"screenshot out dir/shot 1.png", Kind::Screenshot, {}, "out dir/shot 1.png"},
    };
    for (auto& c : cases) {
        auto r = ScriptCommand::Parse(c.line, 7);
        ASSERT_TRUE(r.Ok()) << c.line << ": " << r.error;
        ASSERT_TRUE(r.command) << c.line;
        EXPECT_EQ(r.command->kind, c.kind) << c.line;
        EXPECT_EQ(r.command->numbers, c.numbers) << c.line;
        EXPECT_EQ(r.command->text, c.text) << c.line;
        EXPECT_EQ(r.command->line, 7);
    }
}

TEST(ScriptCommand, TakesTheExtremesOfEachRange) {
    for (const char* line :
         {"drag -100000 100000 0 0", "tap 100000 -100000", "start 16777216", "cell 0 16777216"}) {
        auto r = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(r.Ok()) << line << ": " << r.error;
    }
    std::string longDrag = "drag";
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
        EXPECT_EQ(r.error.rfind("line 3: ", 0), 0u) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}
