#include "tools/levelgen/Background.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>

#include "tools/levelgen/PngWriter.h"

namespace LevelGen {

namespace {

struct Rgb {
    float r = 0, g = 0, b = 0;
};
Rgb Hex(uint32_t v) {
    return {static_cast<float>((v >> 16) & 0xFF), static_cast<float>((v >> 8) & 0xFF),
            static_cast<float>(v & 0xFF)};
}
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The SplitMix64 mixing step. Unsigned arithmetic wraps by definition, so an input gives the same
// value on every platform, and neighbouring inputs give unrelated values.
uint64_t Hash(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Smooth one-dimensional value noise in [-1, 1], and its sum over octaves.
float Noise(double x, uint64_t seed) {
    double cell = std::floor(x);
    auto at = [&](double c) {
        return static_cast<float>(
                   Hash(seed ^ static_cast<uint64_t>(static_cast<int64_t>(c)) * 0x632BE59BD9B4E019ull) >>
                   11) /
                   static_cast<float>(1ull << 53) * 2 -
               1;
    };
    return at(cell) + (at(cell + 1) - at(cell)) * Smooth(static_cast<float>(x - cell));
}
float Fbm(double x, uint64_t seed, int octaves) {
    float sum = 0, amplitude = 1, total = 0;
    for (int o = 0; o < octaves; ++o, x *= 2.03, amplitude *= 0.5f) {
        sum += amplitude * Noise(x, seed + static_cast<uint64_t>(o) * 7919);
        total += amplitude;
    }
    return sum / total;
}

// A band of rows of the picture being drawn, in floating-point colour; shapes are placed in
// fractions of the width and height so that any size draws the same scene. The scene is drawn
// once for every band, and each pixel of the band gets exactly the colour a whole canvas would give it.
class Painter {
public:
    // Rows [top, top + rows) of a w x h picture. `known` holds the colours Sample reads from outside
    // the band, in the order the scene reads them.
    Painter(int w, int h, int top, int rows, std::vector<Rgb> known = {})
        : width(w),
          height(h),
          first(top),
          end(top + rows),
          samples(std::move(known)),
          pixels(static_cast<size_t>(w) * static_cast<size_t>(rows)) {}

    int FirstRow() const { return first; }
    int EndRow() const { return end; }
    // A pixel of the band.
    Rgb& At(int x, int y) {
        return pixels[static_cast<size_t>(y - first) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    // The colour a pixel has so far, wherever it lies; read points are kept in order so that the
    // bands that do not hold one can be told its colour.
    Rgb Sample(int x, int y) {
        const size_t k = reads.size();
        reads.emplace_back(x, y);
        if (y >= first && y < end) return At(x, y);
        return k < samples.size() ? samples[k] : Rgb{};
    }
    const std::vector<std::pair<int, int>>& Reads() const { return reads; }

    // A sky graded through the given stops, top to bottom.
    void Sky(const std::vector<std::pair<float, Rgb>>& stops) {
        for (int y = first; y < end; ++y) {
            float t = static_cast<float>(y) / static_cast<float>(height - 1);
            Rgb c = stops.front().second;
            for (size_t i = 1; i < stops.size(); ++i)
                if (t >= stops[i - 1].first)
                    c = Mix(stops[i - 1].second, stops[i].second,
                            Smooth((t - stops[i - 1].first) /
                                   std::max(1e-6f, stops[i].first - stops[i - 1].first)));
            for (int x = 0; x < width; ++x) At(x, y) = c;
        }
    }

    // A soft round light: strongest at the centre, gone at the radius.
    void Glow(float cx, float cy, float radius, Rgb colour, float strength) {
        float px = cx * static_cast<float>(width), py = cy * static_cast<float>(height),
              r = radius * static_cast<float>(width);
        Box(px, py, r, [&](int x, int y, float d) {
            if (d < r) At(x, y) = Mix(At(x, y), colour, strength * Smooth(1 - d / r) * Smooth(1 - d / r));
        });
    }

    // A filled disc with a soft edge a pixel and a half wide.
    void Disc(float cx, float cy, float radius, Rgb colour, float alpha = 1) {
        DiscPx(cx * static_cast<float>(width), cy * static_cast<float>(height),
               radius * static_cast<float>(width), colour, alpha);
    }
    void DiscPx(float px, float py, float r, Rgb colour, float alpha) {
        Box(px, py, r + 2, [&](int x, int y, float d) {
            float cover = std::clamp(r - d + 0.75f, 0.0f, 1.5f) / 1.5f;
            if (cover > 0) At(x, y) = Mix(At(x, y), colour, cover * alpha);
        });
    }

    // Everything below the edge line (given per column, as a fraction of the height) in a colour
    // graded from top to bottom between the given rows, with an anti-aliased edge.
    void Layer(const std::function<float(float)>& edge, float top, Rgb high, Rgb low,
               const std::function<Rgb(Rgb, int, int, float)>& shade = {}) {
        std::vector<float> edgeAt(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x)
            edgeAt[static_cast<size_t>(x)] =
                edge(static_cast<float>(x) / static_cast<float>(width)) * static_cast<float>(height);
        float topPx = top * static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            float e = edgeAt[static_cast<size_t>(x)];
            for (int y = std::max(first, static_cast<int>(e) - 1); y < end; ++y) {
                float cover = std::clamp(static_cast<float>(y) + 0.5f - e, 0.0f, 1.0f);
                if (cover <= 0) continue;
                Rgb c = Mix(high, low,
                            Smooth((static_cast<float>(y) - topPx) /
                                   std::max(1.0f, static_cast<float>(height) - topPx)));
                if (shade) c = shade(c, x, y, e);
                At(x, y) = cover >= 1 ? c : Mix(At(x, y), c, cover);
            }
        }
    }

    // Small scattered dots (stars, flowers, leaves) inside a band of the picture.
    void Scatter(std::mt19937_64& rng, int count, float fromY, float toY, float smallest, float largest,
                 const std::vector<Rgb>& colours, float alpha,
                 const std::function<bool(float, float)>& where = {}) {
        std::uniform_real_distribution<float> unit(0, 1);
        for (int i = 0; i < count; ++i) {
            float x = unit(rng), y = fromY + (toY - fromY) * unit(rng);
            float r = (smallest + (largest - smallest) * unit(rng) * unit(rng)) * static_cast<float>(width);
            const Rgb& c =
                colours[static_cast<size_t>(unit(rng) * static_cast<float>(colours.size())) % colours.size()];
            float a = alpha * (0.55f + 0.45f * unit(rng));
            if (where && !where(x, y)) continue;
            DiscPx(x * static_cast<float>(width), y * static_cast<float>(height), r, c, a);
        }
    }

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out(pixels.size() * 3);
        for (size_t i = 0; i < pixels.size(); ++i) {
            out[i * 3] = static_cast<uint8_t>(std::lround(std::clamp(pixels[i].r, 0.0f, 255.0f)));
            out[i * 3 + 1] = static_cast<uint8_t>(std::lround(std::clamp(pixels[i].g, 0.0f, 255.0f)));
            out[i * 3 + 2] = static_cast<uint8_t>(std::lround(std::clamp(pixels[i].b, 0.0f, 255.0f)));
        }
        return out;
    }

    const int width, height;

private:
    template <typename Fn>
    void Box(float px, float py, float r, Fn&& fn) {
        int x0 = std::max(0, static_cast<int>(px - r)),
            x1 = std::min(width - 1, static_cast<int>(px + r) + 1);
        int y0 = std::max(first, static_cast<int>(py - r)),
            y1 = std::min(end - 1, static_cast<int>(py + r) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                fn(x, y, std::hypot(static_cast<float>(x) - px, static_cast<float>(y) - py));
    }

    const int first, end;
    std::vector<Rgb> samples;
    std::vector<std::pair<int, int>> reads;
    std::vector<Rgb> pixels;
};

// A ridge line: a base height with smooth noise of the given wavelength (fractions of the width).
std::function<float(float)> Ridge(float base, float amplitude, double wavelength, uint64_t seed,
                                  int octaves = 3) {
    // Captures by copy, so the function stays valid after Ridge returns. Rows count downwards, so
    // a smaller result is a higher ridge: base 0.56 with amplitude 0.035 stays between 0.525 and
    // 0.595.
    return [=](float x) { return base + amplitude * Fbm(x / wavelength, seed, octaves); };
}

// Soft clouds: overlapping round lights in a row, brighter in the middle.
void Clouds(Painter& p, std::mt19937_64& rng, int count, float fromY, float toY, Rgb colour) {
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < count; ++i) {
        float cx = unit(rng), cy = fromY + (toY - fromY) * unit(rng), size = 0.06f + 0.05f * unit(rng);
        for (int puff = 0; puff < 7; ++puff) {
            float dx = (static_cast<float>(puff) - 3) * size * 0.55f,
                  lift = size * 0.3f * (1 - std::abs(static_cast<float>(puff) - 3) / 3);
            p.Glow(cx + dx, cy - lift, size * (0.9f + 0.3f * unit(rng)), colour, 0.55f);
        }
    }
}

void Garden(Painter& p, uint64_t seed, std::mt19937_64& rng) {
    p.Sky({{0.0f, Hex(0xBFE1F2)}, {0.45f, Hex(0xEAF4EC)}, {0.62f, Hex(0xFFF1CF)}});
    p.Glow(0.76f, 0.2f, 0.35f, Hex(0xFFF6D8), 0.7f);
    p.Disc(0.76f, 0.2f, 0.07f, Hex(0xFFF3C4));
    Clouds(p, rng, 4, 0.08f, 0.32f, Hex(0xFFFFFF));
    const uint32_t greens[] = {0xBCDDB0, 0x97C98A, 0x73B56A, 0x539B50};
    for (int i = 0; i < 4; ++i) {
        float base = 0.56f + 0.1f * static_cast<float>(i);
        p.Layer(Ridge(base, 0.035f, 0.55 - 0.08 * i, seed + static_cast<uint64_t>(i), 2), base - 0.04f,
                Hex(greens[i]), Mix(Hex(greens[i]), Hex(0x2F6B3A), 0.25f));
    }
    // Flowers in the two nearest meadows, more and larger towards the front.
    p.Scatter(rng, 260, 0.78f, 1.0f, 0.003f, 0.008f,
              {Hex(0xF7A6C1), Hex(0xFFE27A), Hex(0xFFFFFF), Hex(0xE58BD6)}, 0.95f);
    p.Scatter(rng, 160, 0.68f, 0.8f, 0.002f, 0.004f, {Hex(0xF7C6D6), Hex(0xFFF0A8), Hex(0xFFFFFF)}, 0.8f);
}

void Ocean(Painter& p, uint64_t seed, std::mt19937_64& rng) {
    const float horizon = 0.5f;
    p.Sky({{0.0f, Hex(0x9FD3EE)},
           {horizon, Hex(0xE6F5FB)},
           {horizon + 0.001f, Hex(0x7CC4E4)},
           {0.9f, Hex(0x2B7FB6)}});
    p.Glow(0.3f, 0.32f, 0.4f, Hex(0xFFFFFF), 0.6f);
    p.Disc(0.3f, 0.32f, 0.055f, Hex(0xFFF8E4));
    Clouds(p, rng, 5, 0.06f, 0.36f, Hex(0xFFFFFF));
    // Lines of waves, closer together near the horizon, thicker towards the front.
    for (int i = 0; i < 14; ++i) {
        float t = static_cast<float>(i) / 13.0f, y = horizon + 0.02f + 0.42f * t * t;
        float thick = 0.002f + 0.006f * t;
        auto crest = Ridge(y, 0.006f + 0.01f * t, 0.12 + 0.1 * t, seed + 100 + static_cast<uint64_t>(i), 2);
        auto under = [&, crest, thick](float x) { return crest(x) + thick; };
        Rgb foam = Mix(Hex(0xDDF2FA), Hex(0xFFFFFF), t);
        for (int x = 0; x < p.width; ++x) {
            float xf = static_cast<float>(x) / static_cast<float>(p.width),
                  top = crest(xf) * static_cast<float>(p.height),
                  bottom = under(xf) * static_cast<float>(p.height);
            if (Fbm(xf / 0.05, seed + 300 + static_cast<uint64_t>(i), 1) < -0.2f) continue;  // broken crests
            for (int yy = std::max(p.FirstRow(), static_cast<int>(top));
                 yy <= std::min(p.EndRow() - 1, static_cast<int>(bottom)); ++yy) {
                float cover = std::clamp(
                    std::min(static_cast<float>(yy) + 1 - top, bottom - static_cast<float>(yy)), 0.0f, 1.0f);
                p.At(x, yy) = Mix(p.At(x, yy), foam, 0.55f * cover);
            }
        }
    }
    p.Layer(Ridge(0.93f, 0.02f, 0.6, seed + 7, 2), 0.9f, Hex(0xF5E3BC), Hex(0xE8CB94));     // the beach
    p.Scatter(rng, 40, 0.94f, 1.0f, 0.003f, 0.006f, {Hex(0xFFF6E6), Hex(0xF2B8A0)}, 0.9f);  // shells
}

void Desert(Painter& p, uint64_t seed, std::mt19937_64&) {
    p.Sky({{0.0f, Hex(0xF4A96A)}, {0.3f, Hex(0xF9CB8E)}, {0.55f, Hex(0xFDE8BE)}});
    p.Glow(0.5f, 0.36f, 0.5f, Hex(0xFFF1C9), 0.75f);
    p.Disc(0.5f, 0.36f, 0.12f, Hex(0xFFF3D2));
    const uint32_t sand[] = {0xF3CE91, 0xEBB670, 0xDE9A52, 0xC97E3C};
    for (int i = 0; i < 4; ++i) {
        float base = 0.55f + 0.11f * static_cast<float>(i);
        auto ridge = Ridge(base, 0.05f, 0.7 - 0.1 * i, seed + 20 + static_cast<uint64_t>(i), 2);
        // The side of a dune facing the sun is lighter: shade by the slope of the ridge.
        auto shade = [ridge, w = static_cast<float>(p.width)](Rgb c, int x, int, float) {
            float xf = static_cast<float>(x) / w, slope = (ridge(xf + 0.025f) - ridge(xf - 0.025f)) / 0.05f;
            return Mix(c, slope < 0 ? Hex(0xFFF0D0) : Hex(0x9A5A2A), Smooth(std::abs(slope) * 1.5f) * 0.22f);
        };
        p.Layer(ridge, base - 0.05f, Hex(sand[i]), Mix(Hex(sand[i]), Hex(0xB0652C), 0.3f), shade);
    }
}

void Mountains(Painter& p, uint64_t seed, std::mt19937_64& rng) {
    p.Sky({{0.0f, Hex(0xB8D2EE)}, {0.5f, Hex(0xEDF3FA)}});
    p.Glow(0.22f, 0.16f, 0.3f, Hex(0xFFFFFF), 0.6f);
    Clouds(p, rng, 3, 0.05f, 0.22f, Hex(0xFFFFFF));
    const uint32_t rock[] = {0xBCC8E0, 0x97A8CF, 0x7189BE, 0x4F66A3};
    for (int i = 0; i < 4; ++i) {
        float base = 0.44f + 0.12f * static_cast<float>(i), amplitude = 0.2f - 0.035f * static_cast<float>(i);
        uint64_t s = seed + 40 + static_cast<uint64_t>(i);
        // Sharp peaks: the noise folded about its middle.
        auto peaks = [=](float x) {
            float f = std::clamp(1.8f * Fbm(x / (0.42 - 0.06 * i), s, 4), -1.0f, 1.0f);
            float ridge = (1 - std::abs(f)) * (1 - std::abs(f));
            float broad = 0.5f + 0.5f * Fbm(x / 0.9, s + 3, 2);
            return base - amplitude * (0.65f * ridge + 0.35f * broad);
        };
        float snowLine = base - amplitude * 0.5f;
        // Snow caps the peaks that rise above the snow line, deeper on the higher ones.
        auto snow = [=, w = static_cast<float>(p.width), h = static_cast<float>(p.height)](
                        Rgb c, int x, int y, float edge) {
            float line = (snowLine + 0.012f * Fbm(static_cast<double>(x) / (w / 24.0f), s + 9, 2)) * h;
            return edge < line && static_cast<float>(y) - edge < 0.7f * (line - edge) ? Hex(0xF6F9FD) : c;
        };
        if (i < 2)
            p.Layer(peaks, base - amplitude, Hex(rock[i]), Hex(rock[i]), snow);
        else
            p.Layer(peaks, base - amplitude, Hex(rock[i]), Mix(Hex(rock[i]), Hex(0x2E3F6E), 0.3f));
    }
    // A row of pines along the bottom.
    auto pines = [=](float x) {
        float spacing = 0.045f, cell = std::floor(x / spacing), best = 1.0f;
        for (float c = cell - 1; c <= cell + 1; ++c) {
            float height =
                0.06f + 0.05f *
                            static_cast<float>(
                                Hash(seed + static_cast<uint64_t>(static_cast<int>(c) + 1000)) % 1000) /
                            1000.0f;
            float centre = (c + 0.5f) * spacing, half = spacing * 0.75f;
            float top = 0.97f - height + height * std::abs(x - centre) / half * 1.0f;
            if (std::abs(x - centre) < half) best = std::min(best, top);
        }
        return std::min(best, 0.985f);
    };
    p.Layer(pines, 0.86f, Hex(0x31497E), Hex(0x24375F));
}

void Forest(Painter& p, uint64_t seed, std::mt19937_64& rng) {
    p.Sky({{0.0f, Hex(0xF6C88F)}, {0.4f, Hex(0xFBE3BF)}, {0.6f, Hex(0xFDF0DA)}});
    p.Glow(0.7f, 0.34f, 0.45f, Hex(0xFFF0CC), 0.7f);
    p.Disc(0.7f, 0.34f, 0.06f, Hex(0xFFEBC0));
    const uint32_t leaves[] = {0xEFC39A, 0xE29F6A, 0xCC7A45, 0xA4542F};
    for (int i = 0; i < 4; ++i) {
        float base = 0.6f + 0.1f * static_cast<float>(i), spacing = 0.05f + 0.02f * static_cast<float>(i);
        uint64_t s = seed + 60 + static_cast<uint64_t>(i);
        // Round crowns of different sizes side by side, over a low ground line.
        auto crowns = [=](float x) {
            float cell = std::floor(x / spacing), best = base + 0.03f;
            for (float c = cell - 2; c <= cell + 2; ++c) {
                uint64_t h = Hash(s + static_cast<uint64_t>(static_cast<int64_t>(c) + 5000));
                float r = spacing * (0.55f + 0.45f * static_cast<float>(h % 1000) / 1000.0f);
                float centre = (c + 0.5f) * spacing +
                               spacing * 0.3f * (static_cast<float>((h >> 10) % 1000) / 1000.0f - 0.5f);
                float lift = 0.04f * static_cast<float>((h >> 20) % 1000) / 1000.0f;
                float dx = (x - centre) / r;
                if (std::abs(dx) < 1)
                    best = std::min(best, base - lift - r * 0.5625f * std::sqrt(1 - dx * dx));
            }
            return best;
        };
        p.Layer(crowns, base - 0.1f, Hex(leaves[i]), Mix(Hex(leaves[i]), Hex(0x6B2F1C), 0.35f));
    }
    p.Layer(Ridge(0.94f, 0.01f, 0.5, seed + 70, 2), 0.92f, Hex(0x8A4A2A), Hex(0x6E3820));
    // Leaves falling and lying on the ground.
    p.Scatter(rng, 60, 0.2f, 0.9f, 0.003f, 0.006f, {Hex(0xE2793A), Hex(0xC9472E), Hex(0xF2B84B)}, 0.85f);
    p.Scatter(rng, 140, 0.945f, 1.0f, 0.003f, 0.007f, {Hex(0xE2793A), Hex(0xC9472E), Hex(0xF2B84B)}, 0.9f);
}

void Night(Painter& p, uint64_t seed, std::mt19937_64& rng) {
    // A moonlit veil of high cloud along the top keeps the level's title readable; the night deepens
    // below it and lightens again towards the hills.
    p.Sky({{0.0f, Hex(0xD9D1F2)},
           {0.07f, Hex(0xB9ADE3)},
           {0.2f, Hex(0x3A2C78)},
           {0.45f, Hex(0x231A58)},
           {0.78f, Hex(0x5B3F92)}});
    // A faint band of the galaxy across the sky.
    for (int y = p.FirstRow(); y < p.EndRow(); ++y)
        for (int x = 0; x < p.width; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(p.width),
                  v = static_cast<float>(y) / static_cast<float>(p.height);
            float d = std::abs(v - (0.62f - 0.45f * u)) / 0.09f;
            if (d < 1) p.At(x, y) = Mix(p.At(x, y), Hex(0x8E7CC8), 0.22f * Smooth(1 - d));
        }
    p.Scatter(rng, 900, 0.12f, 0.8f, 0.0008f, 0.0022f, {Hex(0xFFFFFF), Hex(0xDCD6FF), Hex(0xFFF1C8)}, 0.9f);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 14; ++i) {  // a few bright stars with a halo
        float x = unit(rng), y = 0.16f + 0.5f * unit(rng);
        p.Glow(x, y, 0.02f, Hex(0xFFFFFF), 0.5f);
        p.Disc(x, y, 0.003f, Hex(0xFFFFFF));
    }
    // A crescent moon: a bright disc with the sky's colour over most of it.
    p.Glow(0.74f, 0.27f, 0.16f, Hex(0x8F83D0), 0.35f);
    p.Disc(0.74f, 0.27f, 0.06f, Hex(0xFFF6DA));
    p.Disc(0.765f, 0.255f, 0.052f,
           p.Sample(static_cast<int>(0.80f * static_cast<float>(p.width)),
                    static_cast<int>(0.22f * static_cast<float>(p.height))));
    p.Layer(Ridge(0.83f, 0.03f, 0.5, seed + 80, 3), 0.8f, Hex(0x2A1E55), Hex(0x1C1440));
    p.Layer(Ridge(0.9f, 0.025f, 0.35, seed + 81, 3), 0.87f, Hex(0x161033), Hex(0x0F0B24));
}

void DrawScene(Background::Scene scene, uint64_t seed, Painter& p) {
    std::mt19937_64 rng(seed);
    switch (scene) {
        case Background::Scene::Garden:
            Garden(p, seed, rng);
            break;
        case Background::Scene::Ocean:
            Ocean(p, seed, rng);
            break;
        case Background::Scene::Desert:
            Desert(p, seed, rng);
            break;
        case Background::Scene::Mountains:
            Mountains(p, seed, rng);
            break;
        case Background::Scene::Forest:
            Forest(p, seed, rng);
            break;
        case Background::Scene::Night:
            Night(p, seed, rng);
            break;
    }
}

// Towards a rosy dawn before midday, towards a violet dusk after it, a third of the way at most.
void RelightRows(uint8_t* rgb, int width, int rows, double timeOfDay, bool mirror) {
    const double t = std::clamp(timeOfDay, 0.0, 1.0);
    const double strength = 0.34 * std::abs(t - 0.5) * 2.0;
    const double light[3] = {t < 0.5 ? 255.0 : 110.0, t < 0.5 ? 176.0 : 84.0, t < 0.5 ? 150.0 : 168.0};
    for (int y = 0; y < rows; ++y) {
        uint8_t* row = rgb + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
        if (mirror)
            for (int x = 0; x < width / 2; ++x)
                for (int c = 0; c < 3; ++c) std::swap(row[x * 3 + c], row[(width - 1 - x) * 3 + c]);
        for (int i = 0; i < width * 3; ++i)
            row[i] = static_cast<uint8_t>(std::lround(row[i] * (1.0 - strength) + light[i % 3] * strength));
    }
}

}  // namespace

void Background::Draw(Scene scene, uint64_t seed, int width, int height, const BandSink& band, int bandRows) {
    width = std::max(1, width);
    height = std::max(1, height);
    bandRows = std::max(1, bandRows);
    // The colours the scene reads back from the picture, each found by drawing its row alone.
    std::vector<Rgb> known;
    for (;;) {
        Painter probe(width, height, 0, 0, known);
        DrawScene(scene, seed, probe);
        if (probe.Reads().size() <= known.size()) break;
        const auto [x, y] = probe.Reads()[known.size()];
        Painter row(width, height, y, 1, known);
        DrawScene(scene, seed, row);
        known.push_back(row.At(x, y));
    }
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        Painter p(width, height, top, rows, known);
        DrawScene(scene, seed, p);
        std::vector<uint8_t> rgb = p.Bytes();
        band(rgb.data(), top, rows);
    }
}

std::vector<uint8_t> Background::Render(Scene scene, uint64_t seed, int width, int height) {
    std::vector<uint8_t> rgb;
    const size_t stride = static_cast<size_t>(std::max(1, width)) * 3;
    Draw(
        scene, seed, width, height,
        [&](uint8_t* rows, int, int count) {
            rgb.insert(rgb.end(), rows, rows + stride * static_cast<size_t>(count));
        },
        std::max(1, height));
    return rgb;
}

std::vector<uint8_t> Background::Picture(Scene scene, uint64_t seed, int width, int height, double timeOfDay,
                                         bool mirror) {
    width = std::max(1, width);
    height = std::max(1, height);
    PngWriter png(width, height);
    const bool asDrawn = timeOfDay == 0.5 && !mirror;
    Draw(scene, seed, width, height, [&](uint8_t* rows, int, int count) {
        if (!asDrawn) RelightRows(rows, width, count, timeOfDay, mirror);
        png.AddRows(rows, count);
    });
    return png.Finish();
}

std::vector<uint8_t> Background::EncodePng(const std::vector<uint8_t>& rgb, int width, int height) {
    return PngWriter::Encode(rgb, width, height);
}

void Background::Write(const std::string& path, Scene scene, uint64_t seed) {
    auto png = Picture(scene, seed);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void Background::Relight(std::vector<uint8_t>& rgb, int width, int height, double timeOfDay, bool mirror) {
    RelightRows(rgb.data(), width, height, timeOfDay, mirror);
}

}  // namespace LevelGen
