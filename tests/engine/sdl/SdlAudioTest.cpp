// Audio through the mixer on SDL's dummy output (plays in real time, silently), and the silent
// fallback when no device opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/sdl/SdlAudio.h"
#include "tools/soundgen/SoundList.h"

namespace Engine {
namespace {

// Drives the SDL-backed player through lazy and deferred opening, voice handling and failure, on
// real sound files with SDL's dummy driver in place of a speaker. Each test builds its own player
// from the same folder list once the fixture has put the driver name in the environment, because
// the name must be there before a device opens. Expected lengths come from the sound generator's
// table by id; an id missing there gives -1, so it cannot match the 0 the player reports for an
// unknown clip. The last test names a driver that does not exist and expects silence.
float SpecSeconds(std::string_view id) {
    for (const auto& s : SoundGen::kSounds)
        if (s.id == id) return static_cast<float>(s.seconds);
    return -1;
}

class SdlAudioTest : public ::testing::Test {
protected:
    // The last argument replaces a driver name already in the environment, so a value set on the
    // machine cannot send these tests to a real device.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    std::vector<std::string> folders{WORDGAME_SOUNDS_DIR};
};

TEST_F(SdlAudioTest, OpensTheDeviceOnlyWhenFirstAskedFor) {
    SdlAudio audio(folders);
    EXPECT_FALSE(audio.IsOpen()) << "a window's first picture does not wait for the device";
    EXPECT_NEAR(audio.ClipLength("word-correct"), SpecSeconds("word-correct"), 0.01);
    EXPECT_FALSE(audio.IsOpen()) << "a length is read from the file";
    EXPECT_GT(audio.Play("word-correct", 1, false), 0) << "the first sound opens it";
    EXPECT_TRUE(audio.IsOpen());
}

TEST_F(SdlAudioTest, SoundsAskedForBeforeADeferredOpenStartWithIt) {
    SdlAudio audio(folders);
    audio.DeferOpen();
    const int music = audio.Play("music", 0.3f, true);
    const int click = audio.Play("btn-click", 1, false);
    // Asked for only to be stopped while it still waits, which shows that Stop also works on a
    // voice that has not started.
    const int dropped = audio.Play("word-correct", 1, false);
    // An unknown id is refused with 0 straight away, not given a waiting voice that would fail at
    // the open.
    EXPECT_EQ(audio.Play("no-such-sound", 1, false), 0);
    ASSERT_GT(music, 0);
    EXPECT_FALSE(audio.IsOpen()) << "a sound does not open a deferred device";
    EXPECT_TRUE(audio.IsPlaying(music)) << "a waiting sound counts as playing";
    audio.Stop(dropped);
    EXPECT_FALSE(audio.IsPlaying(dropped));
    audio.SetVolume(music, 0.1f);
    audio.Open();
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.IsPlaying(music)) << "the same voice plays once the device is open";
    EXPECT_FALSE(audio.IsPlaying(dropped)) << "a sound stopped while waiting never starts";
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    // Only the ids are compared, so it does not matter whether the short click has already ended.
    EXPECT_NE(audio.Play("word-correct", 1, false), click) << "voices stay unique across the open";
}

TEST_F(SdlAudioTest, PlaysStopsAndTracksEachVoice) {
    SdlAudio audio(folders);
    audio.Open();
    ASSERT_TRUE(audio.IsOpen());
    const int first = audio.Play("word-correct", 1, false);
    // The same clip again while the first still plays: ids belong to voices, not to clips.
    const int second = audio.Play("word-correct", 0.5f, false);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.IsPlaying(first));
    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second)) << "stopping one voice leaves the other";
    audio.SetVolume(second, 0.2f);
    audio.Stop(second);
    audio.Stop(second);  // twice: harmless
    audio.Stop(12345);   // never existed: harmless
    // Play returns 0 when nothing starts, so a caller may ask about that result without checking
    // it first.
    EXPECT_FALSE(audio.IsPlaying(0));
}

TEST_F(SdlAudioTest, OneShotEndsAndLoopKeepsGoing) {
    SdlAudio audio(folders);
    audio.Open();
    ASSERT_TRUE(audio.IsOpen());
    const int click = audio.Play("btn-click", 1, false);
    const int music = audio.Play("music", 0.3f, true);
    ASSERT_GT(click, 0);
    ASSERT_GT(music, 0);
    // The mixer says nothing when a voice ends, so the test looks until it has. The dummy device plays in
    // real time on a thread of its own, which a loaded machine or a sanitizer may starve for a while: the
    // bound is far beyond any such delay and still fails a one-shot that loops or is never let go.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The loop ends on silence or on the time limit; the check after it tells the two apart.
    while (audio.IsPlaying(click) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio.IsPlaying(click)) << "a 60 ms click ends";
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.PauseAll(true);
    EXPECT_TRUE(audio.IsPlaying(music)) << "paused voices still count as playing";
    audio.PauseAll(false);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST_F(SdlAudioTest, ClipLengthsMatchTheGeneratedSounds) {
    SdlAudio audio(folders);
    for (const char* id : {"letter-selected", "word-correct", "btn-click", "music"})
        EXPECT_NEAR(audio.ClipLength(id), SpecSeconds(id), 0.01) << id;
}

TEST_F(SdlAudioTest, UnknownOrUnsafeClipsPlayNothing) {
    SdlAudio audio(folders);
    EXPECT_EQ(audio.Play("no-such-sound", 1, false), 0);
    EXPECT_EQ(audio.Play("../sounds/word-correct", 1, false), 0) << "ids do not walk out of the folders";
    EXPECT_EQ(audio.Play("", 1, false), 0);
    EXPECT_EQ(audio.ClipLength("no-such-sound"), 0);
}

TEST_F(SdlAudioTest, EveryVoiceBusyMeansTheNextPlayIsSkipped) {
    SdlAudio audio(folders);
    std::vector<int> voices;
    // Looped clips do not end by themselves, so every voice stays taken until the test stops one,
    // and volume 0 keeps them silent. There is no Open call: the first Play opens the device.
    for (int i = 0; i < SdlAudio::kVoices; ++i) voices.push_back(audio.Play("music", 0, true));
    for (int v : voices) EXPECT_GT(v, 0);
    EXPECT_EQ(audio.Play("word-correct", 1, false), 0);
    audio.Stop(voices[3]);
    const int again = audio.Play("word-correct", 1, false);
    EXPECT_GT(again, 0) << "a freed voice is used again";
    // If ids were plain slot numbers, the new sound would carry the stopped one's id and this
    // would report it as playing.
    EXPECT_FALSE(audio.IsPlaying(voices[3])) << "the old voice id does not come back to life";
    EXPECT_TRUE(audio.IsPlaying(again));
}

// Stands outside the fixture, whose SetUp would choose the dummy driver and let the open succeed.
TEST(SdlAudioWithoutDevice, FallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner block destroys the player before the variable is removed, so its whole life is
        // spent under the missing driver.
        SdlAudio audio({WORDGAME_SOUNDS_DIR});
        audio.Open();
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_EQ(audio.Play("word-correct", 1, false), 0);
        EXPECT_FALSE(audio.IsPlaying(0));
        audio.PauseAll(true);
        EXPECT_NEAR(audio.ClipLength("word-correct"), SpecSeconds("word-correct"), 0.01)
            << "lengths are read from the files even in silence";
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace Engine
