/*
 * Draws the pacing curves into an in-memory RGB image and encodes it as PNG. Png maps levels and
 * values to pixels, then paints grid, axes, bands, curves and legend in that order, later paint
 * covering or tinting earlier. Shapes and text alike end in Canvas::Put, which does the clipping
 * and blending.
 */
#include "tools/levelgen/PacingPlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tools/levelgen/Background.h"

namespace LevelGen {

namespace {

// A 5 x 7 pixel font for the few characters the plot writes; each row is five bits, left first.
struct Glyph {
    char c;
    // Bit 16 is the leftmost pixel: 14 is 01110 in binary and lights the three middle ones.
    uint8_t rows[7];
};
// A character missing here is drawn as a gap, so new label text may need new glyphs.
constexpr Glyph kFont[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {30, 1, 1, 14, 1, 1, 30}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'a', {0, 0, 14, 1, 15, 17, 15}},    {'d', {1, 1, 13, 19, 17, 17, 15}},
    {'e', {0, 0, 14, 17, 31, 16, 14}},   {'g', {0, 15, 17, 17, 15, 1, 14}},
    {'h', {16, 16, 22, 25, 17, 17, 17}}, {'i', {4, 0, 12, 4, 4, 4, 14}},
    {'l', {12, 4, 4, 4, 4, 4, 14}},      {'m', {0, 0, 26, 21, 21, 17, 17}},
    {'n', {0, 0, 22, 25, 17, 17, 17}},   {'o', {0, 0, 14, 17, 17, 17, 14}},
    {'p', {0, 0, 30, 17, 30, 16, 16}},   {'r', {0, 0, 22, 25, 16, 16, 16}},
    {'s', {0, 0, 15, 16, 14, 1, 30}},    {'t', {8, 8, 28, 8, 8, 9, 6}},
    {'v', {0, 0, 17, 17, 17, 10, 4}},    {'w', {0, 0, 17, 17, 21, 21, 10}},
    {'f', {6, 9, 8, 28, 8, 8, 8}},       {'-', {0, 0, 0, 31, 0, 0, 0}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},        {',', {0, 0, 0, 0, 12, 4, 8}},
    {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},
};

struct Canvas {
    // Three bytes a pixel, row by row from the top, starting out white.
    std::vector<uint8_t> rgb =
        std::vector<uint8_t>(static_cast<size_t>(PacingPlot::kWidth) * PacingPlot::kHeight * 3, 255);

    void Put(int x, int y, uint32_t colour, float alpha = 1) {
        // Drawing outside the canvas is dropped here, so callers need no bounds checks.
        if (x < 0 || y < 0 || x >= PacingPlot::kWidth || y >= PacingPlot::kHeight) return;
        uint8_t* p = &rgb[(static_cast<size_t>(y) * PacingPlot::kWidth + static_cast<size_t>(x)) * 3];
        for (int k = 0; k < 3; ++k) {
            float c = static_cast<float>((colour >> (16 - 8 * k)) & 0xFF);
            // Moves the old value towards the new by alpha: red 156 at 0.35 over white 255 gives
            // 220.35, stored as 220.
            p[k] = static_cast<uint8_t>(
                std::lround(static_cast<float>(p[k]) + (c - static_cast<float>(p[k])) * alpha));
        }
    }
    // Both corners are included and may come in either order. With alpha below 1, pixels filled
    // twice are tinted twice.
    void Fill(int x0, int y0, int x1, int y1, uint32_t colour, float alpha = 1) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Put(x, y, colour, alpha);
    }
    // A line of the given thickness, drawn as overlapping discs.
    void Line(float x0, float y0, float x1, float y1, float thick, uint32_t colour) {
        // One step per pixel of the longer axis leaves no holes; the added 1 keeps the division
        // below from being by zero when both ends meet.
        int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
        for (int s = 0; s <= steps; ++s) {
            float x = x0 + (x1 - x0) * static_cast<float>(s) / static_cast<float>(steps),
                  y = y0 + (y1 - y0) * static_cast<float>(s) / static_cast<float>(steps);
            // thick is the disc's radius, not the line's width: 2.2 gives discs five pixels
            // across, and the offset (2, 1) falls outside since 5 > 4.84.
            for (int dy = -static_cast<int>(thick); dy <= static_cast<int>(thick); ++dy)
                for (int dx = -static_cast<int>(thick); dx <= static_cast<int>(thick); ++dx)
                    if (static_cast<float>(dx * dx + dy * dy) <= thick * thick)
                        Put(static_cast<int>(x) + dx, static_cast<int>(y) + dy, colour);
        }
    }
    // Text at a scale of whole pixels; returns the width drawn.
    int Text(int x, int y, const std::string& text, uint32_t colour, int scale = 2) {
        int start = x;
        for (char c : text) {
            for (const Glyph& g : kFont)
                if (g.c == c) {
                    for (int r = 0; r < 7; ++r)
                        for (int b = 0; b < 5; ++b)
                            if (g.rows[r] & (16 >> b))
                                Fill(x + b * scale, y + r * scale, x + b * scale + scale - 1,
                                     y + r * scale + scale - 1, colour);
                    break;
                }
            // Five columns and a blank one, so a character takes 12 pixels at scale 2.
            x += 6 * scale;
        }
        return x - start;
    }
};

constexpr uint32_t kInk = 0x3A3550, kGrid = 0xE4E2EC, kLettersColour = 0x2E7D4F, kWordsColour = 0x1F6FA8,
                   kBand = 0x9CC9E8;

}  // namespace

std::vector<uint8_t> PacingPlot::Png(const std::vector<PacingStats::Bucket>& buckets) {
    Canvas c;
    const int left = 70, right = kWidth - 30, top = 60, bottom = kHeight - 60;
    // Buckets must be in level order, as the last one sets the width of the axis. With none, the
    // axes are still drawn.
    const int levels = buckets.empty() ? 1 : buckets.back().last;
    // Top of the value axis. A larger value is not clamped and is drawn above the axis.
    const double most = 14;
    auto X = [&](double level) {
        return static_cast<float>(left + (right - left) * level / std::max(1, levels));
    };
    // Pixel rows grow downwards, so values are taken off the bottom: 7 lands halfway, at 300.
    auto Y = [&](double value) { return static_cast<float>(bottom - (bottom - top) * value / most); };
    for (int v = 0; v <= static_cast<int>(most); v += 2) {
        c.Fill(left, static_cast<int>(Y(v)), right, static_cast<int>(Y(v)), kGrid);
        // Seven pixels up is half the height of the text, which centres the label on its grid
        // line.
        c.Text(left - 36, static_cast<int>(Y(v)) - 7, std::to_string(v), kInk);
    }
    // Keeps the labels apart: 2000 levels get a tick every 200, 2001 one every 1000.
    int step = levels > 2000 ? 1000 : levels > 500 ? 200 : 50;
    for (int l = 0; l <= levels; l += step) {
        c.Fill(static_cast<int>(X(l)), bottom, static_cast<int>(X(l)), bottom + 6, kInk);
        std::string label = std::to_string(l);
        // Six pixels is half a character's advance, so the label is centred under its tick.
        c.Text(static_cast<int>(X(l)) - static_cast<int>(label.size()) * 6, bottom + 14, label, kInk);
    }
    c.Fill(left, bottom, right, bottom + 1, kInk);
    c.Fill(left, top, left + 1, bottom, kInk);
    // The range of words as a band behind the mean lines.
    for (size_t i = 0; i < buckets.size(); ++i) {
        const auto& b = buckets[i];
        // A bucket starts at first - 1, where the one before ended; without the extra pixel that
        // shared column would be tinted twice and show as a darker stripe.
        int x0 = static_cast<int>(X(b.first - 1)) + (i > 0 ? 1 : 0);  // neighbouring bands do not overlap
        c.Fill(x0, static_cast<int>(Y(b.mostWords)), static_cast<int>(X(b.last)),
               static_cast<int>(Y(b.fewestWords)), kBand, 0.35f);
    }
    // Joins the buckets' middles, levels 1 to 100 at 50.5. A single bucket has nothing to join and
    // gives no line.
    auto curve = [&](auto value, uint32_t colour) {
        for (size_t i = 1; i < buckets.size(); ++i) {
            const auto &a = buckets[i - 1], &b = buckets[i];
            c.Line(X((a.first + a.last) / 2.0), Y(value(a)), X((b.first + b.last) / 2.0), Y(value(b)), 2.2f,
                   colour);
        }
    };
    curve([](const PacingStats::Bucket& b) { return b.meanWords; }, kWordsColour);
    curve([](const PacingStats::Bucket& b) { return b.meanLetters; }, kLettersColour);
    int x = left + 10;
    c.Fill(x, 24, x + 28, 30, kLettersColour);
    // Text returns its width, so x moves past the label and the next legend entry follows whatever
    // its length.
    x += 36 + c.Text(x + 36, 20, "letters", kInk);
    c.Fill(x + 30, 24, x + 58, 30, kWordsColour);
    x += 66 + c.Text(x + 66, 20, "words", kInk);
    c.Fill(x + 80, 20, x + 108, 34, kBand, 0.35f);
    c.Text(x + 116, 20, "words, fewest to most", kInk);
    c.Text(right - 30 * 6 * 2 / 3, kHeight - 22, "level", kInk);
    return Background::EncodePng(c.rgb, kWidth, kHeight);
}

}  // namespace LevelGen
