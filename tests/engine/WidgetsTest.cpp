/*
 * Plays pointer and wheel input into small scenes and checks the layout, values and callbacks that
 * result. The scroll tests share a fixture that builds a new canvas, viewport and content for each
 * test, while the slider test sets up its own scene. Input points are screen pixels with y down,
 * but layout positions have y up, so a finger moving up the screen raises the content's offset.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/headless/HeadlessRunner.h"

namespace Engine {
namespace {

class ScrollViewTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene scene;
    // These initialisers run in declaration order, so the scene must stay above them and each
    // parent above its child.
    Object* canvas = scene.CreateCanvas();
    Object* viewport = scene.CreateObject("viewport", canvas);
    Object* content = scene.CreateObject("content", viewport);
    ScrollView* scroll = nullptr;

    void SetUp() override {
        // A 400 high viewport centred on the screen, over a 1000 high content anchored to its top.
        viewport->Rect().Place({0.5f, 0.5f}, {600, 400});
        viewport->AddComponent<Image>()->SetColor(Color::Clear());
        viewport->AddComponent<RectMask>();
        // Stretched across the viewport's width and hung from its top edge, so the anchored y is
        // directly the distance scrolled.
        content->Rect().SetAnchors({0, 1}, {1, 1});
        content->Rect().SetPivot({0.5f, 1});
        content->Rect().SetSizeDelta({0, 1000});
        scroll = viewport->AddComponent<ScrollView>();
        scroll->content = content;
    }
    float Offset() const { return content->Rect().AnchoredPosition().y; }  // 0 at the top, 600 at the bottom
};

TEST_F(ScrollViewTest, DragMovesTheContentAndInertiaCoastsWithinBounds) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    runner.Drag({540, 1100}, {540, 900}, 10);  // finger up by 200 pixels = 200 units
    float afterDrag = Offset();
    EXPECT_GT(afterDrag, 190);
    runner.RunFor(2);
    EXPECT_GT(Offset(), afterDrag) << "the flick coasts on";
    // The furthest offset is content height less viewport height, 1000 - 400 = 600, plus a little
    // for rounding.
    EXPECT_LE(Offset(), 600.01f);
    EXPECT_FLOAT_EQ(scroll->Velocity(), 0);

    // Pulling past the top: less than the finger moved, then it springs back.
    scroll->SetVerticalNormalizedPosition(1);
    runner.Drag({540, 900}, {540, 1200}, 10);
    EXPECT_LT(Offset(), 0);
    EXPECT_GT(Offset(), -300);
    runner.RunFor(1);
    EXPECT_NEAR(Offset(), 0, 0.5f);
}

TEST_F(ScrollViewTest, WheelScrollsAndClampsAndNormalizedPositionMaps) {
    // Three notches down move 180 units, 60 a notch; a hundred would be 6000, so the next scroll
    // has to stop at 600.
    runner.Scroll({540, 960}, {0, -3});
    EXPECT_FLOAT_EQ(Offset(), 180);
    runner.Scroll({540, 960}, {0, -100});
    EXPECT_FLOAT_EQ(Offset(), 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Offset(), 300);
}

TEST_F(ScrollViewTest, ADragOverAButtonScrollsWithoutClicking) {
    Object* item = scene.CreateObject("item", content);
    // The item's top is 150 below the content's top and its bottom 250 below.
    item->Rect().Place({0.5f, 1}, {300, 100}, {0, -150});
    item->AddComponent<Image>();
    int clicks = 0;
    const Engine::Subscription click = item->AddComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    // Measured with the content at the top, so the offset must be put back there before this point
    // is used again.
    Vector2 centre = HeadlessRunner::ScreenCenterOf(*item);
    runner.PointerDown(centre);
    EXPECT_LT(item->Rect().LocalScale().x, 1) << "pressed";
    runner.PointerMove(centre - Vector2{0, 30});
    runner.Step();
    EXPECT_FLOAT_EQ(item->Rect().LocalScale().x, 1)
        << "the scroll view took the drag: the button is released";
    runner.PointerUp(centre - Vector2{0, 30});
    scroll->SetVerticalNormalizedPosition(1);
    runner.Drag(centre, centre - Vector2{0, 150}, 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Offset(), 100);
    runner.RunFor(2);
    // How far the flick coasts is not fixed here; past 250 the item's bottom edge has left the
    // viewport's top.
    if (Offset() > 250) {
        runner.TapObject(*item);
        EXPECT_EQ(clicks, 0) << "scrolled out of the viewport, the item is masked";
    }
    scroll->SetVerticalNormalizedPosition(1);
    runner.TapObject(*item);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(SliderTest, ValueDrivesTheFillAndThePointerDrivesTheValue) {
    HeadlessRunner runner;
    Scene scene;
    Object* canvas = scene.CreateCanvas();
    Object* bar = scene.CreateObject("bar", canvas);
    bar->Rect().Place({0, 0}, {400, 40}, {100, 100});
    bar->AddComponent<Image>();
    Object* fill = scene.CreateObject("fill", bar);
    fill->Rect().Stretch();
    auto* slider = bar->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> changes;
    const Engine::Subscription valueChanged =
        slider->OnValueChanged.Subscribe([&](float v) { changes.push_back(v); });

    slider->SetValue(0.25f);
    // A quarter of the 400 wide bar.
    EXPECT_FLOAT_EQ(fill->Rect().Size().x, 100);
    slider->SetValue(7);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    slider->SetValueWithoutNotify(0.5f);
    // The 7 is reported as the clamped 1, and the silent 0.5 is not reported.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));

    // Pressing three quarters along the bar (screen y is down from 1920).
    runner.Tap({100 + 300, 1920 - 120});
    // The bar starts at x = 100, so the press is 300 / 400 along it.
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    slider->interactable = false;
    // On an interactable slider this press would give 40 / 400 = 0.1.
    runner.Tap({100 + 40, 1920 - 120});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);

    slider->wholeNumbers = true;
    slider->maxValue = 10;
    // Rounds to 3, which is 3 / 10 of the new range.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
}

}  // namespace
}  // namespace Engine
