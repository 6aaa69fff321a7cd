/*
 * Builds a sound by adding layers into one float buffer, then shaping the whole. Tones and noise
 * are summed into what is already there, with times in seconds turned into sample positions by the
 * rate. The wrap flag decides whether samples outside the buffer are dropped or carried round to
 * the other end. Echo works on the mix so far, so layers added after it stay dry, and Finish comes
 * last because it sets the final level.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

double Oscillator(Synth::Wave wave, double phase) {
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(phase);
        case Synth::Wave::Triangle:
            return 2 / std::numbers::pi * std::asin(std::sin(phase));
        case Synth::Wave::Soft:
            return (std::sin(phase) + 0.18 * std::sin(2 * phase)) / 1.18;
    }
    return 0;
}
}  // namespace

// At least one sample is kept, so the modulo in At never divides by zero.
Synth::Synth(int sampleCount, int sampleRate, bool wrap_)
    : samples(static_cast<size_t>(std::max(sampleCount, 1)), 0.f), rate(sampleRate), wrap(wrap_) {}

// The second modulo handles negative indexes, whose remainder is negative in C++: with 100
// samples, -1 gives 99 and 250 gives 50.
float& Synth::At(long index) {
    const long n = static_cast<long>(samples.size());
    return samples[static_cast<size_t>(((index % n) + n) % n)];
}

void Synth::Add(const Tone& tone) {
    const long first = std::lround(tone.start * rate);
    const long count = std::lround(tone.length * rate);
    const long n = static_cast<long>(samples.size());
    // Chime partials: ratios of a struck bar, each fading faster than the fundamental.
    constexpr double kRatios[] = {2.76, 5.40};
    constexpr double kLevels[] = {0.35, 0.12};
    // Phases are accumulated sample by sample, so the waveform stays continuous while glide or
    // vibrato changes the frequency.
    double phase = 0, partialPhase[2] = {0, 0};
    for (long i = 0; i < count; ++i) {
        const long index = first + i;
        if (!wrap && (index < 0 || index >= n)) continue;
        const double t = static_cast<double>(i) / rate;
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
        double frequency = tone.frequency;
        // The glide is even in pitch, not in hertz: from 440 to 880 it passes about 622 halfway.
        if (tone.glideTo > 0) frequency = tone.frequency * std::pow(tone.glideTo / tone.frequency, progress);
        if (tone.vibrato > 0) frequency *= std::pow(2.0, tone.vibrato / 12 * std::sin(kTwoPi * 5 * t));
        double envelope = t < tone.attack ? t / tone.attack : std::exp(-(t - tone.attack) / tone.decay);
        const double untilEnd = tone.length - t;
        if (untilEnd < tone.release) envelope *= std::max(0.0, untilEnd / tone.release);

        double value = Oscillator(tone.wave, phase);
        if (tone.bell > 0) {
            for (int p = 0; p < 2; ++p) {
                // This fade is multiplied by the envelope below, so after the attack the partials
                // fall at 1.75 and 2.75 times the fundamental's rate.
                const double fade = std::exp(-t * (3 + 4 * p) / tone.decay / 4);
                value += tone.bell * kLevels[p] * fade * std::sin(partialPhase[p]);
                partialPhase[p] += kTwoPi * frequency * kRatios[p] / rate;
            }
        }
        phase += kTwoPi * frequency / rate;
        At(index) += static_cast<float>(tone.amplitude * envelope * value);
    }
}

void Synth::AddNoise(double start, double length, double amplitude, double cutoff, uint32_t seed) {
    const long first = std::lround(start * rate);
    const long count = std::lround(length * rate);
    const double alpha = 1 - std::exp(-kTwoPi * cutoff / rate);  // one-pole low-pass
    double filtered = 0;
    uint32_t state = seed ? seed : 1;
    for (long i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state map to the range from -1 up to, but not including, 1.
        const double white = static_cast<double>(state >> 8) / (1u << 24) * 2 - 1;
        filtered += alpha * (white - filtered);
        const double t = static_cast<double>(i) / static_cast<double>(count);
        // Rises over the first twentieth of the length, then falls as a cube: halfway through,
        // 0.125 is left.
        const double envelope = std::min(1.0, t * 20) * std::pow(1 - t, 3);
        const long index = first + i;
        if (!wrap && (index < 0 || index >= static_cast<long>(samples.size()))) continue;
        At(index) += static_cast<float>(amplitude * envelope * filtered);
    }
}

void Synth::Echo(double delaySeconds, double feedback, double mix) {
    const long delay = std::max(1L, std::lround(delaySeconds * rate));
    // Echoes gather in a separate buffer, so the dry samples stay unchanged until the final mix.
    std::vector<float> wet(samples.size(), 0.f);
    const long n = static_cast<long>(samples.size());
    for (long i = 0; i < n; ++i) {
        const long from = i - delay;
        float delayed = 0;
        if (from >= 0)
            delayed = samples[from] + wet[from] * static_cast<float>(feedback);
        else if (wrap)
            delayed = samples[from + n] * static_cast<float>(feedback);
        wet[i] = delayed;
    }
    for (long i = 0; i < n; ++i) samples[i] += static_cast<float>(mix) * wet[i];
}

void Synth::Finish(double peak, Ends ends) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::abs(s));
    // A silent buffer is left as it is, avoiding a division by zero.
    if (top > 0) {
        const float gain = static_cast<float>(peak / top);
        for (float& s : samples) s *= gain;
    }
    if (ends == Ends::Kept) return;
    // The caps of a quarter and a third keep the two fades from overlapping in very short sounds.
    const size_t fadeIn = std::min(samples.size() / 4, static_cast<size_t>(rate / 500));   // 2 ms
    const size_t fadeOut = std::min(samples.size() / 3, static_cast<size_t>(rate / 100));  // 10 ms
    for (size_t i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

}  // namespace SoundGen
