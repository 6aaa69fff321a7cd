#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/icongen/AppIcon.h"

namespace fs = std::filesystem;
using IconGen::AppIcon;

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba At(const std::vector<uint8_t>& pixels, int size, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

// Width, height and colour type from a PNG's header chunk (colour type 6 is RGBA); zeros when the file
// is no PNG.
std::array<int, 3> PngHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 26> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0, 0};
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G' || head[12] != 'I' || head[15] != 'R')
        return {0, 0, 0};
    const auto word = [&](size_t at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {word(16), word(20), head[25]};
}

}  // namespace

// The tile's rounded corners are see-through, its body an opaque orange, and the letter's stroke white,
// at the smallest size of the theme as at the largest.
TEST(AppIcon, EverySizeShowsTheTileAndItsLetter) {
    for (int size : AppIcon::Sizes()) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> pixels = AppIcon::Render(size);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(size * size * 4));
        EXPECT_EQ(At(pixels, size, 0, 0).a, 0);
        EXPECT_EQ(At(pixels, size, size - 1, size - 1).a, 0);
        // Just inside the left edge, half way down: the tile, orange.
        const Rgba tile = At(pixels, size, size / 10, size / 2);
        EXPECT_EQ(tile.a, 255);
        EXPECT_GT(tile.r, 200);
        EXPECT_LT(tile.b, 110);
        // Around the letter's middle peak, at (0.5, 0.43) of the square, some pixel is white.
        int whitest = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                whitest = std::max(whitest, At(pixels, size, size / 2 + dx, size * 43 / 100 + dy).b);
        EXPECT_GT(whitest, 230);
    }
}

// The theme holds a PNG of the right size at every raster size and a scalable picture, each under the
// name the desktop entry gives.
TEST(AppIcon, WritesTheIconTheme) {
    const fs::path folder = fs::temp_directory_path() / ("icongen-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    AppIcon::WriteTheme(folder.string(), "org.example.test");
    for (int size : AppIcon::Sizes()) {
        const std::string dims = std::to_string(size) + "x" + std::to_string(size);
        const fs::path png = folder / "hicolor" / dims / "apps" / "org.example.test.png";
        EXPECT_EQ(PngHeader(png), (std::array<int, 3>{size, size, 6})) << png;
    }
    std::ifstream svg(folder / "hicolor" / "scalable" / "apps" / "org.example.test.svg");
    std::stringstream text;
    text << svg.rdbuf();
    EXPECT_NE(text.str().find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(text.str().find("</svg>"), std::string::npos);
    fs::remove_all(folder);
}

TEST(AppIcon, RefusesAnEmptySize) {
    EXPECT_THROW(AppIcon::Render(0), std::invalid_argument);
}
