/*
 * Draws heaps of coins pixel by pixel in memory and saves them as PNG files. Heap lays out the
 * coins back to front, Render passes each pixel through CoinPixel once per coin in that order, and
 * Over blends each layer onto what is already there, so list order decides which coin hides which.
 * Colours run from 0 to 255 and alpha from 0 to 1 until Render converts them to bytes. WriteAll
 * encodes each picture into a buffer before opening its file.
 */
#include "tools/levelgen/GiftPictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace LevelGen {

namespace {

struct Rgba {
    double r, g, b, a;
};

// Paints `top` over `bottom` (straight alpha).
Rgba Over(Rgba top, Rgba bottom) {
    // The lower layer counts only as far as the top lets it through: 0.5 over 0.5 gives 0.75.
    double a = top.a + bottom.a * (1 - top.a);
    // Two clear layers would otherwise divide by zero below.
    if (a <= 0) return {0, 0, 0, 0};
    // Weighting by alpha and dividing by the total keeps the top's own colour over a clear pixel,
    // so smoothed edges do not darken towards black.
    auto mix = [&](double t, double b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// One coin seen slightly from above: an ellipse face with a darker rim below it and a soft shine.
struct Coin {
    double x, y, radius;
};

// Coverage of an ellipse (centre cx, cy; radii rx, ry) at a pixel, smoothed over about one pixel.
double Ellipse(double px, double py, double cx, double cy, double rx, double ry) {
    double dx = (px - cx) / rx, dy = (py - cy) / ry;
    // Distance scaled by the radii: 0 at the centre, 1 on the outline.
    double d = std::sqrt(dx * dx + dy * dy);
    // Turns the scaled distance into rough pixels. On the outline this is 0, which gives a
    // coverage of 0.5; along the shorter radius, half a pixel further in gives 1 and half a pixel
    // out gives 0.
    double edge = (1 - d) * std::min(rx, ry);
    return std::clamp(edge + 0.5, 0.0, 1.0);
}

Rgba CoinPixel(const Coin& c, double px, double py, Rgba under) {
    const double rx = c.radius, ry = c.radius * 0.62, thick = c.radius * 0.22;
    const Rgba rim{176, 112, 18, 1}, face{250, 196, 52, 1}, inner{236, 170, 34, 1}, shine{255, 236, 160, 1};
    Rgba out = under;
    // The edge of the coin: the face's ellipse swept down by the thickness.
    double side = std::max(Ellipse(px, py, c.x, c.y + thick, rx, ry),
                           (std::abs(px - c.x) < rx && py > c.y && py < c.y + thick)
                               ? std::clamp((rx - std::abs(px - c.x)) + 0.5, 0.0, 1.0)
                               : 0.0);
    // The rim goes on before the face, which then covers its upper part and leaves only the lower
    // edge showing. Its coverage is the larger of the two shapes, not their sum, so their overlap
    // is not counted twice.
    if (side > 0) out = Over({rim.r, rim.g, rim.b, side}, out);
    double top = Ellipse(px, py, c.x, c.y, rx, ry);
    if (top > 0) {
        out = Over({face.r, face.g, face.b, top}, out);
        double ring = Ellipse(px, py, c.x, c.y, rx * 0.72, ry * 0.72);
        out = Over({inner.r, inner.g, inner.b, ring * 0.9}, out);
        // The shine sits up and to the left of the centre, wholly inside the face, so it can be
        // skipped with the face.
        double gleam = Ellipse(px, py, c.x - rx * 0.3, c.y - ry * 0.3, rx * 0.28, ry * 0.22);
        out = Over({shine.r, shine.g, shine.b, gleam * 0.8}, out);
    }
    return out;
}

// A heap: rows of coins, wider at the bottom, drawn back to front.
std::vector<Coin> Heap(int coins, int size) {
    std::vector<Coin> heap;
    // Bigger heaps use smaller coins: at size 256 the radius is about 61 for 3 coins, 51 for 6 and
    // 41 for 10.
    const double radius = size * (coins <= 3 ? 0.24 : coins <= 6 ? 0.2 : 0.16);
    int perRow = coins <= 3 ? 2 : coins <= 6 ? 3 : 4;
    double y = size * 0.78;
    int left = coins;
    while (left > 0) {
        int n = std::min(perRow, left);
        // Distance between the first and last centres, 0 for a single coin, which therefore lands
        // in the middle. A step of 1.55 radii is less than a diameter, so neighbours overlap.
        double width = (n - 1) * radius * 1.55;
        for (int i = 0; i < n; ++i) heap.push_back({size / 2.0 - width / 2 + i * radius * 1.55, y, radius});
        left -= n;
        // Each row holds one coin fewer: 10 coins make rows of 4, 3, 2 and 1. The floor of 1
        // matters for counts that do not fit such a triangle: with 0 per row, the loop would never
        // end.
        perRow = std::max(1, perRow - 1);
        y -= radius * 0.78;
    }
    // Back rows are drawn first: higher coins sit behind the lower ones.
    std::sort(heap.begin(), heap.end(), [](const Coin& a, const Coin& b) { return a.y < b.y; });
    return heap;
}

}  // namespace

const std::vector<GiftPictures::Picture>& GiftPictures::All() {
    static const std::vector<Picture> pictures = {{"coin", 3}, {"coin1", 6}, {"coin2", 10}};
    return pictures;
}

std::vector<uint8_t> GiftPictures::Render(int coins, int size) {
    std::vector<Coin> heap = Heap(coins, size);
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgba p{0, 0, 0, 0};
            // Samples at the pixel's centre; each coin is painted over the result of those before
            // it.
            for (const Coin& c : heap) p = CoinPixel(c, x + 0.5, y + 0.5, p);
            // Widened before multiplying, so the index is not computed in int.
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            pixels[i] = static_cast<uint8_t>(std::lround(std::clamp(p.r, 0.0, 255.0)));
            pixels[i + 1] = static_cast<uint8_t>(std::lround(std::clamp(p.g, 0.0, 255.0)));
            pixels[i + 2] = static_cast<uint8_t>(std::lround(std::clamp(p.b, 0.0, 255.0)));
            // Alpha is still 0 to 1 here, unlike the colours, and needs scaling.
            pixels[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(p.a * 255, 0.0, 255.0)));
        }
    return pixels;
}

void GiftPictures::WriteAll(const std::string& outDir) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(outDir) / kFolder;
    fs::create_directories(folder);
    for (const Picture& picture : All()) {
        // Rendered at the default size, kSize, which must match the width, height and row stride
        // given to the encoder below.
        std::vector<uint8_t> rgba = Render(picture.coins);
        std::vector<uint8_t> png;
        // Captures nothing so that it converts to the plain function pointer the encoder takes;
        // the buffer arrives through context. It appends, so output delivered in several pieces
        // stays whole.
        auto sink = [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        };
        if (!stbi_write_png_to_func(sink, &png, kSize, kSize, 4, rgba.data(), kSize * 4))
            throw std::runtime_error("cannot encode the gift picture " + std::string(picture.name));
        fs::path path = folder / (std::string(picture.name) + ".png");
        // Binary mode keeps Windows from expanding newline bytes inside the PNG data.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Also catches a file that did not open, since writing to it fails.
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace LevelGen
