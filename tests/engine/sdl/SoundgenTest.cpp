// The sound generator writes every sound as a valid mono 16-bit WAV of its stated length, audible,
// unclipped, and free of clicks at its ends (a loop's end meets its start).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/soundgen/SoundList.h"

namespace {

// Holds the header fields and samples of one file. Everything defaults to empty or zero, so a file
// that could not be parsed fails the checks on its fields.
struct Wav {
    std::string riff, wave, fmt, data;
    uint32_t riffSize = 0, fmtSize = 0, rate = 0, byteRate = 0, dataSize = 0;
    uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::vector<int16_t> samples;
    size_t fileSize = 0;
};

// Takes the whole file into memory and picks fields at fixed offsets of the plain 44-byte header.
// A missing file reads as zero bytes and a short one returns early with just fileSize set, so no
// offset below can run past the end. An extra chunk before the samples would put other text at
// offset 36 and show up in `data`.
Wav Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav w;
    w.fileSize = bytes.size();
    if (bytes.size() < 44) return w;
    // WAV numbers are little-endian, so the loop starts at the highest byte: 44 AC 00 00 becomes
    // 0xAC44, which is 44100. The unsigned cast keeps a byte such as AC from being sign-extended
    // over the others.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    auto u16 = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    w.riff = bytes.substr(0, 4);
    w.riffSize = u32(4);
    w.wave = bytes.substr(8, 4);
    w.fmt = bytes.substr(12, 4);
    w.fmtSize = u32(16);
    w.format = u16(20);
    w.channels = u16(22);
    w.rate = u32(24);
    w.byteRate = u32(28);
    w.blockAlign = u16(32);
    w.bits = u16(34);
    w.data = bytes.substr(36, 4);
    w.dataSize = u32(40);
    // Runs to the end of the file instead of trusting dataSize, which makes the sample count an
    // independent check on the header. An odd last byte is left out.
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) w.samples.push_back(static_cast<int16_t>(u16(at)));
    return w;
}

class SoundgenTest : public ::testing::Test {
protected:
    // The tool runs once for the whole suite and the tests share its output folder. The process id
    // in the name keeps simultaneous test runs apart.
    static void SetUpTestSuite() {
        folder = std::filesystem::temp_directory_path() / ("soundgen-test-" + std::to_string(::getpid()));
        const std::string command = std::string(SOUNDGEN_EXE) + " " + folder.string();
        status = std::system(command.c_str());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }
    static inline std::filesystem::path folder;
    // Stays -1 until the tool has run, and each test asserts on 0 before it reads a file.
    static inline int status = -1;
};

TEST_F(SoundgenTest, WritesEverySoundAsValidWavOfItsLength) {
    ASSERT_EQ(status, 0);
    for (const auto& spec : SoundGen::kSounds) {
        SCOPED_TRACE(std::string(spec.id));
        const Wav w = Read(folder / (std::string(spec.id) + ".wav"));
        EXPECT_EQ(w.riff, "RIFF");
        EXPECT_EQ(w.wave, "WAVE");
        EXPECT_EQ(w.fmt, "fmt ");
        EXPECT_EQ(w.fmtSize, 16u);
        EXPECT_EQ(w.format, 1);  // PCM
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.rate, 44100u);
        EXPECT_EQ(w.byteRate, 88200u);
        EXPECT_EQ(w.blockAlign, 2);
        EXPECT_EQ(w.data, "data");
        // For 0.25 seconds this gives 11025 samples, so dataSize must be 22050 bytes.
        const int expected = static_cast<int>(std::lround(spec.seconds * 44100));
        EXPECT_EQ(w.dataSize, static_cast<uint32_t>(expected * 2));
        // The RIFF size leaves out its own first 8 bytes: with 22050 data bytes it is 22086, and
        // the file is 22094 bytes long.
        EXPECT_EQ(w.riffSize + 8, w.fileSize);
        EXPECT_EQ(w.samples.size(), static_cast<size_t>(expected));
    }
}

TEST_F(SoundgenTest, SoundsAreAudibleSoftAndEndCleanly) {
    ASSERT_EQ(status, 0);
    for (const auto& spec : SoundGen::kSounds) {
        SCOPED_TRACE(std::string(spec.id));
        const Wav w = Read(folder / (std::string(spec.id) + ".wav"));
        // Must stop the test here, because front() and back() below are undefined on an empty
        // vector.
        ASSERT_FALSE(w.samples.empty());
        int peak = 0;
        // Widened to int so that -32768 has a positive counterpart.
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 32767 * 0.2) << "too quiet to hear";
        EXPECT_LT(peak, 32767 * 0.7) << "loud enough to startle or clip";
        if (spec.loops) {
            // The loop point is inaudible: the end continues smoothly into the start.
            EXPECT_LT(std::abs(w.samples.back() - w.samples.front()), 32767 * 0.02);
        } else {
            EXPECT_LT(std::abs(w.samples.front()), 200) << "starts with a click";
            EXPECT_LT(std::abs(w.samples.back()), 200) << "ends with a click";
        }
    }
}

TEST_F(SoundgenTest, OutputIsTheSameOnEveryRun) {
    ASSERT_EQ(status, 0);
    // Lies inside the shared folder, so the suite's teardown removes it too.
    const auto again = folder / "again";
    ASSERT_EQ(std::system((std::string(SOUNDGEN_EXE) + " " + again.string()).c_str()), 0);
    for (const auto& spec : SoundGen::kSounds) {
        const std::string name = std::string(spec.id) + ".wav";
        EXPECT_EQ(Read(folder / name).samples, Read(again / name).samples) << spec.id;
    }
}

TEST(SoundgenCommandLine, WithoutAFolderItPrintsUsageAndFails) {
    // std::system returns a wait status, not the exit code, so it has to be unpacked. Checking for
    // exactly 2 also tells the usage exit from the shell's 127 for a command it can't find.
    const int status = std::system((std::string(SOUNDGEN_EXE) + " > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
