// Drawing through the software canvas, checked pixel by pixel: meshes (plain, textured, blended),
// text with and without outline, the clip stack, and saved screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SoftwareCanvas.h"

namespace Engine {
namespace {

// Draws small frames on a software canvas and judges the renderer by the pixels read back after
// the frame has ended. A test opens a frame, which clears it to the background colour, sends
// meshes or text to the renderer, closes the frame and then probes single pixels or counts those
// that changed. The tests of kept copies repeat a frame: the first result is the reference, and
// later frames must match it while the renderer switches to its copy. The background has three
// different channel values, none of them 0 or 1, so it is not mistaken for the pure colours drawn
// over it.
constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};

// Compares red, green and blue only; alpha is left out, so a caller that cares about opacity must
// check it separately. The default tolerance of 0.03 is between 7 and 8 steps of an 8-bit channel,
// enough for rounding and blending. The tolerance of 0.01 used elsewhere is between 2 and 3 steps.
bool Close(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
std::string Describe(Color c) {
    return c.ToHex();
}

// Two triangles over a rectangle (x, y top-left, screen pixels), uv over the whole texture.
struct Quad {
    std::vector<DrawVertex> vertices;
    // Both triangles share the diagonal from top-left to bottom-right: 0, 1, 2 is the upper-right
    // half and 0, 2, 3 the lower-left half. A test that draws only one half relies on this split.
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    Quad(Rect r, Color color) {
        vertices = {{{r.x, r.y}, color, {0, 0}},
                    {{r.xMax(), r.y}, color, {1, 0}},
                    {{r.xMax(), r.yMax()}, color, {1, 1}},
                    {{r.x, r.yMax()}, color, {0, 1}}};
    }
};

// GoogleTest builds a new fixture for each test, so the canvas starts without pictures or copies
// kept from an earlier test, and the counts of kept copies can start from zero.
class SoftwareCanvasTest : public ::testing::Test {
protected:
    // Runs after the canvas member has been constructed but before the test body, so the root is
    // in place before the first picture is asked for by name.
    void SetUp() override { Resources::SetRoot(WORDGAME_TEST_FIXTURES "/sdl"); }
    void Begin() { canvas.Renderer().BeginFrame(kBackground); }
    void End() { canvas.Renderer().EndFrame(); }
    // Must be called between Begin and End. Without a texture name the mesh is plain colour; with
    // one, the colour acts as a tint, so white shows the picture unchanged.
    void Fill(Rect r, Color c, std::string_view texture = {}) {
        Quad q(r, c);
        canvas.Renderer().DrawGeometry(texture, q.vertices, q.indices);
    }
    // Truncates the rectangle to whole pixels and leaves out its right and bottom edges: {0, 0,
    // 80, 80} reads columns and rows 0 to 79. The tight tolerance makes even a faint mark count,
    // so a result of 0 means that nothing visible was drawn there.
    int CountNotBackground(Rect r) {
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                count += !Close(canvas.PixelAt(x, y), kBackground, 0.01f);
        return count;
    }
    // Draws "Wheel" in white in a frame of its own, on a quad of its measured size at (20, 30).
    Rect DrawWheelText() {
        // Measured with the same font, size and text as the draw below, so that the quad fits the
        // letters.
        const Vector2 size = canvas.Fonts().Measure("regular", 24, false, "Wheel");
        TextDraw t;
        t.text = "Wheel";
        t.font = "regular";
        t.pixelSize = 24;
        t.color = Color::White();
        const Rect box{20, 30, size.x, size.y};
        // Corners go clockwise from the top-left, the same order as the vertices of a Quad.
        t.corners[0] = {box.x, box.y};
        t.corners[1] = {box.xMax(), box.y};
        t.corners[2] = {box.xMax(), box.yMax()};
        t.corners[3] = {box.x, box.yMax()};
        Begin();
        canvas.Renderer().DrawText(t);
        End();
        return box;
    }
    // Tests that scan the whole surface have 200 and 100 written out, so changing this size means
    // changing them too.
    SoftwareCanvas canvas{200, 100};
};

TEST_F(SoftwareCanvasTest, ClearsToTheFrameColour) {
    Begin();
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(0, 0), kBackground));
    EXPECT_TRUE(Close(canvas.PixelAt(199, 99), kBackground));
    // Columns run from 0 to 199, so 200 is the first one outside. Reading there must give the
    // clear colour rather than touch memory beyond the row.
    EXPECT_EQ(canvas.PixelAt(200, 0), Color::Clear()) << "outside the surface";
}

// The rectangle covers columns 10 to 39 and rows 10 to 29. The diamond reaches 20 pixels from its
// centre (100, 30), measured as horizontal plus vertical distance: (117, 30) is 17 away and red,
// while (82, 12) is 18 + 18 = 36 away and empty. That last point lies inside the diamond's
// bounding box, so it catches a diamond drawn as an upright rectangle.
TEST_F(SoftwareCanvasTest, RectanglesAndTrianglesLandOnTheirPixels) {
    Begin();
    Fill({10, 10, 30, 20}, kRed);  // an upright rectangle
    // A diamond: four vertices that are not an upright rectangle.
    std::vector<DrawVertex> diamond{
        {{100, 10}, kRed, {}}, {{120, 30}, kRed, {}}, {{100, 50}, kRed, {}}, {{80, 30}, kRed, {}}};
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    canvas.Renderer().DrawGeometry({}, diamond, indices);
    End();
    struct Case {
        int x, y;
        bool red;
        const char* where;
    };
    const Case cases[] = {{11, 11, true, "rectangle corner"},   {38, 28, true, "rectangle far corner"},
                          {9, 9, false, "left of rectangle"},   {41, 31, false, "past rectangle"},
                          {100, 30, true, "diamond centre"},    {82, 12, false, "outside diamond tip"},
                          {117, 30, true, "near right vertex"}, {100, 52, false, "below diamond"}};
    for (const auto& c : cases)
        EXPECT_EQ(Close(canvas.PixelAt(c.x, c.y), kRed), c.red)
            << c.where << " at " << c.x << "," << c.y << " is " << Describe(canvas.PixelAt(c.x, c.y));
}

TEST_F(SoftwareCanvasTest, MeshesOfRectanglesDrawEveryRectangleAndOnlyWhatTheirTrianglesCover) {
    Quad a({10, 10, 20, 20}, kRed), b({50, 10, 20, 20}, Color{0, 1, 0, 1});
    std::vector<DrawVertex> two = a.vertices;
    two.insert(two.end(), b.vertices.begin(), b.vertices.end());
    // The second rectangle's vertices were appended after the first four, so its indices are the
    // usual pattern plus 4.
    std::vector<int> twoIndices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    // Four corners of a rectangle, but the same half triangle twice: only that half is covered.
    Quad half({100, 10, 40, 40}, kRed);
    // A shortcut that recognises rectangles by their corners alone would fill the whole square
    // here. At (135, 15) the point is 35 right and 5 down from the corner, above the diagonal and
    // covered; (105, 45) is 5 right and 35 down, below it and empty.
    std::vector<int> halfIndices{0, 1, 2, 0, 1, 2};
    Begin();
    canvas.Renderer().DrawGeometry({}, two, twoIndices);
    canvas.Renderer().DrawGeometry({}, half.vertices, halfIndices);
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(20, 20), kRed));
    EXPECT_TRUE(Close(canvas.PixelAt(60, 20), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Close(canvas.PixelAt(40, 20), kBackground)) << "nothing between the rectangles";
    EXPECT_TRUE(Close(canvas.PixelAt(135, 15), kRed)) << "upper-right half";
    EXPECT_TRUE(Close(canvas.PixelAt(105, 45), kBackground)) << "lower-left half left empty";
}

// Black at half alpha over white leaves 1 x (1 - 0.5) = 0.5 in each channel. The order matters:
// the white has to be there before the black is blended.
TEST_F(SoftwareCanvasTest, TranslucentColourBlendsOverWhatIsBelow) {
    Begin();
    Fill({0, 0, 50, 50}, Color{1, 1, 1, 1});
    Fill({0, 0, 50, 50}, Color{0, 0, 0, 0.5f});
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(25, 25), Color{0.5f, 0.5f, 0.5f, 1}))
        << Describe(canvas.PixelAt(25, 25));
}

TEST_F(SoftwareCanvasTest, TexturedMeshesShowTheImageTheRightWayRound) {
    // quadrants.png: red top-left, blue top-right, green bottom-left, white bottom-right.
    Begin();
    Fill({0, 0, 80, 80}, Color::White(), "quadrants.png");
    // The same picture on a rotated quad (not upright: drawn as triangles).
    std::vector<DrawVertex> turned{{{140, 0}, Color::White(), {0, 0}},
                                   {{180, 40}, Color::White(), {1, 0}},
                                   {{140, 80}, Color::White(), {1, 1}},
                                   {{100, 40}, Color::White(), {0, 1}}};
    // On the turned quad a step along u goes right and down, a step along v left and down. The
    // probe at (140, 15) is therefore at u = v = 0.19, in the red quadrant, and (165, 40) at u =
    // 0.81, v = 0.19, in the blue one.
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    canvas.Renderer().DrawGeometry("quadrants", turned, indices);  // the extension may be left out
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(20, 20), kRed)) << Describe(canvas.PixelAt(20, 20));
    EXPECT_TRUE(Close(canvas.PixelAt(60, 20), Color{0, 0, 1, 1}));
    EXPECT_TRUE(Close(canvas.PixelAt(20, 60), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Close(canvas.PixelAt(60, 60), Color::White()));
    // Rotated a quarter turn clockwise: the top-left quadrant is now at the top.
    EXPECT_TRUE(Close(canvas.PixelAt(140, 15), kRed)) << Describe(canvas.PixelAt(140, 15));
    EXPECT_TRUE(Close(canvas.PixelAt(165, 40), Color{0, 0, 1, 1})) << Describe(canvas.PixelAt(165, 40));
}

TEST_F(SoftwareCanvasTest, TintMultipliesTheTexture) {
    Begin();
    // The probe lies in the white quadrant, where the product is the tint itself: green becomes 1
    // x 0.5.
    Fill({0, 0, 80, 80}, Color{1, 0.5f, 1, 1}, "quadrants.png");
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(60, 60), Color{1, 0.5f, 1, 1})) << Describe(canvas.PixelAt(60, 60));
}

// The second name leads back into the fixture folder, to the picture other tests load, so an empty
// result there means the path was refused and not that the file was absent. Neither draw may leave
// a plain white rectangle in place of the picture.
TEST_F(SoftwareCanvasTest, MissingImageDrawsNothing) {
    Begin();
    Fill({0, 0, 80, 80}, Color::White(), "no/such/picture.png");
    Fill({0, 0, 80, 80}, Color::White(), "../sdl/quadrants.png");  // outside the content folder
    End();
    EXPECT_EQ(CountNotBackground({0, 0, 80, 80}), 0);
}

TEST_F(SoftwareCanvasTest, TextDrawsInsideItsQuadOnly) {
    const Rect box = DrawWheelText();
    ASSERT_GT(box.width, 30);
    ASSERT_GT(box.height, 20);
    const int inside = CountNotBackground(box);
    EXPECT_GT(inside, 60) << "the letters are drawn";
    EXPECT_LT(inside, box.width * box.height * 0.7f) << "letters, not a filled block";
    // Stops short of row 29, just above the quad, and the check to the right starts two pixels
    // past the edge, which leaves a little room for soft letter edges.
    EXPECT_EQ(CountNotBackground({0, 0, 200, box.y - 1}), 0) << "nothing above the quad";
    EXPECT_EQ(CountNotBackground({box.xMax() + 2, 0, 200 - box.xMax() - 2, 100}), 0) << "nothing right of it";
}

TEST_F(SoftwareCanvasTest, OutlineSurroundsTheLettersInItsColour) {
    TextDraw t;
    t.text = "O";
    t.font = "bold";
    t.pixelSize = 40;
    t.color = Color::White();
    const Vector2 size = canvas.Fonts().Measure("bold", 40, false, "O");
    const Rect box{60, 20, size.x, size.y};
    t.corners[0] = {box.x, box.y};
    t.corners[1] = {box.xMax(), box.y};
    t.corners[2] = {box.xMax(), box.yMax()};
    t.corners[3] = {box.x, box.yMax()};
    // Scans the whole surface, since the rim may reach outside the measured box. The background's
    // blue of 0.3 is further than 0.05 from black, so counting black finds the rim and not the
    // empty surface.
    auto count = [&](Color c) {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) n += Close(canvas.PixelAt(x, y), c, 0.05f);
        return n;
    };
    Begin();
    canvas.Renderer().DrawText(t);
    End();
    // Must be taken before the outline is set, because the same draw is reused and the next Begin
    // clears this frame. A rim painted over the letter instead of under it would push the white
    // count well below this number.
    const int plainWhite = count(Color::White());
    t.outlineColor = Color{0, 0, 0, 1};
    t.outlinePixels = 3;
    Begin();
    canvas.Renderer().DrawText(t);
    End();
    EXPECT_GT(count(Color{0, 0, 0, 1}), 100) << "a dark rim is drawn";
    EXPECT_GT(count(Color::White()), plainWhite / 2) << "the letter itself stays on top";
}

TEST_F(SoftwareCanvasTest, UnknownFontFallsBackAndStillDraws) {
    TextDraw t;
    t.text = "Hi";
    t.font = "no-such-font";
    t.pixelSize = 30;
    t.color = Color::White();
    // A fixed quad of 50 x 40 pixels, not a measured one: the test asks only that some letters
    // appear, whichever font takes over.
    t.corners[0] = {10, 10};
    t.corners[1] = {60, 10};
    t.corners[2] = {60, 50};
    t.corners[3] = {10, 50};
    Begin();
    canvas.Renderer().DrawText(t);
    End();
    EXPECT_GT(CountNotBackground({10, 10, 50, 40}), 20);
}

TEST_F(SoftwareCanvasTest, ClipsNestAndIntersect) {
    IRenderer& r = canvas.Renderer();
    Begin();
    r.PushClip({10, 10, 100, 50});
    // This clip starts above the outer one, at row 0, so replacing the outer clip instead of
    // intersecting with it would let rows 0 to 9 through.
    r.PushClip({50, 0, 100, 30});  // intersection: 50..110 x 10..30
    Fill({0, 0, 200, 100}, kRed);
    r.PopClip();
    // Drawn after the inner clip is popped. The probe at (20, 55) is outside the inner clip but
    // inside the outer one, so it turns green only if the pop brought the outer clip back.
    Fill({0, 50, 200, 50}, Color{0, 1, 0, 1});  // only the outer clip: rows 50..60 of 10..110
    r.PopClip();
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(60, 20), kRed));
    EXPECT_FALSE(Close(canvas.PixelAt(40, 20), kRed)) << "outside the inner clip";
    EXPECT_FALSE(Close(canvas.PixelAt(60, 35), kRed)) << "below the inner clip";
    EXPECT_TRUE(Close(canvas.PixelAt(20, 55), Color{0, 1, 0, 1}));
    EXPECT_FALSE(Close(canvas.PixelAt(20, 65), Color{0, 1, 0, 1})) << "below the outer clip";
    EXPECT_FALSE(Close(canvas.PixelAt(150, 55), Color{0, 1, 0, 1})) << "right of the outer clip";
}

TEST_F(SoftwareCanvasTest, DisjointClipsDrawNothingAndPoppingRestoresDrawing) {
    // An empty intersection must hide everything, not switch clipping off.
    IRenderer& r = canvas.Renderer();
    Begin();
    r.PushClip({0, 0, 50, 50});
    // The clips span columns 0 to 50 and 100 to 150, so no pixel is in both, and neither the mesh
    // nor the text below may leave a mark.
    r.PushClip({100, 60, 50, 30});
    Fill({0, 0, 200, 100}, kRed);
    TextDraw t;
    t.text = "x";
    t.font = "regular";
    t.pixelSize = 30;
    t.color = Color::White();
    t.corners[0] = {0, 0};
    t.corners[1] = {20, 0};
    t.corners[2] = {20, 35};
    t.corners[3] = {0, 35};
    r.DrawText(t);
    r.PopClip();
    r.PopClip();
    End();
    EXPECT_EQ(CountNotBackground({0, 0, 200, 100}), 0);

    Begin();
    // A clip without any area is pushed and popped before the fill, which must then cover the
    // surface as if the clip had never been there.
    r.PushClip({0, 0, 0, 0});
    r.PopClip();
    Fill({0, 0, 200, 100}, kRed);
    r.PopClip();  // one too many: ignored
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(150, 80), kRed));
}

// The blue half is drawn at half alpha on purpose: its translucency must be spent in blending with
// the background and not reach the file.
TEST_F(SoftwareCanvasTest, SavesTheFrameAsAnOpaquePng) {
    Begin();
    Fill({0, 0, 100, 100}, kRed);
    Fill({100, 0, 100, 100}, Color{0, 0, 1, 0.5f});
    End();
    const auto path = std::filesystem::temp_directory_path() / "software-canvas-test.png";
    ASSERT_TRUE(canvas.SavePng(path.string()));
    const SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 200);
    EXPECT_EQ(loaded->h, 100);
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, so offset
    // 3 is the alpha byte.
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(px[0], 255);  // red
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[3], 255);  // opaque
    // Pixel 150 of the top row, at 4 bytes a pixel, lies in the blue half. Staying in row 0 means
    // the surface's pitch is not needed.
    const uint8_t* right = px + 150 * 4;
    EXPECT_EQ(right[3], 255) << "screenshots carry no transparency";
    std::filesystem::remove(path);
    // A folder that does not exist must be reported as false, not as a crash or a silent success.
    EXPECT_FALSE(canvas.SavePng("/no/such/folder/shot.png"));
}

TEST_F(SoftwareCanvasTest, RepeatedMeshesLookTheSameWhenDrawnFromTheirPicture) {
    // Two overlapping translucent triangles in one mesh: the second and later frames copy a picture
    // of it, which must blend exactly as drawing it did, wherever the mesh moves.
    auto mesh = [](float dx) {
        return std::vector<DrawVertex>{
            {{10 + dx, 10}, {1, 0, 0, 0.6f}, {}}, {{70 + dx, 10}, {1, 0, 0, 0.6f}, {}},
            {{10 + dx, 70}, {1, 0, 0, 0.6f}, {}}, {{30 + dx, 30}, {0, 1, 0, 0.5f}, {}},
            {{90 + dx, 30}, {0, 1, 0, 0.5f}, {}}, {{30 + dx, 90}, {0, 1, 0, 0.5f}, {}}};
    };
    const std::vector<int> indices{0, 1, 2, 3, 4, 5};
    // In order: red only, both triangles, green only (twice), and neither. The second is the hard
    // one, as two translucent layers must combine in the copy as they do on the frame: red goes
    // from 0.1 to 0.64 under the first layer and to 0.32 under the second.
    const Vector2 probes[] = {{15, 15}, {35, 35}, {60, 35}, {35, 80}, {5, 5}};
    std::vector<Color> direct;
    for (int frame = 0; frame < 3; ++frame) {
        Begin();
        const auto m = mesh(0);
        canvas.Renderer().DrawGeometry({}, m, indices);
        End();
        for (size_t i = 0; i < std::size(probes); ++i) {
            const Color c = canvas.PixelAt(static_cast<int>(probes[i].x), static_cast<int>(probes[i].y));
            // Frame 0 fills the reference list and the later frames are held against it, so the
            // probes must keep their order.
            if (frame == 0)
                direct.push_back(c);
            else
                EXPECT_TRUE(Close(c, direct[i], 0.02f)) << "frame " << frame << " probe " << i << ": "
                                                        << Describe(c) << " vs " << Describe(direct[i]);
        }
    }
    Begin();
    // The fraction makes the move fall between whole pixels. The probe at (135, 35) then matches
    // (34.7, 35) in the unmoved mesh, still where both triangles overlap, so it compares with the
    // second reference.
    const auto moved = mesh(100.3f);
    canvas.Renderer().DrawGeometry({}, moved, indices);
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(135, 35), direct[1], 0.02f)) << Describe(canvas.PixelAt(135, 35));
    EXPECT_TRUE(Close(canvas.PixelAt(35, 35), kBackground)) << "drawn where it moved to, not where it was";
}

TEST_F(SoftwareCanvasTest, SupersamplingSmoothsEdgesAndKeepsPlaces) {
    // Set before the frame begins. Positions given to the renderer and to PixelAt stay in canvas
    // pixels, which is why the coordinates below are not doubled.
    canvas.SetSupersampling(2);
    // A triangle with a slanted edge: supersampled, its edge pixels take in-between shades.
    std::vector<DrawVertex> slope{
        {{0, 0}, Color::White(), {}}, {{100, 0}, Color::White(), {}}, {{0, 100}, Color::White(), {}}};
    std::vector<int> indices{0, 1, 2};
    Begin();
    canvas.Renderer().DrawGeometry({}, slope, indices);
    Fill({150, 10, 20, 20}, kRed);
    End();
    int between = 0;
    for (int x = 0; x < 100; ++x) {
        // Walks the slanted edge x + y = 100. Pixel (30, 69) has its centre at (30.5, 69.5),
        // exactly on that edge, so the pixels read here are partly covered and should be neither
        // background nor white.
        const Color c = canvas.PixelAt(x, 99 - x);
        between += !Close(c, kBackground, 0.05f) && !Close(c, Color::White(), 0.05f);
    }
    EXPECT_GT(between, 50) << "the slanted edge is anti-aliased";
    EXPECT_TRUE(Close(canvas.PixelAt(20, 20), Color::White()));
    EXPECT_TRUE(Close(canvas.PixelAt(150, 10), kRed)) << "rectangles keep their exact pixels";
    EXPECT_TRUE(Close(canvas.PixelAt(169, 29), kRed));
    EXPECT_TRUE(Close(canvas.PixelAt(171, 31), kBackground));

    // Text stays inside its quad at the same place.
    const Rect box = DrawWheelText();
    EXPECT_GT(CountNotBackground(box), 60);
    EXPECT_EQ(CountNotBackground({0, 0, 200, box.y - 1}), 0);
    EXPECT_EQ(CountNotBackground({box.xMax() + 2, 0, 200 - box.xMax() - 2, 100}), 0);
}

// The first frame loads the picture before the size changes, so the second has to draw it again on
// the resized canvas. It is placed at column 250, beyond the old width of 200, which also shows
// that the new columns can be drawn on.
TEST_F(SoftwareCanvasTest, ResizeKeepsDrawingIncludingCachedTextures) {
    Begin();
    Fill({0, 0, 80, 80}, Color::White(), "quadrants.png");
    End();
    canvas.Resize(300, 50);
    EXPECT_EQ(canvas.Width(), 300);
    Begin();
    Fill({250, 0, 40, 40}, Color::White(), "quadrants.png");
    End();
    EXPECT_TRUE(Close(canvas.PixelAt(255, 5), kRed));
}

// gradient.png: 64 x 32, red across, green down, its right quarter half transparent. opaque.png: 60 x 40,
// colour without an alpha channel.
constexpr Rect kStretched{7, 3, 150, 90};

// Samples the centres of a grid of 13 columns by 9 rows, row by row, so index 12 is the right end
// of the top row. For a rectangle at x = 7 that is 150 wide, the first column is 7 + 150 x 0.5 /
// 13 = 12.8, read as pixel 12. Two lists can be compared entry by entry only if they come from the
// same rectangle.
std::vector<Color> Probe(const SoftwareCanvas& canvas, Rect r) {
    std::vector<Color> out;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 13; ++i)
            out.push_back(
                canvas.PixelAt(static_cast<int>(r.x + r.width * (static_cast<float>(i) + 0.5f) / 13),
                               static_cast<int>(r.y + r.height * (static_cast<float>(j) + 0.5f) / 9)));
    return out;
}

TEST_F(SoftwareCanvasTest, ScaledPicturesAreKeptAtTheirDrawnSizeAndLookAsScaledEachFrame) {
    // The count of kept copies belongs to the concrete renderer, not to the interface. Casting to
    // a reference throws if the canvas has another renderer, which fails the test.
    const auto& sdl = dynamic_cast<const SdlRenderer&>(canvas.Renderer());
    auto frame = [&](Rect r, Color tint = Color::White()) {
        Begin();
        Fill(r, tint, "gradient.png");
        End();
        return Probe(canvas, r);
    };
    // Counts the differing probes and reports them once, so a bad frame gives one failure rather
    // than up to 117.
    auto expectSame = [](const std::vector<Color>& got, const std::vector<Color>& want, const char* what) {
        int differ = 0;
        for (size_t i = 0; i < got.size(); ++i) differ += !Close(got[i], want[i], 0.01f);
        EXPECT_EQ(differ, 0) << what;
    };

    // The order of the frames is part of the test: the first draw only gets the picture noticed,
    // the second makes the copy and the third uses it.
    const auto direct = frame(kStretched);
    EXPECT_EQ(sdl.CachedScaledImageCount(), 0u) << "seen once: drawn directly";
    expectSame(frame(kStretched), direct, "second frame, from the copy made then");
    expectSame(frame(kStretched), direct, "third frame");
    EXPECT_EQ(sdl.CachedScaledImageCount(), 1u);

    // Tint and alpha apply to the copy as they did to the picture: the same copy serves a fade.
    std::vector<Color> faded;
    // Halving the tint's alpha halves the weight of the picture everywhere, also where it is half
    // transparent itself, so the expected colour is midway between the background and the full
    // result. A red of 0.8 over 0.1 becomes 0.45.
    for (const Color& c : direct) faded.push_back(Color::Lerp(kBackground, c, 0.5f));
    expectSame(frame(kStretched, {1, 1, 1, 0.5f}), faded, "at half alpha");
    EXPECT_EQ(sdl.CachedScaledImageCount(), 1u);

    // Another size is another copy. At its own size the picture (with alpha, decoded in the frame's
    // format) is a plain copy already and is not kept; small pictures cost little however drawn and
    // are not either.
    const Rect smaller{20, 10, 100, 40};
    const auto small = frame(smaller);
    expectSame(frame(smaller), small, "another size");
    EXPECT_EQ(sdl.CachedScaledImageCount(), 2u);
    const Rect own{130, 10, 64, 32};
    const auto unscaled = frame(own);
    expectSame(frame(own), unscaled, "its own size");
    EXPECT_EQ(sdl.CachedScaledImageCount(), 2u);
    // Two frames, because a copy would appear only on the second draw; after one frame the count
    // would prove nothing.
    for (int k = 0; k < 2; ++k) {
        Begin();
        Fill({170, 60, 20, 20}, Color::White(), "quadrants.png");
        End();
    }
    EXPECT_TRUE(Close(canvas.PixelAt(171, 61), kRed));
    EXPECT_EQ(sdl.CachedScaledImageCount(), 2u) << "small pictures are drawn directly";

    // Part of the picture (a cropped backdrop, a slice) is a copy of its own.
    Quad left(kStretched, Color::White());
    // Limits u to 0 to 0.5, so the same rectangle now shows the left half of the picture. Position
    // and size are those of the first copy, so the part shown has to be what tells the two copies
    // apart.
    for (auto& v : left.vertices) v.uv.x *= 0.5f;
    std::vector<Color> crop;
    for (int k = 0; k < 3; ++k) {
        Begin();
        canvas.Renderer().DrawGeometry("gradient.png", left.vertices, left.indices);
        End();
        if (k == 0)
            crop = Probe(canvas, kStretched);
        else
            expectSame(Probe(canvas, kStretched), crop, "left half");
    }
    // The three are the whole picture at the first size, the whole picture at the smaller size,
    // and this left half.
    EXPECT_EQ(sdl.CachedScaledImageCount(), 3u);
    // At the right end of the top row the full picture is sampled at u = 0.96 and the crop at
    // 0.48. Equal colours would mean the copy of the whole picture had been used for the crop.
    EXPECT_FALSE(Close(crop[12], direct[12])) << "the crop stretches only the left half";

    // Copies not drawn for a few seconds are let go.
    for (int k = 0; k < 300; ++k) {
        Begin();
        End();
    }
    EXPECT_EQ(sdl.CachedScaledImageCount(), 0u);
}

TEST_F(SoftwareCanvasTest, OpaquePicturesAtTheirOwnSizeAreCopiedInTheFramesFormat) {
    // A picture without alpha, drawn unscaled: kept in the frame's format, copied without blending at
    // full alpha and blended when faded, covering exactly its rectangle either way.
    const auto& sdl = dynamic_cast<const SdlRenderer&>(canvas.Renderer());
    const Rect where{30, 20, 60, 40};
    auto frame = [&](Color tint) {
        Begin();
        Fill(where, tint, "opaque.png");
        End();
        return Probe(canvas, where);
    };
    const auto direct = frame(Color::White());
    EXPECT_TRUE(Close(direct[0], Color::FromBytes(200, 0, 0, 255), 0.05f)) << Describe(direct[0]);
    std::vector<Color> faded;
    for (const Color& c : direct) faded.push_back(Color::Lerp(kBackground, c, 0.5f));
    // Full and faded draws alternate, so blending switched off for the one must be on again for
    // the other, and the reverse.
    for (int k = 0; k < 3; ++k) {
        const auto full = frame(Color::White());
        for (size_t i = 0; i < full.size(); ++i)
            EXPECT_TRUE(Close(full[i], direct[i], 0.01f)) << "frame " << k << " probe " << i;
        // The picture covers columns 30 to 89 and rows 20 to 59; this is the column just left of
        // it, and the next check reads the first row below.
        EXPECT_TRUE(Close(canvas.PixelAt(29, 30), kBackground)) << "frame " << k << ": left of the picture";
        EXPECT_TRUE(Close(canvas.PixelAt(60, 60), kBackground)) << "frame " << k << ": below the picture";
        const auto half = frame({1, 1, 1, 0.5f});
        for (size_t i = 0; i < half.size(); ++i)
            EXPECT_TRUE(Close(half[i], faded[i], 0.015f)) << "frame " << k << " faded probe " << i;
    }
    // Unlike a picture with alpha, one without it is kept even at its own size, and the full and
    // faded draws share that copy.
    EXPECT_EQ(sdl.CachedScaledImageCount(), 1u);
}

TEST_F(SoftwareCanvasTest, MakingAScaledCopyMidFrameKeepsTheFramesClipAndScale) {
    // The copy is drawn into a texture of its own in the middle of a frame; what follows must still
    // be clipped and, supersampled, scaled as before.
    canvas.SetSupersampling(2);
    // The first frame draws directly, the second makes the copy while the clip is active, and the
    // third draws from it; the same checks must hold in all three.
    for (int k = 0; k < 3; ++k) {
        Begin();
        canvas.Renderer().PushClip({0, 0, 120, 100});
        Fill(kStretched, Color::White(), "gradient.png");
        Fill({100, 80, 10, 10}, kRed);
        Fill({130, 80, 10, 10}, kRed);  // clipped away
        canvas.Renderer().PopClip();
        // Comes after the pop, so it tests the scale alone. If the doubling were lost, this square
        // would end up at half its position and size, near (90, 2), and the probes at (181, 6) and
        // (189, 14) would find background.
        Fill({180, 5, 10, 10}, kRed);
        End();
        EXPECT_TRUE(Close(canvas.PixelAt(105, 85), kRed)) << "frame " << k;
        EXPECT_TRUE(Close(canvas.PixelAt(135, 85), kBackground)) << "frame " << k << ": the clip holds";
        EXPECT_TRUE(Close(canvas.PixelAt(130, 40), kBackground))
            << "frame " << k << ": the picture is clipped";
        EXPECT_FALSE(Close(canvas.PixelAt(60, 40), kBackground)) << "frame " << k << ": the picture is drawn";
        EXPECT_TRUE(Close(canvas.PixelAt(181, 6), kRed)) << "frame " << k;
        EXPECT_TRUE(Close(canvas.PixelAt(189, 14), kRed)) << "frame " << k << ": still at twice the scale";
        EXPECT_TRUE(Close(canvas.PixelAt(191, 16), kBackground)) << "frame " << k;
    }
    EXPECT_EQ(dynamic_cast<const SdlRenderer&>(canvas.Renderer()).CachedScaledImageCount(), 1u);
}

}  // namespace
}  // namespace Engine
