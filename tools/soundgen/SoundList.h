#pragma once
// The game's sounds as the generator writes them: one mono 16-bit WAV file per sound id.
#include <array>
#include <string_view>

namespace SoundGen {

inline constexpr int kSampleRate = 44100;

struct SoundSpec {
    std::string_view id;  // also the file name without ".wav"
    double seconds;       // exact length of the file
    bool loops;           // written so that its end flows into its start
};

inline constexpr std::array<SoundSpec, 9> kSounds{{
    {"letter-selected", 0.16, false},
    {"word-correct", 0.80, false},
    {"word-extra", 0.60, false},
    {"word-invalid", 0.40, false},
    {"word-already-found", 0.36, false},
    {"hint-used", 0.70, false},
    {"coins-awarded", 0.45, false},
    {"btn-click", 0.06, false},
    {"music", 16.0, true},
}};

inline constexpr int SampleCount(const SoundSpec& spec) {
    return static_cast<int>(spec.seconds * kSampleRate + 0.5);
}

}  // namespace SoundGen
