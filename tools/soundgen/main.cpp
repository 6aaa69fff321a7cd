// Writes the game's sounds into a folder: soundgen OUTPUT_FOLDER
// Soft, short and pleasant: sine and triangle tones with gentle envelopes, chimes and a small click,
// and a quiet looping pad for the music.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavFile.h"

namespace {

using SoundGen::Synth;
using Tone = Synth::Tone;
using Wave = Synth::Wave;

// Equal-tempered note frequency, 0 = A4 (440 Hz).
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}
// The whole scale, whether or not a sound uses each note.
[[maybe_unused]] constexpr int kC4 = -9, kD4 = -7, kE4 = -5, kF4 = -4, kG4 = -2, kA4 = 0, kB4 = 2, kC5 = 3,
                               kD5 = 5, kE5 = 7, kG5 = 10, kA5 = 12, kB5 = 14, kC6 = 15, kD6 = 17, kE6 = 19,
                               kG6 = 22;

Tone Chime(double start, int note, double amplitude, double decay, double length) {
    return Tone{.start = start,
                .length = length,
                .frequency = Note(note),
                .amplitude = amplitude,
                .attack = 0.004,
                .decay = decay,
                .release = 0.03,
                .wave = Wave::Sine,
                .bell = 0.6};
}

void LetterSelected(Synth& s) {
    // A soft wooden pluck: a short high sine with a hint of a lower body.
    s.Add({.length = 0.16,
           .frequency = Note(kE5),
           .amplitude = 0.5,
           .attack = 0.003,
           .decay = 0.035,
           .release = 0.02,
           .wave = Wave::Soft});
    s.Add({.length = 0.12,
           .frequency = Note(kE4),
           .amplitude = 0.2,
           .attack = 0.002,
           .decay = 0.02,
           .release = 0.02});
    s.Finish(0.45, Synth::Ends::FadeEnds);
}

void WordCorrect(Synth& s) {
    // A rising major arpeggio of chimes.
    const int notes[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) s.Add(Chime(i * 0.075, notes[i], 0.3, 0.18 + 0.05 * i, 0.8 - i * 0.075));
    s.Echo(0.09, 0.3, 0.25);
    s.Finish(0.55, Synth::Ends::FadeEnds);
}

void WordExtra(Synth& s) {
    // Two bright sparkles a fifth apart.
    s.Add(Chime(0.0, kG5, 0.3, 0.14, 0.6));
    s.Add(Chime(0.09, kD6, 0.3, 0.2, 0.51));
    s.Echo(0.07, 0.3, 0.2);
    s.Finish(0.5, Synth::Ends::FadeEnds);
}

void WordInvalid(Synth& s) {
    // A gentle falling "uh-oh" in triangle tones, low and round rather than harsh.
    s.Add({.length = 0.18,
           .frequency = Note(kE4),
           .amplitude = 0.4,
           .attack = 0.01,
           .decay = 0.12,
           .release = 0.04,
           .wave = Wave::Triangle});
    s.Add({.start = 0.15,
           .length = 0.25,
           .frequency = Note(kC4),
           .glideTo = Note(kC4) * 0.94,
           .amplitude = 0.4,
           .attack = 0.01,
           .decay = 0.15,
           .release = 0.06,
           .wave = Wave::Triangle,
           .vibrato = 0.15});
    s.Finish(0.4, Synth::Ends::FadeEnds);
}

void WordAlreadyFound(Synth& s) {
    // Two soft identical taps: "you have this one".
    for (int i = 0; i < 2; ++i)
        s.Add({.start = i * 0.14,
               .length = 0.2,
               .frequency = Note(kA4),
               .amplitude = 0.35,
               .attack = 0.004,
               .decay = 0.06,
               .release = 0.03,
               .wave = Wave::Soft});
    s.Finish(0.38, Synth::Ends::FadeEnds);
}

void HintUsed(Synth& s) {
    // A magic shimmer: a soft upward glide under a quick run of chimes.
    s.Add({.length = 0.5,
           .frequency = Note(kC5),
           .glideTo = Note(kC6),
           .amplitude = 0.18,
           .attack = 0.05,
           .decay = 0.3,
           .release = 0.1,
           .wave = Wave::Triangle});
    const int run[] = {kE5, kG5, kB5, kD6, kG6};
    for (int i = 0; i < 5; ++i) s.Add(Chime(0.05 + i * 0.06, run[i], 0.16, 0.12, 0.7 - 0.05 - i * 0.06));
    s.Echo(0.08, 0.35, 0.3);
    s.Finish(0.45, Synth::Ends::FadeEnds);
}

void CoinsAwarded(Synth& s) {
    // The classic two-step coin: a short B then a ringing E.
    s.Add(Chime(0.0, kB5, 0.3, 0.05, 0.08));
    s.Add(Chime(0.07, kE6, 0.35, 0.16, 0.38));
    s.Finish(0.42, Synth::Ends::FadeEnds);
}

void CategoryComplete(Synth& s) {
    // A small fanfare: a quick rising run into a ringing major chord with a soft swell beneath.
    const int run[] = {kC5, kE5, kG5};
    for (int i = 0; i < 3; ++i) s.Add(Chime(i * 0.09, run[i], 0.26, 0.12, 0.4));
    for (int note : {kC6, kE6, kG6}) s.Add(Chime(0.3, note, 0.2, 0.55, 1.3));
    s.Add({.start = 0.28,
           .length = 1.3,
           .frequency = Note(kC4),
           .amplitude = 0.16,
           .attack = 0.08,
           .decay = 0.6,
           .release = 0.3,
           .wave = Wave::Soft});
    s.Echo(0.11, 0.3, 0.25);
    s.Finish(0.6, Synth::Ends::FadeEnds);
}

void ButtonClick(Synth& s) {
    s.AddNoise(0, 0.025, 0.5, 3500, 7);
    s.Add({.length = 0.05,
           .frequency = Note(kA5),
           .amplitude = 0.3,
           .attack = 0.001,
           .decay = 0.012,
           .release = 0.01});
    s.Finish(0.35, Synth::Ends::FadeEnds);
}

void Music(Synth& s) {
    // Four bars of slow pads (Cmaj7, Am7, Fmaj7, G6) with a soft arpeggio above, written with
    // wrap-around so the last chord's tail flows into the first bar.
    const double bar = 4.0;
    const int chords[4][4] = {{kC4 - 12, kE4 - 12, kG4 - 12, kB4 - 12},
                              {kA4 - 24, kC4 - 12, kE4 - 12, kG4 - 12},
                              {kF4 - 24, kA4 - 24, kC4 - 12, kE4 - 12},
                              {kG4 - 24, kB4 - 24, kD4 - 12, kE4 - 12}};
    for (int c = 0; c < 4; ++c) {
        for (int n = 0; n < 4; ++n)
            s.Add({.start = c * bar,
                   .length = bar + 0.8,
                   .frequency = Note(chords[c][n]),
                   .amplitude = 0.1,
                   .attack = 0.9,
                   .decay = 6.0,
                   .release = 1.0,
                   .wave = Wave::Soft});
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int step = 0; step < 8; ++step)
            s.Add({.start = c * bar + step * 0.5,
                   .length = 1.2,
                   .frequency = Note(chords[c][pattern[step]] + 24),
                   .amplitude = 0.05,
                   .attack = 0.01,
                   .decay = 0.35,
                   .release = 0.3,
                   .wave = Wave::Sine,
                   .bell = 0.3});
    }
    s.Finish(0.3, Synth::Ends::Kept);
}

std::function<void(Synth&)> Recipe(std::string_view id) {
    namespace Id = ZedovIrod::SoundId;
    if (id == Id::kLetterSelected) return LetterSelected;
    if (id == Id::kWordCorrect) return WordCorrect;
    if (id == Id::kWordExtra) return WordExtra;
    if (id == Id::kWordInvalid) return WordInvalid;
    if (id == Id::kWordAlreadyFound) return WordAlreadyFound;
    if (id == Id::kHintUsed) return HintUsed;
    if (id == Id::kCoinsAwarded) return CoinsAwarded;
    if (id == Id::kCategoryComplete) return CategoryComplete;
    if (id == Id::kButtonClick) return ButtonClick;
    if (id == Id::kMusic) return Music;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    for (const auto& spec : SoundGen::kSounds) {
        Synth synth(SoundGen::SampleCount(spec), SoundGen::kSampleRate, spec.loops);
        auto recipe = Recipe(spec.id);
        if (!recipe) {
            std::fprintf(stderr, "soundgen: no recipe for %.*s\n", static_cast<int>(spec.id.size()),
                         spec.id.data());
            return 1;
        }
        recipe(synth);
        std::string error;
        const std::string path = (folder / (std::string(spec.id) + ".wav")).string();
        if (!SoundGen::WavFile::Write(path, synth.Samples(), synth.SampleRate(), error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
