/*
 * Tests the engine services that most code reaches through static calls: preferences, resources,
 * logging, random numbers, tweens, application settings and time, along with curves, audio and
 * value types. Static state outlives a single test, so the data path, the resource root and the
 * log echo are put back by the test or fixture that changes them. Tests that need frames, a screen
 * or sound create a HeadlessRunner and move time on by hand with Step or RunFor, which makes their
 * timings repeatable. Tests that need files build them inside a TempFolder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/HeadlessAudio.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessRunner.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using ZedovIrod::Testing::TempFolder;

// Returns the whole file, line ends included. A file that cannot be opened gives an empty string,
// because the iterator is at its end from the start.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Points the persistent data path at a folder of its own for each test, so prefs.json is written
// there. TearDown runs before the members are destroyed, so the old path is back in place before
// the folder object goes.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Application::PersistentDataPath();
        Application::SetPersistentDataPath(folder.Path());
    }
    void TearDown() override { Application::SetPersistentDataPath(previous); }
    TempFolder folder;
    std::string previous;
};

TEST_F(PrefsTest, ValuesSurviveAReloadAndTheFileIsReplacedWhole) {
    Prefs::SetInt("hasRate", 1);
    Prefs::SetString("saveFlag", "20261223");
    // The quotes inside the text have to be escaped when written and restored when read, or the
    // file would no longer parse.
    Prefs::SetString("text", "a \"quoted\" value");
    EXPECT_EQ(Prefs::GetInt("hasRate"), 1);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("hasRate"), 1);
    EXPECT_EQ(Prefs::GetString("saveFlag"), "20261223");
    EXPECT_EQ(Prefs::GetString("text"), "a \"quoted\" value");
    // The second argument is the answer for a key that is absent or, as on the next line, holds a
    // value of another type.
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("saveFlag", 3), 3) << "a text is not an int";
    Prefs::DeleteKey("text");
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("text"));
    // No temporary file is left behind beside prefs.json.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(folder.path)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, ABrokenFileIsKeptAsideAndLogged) {
    { std::ofstream(folder.Path() + "/prefs.json") << "{not json"; }
    Prefs::Reload();
    // The listener is attached after Reload and still has to hear the error, so the file is parsed
    // by the first read that follows and not by Reload itself.
    std::vector<std::string> errors;
    Engine::Subscription logMessages =
        Log::OnMessage().Subscribe([&](const std::string& m, const std::string&, Log::Type t) {
            if (t == Log::Type::Error) errors.push_back(m);
        });
    EXPECT_EQ(Prefs::GetInt("hasRate", 5), 5);
    logMessages.Reset();
    ASSERT_EQ(errors.size(), 1u);
    std::vector<std::string> aside;
    for (auto& e : fs::directory_iterator(folder.path))
        if (e.path().filename().string().starts_with("prefs.corrupt-")) aside.push_back(e.path().string());
    // An ASSERT rather than an EXPECT, since aside[0] is read next and must exist.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), "{not json");
    // With the broken file moved away, the store has to be writable again and its new file
    // readable.
    Prefs::SetInt("hasRate", 2);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("hasRate"), 2);
}

TEST(ResourcesTest, LoadsByPathWithOptionalExtensionsAndRefusesEscapes) {
    // The root will be the content folder, and the file named secret lies one level above it, so a
    // path that gets out of the root would find a real file to read.
    TempFolder folder;
    fs::create_directories(folder.Path() + "/content/Levels/Pack");
    std::ofstream(folder.Path() + "/content/Levels/Pack/stage1.json") << "{\"a\":1}";
    std::ofstream(folder.Path() + "/content/words.txt") << "cat\ndog\n";
    std::ofstream(folder.Path() + "/secret") << "hidden";
    // Links that stay in the folder are followed; links that leave it are not.
    fs::create_symlink(folder.Path() + "/content/words.txt", folder.Path() + "/content/inside.txt");
    fs::create_symlink(folder.Path() + "/secret", folder.Path() + "/content/outside.txt");
    fs::create_directory_symlink(folder.Path(), folder.Path() + "/content/Up");
    std::string old = Resources::Root();
    Resources::SetRoot(folder.Path() + "/content/");
    // A name without an extension finds the file that has one: stage1 gives stage1.json and words
    // gives words.txt. A name that matches nothing gives a result that tests false.
    EXPECT_EQ(Resources::LoadText("Levels/Pack/stage1"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("words"), "cat\ndog\n");
    EXPECT_EQ(Resources::LoadText("words.txt"), "cat\ndog\n");
    EXPECT_FALSE(Resources::LoadText("Levels/Pack/stage2"));
    EXPECT_EQ(Resources::LoadText("inside"), "cat\ndog\n");
    Log::SetEchoMinimum(Log::Type::Error);
    // The ways out tried here are parent steps, an absolute path, backslashes as separators, a
    // link to a file and a link to a folder. Up points at the temporary folder itself, so
    // Up/secret does exist on disk. The empty path names no file at all.
    for (const char* bad : {"../secret", "Levels/../../secret", "/etc/passwd", "..", "Levels\\..\\..\\secret",
                            "", "outside", "Up/secret"})
        EXPECT_FALSE(Resources::LoadText(bad)) << bad;
    Log::SetEchoMinimum(Log::Type::Info);
    Resources::SetRoot(old);
}

// The subscriber logs from within its own callback. If that message were delivered to subscribers
// again, the callback would call itself without end; instead two messages logged outside give
// exactly two entries in seen.
TEST(LogTest, RaisesEveryMessageAndDoesNotRecurse) {
    std::vector<std::pair<std::string, Log::Type>> seen;
    Engine::Subscription logMessages =
        Log::OnMessage().Subscribe([&](const std::string& m, const std::string&, Log::Type t) {
            seen.push_back({m, t});
            Log::Info("logged from a subscriber");  // echoed only
        });
    Log::SetEcho(false);
    Log::Warning("w");
    Log::Exception("x", "trace");
    Log::SetEcho(true);
    logMessages.Reset();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::string, Log::Type>{"w", Log::Type::Warning}));
    EXPECT_EQ(seen[1].second, Log::Type::Exception);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
    // Setting the seed again has to restart the sequence, so the second twenty draws match the
    // first twenty one by one.
    Random::SetSeed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 10));
    Random::SetSeed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<size_t>(i)]);
    // The integer range leaves out its upper bound, so Range(0, 10) gives 0 to 9, while the float
    // range checked below may return either end.
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 10);
    // An empty or reversed range returns its first argument, so Range(5, 2) is 5.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        float f = Random::Range(1.5f, 2.5f);
        EXPECT_TRUE(f >= 1.5f && f <= 2.5f);
    }
}

TEST(AnimationCurveTest, HermiteSegmentsAndClampedEnds) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    // Halfway between the keys (0, 0) and (2, 10) lies 5. Times before the first key or after the
    // last take that key's value instead of running on along the slope.
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // A Hermite segment with flat ends follows s * s * (3 - 2s), which is 0.028 at 0.1, well under
    // the straight line.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    AnimationCurve bump({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // The new key's time lies between the two existing ones, so it must take effect between them
    // though it is added last. Evaluated right at a key, the curve gives that key's value; a curve
    // without keys gives 0.
    bump.AddKey({0.5f, 2, 0, 0});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

// The runner is declared before the scene, so it exists when the scene is built and outlives it,
// as members are destroyed in reverse order.
class TimedTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene scene;
};

TEST_F(TimedTest, TweenScalesWithEasingThenCompletes) {
    Object* o = scene.CreateObject("o");
    int done = 0;
    // The completion callback starts another tween on the same object, so finishing one tween must
    // not lose one that is added meanwhile.
    Tween::Id id = Tween::Scale(*o, {2, 2, 1}, 0.5f, Ease::Linear, [&] {
        ++done;
        Tween::Scale(*o, {1, 1, 1}, 0.25f, Ease::OutQuad);  // a bounce back
    });
    // Thirty steps cover the 0.5 s tween, so a step is a sixtieth of a second. After 15 steps the
    // tween is half done, and the scale from 1 to 2 stands at 1.5.
    runner.Step(15);
    EXPECT_NEAR(o->Rect().LocalScale().x, 1.5f, 1e-3f);
    EXPECT_TRUE(Tween::IsRunning(id));
    runner.Step(15);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tween::IsRunning(id));
    runner.Step(15);
    EXPECT_FLOAT_EQ(o->Rect().LocalScale().x, 1);
    // A tween whose object goes away ends quietly.
    Tween::Id gone = Tween::Scale(*o, {3, 3, 1}, 1);
    Destroy(o);
    runner.Step(2);
    EXPECT_FALSE(Tween::IsRunning(gone));
    EXPECT_NEAR(Tween::Apply(Ease::OutBack, 1), 1, 1e-6f);
    EXPECT_GT(Tween::Apply(Ease::OutBack, 0.7f), 1) << "out-back overshoots";
}

TEST_F(TimedTest, AudioSourcePlaysNowOrLaterAndStops) {
    auto* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
    source->clip = "btn-click";
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    runner.RunFor(0.3f);
    EXPECT_FALSE(source->IsPlaying()) << "a headless clip lasts 0.3 s";
    source->PlayDelayed(0.5f);
    runner.RunFor(0.4f);
    EXPECT_EQ(runner.Audio().Played().size(), 1u);
    // The delay is 0.5 s: after 0.4 s only the first play is recorded, and after 0.55 s the second
    // has joined it.
    runner.RunFor(0.15f);
    EXPECT_EQ(runner.Audio().Played(), (std::vector<std::string>{"btn-click", "btn-click"}));
    source->loop = true;
    source->SetMute(true);
    source->Play();
    // Two seconds is far longer than the 0.3 s clip, so only looping can keep it playing; muting
    // does not count as stopping.
    runner.RunFor(2);
    EXPECT_TRUE(source->IsPlaying());
    source->GameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabling stops the sound";
}

TEST(ApplicationTest, DefaultsAnswerWithoutABackend) {
    EXPECT_EQ(Application::ScreenWidth(), 1080);
    EXPECT_EQ(Application::ScreenHeight(), 1920);
    EXPECT_FLOAT_EQ(Application::Dpi(), 160);
    EXPECT_TRUE(Application::IsHeadless());
    // Four characters at size 10 measure 22, which is 5.5 each, or 0.55 of the font size.
    EXPECT_NEAR(Application::Fonts().Measure("regular", 10, false, "abcd").x, 22, 1e-4f);
    {
        // The inner block destroys the runner before the last check, which reads the width after
        // its platform is gone.
        HeadlessRunner runner;
        runner.Platform().SetScreenSize(800, 600);
        EXPECT_EQ(Application::ScreenWidth(), 800);
    }
    EXPECT_EQ(Application::ScreenWidth(), 1080) << "the runner puts the defaults back";
}

// The record of played clips is trimmed from the front and stays between kPlayedKept and twice
// that. If kPlayedKept were 100, 503 plays might leave 150 clips, and the front one would have to
// be clip-353.
TEST(HeadlessAudioTest, ALongRunKeepsTheLatestClipsPlayedNotAll) {
    HeadlessAudio audio;
    const size_t total = 5 * HeadlessAudio::kPlayedKept + 3;
    for (size_t i = 0; i < total; ++i) audio.Play("clip-" + std::to_string(i), 1, false);
    EXPECT_GE(audio.Played().size(), HeadlessAudio::kPlayedKept);
    EXPECT_LT(audio.Played().size(), 2 * HeadlessAudio::kPlayedKept);
    EXPECT_EQ(audio.Played().back(), "clip-" + std::to_string(total - 1));
    const size_t first = total - audio.Played().size();
    EXPECT_EQ(audio.Played().front(), "clip-" + std::to_string(first)) << "in order, none missing";
}

TEST(ApplicationTest, AQuitEndsTheSessionAskedOfNotTheNextOne) {
    {
        HeadlessRunner first;
        Application::Quit();
        EXPECT_TRUE(Application::QuitRequested());
        // A quit request belongs to the platform it was made on. Setting the same platform again
        // keeps it, while the second runner below brings its own platform and starts without it.
        Application::SetBackend(&first.Platform(), nullptr, nullptr);
        EXPECT_TRUE(Application::QuitRequested()) << "the same platform again is the same session";
    }
    HeadlessRunner second;
    EXPECT_FALSE(Application::QuitRequested()) << "a window opened after one that quit keeps running";
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The leading # is optional and either letter case is read. Six digits get FF as alpha, eight
// carry their own, and a wrong length or a digit that is not hexadecimal makes the parse return
// false.
TEST(ValueTypes, ColoursParseAndPrintAndKeysHaveNames) {
    struct Case {
        const char* text;
        bool ok;
        const char* hex;
    } cases[] = {{"#FF8000", true, "FF8000FF"},
                 {"ff800080", true, "FF800080"},
                 {"#12345", false, ""},
                 {"#GG0000", false, ""},
                 {"", false, ""}};
    for (auto c : cases) {
        Color color;
        EXPECT_EQ(Color::TryParseHtml(c.text, color), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(color.ToHex(), c.hex) << c.text;
        }
    }
    EXPECT_EQ(KeyFromName("Escape").key, Key::Escape);
    EXPECT_EQ(KeyFromName("f11").key, Key::F11);
    KeyEvent letter = KeyFromName("K");
    EXPECT_EQ(letter.key, Key::Letter);
    EXPECT_EQ(letter.letter, 'k');
    EXPECT_EQ(KeyFromName("nonsense").key, Key::Unknown);

    // Rotation combined with unequal scales, 2 and 3, means the inverse has to undo the steps in
    // the right order to bring the point back.
    Matrix2D m = Matrix2D::Translate({5, 6}) * Matrix2D::Rotate(30) * Matrix2D::Scale({2, 3});
    Vector2 p = m.Inverse().Apply(m.Apply({7, -2}));
    EXPECT_NEAR(p.x, 7, 1e-4f);
    EXPECT_NEAR(p.y, -2, 1e-4f);
}

TEST(HeadlessRunnerTest, RunUntilStopsWhenTheConditionHolds) {
    HeadlessRunner runner;
    Scene scene;
    // Frames are counted from here because the counter need not be at zero when the test starts.
    long start = Time::FrameCount();
    EXPECT_TRUE(runner.RunUntil([&] { return Time::FrameCount() - start >= 5; }));
    EXPECT_EQ(Time::FrameCount() - start, 5);
    // A condition that never holds ends the run at the time limit, and the false result tells the
    // two outcomes apart.
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 0.1f));
}

}  // namespace
}  // namespace Engine
