// A small scene stepped on the headless clock and drawn through the software canvas with the real
// fonts: shapes, pictures, text, alpha groups and masks land where the scene puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectMask.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SoftwareCanvas.h"

namespace Engine {
namespace {

constexpr Color kBackground{0.1f, 0.1f, 0.2f, 1};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};

bool Close(Color a, Color b, float tolerance = 0.04f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// 270 x 480 pixels: the 1080 x 1920 canvas at a quarter scale, so 4 units are one pixel.
class SceneRenderTest : public ::testing::Test {
protected:
    SceneRenderTest() {
        Resources::SetRoot(WORDGAME_TEST_FIXTURES "/sdl");
        Application::SetBackend(&runner.Platform(), &pixels.Fonts(), &runner.Audio());
        runner.Resize(270, 480);
        root = scene.CreateCanvas();
        root->GetComponent<Canvas>()->SetClearColor(kBackground);
    }
    Object* AddImage(const std::string& name, Object* parent, Vector2 position, Vector2 size, Color color) {
        Object* o = scene.CreateObject(name, parent);
        o->Rect().Place({0.5f, 0.5f}, size, position);
        o->AddComponent<Image>()->SetColor(color);
        return o;
    }
    void Frame() {
        runner.Step();
        scene.Draw(pixels.Renderer());
    }
    int CountNot(Color c, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += !Close(pixels.PixelAt(x, y), c, 0.02f);
        return n;
    }

    Scene scene;
    HeadlessRunner runner{&scene};
    SoftwareCanvas pixels{270, 480};
    Object* root = nullptr;
};

TEST_F(SceneRenderTest, RoundedRedImageFillsItsRectangleButNotItsCorners) {
    // 400 x 200 units at the centre: pixels 85..185 across, 215..265 down; corners of radius 20 px.
    Object* badge = AddImage("Badge", root, {0, 0}, {400, 200}, kRed);
    badge->GetComponent<Image>()->SetShape(Image::Shape::Rounded);
    badge->GetComponent<Image>()->SetCornerRadius(80);
    Frame();
    struct Case {
        int x, y;
        bool red;
        const char* where;
    };
    const Case cases[] = {{135, 240, true, "centre"},           {87, 240, true, "left edge middle"},
                          {135, 217, true, "top edge middle"},  {183, 263, false, "bottom-right corner"},
                          {87, 217, false, "top-left corner"},  {80, 240, false, "left of the image"},
                          {135, 270, false, "below the image"}, {100, 230, true, "inside near a corner"}};
    for (const auto& c : cases)
        EXPECT_EQ(Close(pixels.PixelAt(c.x, c.y), kRed), c.red)
            << c.where << " (" << c.x << ", " << c.y << ") is " << pixels.PixelAt(c.x, c.y).ToHex();
}

TEST_F(SceneRenderTest, PictureIsDrawnUprightWhereTheImageIs) {
    Object* picture = AddImage("Picture", root, {-200, 400}, {320, 320}, Color::White());
    picture->GetComponent<Image>()->SetSprite("quadrants.png");
    Frame();
    // Centre at (135 - 50, 240 - 100) = (85, 140); 80 px square; red in its top-left quarter.
    EXPECT_TRUE(Close(pixels.PixelAt(65, 120), Color{1, 0, 0, 1})) << pixels.PixelAt(65, 120).ToHex();
    EXPECT_TRUE(Close(pixels.PixelAt(105, 120), Color{0, 0, 1, 1})) << pixels.PixelAt(105, 120).ToHex();
    EXPECT_TRUE(Close(pixels.PixelAt(65, 160), Color{0, 1, 0, 1})) << pixels.PixelAt(65, 160).ToHex();
    EXPECT_TRUE(Close(pixels.PixelAt(40, 140), kBackground)) << "left of the picture";
}

TEST_F(SceneRenderTest, TextLabelDrawsInsideItsRectangle) {
    Object* label = scene.CreateObject("Title", root);
    // Hung from the top by its top edge: pixels 35..235 across, 50..90 down.
    label->Rect().Place({0.5f, 1}, {800, 160}, {0, -200});
    Text* text = label->AddComponent<Text>();
    text->SetText("Level 12");
    text->SetFontSize(100);
    text->SetColor(Color::White());
    Frame();
    const int inside = CountNot(kBackground, 35, 50, 235, 90);
    EXPECT_GT(inside, 150) << "the letters are drawn";
    EXPECT_LT(inside, 200 * 40 / 2) << "letters, not a block";
    EXPECT_EQ(CountNot(kBackground, 0, 0, 270, 48), 0) << "nothing above the label";
    EXPECT_EQ(CountNot(kBackground, 0, 92, 270, 480), 0) << "nothing below the label";
    // Centred: about as much ink left of the middle as right of it.
    const int left = CountNot(kBackground, 35, 50, 135, 90), right = CountNot(kBackground, 135, 50, 235, 90);
    EXPECT_NEAR(left, right, (left + right) * 0.3);
}

TEST_F(SceneRenderTest, MaskClipsItsChildren) {
    Object* window = AddImage("Window", root, {0, 0}, {400, 400}, Color{0.2f, 0.2f, 0.3f, 1});
    window->AddComponent<RectMask>();
    AddImage("Content", window, {0, 300}, {400, 800}, kRed);  // reaches far above the window
    Frame();
    // The window covers pixels 85..185 x 190..290; the content would reach up to y = 65.
    EXPECT_TRUE(Close(pixels.PixelAt(135, 200), kRed));
    EXPECT_TRUE(Close(pixels.PixelAt(135, 150), kBackground)) << pixels.PixelAt(135, 150).ToHex();
    EXPECT_TRUE(Close(pixels.PixelAt(135, 100), kBackground));
}

TEST_F(SceneRenderTest, AlphaGroupFadesEverythingBelowIt) {
    Object* panel = AddImage("Panel", root, {0, 0}, {400, 400}, Color::White());
    panel->AddComponent<AlphaGroup>()->SetAlpha(0.5f);
    Frame();
    const Color expected = Color::Lerp(kBackground, Color::White(), 0.5f);
    EXPECT_TRUE(Close(pixels.PixelAt(135, 240), expected)) << pixels.PixelAt(135, 240).ToHex();
}

TEST_F(SceneRenderTest, SeeThroughPillsAreEvenWithNoSeams) {
    // Each pixel inside a translucent shape is blended once: a triangle laid twice shows as a line.
    struct Case {
        Vector2 size;
        float radius;
        const char* what;
    } cases[] = {{{800, 160}, 80, "pill"},
                 {{160, 800}, 80, "upright pill"},
                 {{400, 400}, 200, "round"},
                 {{800, 160}, 40, "rounded bar"}};
    const Color veil{1, 1, 1, 0.5f};
    const Color expected = Color::Lerp(kBackground, Color::White(), 0.5f);
    for (const auto& c : cases) {
        Object* o = AddImage(c.what, root, {0, 0}, c.size, veil);
        o->GetComponent<Image>()->SetShape(Image::Shape::Rounded);
        o->GetComponent<Image>()->SetCornerRadius(c.radius);
        // Drawn directly the first time, from a cached picture later: both must be even.
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
            // Every pixel at least two pixels inside the outline (a quarter unit per pixel).
            const float w = c.size.x / 4, h = c.size.y / 4, r = c.radius / 4;
            int uneven = 0, checked = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 270; ++x) {
                    const float px = static_cast<float>(x) + 0.5f - 135,
                                py = static_cast<float>(y) + 0.5f - 240;
                    const float cx = std::clamp(px, -w / 2 + r, w / 2 - r);
                    const float cy = std::clamp(py, -h / 2 + r, h / 2 - r);
                    if (std::hypot(px - cx, py - cy) > r - 2) continue;
                    ++checked;
                    bool bad = !Close(pixels.PixelAt(x, y), expected, 0.015f);
                    if (bad && uneven < 5)
                        ADD_FAILURE() << c.what << " frame " << frame << " (" << x << ", " << y << ") is "
                                      << pixels.PixelAt(x, y).ToHex() << " not " << expected.ToHex();
                    uneven += bad;
                }
            EXPECT_GT(checked, static_cast<int>(w * h / 2)) << c.what;
            EXPECT_EQ(uneven, 0) << c.what << ", frame " << frame;
        }
        Destroy(o);
    }
}

}  // namespace
}  // namespace Engine
