// Asking the OpenGL driver in a child process: the parent reads a whole answer, and a child that cannot be
// run, ends without a whole answer, crashes or hangs gives a failure saying why, never a hung parent.
// The children here are shell commands standing in for the game's own probe start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/OpenGlDriverProbe.h"

namespace Engine {
namespace {

using Outcome = OpenGlDriverProbe::Answer::Outcome;

std::vector<std::string> Shell(const std::string& script) {
    return {"/bin/sh", "-c", script};
}

TEST(OpenGlDriverProbe, AWholeAnswerIsReadEvenWhenTheChildLingersAfterIt) {
    struct Case {
        const char* what;
        std::string script;
        std::string renderer, driver;
    } cases[] = {
        {"a software driver", "printf 'renderer=opengl\\ndriver=llvmpipe (LLVM 15)\\nend\\n'", "opengl",
         "llvmpipe (LLVM 15)"},
        {"no accelerated renderer", "printf 'renderer=\\nerror=no OpenGL here\\nend\\n'", "", ""},
        // Its teardown hangs: the answer is in, so the parent stops it rather than waiting.
        {"a child that hangs after answering",
         "printf 'renderer=opengl\\ndriver=Card 9000\\nend\\n'; exec sleep 30", "opengl", "Card 9000"},
    };
    for (const Case& c : cases) {
        const OpenGlDriverProbe::Answer answer =
            OpenGlDriverProbe::Ask(Shell(c.script), std::chrono::milliseconds(20000));
        EXPECT_EQ(answer.outcome, Outcome::Answered) << c.what << ": " << answer.why;
        EXPECT_EQ(answer.renderer, c.renderer) << c.what;
        EXPECT_EQ(answer.driver, c.driver) << c.what;
    }
    EXPECT_EQ(OpenGlDriverProbe::Parse("renderer=\nerror=no OpenGL here\nend\n").why, "no OpenGL here");
}

TEST(OpenGlDriverProbe, AChildWithoutAWholeAnswerIsAFailureThatSaysWhy) {
    struct Case {
        const char* what;
        std::vector<std::string> command;
        Outcome outcome;
        std::string why;  // a part of the reason given
    } cases[] = {
        {"it exits without a word", Shell("exit 3"), Outcome::NoAnswer, "status 3"},
        {"it crashes mid-answer", Shell("printf 'renderer=opengl\\n'; kill -SEGV $$"), Outcome::NoAnswer,
         "killed"},
        {"it writes something else", Shell("echo hello; echo end"), Outcome::NoAnswer, "status 0"},
        {"it cannot be run",
         {"/nonexistent/wordgame", "--probe"},
         Outcome::NotStarted,
         "/nonexistent/wordgame"},
        {"nothing to run", {}, Outcome::NotStarted, "no command"},
    };
    for (const Case& c : cases) {
        const OpenGlDriverProbe::Answer answer =
            OpenGlDriverProbe::Ask(c.command, std::chrono::milliseconds(20000));
        EXPECT_EQ(answer.outcome, c.outcome) << c.what << ": " << answer.why;
        EXPECT_NE(answer.why.find(c.why), std::string::npos) << c.what << ": " << answer.why;
        EXPECT_TRUE(answer.renderer.empty() && answer.driver.empty()) << c.what;
    }
}

TEST(OpenGlDriverProbe, AHungChildIsStoppedAtTheTimeout) {
    const OpenGlDriverProbe::Answer answer = OpenGlDriverProbe::Ask(
        Shell("printf 'renderer=opengl\\n'; exec sleep 30"), std::chrono::milliseconds(100));
    EXPECT_EQ(answer.outcome, Outcome::TimedOut) << answer.why;
    EXPECT_NE(answer.why.find("100 ms"), std::string::npos) << answer.why;
}

}  // namespace
}  // namespace Engine
