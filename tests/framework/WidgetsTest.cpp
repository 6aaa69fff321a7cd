/*
 * Drives a toggle switch and a press-reacting button with simulated pointer input in a headless
 * scene, then checks small rotation, easing, time and canvas helpers directly. The two widget
 * fixtures build their objects in the constructor, wire the component's public fields by hand and
 * run frames before the test body starts. The tests then act through the runner or the widget's
 * own methods, let time pass with Frames or RunFor, and read the outcome from positions, colours
 * and enabled flags. Where a check follows an action with no frame between them, the effect has to
 * be immediate.
 */
#include <chrono>
#include <cmath>
#include <functional>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "framework/ToggleSlider.h"
#include "framework/UIViewButton.h"
#include "framework/Utilities.h"
#include "framework/Vector2Extension.h"
#include "framework/game/Utilities.h"
#include "tests/support/TestScene.h"

namespace {

using FrameworkTests::SceneTest;

// The row is 80 wider than its centred track, which leaves a strip of 40 on each side that belongs
// to the switch but not to the track.
class Switches : public SceneTest {
protected:
    // The knob rests at plus or minus half of this, so at 100 when on and -100 when off. Pointer
    // positions and expected positions both derive from it.
    static constexpr float kTrackWidth = 200;

    Switches() {
        Engine::Object* root = Make("switch");
        root->Rect().SetSizeDelta({kTrackWidth + 80, 100});
        root->AddComponent<Engine::Image>();
        Engine::Object* track = Make("track", root);
        track->Rect().SetSizeDelta({kTrackWidth, 60});
        track->AddComponent<Engine::Image>();
        Engine::Object* knob = Make("knob", track);
        knob->Rect().SetSizeDelta({60, 60});
        knobImage = knob->AddComponent<Engine::Image>();
        knob->AddComponent<Tolvik::ToggleSliderHandle>();
        onLabel = Make("on", root)->AddComponent<Engine::Text>();
        offLabel = Make("off", root)->AddComponent<Engine::Text>();
        // The labels share the row with the track and knob. With raycasts off they stay out of hit
        // testing, so a press goes to what lies beneath them.
        onLabel->SetRaycastTarget(false);
        offLabel->SetRaycastTarget(false);

        slider = root->AddComponent<Tolvik::ToggleSlider>();
        slider->handle = &knob->Rect();
        slider->handleSlideArea = &track->Rect();
        // The tests rely on the slide being over within their waits of 0.25 or 0.3 seconds, so a
        // larger value here needs longer waits there.
        slider->handleAnimSpeed = 0.2f;
        slider->handleColorGraphic = knobImage;
        slider->handleOffColor = Engine::Color(0.5f, 0.5f, 0.5f, 1);
        slider->handleOnColor = Engine::Color(0, 1, 0, 1);
        slider->onText = onLabel;
        slider->offText = offLabel;
        slider->OnValueChanged = [this](bool on) { changes.push_back(on); };
        // The fields must be wired by now, because the first frame runs Start and the tests expect
        // the off look to be in place already.
        Frames();  // Start
    }

    // The screen point over the track at a local x.
    Engine::Vector2 TrackPoint(float x) const {
        const Engine::RectTransform& track = *slider->handleSlideArea;
        return Engine::RectTransform::WorldToScreenPoint(track.LocalToWorld({x, 0}));
    }
    // On the same scale as the x given to TrackPoint, which is what lets the tests compare the
    // knob with the pointer directly.
    float KnobX() const { return slider->handle->AnchoredPosition().x; }

    Tolvik::ToggleSlider* slider;
    Engine::Image* knobImage;
    Engine::Text* onLabel;
    Engine::Text* offLabel;
    // Holds the reported values in order, repeats included. SetToggle reports as well, so a test
    // that counts reports clears this after setting its starting state.
    std::vector<bool> changes;
};

TEST_F(Switches, StartsOffWithTheOffLookAndSetToggleWithoutAnimationPlacesTheKnob) {
    EXPECT_FALSE(slider->IsOn());
    EXPECT_EQ(knobImage->GetColor(), slider->handleOffColor);
    EXPECT_EQ(offLabel->GetColor().a, 1);
    EXPECT_EQ(onLabel->GetColor().a, 0);

    slider->SetToggle(true, Tolvik::ToggleSlider::Animate::No);
    // Read without running a frame: Animate::No has to place the knob, colour and labels within
    // the call itself.
    EXPECT_EQ(KnobX(), kTrackWidth / 2);
    EXPECT_EQ(knobImage->GetColor(), slider->handleOnColor);
    EXPECT_EQ(onLabel->GetColor().a, 1);
    slider->SetToggle(true, Tolvik::ToggleSlider::Animate::No);  // reported again, though nothing changed
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

// What the switch shows is what a click does: wherever it lands (the knob, either half of the track,
// the row beside it) it flips the switch, as Enter and Space on its focus do; a drag goes where it
// is dropped. Each case from both states.
TEST_F(Switches, EveryClickFlipsItAndADragGoesWhereItIsDropped) {
    // Following is on for the clicks too, so a press that could have begun a drag must still count
    // as a click when it doesn't move.
    slider->handleFollowsMouse = true;
    // The x is 100 + 30 = 130, past the track's end at 100 but within the row, whose half width is
    // 140.
    const Engine::Vector2 label =
        Engine::RectTransform::WorldToScreenPoint(slider->Rect().LocalToWorld({kTrackWidth / 2 + 30, 0}));
    // The action is told the starting state so that it can aim at the end where the knob rests.
    struct Case {
        const char* what;
        std::function<void(bool on)> act;
        bool flips;
    };
    const Case cases[] = {
        {"click on the knob",
         [&](bool on) { runner.Tap(TrackPoint(on ? kTrackWidth / 2 : -kTrackWidth / 2)); }, true},
        {"click on the left half", [&](bool) { runner.Tap(TrackPoint(-kTrackWidth / 4)); }, true},
        {"click on the right half", [&](bool) { runner.Tap(TrackPoint(kTrackWidth / 4)); }, true},
        {"click on the row beside the track", [&](bool) { runner.Tap(label); }, true},
        {"drag the knob to the other end",
         [&](bool on) {
             const float from = on ? kTrackWidth / 2 : -kTrackWidth / 2;
             runner.Drag(TrackPoint(from), TrackPoint(-from), 8);
         },
         true},
        {"drag the knob off and back",
         [&](bool on) {
             // From on, the pointer goes 100, 20, 90: well away from the end but never across the
             // middle. The release must keep the state, and must not be taken for a click, which
             // would flip it.
             const float end = on ? kTrackWidth / 2 : -kTrackWidth / 2;
             runner.PointerDown(TrackPoint(end));
             runner.PointerMove(TrackPoint(end * 0.2f));
             runner.PointerMove(TrackPoint(end * 0.9f));
             runner.PointerUp(TrackPoint(end * 0.9f));
         },
         false},
        {"Enter or Space on its focus", [&](bool) { slider->Submit(); }, true},
    };
    for (const Case& c : cases)
        for (bool from : {false, true}) {
            slider->SetToggle(from, Tolvik::ToggleSlider::Animate::No);
            // Has to come after SetToggle, whose own report would otherwise be counted with those
            // of the action.
            changes.clear();
            c.act(from);
            RunFor(0.3f);
            const bool expected = c.flips ? !from : from;
            EXPECT_EQ(slider->IsOn(), expected) << c.what << ", from " << (from ? "on" : "off");
            EXPECT_EQ(KnobX(), expected ? kTrackWidth / 2 : -kTrackWidth / 2) << c.what << " from " << from;
            EXPECT_EQ(knobImage->GetColor(), expected ? slider->handleOnColor : slider->handleOffColor)
                << c.what << " from " << from;
            // A flip is reported exactly once, and a drag that ends in its starting state isn't
            // reported at all.
            EXPECT_EQ(changes, c.flips ? std::vector<bool>{expected} : std::vector<bool>{})
                << c.what << ", from " << from;
        }
}

TEST_F(Switches, AClickSlidesTheKnobWithTheLabels) {
    slider->SetToggle(true, Tolvik::ToggleSlider::Animate::No);
    runner.Tap(TrackPoint(kTrackWidth / 2));
    EXPECT_FALSE(slider->IsOn());
    EXPECT_TRUE(slider->IsHandleAnimating());
    // A few frames in, the slide must be under way but unfinished: the label is partly faded in
    // and the knob has left 100.
    Frames(3);
    const float early = offLabel->GetColor().a;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1);
    EXPECT_LT(KnobX(), kTrackWidth / 2);
    // Ease out: more than half of the way after half of the time.
    Frames(3);
    // The slide runs from 100 to -100, so a negative x means that more than half of the way is
    // done.
    EXPECT_LT(KnobX(), 0);
    EXPECT_GT(offLabel->GetColor().a, early);
    RunFor(0.2f);
    EXPECT_EQ(KnobX(), -kTrackWidth / 2);
    EXPECT_FALSE(slider->IsHandleAnimating());
    EXPECT_EQ(offLabel->GetColor().a, 1);
    EXPECT_EQ(onLabel->GetColor().a, 0);
}

TEST_F(Switches, WithTheKnobFollowingThePointerTheReleaseDecides) {
    slider->handleFollowsMouse = true;
    struct Case {
        float releaseX;
        bool on;
    };
    // The middle is the boundary and belongs to off: a release at 10 turns the switch on, while 0
    // and -30 leave it off.
    for (Case c : {Case{10, true}, Case{0, false}, Case{-30, false}}) {
        slider->SetToggle(false, Tolvik::ToggleSlider::Animate::No);
        changes.clear();
        runner.PointerDown(TrackPoint(-kTrackWidth / 2));
        Frames();
        // Steps of 20 from -80 stop short of the release point: for 10 the last step is 0, for -30
        // it is -40. The move after the loop then lands exactly on the release point.
        for (float x = -kTrackWidth / 2 + 20; x < c.releaseX; x += 20) {
            runner.PointerMove(TrackPoint(x));
            Frames();
            EXPECT_NEAR(KnobX(), x, 0.01f) << "the knob follows the pointer";
        }
        runner.PointerMove(TrackPoint(c.releaseX));
        Frames();
        EXPECT_NEAR(KnobX(), c.releaseX, 0.01f);
        runner.PointerUp(TrackPoint(c.releaseX));
        RunFor(0.25f);
        EXPECT_EQ(slider->IsOn(), c.on) << "released at " << c.releaseX;
        EXPECT_EQ(KnobX(), c.on ? kTrackWidth / 2 : -kTrackWidth / 2) << "released at " << c.releaseX;
        // The switch starts off, so a release that leaves it off is no change and must not be
        // reported.
        EXPECT_EQ(changes, c.on ? std::vector<bool>{true} : std::vector<bool>{})
            << "released at " << c.releaseX;
    }
}

TEST_F(Switches, ToggleFlipsWithAnimation) {
    slider->Toggle();
    EXPECT_TRUE(slider->IsOn());
    RunFor(0.25f);
    EXPECT_EQ(KnobX(), kTrackWidth / 2);
    // With a zero time the knob must be at its end when Toggle returns, as no frame runs before
    // the check.
    slider->handleAnimSpeed = 0;
    slider->Toggle();
    EXPECT_EQ(KnobX(), -kTrackWidth / 2);  // no slide at all
}

class ViewButtons : public SceneTest {
protected:
    ViewButtons() {
        Engine::Object* object = Make("button");
        object->Rect().SetSizeDelta({200, 100});
        object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::Button>();
        pressed = Make("pressed", object)->AddComponent<Engine::Image>();
        // The pressed image is a child lying over the button, so it must not take the pointer. It
        // starts disabled because the tests look for the view to enable it.
        pressed->SetRaycastTarget(false);
        pressed->SetEnabled(false);
        view = object->AddComponent<Tolvik::UIViewButton>();
        view->pointerDownImage = pressed;
        Frames();
        center = Engine::HeadlessRunner::ScreenCenterOf(*object);
    }
    Tolvik::UIViewButton* view;
    Engine::Image* pressed;
    Engine::Vector2 center;
};

TEST_F(ViewButtons, AQuickTapNeverShowsThePressedImage) {
    runner.PointerDown(center);
    EXPECT_TRUE(view->IsPointerDown());
    for (int i = 0; i < 10; ++i) {
        Frames();
        EXPECT_FALSE(pressed->Enabled());
    }
    runner.PointerUp(center);
    // Waits beyond the show delay, to prove that the release cancelled the pending image and
    // didn't merely come before it.
    RunFor(0.5f);
    EXPECT_FALSE(pressed->Enabled());
    EXPECT_FALSE(view->IsPointerDown());
}

TEST_F(ViewButtons, AHeldPressShowsTheImageAfterTheDelayUntilRelease) {
    runner.PointerDown(center);
    // The two waits bracket the delay: still hidden after 0.25 seconds, shown by 0.35.
    RunFor(0.25f);
    EXPECT_FALSE(pressed->Enabled());
    RunFor(0.1f);
    EXPECT_TRUE(pressed->Enabled());
    runner.PointerUp(center);
    EXPECT_FALSE(pressed->Enabled());
}

TEST_F(ViewButtons, WithoutTheDelayTheImageShowsAtOnce) {
    view->DelayShowPointerDownImage = false;
    runner.PointerDown(center);
    EXPECT_TRUE(pressed->Enabled());
    runner.PointerUp(center);
}

TEST_F(ViewButtons, ClickBouncesTheScaleUpAndBack) {
    runner.Tap(center);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frames();
        // The frame of the peak isn't known, so the largest scale seen is kept. A frame may also
        // miss the exact top, hence the tolerance below.
        peak = std::max(peak, view->Rect().LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.25f, 0.01f);
    RunFor(0.3f);
    EXPECT_EQ(view->Rect().LocalScale().x, 1);
    EXPECT_EQ(view->Rect().LocalScale().y, 1);
}

TEST(Vector2ExtensionTest, RotatesCounterClockwise) {
    struct Case {
        Engine::Vector2 v;
        float degrees;
        Engine::Vector2 expected;
    };
    // Positive angles turn from x towards y, so (0, 1) by 90 gives (-1, 0), and a negative angle
    // turns the other way. The tolerance absorbs rounding in the sine and cosine.
    for (Case c : {Case{{0, 1}, 90, {-1, 0}}, Case{{1, 0}, 90, {0, 1}}, Case{{2, 0}, 180, {-2, 0}},
                   Case{{1, 1}, -90, {1, -1}}, Case{{3, 4}, 0, {3, 4}}}) {
        Engine::Vector2 r = Tolvik::Vector2Extension::Rotate(c.v, c.degrees);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.degrees;
    }
    Engine::Vector2 g = ZedovIrod::Vector2Extension::Rotate({0, 1}, 90);
    EXPECT_NEAR(g.x, -1, 1e-6f);
}

TEST(UtilitiesTest, EasingAndSwap) {
    // The values fit a cubic curve: 0.5 cubed is 0.125, and easing out mirrors it as 1 - 0.125 =
    // 0.875.
    EXPECT_FLOAT_EQ(Tolvik::Utilities::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(ZedovIrod::Utilities::EaseOut(0.5f), 0.875f);
    Engine::Color a = Engine::Color::Black(), b = Engine::Color::White();
    Tolvik::Utilities::SwapValue(a, b);
    EXPECT_EQ(a, Engine::Color::White());
    float x = 1, y = 2;
    ZedovIrod::Utilities::SwapValue(x, y);
    EXPECT_EQ(x, 2);
}

TEST(UtilitiesTest, SystemTimeIsMillisecondsSinceTheEpoch) {
    using namespace std::chrono;
    double expected =
        static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    // The two clock readings are taken at different moments, so they may differ by up to a second.
    EXPECT_NEAR(ZedovIrod::Utilities::SystemTimeInMilliseconds(), expected, 1000);
}

using CanvasUtilities = SceneTest;

TEST_F(CanvasUtilities, GetCanvasFindsTheNearestAndThereIsNoCameraForOverlays) {
    Engine::Object* inner = Make("inner");
    Engine::Object* deep = Make("deep", inner);
    EXPECT_EQ(Tolvik::Utilities::GetCanvas(&deep->Rect()), canvas->GetComponent<Engine::Canvas>());
    EXPECT_EQ(ZedovIrod::Utilities::GetCanvas(deep), canvas->GetComponent<Engine::Canvas>());
    EXPECT_EQ(Tolvik::Utilities::GetCanvasCamera(&deep->Rect()), nullptr);
    // Created directly in the scene rather than under the canvas, so the search through its
    // parents ends with nothing.
    Engine::Object* loose = scene.CreateObject("loose");
    EXPECT_EQ(Tolvik::Utilities::GetCanvas(loose), nullptr);
}

TEST_F(CanvasUtilities, SwitchToRectExpressesOnePivotInAnothersSpace) {
    Engine::Object* a = Make("a");
    a->Rect().SetAnchoredPosition({-300, 400});
    // Moves the pivot off the centre, so that a conversion working from the centre would give a
    // different point.
    a->Rect().SetPivot({0, 1});
    Engine::Object* b = Make("b");
    b->Rect().SetAnchoredPosition({200, -100});
    // The scale and rotation make the conversion depend on the whole transform of b; subtracting
    // positions alone would fail.
    b->Rect().SetLocalScale({2, 2, 1});
    b->Rect().SetLocalRotation({0, 0, 30});
    Engine::Vector2 got = ZedovIrod::Utilities::SwitchToRect(&a->Rect(), &b->Rect());
    Engine::Vector2 expected = b->Rect().WorldToLocal(a->Rect().Position());
    EXPECT_NEAR(got.x, expected.x, 0.01f);
    EXPECT_NEAR(got.y, expected.y, 0.01f);
}

}  // namespace
