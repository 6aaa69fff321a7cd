#pragma once
// The game's sounds as the generator writes them: one mono 16-bit WAV file per sound id.
#include <array>
#include <string_view>

#include "framework/game/SoundIds.h"

namespace SoundGen {

inline constexpr int kSampleRate = 44100;

struct SoundSpec {
    std::string_view id;  // also the file name without ".wav"
    double seconds;       // exact length of the file
    bool loops;           // written so that its end flows into its start
};

namespace Id = ZedovIrod::SoundId;

inline constexpr std::array<SoundSpec, 10> kSounds{{
    {Id::kLetterSelected, 0.16, false},
    {Id::kWordCorrect, 0.80, false},
    {Id::kWordExtra, 0.60, false},
    {Id::kWordInvalid, 0.40, false},
    {Id::kWordAlreadyFound, 0.36, false},
    {Id::kHintUsed, 0.70, false},
    {Id::kCoinsAwarded, 0.45, false},
    {Id::kCategoryComplete, 1.60, false},
    {Id::kButtonClick, 0.06, false},
    {Id::kMusic, 16.0, true},
}};

inline constexpr int SampleCount(const SoundSpec& spec) {
    return static_cast<int>(spec.seconds * kSampleRate + 0.5);
}

}  // namespace SoundGen
