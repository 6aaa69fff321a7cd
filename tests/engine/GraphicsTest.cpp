/*
 * Checks what the engine's graphics components hand to the renderer, without a real window. The
 * tests build objects on a canvas, set up images, text, masks and alpha groups, then either read
 * the component's mesh and text runs directly or draw the scene into a recording renderer and
 * inspect the captured calls. Local and canvas coordinates have y pointing up, while recorded
 * screen coordinates have y pointing down, so many expected values are flipped. Text widths rest
 * on the headless measure of 11 units per character at font size 20, which scales with the size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AlphaGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RecordingRenderer.h"

namespace Engine {
namespace {

std::vector<std::string> Texts(const std::vector<RichSpan>& spans) {
    std::vector<std::string> out;
    for (auto& s : spans) out.push_back(s.text);
    return out;
}

TEST(RichText, ParsesTheSupportedTagsAndKeepsOthersAsText) {
    Color white = Color::White();
    // Tags nest: "c" takes its size from the inner tag and is still bold from the outer one.
    // Closing a tag restores what was in force before it, so "d" is back at 40 and "e" is white
    // again. The last two hex digits are the alpha: 80 is 128 of 255.
    auto spans = ParseRichText("a<b>b<size=20>c</size></b><color=#FF000080>d</color>e", 40, white);
    ASSERT_EQ(Texts(spans), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_FALSE(spans[0].bold);
    EXPECT_TRUE(spans[1].bold);
    EXPECT_TRUE(spans[2].bold);
    EXPECT_FLOAT_EQ(spans[2].size, 20);
    EXPECT_FLOAT_EQ(spans[3].size, 40);
    EXPECT_NEAR(spans[3].color.r, 1, 1e-6);
    EXPECT_NEAR(spans[3].color.g, 0, 1e-6);
    EXPECT_NEAR(spans[3].color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(spans[4].color, white);

    struct Case {
        const char* input;
        const char* shown;
    } cases[] = {
        {"<i>x</i>", "<i>x</i>"},          // unknown tags
        {"<size=big>x", "<size=big>x"},    // bad number
        {"<color=red>x", "<color=red>x"},  // not a hex colour
        {"a < b", "a < b"},                // no closing bracket
        {"</b>x", "</b>x"},                // closing what was never opened
        {"<b>x", "x"},                     // unclosed is fine
    };
    for (auto c : cases) {
        std::string joined;
        // Joining the spans compares the text that is shown, however the parser cuts it up.
        for (auto& s : ParseRichText(c.input, 40, white)) joined += s.text;
        EXPECT_EQ(joined, c.shown) << c.input;
    }
}

// Gives each test a headless runner, a scene with one canvas and a renderer that records draw
// calls. Members are built in the order they are declared, so the runner exists before the scene
// and outlives it.
class GraphicsTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene scene;
    Object* canvas = scene.CreateCanvas();
    RecordingRenderer renderer;

    Object* Box(Vector2 centre, Vector2 size, Object* parent = nullptr) {
        Object* o = scene.CreateObject("box", parent ? parent : canvas);
        // The centre is measured from the parent's lower left corner, and the middle pivot puts
        // the object's local origin at its centre. That is why the mesh checks below compare
        // against half the size on either side of zero.
        o->Rect().Place({0, 0}, size, centre);
        o->Rect().SetPivot({0.5f, 0.5f});
        return o;
    }
};

TEST_F(GraphicsTest, ImageIsDrawnInScreenPixelsWithAlpha) {
    runner.Resize(540, 960);  // canvas scale 0.5
    Object* o = Box({200, 300}, {100, 60});
    auto* image = o->AddComponent<Image>();
    image->SetColor({1, 0, 0, 0.8f});
    image->SetSprite("Images/tile");
    canvas->AddComponent<AlphaGroup>()->SetAlpha(0.5f);
    scene.Draw(renderer);
    ASSERT_EQ(renderer.Geometry().size(), 1u);
    const auto& g = renderer.Geometry()[0];
    EXPECT_EQ(g.texture, "Images/tile");
    // Canvas point (150..250, 270..330) at scale 0.5, y flipped in a 960 high window.
    EXPECT_NEAR(g.bounds.x, 75, 1e-3f);
    // The rectangle's y is its top edge on screen. The canvas top of 330 becomes 165 at half
    // scale, and measured down from the top of the window that is 960 - 165 = 795.
    EXPECT_NEAR(g.bounds.y, 960 - 165, 1e-3f);
    EXPECT_NEAR(g.bounds.width, 50, 1e-3f);
    EXPECT_NEAR(g.bounds.height, 30, 1e-3f);
    // The image's own alpha and the group's multiply: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(g.color.a, 0.4f, 1e-6f);
    EXPECT_EQ(g.indexCount, 6);
}

TEST_F(GraphicsTest, ShapesAndShadows) {
    Object* o = Box({500, 500}, {200, 100});
    auto* image = o->AddComponent<Image>();
    image->SetShape(Image::Shape::Rounded);
    image->SetCornerRadius(30);
    const auto& rounded = image->Mesh();
    EXPECT_GT(rounded.VertexCount(), 4 * 6);
    for (auto& v : rounded.Vertices()) {
        EXPECT_LE(std::fabs(v.position.x), 100.001f);
        EXPECT_LE(std::fabs(v.position.y), 50.001f);
    }
    // The corner's arc is centred at (70, 20) with radius 30. The point (99, 49) lies 29 away on
    // both axes, about 41 in all, so it is outside the arc though inside the box. The point (99,
    // 0) is beside the straight part of the edge and hits.
    EXPECT_FALSE(image->HitTest({99, 49})) << "the rounded corner is cut away";
    EXPECT_TRUE(image->HitTest({99, 0}));

    image->SetShape(Image::Shape::Circle);
    const auto& circle = image->Mesh();
    EXPECT_GE(circle.VertexCount(), 25);
    for (auto& v : circle.Vertices()) {
        // In a box that is not square the circle shape becomes an ellipse, so each axis is divided
        // by its own half size before the points are tested against the unit circle.
        float nx = v.position.x / 100, ny = v.position.y / 50;
        EXPECT_LE(nx * nx + ny * ny, 1.0001f);
    }

    image->SetShape(Image::Shape::Sliced);
    image->SetSliceBorder(20);
    // The slices form a grid of three by three, and each of the nine has its own four vertices.
    EXPECT_EQ(image->Mesh().VertexCount(), 9 * 4);

    image->SetShape(Image::Shape::Rectangle);
    image->SetShadow({0, -8}, {0, 0, 0, 0.5f}, 12);
    scene.Draw(renderer);
    ASSERT_EQ(renderer.Geometry().size(), 2u) << "shadow first, then the shape";
    EXPECT_EQ(renderer.Geometry()[0].texture, "");
    // The offset of -8 points down in local space, so on screen the shadow's bottom edge has the
    // larger y.
    EXPECT_GT(renderer.Geometry()[0].bounds.y + renderer.Geometry()[0].bounds.height,
              renderer.Geometry()[1].bounds.y + renderer.Geometry()[1].bounds.height)
        << "the shadow reaches lower on screen";
}

TEST_F(GraphicsTest, TextLaysOutLinesAndDrawsRotatedRuns) {
    Object* o = Box({540, 960}, {300, 200});
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(20);  // 11 local units per character, 24 per line
    text->SetText("one two three\nfour");
    text->SetAlignment(TextAnchor::UpperLeft);
    // The box spans -150 to 150 across and -100 to 100 upwards. The first line's top is therefore
    // at 100 and the second's is one line height of 24 lower, at 76; two lines make the preferred
    // height 48.
    const auto& runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "one two three");
    EXPECT_NEAR(runs[0].box.x, -150, 1e-3f);
    EXPECT_NEAR(runs[0].box.yMax(), 100, 1e-3f);
    EXPECT_NEAR(runs[0].box.width, 13 * 11, 1e-3f);
    EXPECT_NEAR(runs[1].box.yMax(), 76, 1e-3f);
    EXPECT_NEAR(text->PreferredWidth(), 13 * 11, 1e-3f);
    EXPECT_NEAR(text->PreferredHeight(), 48, 1e-3f);
    // The pair \r\n must count as one line end and the lone \r as another. Counting the pair twice
    // would give four runs instead of three.
    text->SetText("one two three\r\nfour\rfive");
    EXPECT_EQ(text->Runs().size(), 3u) << "carriage returns end lines too";
    EXPECT_EQ(text->Runs()[1].text, "four");
    text->SetText("one two three\nfour");

    // Wrapping at 100 units: "one two " fits (7 visible characters = 77), "three" goes down.
    o->Rect().SetSizeDelta({100, 200});
    text->SetWrap(true);
    std::vector<std::string> lines;
    for (auto& r : text->Runs()) lines.push_back(r.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "four"}));
    // A word longer than the line breaks between characters: 9 of 11 units fit in 100.
    text->SetText("abcdefghijklmnopqrst uv");
    lines.clear();
    for (auto& r : text->Runs()) lines.push_back(r.text);
    // The first two lines take nine characters each. The remaining "st" does not stay alone: " uv"
    // still fits behind it, 5 characters or 55 units.
    EXPECT_EQ(lines, (std::vector<std::string>{"abcdefghi", "jklmnopqr", "st uv"}));
    text->SetText("one two three\nfour");

    // Centred, rotated a quarter turn: the run's top edge runs down the screen.
    text->SetWrap(false);
    text->SetText("ab");
    text->SetAlignment(TextAnchor::MiddleCenter);
    o->Rect().SetLocalRotation({0, 0, 90});
    o->Rect().SetLocalScale({2, 2, 1});
    scene.Draw(renderer);
    ASSERT_EQ(renderer.Texts().size(), 1u);
    const auto& t = renderer.Texts()[0];
    EXPECT_EQ(t.text, "ab");
    // The local scale of 2 doubles the font size of 20.
    EXPECT_NEAR(t.pixelSize, 40, 1e-3f);
    EXPECT_NEAR(t.Center().x, 540, 1e-2f);
    EXPECT_NEAR(t.Center().y, 960, 1e-2f);
    EXPECT_NEAR(t.corners[1].x, t.corners[0].x, 1e-2f) << "top edge is vertical on screen";
    // Two characters of 11 units at scale 2 make an edge 44 long. Going from its start to its end,
    // y falls by 44, which is upwards on screen.
    EXPECT_NEAR(t.corners[1].y - t.corners[0].y, -2 * 11 * 2, 1e-2f)
        << "counter-clockwise: the text reads upwards";
}

// Widths and line breaks count characters: a letter of two bytes or an emoji of four is one character,
// and so is each broken byte (drawn as one replacement mark), which never joins its neighbour.
TEST_F(GraphicsTest, TextMeasuresAndBreaksCharactersNotBytes) {
    Object* o = Box({540, 960}, {100, 200});
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(20);  // 11 local units per character: 9 fit in 100
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetWrap(true);
    const std::string e = "\xC3\xA9", emoji = "\xF0\x9F\x98\x80";
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // In the second case the first x becomes a two-byte letter, so byte 10 is the tenth character
    // and is replaced by the emoji: nine characters fill the first line, and the emoji and one x
    // go down. In the third, \xC3 would start a two-byte letter but an ordinary b follows, so it
    // counts alone; with "a" and the two stray \x80 bytes that makes four characters, and five
    // more fit. The literals are split after \xC3 because b to f would otherwise be read as more
    // hex digits.
    const Case cases[] = {
        {e + e + e, {e + e + e}},
        {std::string(11, 'x').replace(0, 1, e).replace(e.size() + 8, 1, emoji),
         {e + "xxxxxxxx", emoji + "x"}},
        {"a\x80\x80\xC3"
         "bcdefgh",
         {"a\x80\x80\xC3"
          "bcdef",
          "gh"}},
    };
    for (const Case& c : cases) {
        text->SetText(c.text);
        std::vector<std::string> lines;
        for (const TextRun& run : text->Runs()) lines.push_back(run.text);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    text->SetWrap(false);
    text->SetText(e + emoji + "\x80");
    // Seven bytes, but three characters: the letter, the emoji and one stray byte.
    EXPECT_NEAR(text->PreferredWidth(), 3 * 11, 1e-3f);
}

TEST_F(GraphicsTest, BestFitShrinksUntilTheTextFits) {
    Object* o = Box({540, 960}, {110, 60});
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("abcdefghij");  // 220 wide at 40
    text->SetBestFit(true, 10);
    const auto& runs = text->Runs();
    ASSERT_EQ(runs.size(), 1u);
    // Ten characters are 220 wide at size 40, so the box width of 110 is met at half that size.
    // The tolerance leaves room for a search that stops close to the exact value.
    EXPECT_NEAR(runs[0].fontSize, 20, 0.1f);
    EXPECT_LE(runs[0].box.width, 110.001f);
}

TEST_F(GraphicsTest, MaskPushesAClipAroundItsSubtree) {
    Object* viewport = Box({540, 960}, {200, 100});
    viewport->AddComponent<RectMask>();
    Box({0, 0}, {50, 50}, viewport)->AddComponent<Image>();
    scene.Draw(renderer);
    ASSERT_EQ(renderer.ClipsPushed().size(), 1u);
    Rect clip = renderer.ClipsPushed()[0];
    // The clip is the viewport's own rectangle: half its size taken from the centre (540, 960)
    // gives a corner at (440, 910).
    EXPECT_NEAR(clip.x, 440, 1e-3f);
    EXPECT_NEAR(clip.y, 910, 1e-3f);
    EXPECT_NEAR(clip.width, 200, 1e-3f);
    // Each clip pushed has to be popped by the end of the draw, or it would cut off whatever is
    // drawn after this subtree.
    EXPECT_EQ(renderer.ClipDepth(), 0);
}

TEST_F(GraphicsTest, RecolouringALabelAfterItWasDrawnReachesTheNextDraw) {
    // Fades recolour labels frame by frame; a colour baked into the laid-out runs must not stick.
    Object* o = Box({540, 960}, {300, 100});
    auto* text = o->AddComponent<Text>();
    text->SetText("fade <color=#FF0000FF>red</color>");
    text->SetColor(Color(0, 0, 0, 0));
    // This draw matters although nothing checks its output: it gets the runs laid out while the
    // label is still clear. Without it the second colour would simply be the first one used.
    scene.Draw(renderer);
    text->SetColor(Color(0, 0, 0, 1));
    RecordingRenderer next;
    scene.Draw(next);
    ASSERT_EQ(next.Texts().size(), 2u);
    EXPECT_FLOAT_EQ(next.Texts()[0].color.a, 1) << "untagged text follows the label's colour";
    EXPECT_EQ(next.Texts()[1].color, Color(1, 0, 0, 1)) << "tagged text keeps its own colour";
}

// The signed area of a mesh's triangles, and the smallest of them (negative: one is wound backwards).
struct MeshAreas {
    float total = 0;
    // Starts far above any real area so that the first triangle replaces it. A mesh without
    // triangles leaves it as it is, with a total of 0.
    float smallest = 1e30f;
};
MeshAreas AreasOf(const VertexHelper& mesh) {
    MeshAreas out;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t k = 0; k + 2 < idx.size(); k += 3) {
        Vector2 a = v[idx[k]].position, b = v[idx[k + 1]].position, c = v[idx[k + 2]].position;
        // Half the cross product of two edges: positive when the corners run counter-clockwise
        // with y up, negative when clockwise, zero when they lie on one line. The corners (0,0),
        // (1,0), (0,1) give 0.5.
        float area = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        out.total += area;
        out.smallest = std::min(out.smallest, area);
    }
    return out;
}

TEST_F(GraphicsTest, RoundedMeshCoversItsShapeOnceForEveryRadius) {
    // Overlapping or doubled triangles show as seams when the shape is see-through: every triangle
    // must be wound the same way with some area, and together cover the shape exactly once.
    struct Case {
        Vector2 size;
        float radius;
        const char* what;
    } cases[] = {
        {{200, 100}, 0, "square corners"},
        {{200, 100}, 10, "small radius"},
        {{200, 100}, 49.9f, "nearly a pill"},
        {{200, 100}, 50, "a pill: radius half the height"},
        {{200, 100}, 80, "radius over half the height (clamped)"},
        {{100, 200}, 50, "an upright pill: radius half the width"},
        {{100, 100}, 50, "a circle"},
        {{100, 100}, 1000, "a circle, radius clamped"},
        {{640, 72}, 36, "a long thin pill"},
    };
    constexpr float kPi = 3.14159265f;
    for (const auto& c : cases) {
        Object* o = Box({500, 500}, c.size);
        auto* image = o->AddComponent<Image>();
        image->SetShape(Image::Shape::Rounded);
        image->SetCornerRadius(c.radius);
        const VertexHelper& mesh = image->Mesh();
        // The expected radius is limited to half the shorter side, so a radius of 80 on a box 200
        // by 100 counts as 50.
        float r = std::min({c.radius, c.size.x / 2, c.size.y / 2});
        // Rounding cuts a square of side r down to a quarter circle at each corner, which removes
        // (4 - pi) * r * r in all. For 200 by 100 with radius 50 that is 20000 - 2146, about
        // 17854.
        float exact = c.size.x * c.size.y - (4 - kPi) * r * r;
        MeshAreas areas = AreasOf(mesh);
        // The total alone could hide a mistake, since a backwards triangle can cancel one that is
        // doubled, so the smallest area is checked as well.
        EXPECT_GT(areas.smallest, 1e-3f) << c.what << ": a flat or backwards triangle";
        // Straight segments cover slightly less than true arcs, hence the tolerance of one
        // percent.
        EXPECT_NEAR(areas.total, exact, exact * 0.01f) << c.what << ": covered once, all of it";
        for (const auto& v : mesh.Vertices()) {
            EXPECT_LE(std::fabs(v.position.x), c.size.x / 2 + 1e-3f) << c.what;
            EXPECT_LE(std::fabs(v.position.y), c.size.y / 2 + 1e-3f) << c.what;
        }
    }
}

TEST_F(GraphicsTest, ShadowFadesWithTheImageColourAndKeepsItsOwn) {
    // A fading pill must take its shadow with it, whether the colour fades by a rebuilt mesh, by the
    // in-place recolour of a built one, or an alpha group above fades everything.
    Object* o = Box({500, 500}, {300, 100});
    auto* image = o->AddComponent<Image>();
    image->SetShape(Image::Shape::Rounded);
    image->SetCornerRadius(50);
    image->SetColor({0.2f, 0.6f, 1, 1});
    const Color shadowColor{0.1f, 0, 0.2f, 0.6f};
    image->SetShadow({0, -6}, shadowColor, 12);
    auto* group = canvas->AddComponent<AlphaGroup>();

    // Each call draws into a fresh renderer, so calls from earlier frames do not add up. The
    // lambda returns the list by value, which keeps it valid after the local renderer is gone.
    auto drawn = [&] {
        RecordingRenderer frame;
        scene.Draw(frame);
        return frame.Geometry();
    };
    // The vertices of a shadow need not share one alpha, so the strongest one stands for the
    // whole.
    auto maxAlpha = [](const RecordingRenderer::GeometryCall& g) {
        float a = 0;
        for (const auto& v : g.vertices) a = std::max(a, v.color.a);
        return a;
    };
    auto full = drawn();
    ASSERT_EQ(full.size(), 2u);
    const float shadowAlpha = maxAlpha(full[0]);
    // Later checks are fractions of this value. If it were close to 0, they would pass even for a
    // shadow that never fades.
    ASSERT_GT(shadowAlpha, 0.1f);

    // The expected fraction is the colour's alpha times the group's, for example 0.5 * 0.5 = 0.25.
    // The cases run in order on the same image, so the last one also shows that the shadow comes
    // back after the colour was fully clear.
    struct Case {
        Color color;
        float groupAlpha;
        float expected;  // of the shadow's full alpha
        const char* what;
    } cases[] = {
        {{0.2f, 0.6f, 1, 0.5f}, 1, 0.5f, "colour alpha halved (recoloured in place)"},
        {{1, 1, 1, 0.25f}, 1, 0.25f, "another colour at a quarter"},
        {{1, 1, 1, 0.5f}, 0.5f, 0.25f, "colour and alpha group both at half"},
        {{1, 1, 1, 1}, 0.5f, 0.5f, "alpha group at half"},
        {{1, 1, 1, 0}, 1, 0, "colour fully clear"},
        {{0.2f, 0.6f, 1, 1}, 1, 1, "back to opaque"},
    };
    for (const auto& c : cases) {
        image->SetColor(c.color);
        group->SetAlpha(c.groupAlpha);
        auto g = drawn();
        // The shadow and the shape are both still drawn at alpha 0, so index 0 stays the shadow in
        // every case.
        ASSERT_EQ(g.size(), 2u) << c.what;
        EXPECT_NEAR(maxAlpha(g[0]), shadowAlpha * c.expected, 1e-4f) << c.what;
        // Only the alpha may follow the image. Multiplying in the whole colour would pass for the
        // white cases and tint the shadow in the blue ones.
        for (const auto& v : g[0].vertices) {
            EXPECT_NEAR(v.color.r, shadowColor.r, 1e-5f) << c.what << ": the shadow keeps its own colour";
            EXPECT_NEAR(v.color.g, shadowColor.g, 1e-5f) << c.what;
            EXPECT_NEAR(v.color.b, shadowColor.b, 1e-5f) << c.what;
        }
        for (const auto& v : g[1].vertices) {
            EXPECT_NEAR(v.color.r, c.color.r, 1e-5f) << c.what << ": the shape takes the new colour";
            EXPECT_NEAR(v.color.a, c.color.a * c.groupAlpha, 1e-5f) << c.what;
        }
    }
}

}  // namespace
}  // namespace Engine
