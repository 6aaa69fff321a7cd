#pragma once
// A mono sample buffer and the few instruments the game's sounds are made of: enveloped tones with
// optional partials and pitch glides, and filtered noise. Everything is deterministic.
#include <cstdint>
#include <vector>

namespace SoundGen {

class Synth {
public:
    enum class Wave { Sine, Triangle, Soft };  // Soft: sine with a little second harmonic

    struct Tone {
        double start = 0;        // seconds
        double length = 0.2;     // seconds until the release ends
        double frequency = 440;  // Hz at the start
        double glideTo = 0;      // Hz at the end (0: no glide)
        double amplitude = 0.3;
        double attack = 0.005;  // seconds of the linear rise
        double decay = 0.2;     // time constant of the exponential fall after the attack
        double release = 0.02;  // seconds of the final fade to silence
        Wave wave = Wave::Sine;
        double bell = 0;     // level of the inharmonic partials that make a chime
        double vibrato = 0;  // depth in semitones of a 5 Hz wobble
    };

    // wrap: samples past the end continue at the start (for loops).
    Synth(int sampleCount, int sampleRate, bool wrap = false);

    void Add(const Tone& tone);
    void AddNoise(double start, double length, double amplitude, double cutoff, uint32_t seed);
    // Feedback echo: softens and widens chimes.
    void Echo(double delaySeconds, double feedback, double mix);
    // Scales to the given peak; FadeEnds: fades the first and last few milliseconds (non-looping sounds).
    enum class Ends { Kept, FadeEnds };
    void Finish(double peak, Ends ends);

    const std::vector<float>& Samples() const { return samples; }
    int SampleRate() const { return rate; }

private:
    float& At(long index);
    std::vector<float> samples;
    int rate;
    bool wrap;
};

}  // namespace SoundGen
