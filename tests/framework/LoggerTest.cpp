/*
 * Checks two outputs of the static logging calls: the engine log, where each line arrives with its
 * tag in brackets at the matching level, and an optional Text label filled through a Logger
 * component. The label tests first attach the component and set its fields, then log, and read the
 * accumulated text back.
 */
#include "engine/Text.h"
#include "framework/Logger.h"
#include "tests/support/TestScene.h"

namespace {

using Engine::Log;
using FrameworkTests::SceneTest;

using Loggers = SceneTest;

TEST_F(Loggers, TaggedLinesGoToTheEngineLogAtTheirLevel) {
    Tolvik::Logger::Log("Ads", "ready");
    Tolvik::Logger::LogWarning("Ads", "slow");
    Tolvik::Logger::LogError("Ads", "x");
    EXPECT_EQ(log.Count(Log::Type::Info, "[Ads] ready"), 1);
    EXPECT_EQ(log.Count(Log::Type::Warning, "[Ads] slow"), 1);
    EXPECT_EQ(log.Count(Log::Type::Error, "[Ads] x"), 1);
}

TEST_F(Loggers, ColourTagsAreEightUpperCaseHexDigitsRgba) {
    // A channel of 0.5 gives 0.5 * 255 = 127.5 and is expected as 80 hex, which is 128, so
    // channels are rounded and not cut off.
    EXPECT_EQ(Tolvik::Logger::AddColorTags("t", Engine::Color(1, 0, 0, 1)), "<color=#FF0000FF>t</color>");
    EXPECT_EQ(Tolvik::Logger::AddColorTags("t", Engine::Color(0, 0.5f, 1, 0)), "<color=#0080FF00>t</color>");
}

TEST_F(Loggers, OnScreenLabelMirrorsLinesWithColouredWarningsAndErrors) {
    auto* label = Make("label")->AddComponent<Engine::Text>();
    auto* logger = Make("logger")->AddComponent<Tolvik::Logger>();
    logger->logText = label;
    logger->enableTextColor = true;
    logger->errorColor = Engine::Color(1, 0, 0, 1);
    logger->warningColor = Engine::Color(1, 1, 0, 1);

    Tolvik::Logger::Log("Ads", "a");
    Tolvik::Logger::LogWarning("Ads", "b");
    Tolvik::Logger::LogError("Ads", "x");
    // Every mirrored line is preceded by a newline, the first one too, which is why the text
    // starts with one. Info lines stay without a colour tag even when colouring is on.
    EXPECT_EQ(label->GetText(),
              "\n[Ads] a\n<color=#FFFF00FF>[Ads] b</color>\n<color=#FF0000FF>[Ads] x</color>");

    logger->enableTextColor = false;
    label->SetText("");
    Tolvik::Logger::LogError("Ads", "x");
    EXPECT_EQ(label->GetText(), "\n[Ads] x");
}

TEST_F(Loggers, EngineExceptionsAreShownWithoutTheTraceLastCharacter) {
    auto* label = Make("label")->AddComponent<Engine::Text>();
    auto* logger = Make("logger")->AddComponent<Tolvik::Logger>();
    logger->logText = label;
    Log::Error("plain errors are not mirrored");
    // The message and the trace each follow a newline, and the trace loses its final character,
    // here its own line break.
    Log::Exception("boom", "at frame 1\n");
    EXPECT_EQ(label->GetText(), "\nboom\nat frame 1");
}

TEST_F(Loggers, SecondLoggerWarns) {
    Make("a")->AddComponent<Tolvik::Logger>();
    Make("b")->AddComponent<Tolvik::Logger>();
    EXPECT_EQ(log.Count(Log::Type::Warning, "[Logger] There is more than one Logger in the scene."), 1);
}

}  // namespace
