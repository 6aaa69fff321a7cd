/*
 * Draws the application icon in two ways from one set of proportions, so that the bitmaps and the
 * vector picture agree. For a bitmap, each pixel centre is mapped into the unit square, signed
 * distances to the tile, the ring and the letter stroke become soft coverages, and the colours are
 * laid over one another in that order. The SVG text scales the same constants to 512 units
 * instead. WriteTheme goes through the sizes, encodes each bitmap as PNG in memory and writes it
 * out, then adds the SVG; an encoding or writing failure surfaces as an exception.
 */
#include "tools/icongen/AppIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace fs = std::filesystem;

namespace IconGen {

namespace {

// The shapes, in a unit square with y down.
constexpr double kTileInset = 0.04;
constexpr double kTileRadius = 0.2;
constexpr double kWheelRadius = 0.33;
constexpr double kWheelWidth = 0.03;
constexpr double kLetterWidth = 0.09;
constexpr std::array<std::array<double, 2>, 5> kLetter{
    {{0.25, 0.34}, {0.375, 0.67}, {0.5, 0.43}, {0.625, 0.67}, {0.75, 0.34}}};
// Below this many pixels the wheel's thin ring would only blur the letter.
constexpr int kWheelMinSize = 32;

struct Colour {
    double r, g, b;
};
// Written as bytes over 255, so that Byte and Hex give back exactly these values.
constexpr Colour kTileTop{0xF5 / 255.0, 0xA0 / 255.0, 0x4A / 255.0};
constexpr Colour kTileBottom{0xE8 / 255.0, 0x7A / 255.0, 0x1A / 255.0};
constexpr Colour kWhite{1, 1, 1};
constexpr double kWheelAlpha = 0.4;

// Distance to the tile's edge, negative inside. Folding x and y about the centre leaves one corner
// to handle: at (0.5, 0.04) qx is -0.26 and qy is 0.2, so the result is 0.2 - 0.2 = 0, on the
// edge; at the centre it is -0.46.
double RoundedSquareDistance(double x, double y) {
    const double half = 0.5 - kTileInset;
    const double qx = std::abs(x - 0.5) - (half - kTileRadius);
    const double qy = std::abs(y - 0.5) - (half - kTileRadius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - kTileRadius;
}

double SegmentDistance(double x, double y, const std::array<double, 2>& a, const std::array<double, 2>& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    // Clamping keeps the nearest point on the segment, which gives the stroke round ends. The two
    // points must differ, or the division is by zero.
    const double t = std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - a[0] - t * dx, y - a[1] - t * dy);
}

double LetterDistance(double x, double y) {
    double d = 1e9;
    for (size_t i = 0; i + 1 < kLetter.size(); ++i)
        d = std::min(d, SegmentDistance(x, y, kLetter[i], kLetter[i + 1]));
    return d - kLetterWidth / 2;
}

double WheelDistance(double x, double y) {
    return std::abs(std::hypot(x - 0.5, y - 0.5) - kWheelRadius) - kWheelWidth / 2;
}

// Coverage of a pixel by a shape from its signed distance (in pixels): a one-pixel soft edge.
double Coverage(double distancePixels) {
    // A pixel centre on the edge is half covered; half a pixel further in it is full, half a pixel
    // further out it is empty.
    return std::clamp(0.5 - distancePixels, 0.0, 1.0);
}

struct Pixel {
    double r = 0, g = 0, b = 0, a = 0;
    void Over(const Colour& c, double alpha) {
        const double outA = alpha + a * (1 - alpha);
        // With nothing painted yet and no coverage, the divisions below would be by zero.
        if (outA <= 0) return;
        r = (c.r * alpha + r * a * (1 - alpha)) / outA;
        g = (c.g * alpha + g * a * (1 - alpha)) / outA;
        b = (c.b * alpha + b * a * (1 - alpha)) / outA;
        // Set last, since the three channels above need the old alpha.
        a = outA;
    }
};

uint8_t Byte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

std::string Hex(const Colour& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
    return text;
}

void WriteFile(const fs::path& path, const void* data, size_t size) {
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, the stream fails to open and the
    // check after the flush throws.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

const std::vector<int>& AppIcon::Sizes() {
    static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

std::vector<uint8_t> AppIcon::Render(int size) {
    if (size <= 0) throw std::invalid_argument("icon size must be positive");
    const double scale = static_cast<double>(size);
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            // Samples at pixel centres: column 0 of a 16 pixel icon is x = 0.03125.
            const double x = (col + 0.5) / scale, y = (row + 0.5) / scale;
            Pixel p;
            // The gradient runs over the tile, not the whole picture: t is 0 at y = 0.04 and 1 at
            // y = 0.96, as in the SVG, where it follows the rectangle.
            const double t = std::clamp((y - kTileInset) / (1 - 2 * kTileInset), 0.0, 1.0);
            const Colour tile{kTileTop.r + (kTileBottom.r - kTileTop.r) * t,
                              kTileTop.g + (kTileBottom.g - kTileTop.g) * t,
                              kTileTop.b + (kTileBottom.b - kTileTop.b) * t};
            // Distances are multiplied by the size because Coverage expects pixels.
            p.Over(tile, Coverage(RoundedSquareDistance(x, y) * scale));
            if (size >= kWheelMinSize) p.Over(kWhite, kWheelAlpha * Coverage(WheelDistance(x, y) * scale));
            p.Over(kWhite, Coverage(LetterDistance(x, y) * scale));
            uint8_t* out =
                &rgba[(static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(col)) * 4];
            out[0] = Byte(p.r);
            out[1] = Byte(p.g);
            out[2] = Byte(p.b);
            out[3] = Byte(p.a);
        }
    return rgba;
}

std::string AppIcon::Svg() {
    constexpr double kUnits = 512;
    std::ostringstream svg;
    const auto u = [&](double v) { return v * kUnits; };
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << Hex(kTileTop) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << Hex(kTileBottom) << "\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n"
        << "  <rect x=\"" << u(kTileInset) << "\" y=\"" << u(kTileInset) << "\" width=\""
        << u(1 - 2 * kTileInset) << "\" height=\"" << u(1 - 2 * kTileInset) << "\" rx=\"" << u(kTileRadius)
        << "\" fill=\"url(#tile)\"/>\n"
        << "  <circle cx=\"" << u(0.5) << "\" cy=\"" << u(0.5) << "\" r=\"" << u(kWheelRadius)
        << "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-opacity=\"" << kWheelAlpha << "\" stroke-width=\""
        << u(kWheelWidth) << "\"/>\n"
        << "  <polyline points=\"";
    // Points are separated by spaces, with none before the first, which comes out as 128,174.08.
    for (size_t i = 0; i < kLetter.size(); ++i)
        svg << (i ? " " : "") << u(kLetter[i][0]) << ',' << u(kLetter[i][1]);
    svg << "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"" << u(kLetterWidth)
        << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
        << "</svg>\n";
    return svg.str();
}

void AppIcon::WriteTheme(const std::string& folder, const std::string& name) {
    const fs::path theme = fs::path(folder) / "hicolor";
    for (int size : Sizes()) {
        const std::vector<uint8_t> rgba = Render(size);
        std::vector<uint8_t> png;
        // The callback captures nothing, so it converts to the plain function pointer the encoder
        // takes; the vector travels through the context pointer, and each call appends its bytes.
        const auto sink = [](void* context, void* data, int length) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            const auto* from = static_cast<const uint8_t*>(data);
            bytes->insert(bytes->end(), from, from + length);
        };
        if (!stbi_write_png_to_func(sink, &png, size, size, 4, rgba.data(), size * 4))
            throw std::runtime_error("cannot encode the " + std::to_string(size) + " pixel icon");
        const std::string dims = std::to_string(size) + "x" + std::to_string(size);
        WriteFile(theme / dims / "apps" / (name + ".png"), png.data(), png.size());
    }
    const std::string svg = Svg();
    WriteFile(theme / "scalable" / "apps" / (name + ".svg"), svg.data(), svg.size());
}

}  // namespace IconGen
