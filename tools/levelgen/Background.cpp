#include "tools/levelgen/Background.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace LevelGen {

namespace {
struct Rgb {
    double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

std::vector<uint8_t> Background::Render(uint32_t rgb, uint64_t seed, int width, int height) {
    Rgb pack{double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)};
    Rgb white{255, 255, 255};
    Rgb top = Mix(pack, white, 0.78);      // a pale wash at the top
    Rgb bottom = Mix(pack, white, 0.30);   // the colour, still soft, at the bottom
    bottom = Mix(bottom, {pack.r * 0.8, pack.g * 0.8, pack.b * 0.8}, 0.25);

    struct Circle {
        double x, y, radius, strength;
    };
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Circle> circles;
    for (int i = 0; i < 9; ++i)
        circles.push_back({unit(rng) * width, unit(rng) * height, (0.12 + unit(rng) * 0.28) * width,
                           0.05 + unit(rng) * 0.08});

    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        Rgb row = Mix(top, bottom, Smooth(double(y) / std::max(1, height - 1)));
        for (int x = 0; x < width; ++x) {
            double light = 0;
            for (const Circle& c : circles) {
                double d = std::hypot(x - c.x, y - c.y) / c.radius;
                if (d < 1) light += c.strength * Smooth(1 - d);
            }
            // A faint diagonal weave keeps large areas from looking flat.
            double weave = 0.012 * std::sin((x + y) * 0.045) * std::sin((x - y) * 0.045);
            Rgb p = Mix(row, white, std::clamp(light + weave, 0.0, 0.6));
            size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
            pixels[i] = uint8_t(std::lround(std::clamp(p.r, 0.0, 255.0)));
            pixels[i + 1] = uint8_t(std::lround(std::clamp(p.g, 0.0, 255.0)));
            pixels[i + 2] = uint8_t(std::lround(std::clamp(p.b, 0.0, 255.0)));
        }
    }
    return pixels;
}

std::vector<uint8_t> Background::EncodePng(const std::vector<uint8_t>& rgb, int width, int height) {
    std::vector<uint8_t> out;
    auto sink = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(sink, &out, width, height, 3, rgb.data(), width * 3))
        throw std::runtime_error("cannot encode a background picture");
    return out;
}

void Background::Write(const std::string& path, uint32_t rgb, uint64_t seed) {
    auto png = EncodePng(Render(rgb, seed), Width, Height);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace LevelGen
