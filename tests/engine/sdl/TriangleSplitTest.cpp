// Large textured triangles: split before the software rasteriser takes them, and drawn right.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "engine/sdl/TriangleSplit.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

float DoubledArea(const std::vector<DrawVertex>& v, const std::vector<int>& i, size_t t) {
    const Vector2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// A square of `side` pixels whose texture coordinates are its positions over the side.
std::vector<DrawVertex> Square(float side) {
    return {{{0, 0}, Color::White(), {0, 0}},
            {{side, 0}, Color::White(), {1, 0}},
            {{side, side}, Color::White(), {1, 1}},
            {{0, side}, Color::White(), {0, 1}}};
}

TEST(TriangleSplit, LargeTrianglesAreHalvedUntilEachFitsAndTheirCornersKeepThePicture) {
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    const float limit = LargestTexturedDoubledArea(1920);
    std::vector<DrawVertex> vertices;
    std::vector<int> split;
    // Small enough already: nothing to do.
    ASSERT_FALSE(SplitLargeTriangles(Square(100), indices, limit, vertices, split));

    const std::vector<DrawVertex> square = Square(1000);
    ASSERT_TRUE(SplitLargeTriangles(square, indices, limit, vertices, split));
    ASSERT_EQ(split.size() % 3, 0u);
    float total = 0;
    for (size_t t = 0; t < split.size(); t += 3) {
        EXPECT_LE(DoubledArea(vertices, split, t), limit);
        total += DoubledArea(vertices, split, t);
    }
    EXPECT_NEAR(total, 2 * 1000.0f * 1000.0f, 1.0f);  // the same square, whole
    for (const DrawVertex& v : vertices) {
        EXPECT_NEAR(v.uv.x, v.position.x / 1000, 1e-5f);
        EXPECT_NEAR(v.uv.y, v.position.y / 1000, 1e-5f);
    }
}

TEST(TriangleSplit, TheLimitShrinksAsThePictureGrows) {
    EXPECT_GT(LargestTexturedDoubledArea(64), LargestTexturedDoubledArea(1920));
    // A card of a full-screen backdrop, 780 x 620 pixels in two triangles, is over the limit.
    EXPECT_LT(LargestTexturedDoubledArea(1920), 780.0f * 620.0f);
}

TEST(TriangleSplit, ALargePictureOnLargeTrianglesShowsItsOwnPixels) {
    // A picture of four coloured quadrants, 1200 pixels a side, on a diamond nearly as large: each of
    // its two triangles is far beyond what the rasteriser can texture in one piece.
    ZedovIrod::Testing::TempFolder folder;
    constexpr int kSide = 1200;
    const SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture);
    const auto fill = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
        const SDL_Rect quarter{x, y, kSide / 2, kSide / 2};
        SDL_FillRect(picture.get(), &quarter, SDL_MapRGB(picture->format, r, g, b));
    };
    fill(0, 0, 255, 0, 0);
    fill(kSide / 2, 0, 0, 0, 255);
    fill(0, kSide / 2, 0, 255, 0);
    fill(kSide / 2, kSide / 2, 255, 255, 255);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (folder.path / "quadrants.png").c_str()), 0);
    Resources::SetRoot(folder.path.string());

    SoftwareCanvas canvas(kSide, kSide);
    canvas.Renderer().BeginFrame({0, 0, 0, 1});
    const float mid = kSide / 2.0f, reach = kSide / 2.0f - 20;
    const std::vector<DrawVertex> diamond{{{mid, mid - reach}, Color::White(), {0, 0}},
                                          {{mid + reach, mid}, Color::White(), {1, 0}},
                                          {{mid, mid + reach}, Color::White(), {1, 1}},
                                          {{mid - reach, mid}, Color::White(), {0, 1}}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    canvas.Renderer().DrawGeometry("quadrants.png", diamond, indices);
    canvas.Renderer().EndFrame();
    // A quarter turn clockwise: red at the top, blue at the right, white at the bottom, green at the left.
    const struct {
        int x, y;
        Color colour;
    } expected[] = {{600, 150, {1, 0, 0, 1}},
                    {1050, 600, {0, 0, 1, 1}},
                    {600, 1050, {1, 1, 1, 1}},
                    {150, 600, {0, 1, 0, 1}}};
    for (const auto& e : expected) {
        const Color c = canvas.PixelAt(e.x, e.y);
        EXPECT_NEAR(c.r, e.colour.r, 0.03f) << e.x << "," << e.y << " " << c.ToHex();
        EXPECT_NEAR(c.g, e.colour.g, 0.03f) << e.x << "," << e.y << " " << c.ToHex();
        EXPECT_NEAR(c.b, e.colour.b, 0.03f) << e.x << "," << e.y << " " << c.ToHex();
    }
}

}  // namespace
}  // namespace Engine
