// Meshes whose triangles the software renderer could take, two at a time, for rectangles they are not:
// drawn whole, each pixel once, and the focus ring round a field without a piece cut out.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/FocusRing.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/RectanglePairs.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

constexpr Color kBackground{0.1f, 0.1f, 0.2f, 1};
constexpr Color kInk{0.95f, 0.6f, 0.1f, 1};

bool Close(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// How far p lies inside the triangle (negative: outside), in pixels.
float Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const auto side = [&](Vector2 from, Vector2 to) {
        const float dx = to.x - from.x, dy = to.y - from.y;
        return ((p.x - from.x) * dy - (p.y - from.y) * dx) / std::sqrt(dx * dx + dy * dy);
    };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    // Either winding.
    return std::max(std::min({ab, bc, ca}), std::min({-ab, -bc, -ca}));
}

struct PairCase {
    const char* name;
    std::vector<Vector2> corners;
    std::vector<int> indices;
    size_t breaks;  // calls the mesh is split into, less one
};

// Integer corners, as the rasteriser takes whole pixels; y down. Vertex 0 is the top left of a 80 x 40
// rectangle, 1 its top right, 2 its bottom right.
const PairCase kPairs[] = {
    // A rounded corner's last piece, then the first half of the straight edge after it, sharing its
    // end: taken for the rectangle under the half, dropping the piece and filling the half's mirror.
    {"CornerPieceThenStraightEdge", {{20, 20}, {100, 20}, {100, 60}, {160, 70}}, {1, 2, 3, 2, 1, 0}, 1},
    // One half of the rectangle twice, the second time through a copy of its corner.
    {"OneHalfTwice", {{20, 20}, {100, 20}, {100, 60}, {100, 20}}, {0, 1, 2, 0, 3, 2}, 1},
    // The two halves of an upright rectangle: a true one, kept together for the renderer's own fill.
    {"UprightRectangle",
     {{20, 20}, {100, 20}, {100, 60}, {20, 60}, {160, 70}},
     {0, 1, 2, 0, 2, 3, 2, 1, 4},
     0},
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class RectanglePairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(RectanglePairs, EveryTriangleIsDrawnAndNothingElse) {
    const PairCase& c = GetParam();
    std::vector<DrawVertex> vertices;
    for (Vector2 p : c.corners) vertices.push_back({p, kInk, {0, 0}});
    std::vector<SDL_Color> colors(vertices.size(), SDL_Color{242, 153, 26, 255});
    const TriangleArrays mesh = ArraysOf(vertices, colors);
    EXPECT_EQ(FalseRectangleBreaks(mesh, false, c.indices).size(), c.breaks);

    SoftwareCanvas canvas(180, 90);
    canvas.Renderer().BeginFrame(kBackground);
    canvas.Renderer().DrawGeometry("", vertices, c.indices);
    canvas.Renderer().EndFrame();
    int wrong = 0;
    std::string first;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float depth = -1e9f;
            for (size_t t = 0; t + 2 < c.indices.size(); t += 3)
                depth = std::max(depth, Inside(centre, c.corners[c.indices[t]], c.corners[c.indices[t + 1]],
                                               c.corners[c.indices[t + 2]]));
            if (std::abs(depth) < 1) continue;  // the edges' pixels go either way
            const bool ok = Close(canvas.PixelAt(x, y), depth > 0 ? kInk : kBackground);
            if (!ok && first.empty())
                first = std::to_string(x) + "," + std::to_string(y) + (depth > 0 ? " not drawn" : " drawn");
            wrong += !ok;
        }
    EXPECT_EQ(wrong, 0) << "first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Meshes, RectanglePairs, ::testing::ValuesIn(kPairs),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RectanglePairs, APictureOnAnUprightQuadShowsItsCornersWhereTheMeshPutsThem) {
    // A picture of four coloured quadrants on an upright square, as it is, mirrored and turned.
    ZedovIrod::Testing::TempFolder folder;
    constexpr int kSide = 64;
    const SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
    const auto fill = [&](int x, int y, Color c) {
        const SDL_Rect quarter{x, y, kSide / 2, kSide / 2};
        SDL_FillRect(picture.get(), &quarter,
                     SDL_MapRGB(picture->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                static_cast<Uint8>(c.b * 255)));
    };
    fill(0, 0, red);
    fill(kSide / 2, 0, blue);
    fill(0, kSide / 2, green);
    fill(kSide / 2, kSide / 2, white);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (folder.path / "quadrants.png").c_str()), 0);
    Resources::SetRoot(folder.path.string());

    const Vector2 corners[4] = {{20, 20}, {100, 20}, {100, 100}, {20, 100}};  // TL, TR, BR, BL
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    const struct {
        const char* name;
        Vector2 uv[4];
        Color seen[4];  // at the square's TL, TR, BR and BL
    } cases[] = {{"upright", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {red, blue, white, green}},
                 {"mirrored", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {blue, red, green, white}},
                 {"turned", {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {green, red, blue, white}}};
    for (const auto& c : cases) {
        std::vector<DrawVertex> vertices;
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], Color::White(), c.uv[i]});
        SoftwareCanvas canvas(120, 120);
        canvas.Renderer().BeginFrame(kBackground);
        canvas.Renderer().DrawGeometry("quadrants.png", vertices, indices);
        canvas.Renderer().EndFrame();
        const int probes[4][2] = {{35, 35}, {85, 35}, {85, 85}, {35, 85}};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Close(canvas.PixelAt(probes[i][0], probes[i][1]), c.seen[i], 0.05f))
                << c.name << " corner " << i << ": " << canvas.PixelAt(probes[i][0], probes[i][1]).ToHex();
    }
}

// The ring round a focused field at full scale (a unit a pixel): every pixel well inside its bright
// band is the ring's colour, and every one well inside its translucent outer rim has one and the same
// colour (a gap shows the background, a part drawn twice is darker).
TEST(RectanglePairs, TheFocusRingRoundAFieldIsWhole) {
    SoftwareCanvas pixels{1080, 1920};
    Scene scene;
    HeadlessRunner runner{&scene};
    Application::SetBackend(&runner.Platform(), &pixels.Fonts(), &runner.Audio());
    runner.Resize(1080, 1920);
    Object* root = scene.CreateCanvas();
    root->GetComponent<Canvas>()->SetClearColor(Color::White());
    Object* field = scene.CreateObject("field", root);
    const Rect box{131, 371, 816, 104};  // the maker's name field, y down
    field->Rect().Place({0.5f, 0.5f}, {box.width, box.height},
                        {box.x + box.width / 2 - 540, 960 - box.y - box.height / 2});
    field->AddComponent<Image>()->SetColor({0.9f, 0.9f, 0.95f, 1});
    Object* ring = scene.CreateObject("focus_ring", root);
    ring->Rect().Stretch();
    auto* graphic = ring->AddComponent<FocusRing>();
    graphic->SetColor(kInk);
    graphic->thickness = 16;  // wide enough to look well inside its bands
    graphic->haloThickness = 8;
    scene.Events().SetFocus(field);
    scene.Events().ShowFocus(true);
    runner.Step();
    scene.Draw(pixels.Renderer());

    // How far p lies outside the field's outline rounded by the ring's corner radius.
    const float radius = graphic->cornerRadius;
    const auto distance = [&](float px, float py) {
        const float dx = std::max(std::abs(px - (box.x + box.width / 2)) - (box.width / 2 - radius), 0.f);
        const float dy = std::max(std::abs(py - (box.y + box.height / 2)) - (box.height / 2 - radius), 0.f);
        return std::sqrt(dx * dx + dy * dy) - radius;
    };
    const float band0 = graphic->gap, band1 = band0 + graphic->thickness,
                outer = band1 + graphic->haloThickness;
    constexpr float kMargin = 1.5f;  // corners land on whole pixels; arcs are ten chords
    int bandPixels = 0, rimPixels = 0, wrong = 0;
    std::string first;
    std::vector<Color> rims;
    for (int y = 330; y < 520; ++y)
        for (int x = 90; x < 990; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const Color c = pixels.PixelAt(x, y);
            if (d > band0 + kMargin && d < band1 - kMargin) {
                ++bandPixels;
                if (!Close(c, kInk)) {
                    if (first.empty()) first = std::to_string(x) + "," + std::to_string(y) + " " + c.ToHex();
                    ++wrong;
                }
            } else if (d > band1 + kMargin && d < outer - kMargin) {
                ++rimPixels;
                rims.push_back(c);
            }
        }
    EXPECT_GT(bandPixels, 20000);
    EXPECT_EQ(wrong, 0) << "first at " << first;
    ASSERT_GT(rimPixels, 1000);
    // The outer rim, over the white backdrop: one colour all round.
    const auto unlike =
        std::count_if(rims.begin(), rims.end(), [&](Color c) { return !Close(c, rims[0], 0.01f); });
    EXPECT_EQ(unlike, 0) << rims[0].ToHex();
}

}  // namespace
}  // namespace Engine
