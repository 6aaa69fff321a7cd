/*
 * Checks the geometry of rectangles: how anchors, pivot, offset and size place them, and how
 * points pass between local, world and screen space. Each test builds a small hierarchy, usually
 * under a parent of 400 x 200, and compares the results with numbers worked out by hand. World y
 * runs upwards and screen y downwards. The last test also ties a canvas to the window size, before
 * and after a resize.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"

namespace Engine {
namespace {

// Compares x and y separately within the tolerance, since rotation and scaling leave small
// rounding errors; the text names the case that failed.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

class RectTransformTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene scene;
    // A 400 x 200 parent whose bottom-left corner sits at the world origin.
    Object* MakeParent() {
        Object* p = scene.CreateObject("parent");
        p->Rect().Place({0, 0}, {400, 200});
        return p;
    }
};

// One placement: the five values set on the rectangle, then the two results expected from them
// under the 400 x 200 parent.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;      // local, relative to the pivot
    Vector2 expectedPivot;  // in the parent's local space
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    // The size is the parent's extent between the anchors plus sizeDelta, and the pivot lies
    // between the anchors by its own fraction, moved by anchoredPosition. For the full stretch,
    // 400 - 20 = 380 and 200 - 40 = 160, with the pivot at (200, 100). The local rectangle starts
    // at minus pivot times size, here (-190, -80).
    const AnchorCase cases[] = {
        {"centre point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {210, 120}},
        {"top-left point, top-left pivot",
         {0, 1},
         {0, 1},
         {0, 1},
         {5, -5},
         {100, 50},
         {0, -50, 100, 50},
         {5, 195}},
        {"full stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {200, 100}},
        {"horizontal stretch at bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 30},
         {-200, 0, 400, 30},
         {200, 10}},
        {"pivot at right",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0.5f},
         {0, 0},
         {80, 40},
         {-80, -20, 80, 40},
         {200, 100}},
    };
    Object* parent = MakeParent();
    for (const auto& c : cases) {
        Object* o = scene.CreateObject(c.name, parent);
        RectTransform& r = o->Rect();
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.anchoredPosition);
        r.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(r.GetRect(), c.expectedRect) << c.name;
        ExpectNear(r.LocalPosition(), c.expectedPivot, c.name);
    }
}

TEST_F(RectTransformTest, StretchPlaceAndSizeWithCurrentAnchors) {
    Object* parent = MakeParent();
    Object* o = scene.CreateObject("o", parent);
    // An off-centre pivot shows that the insets hold wherever the pivot is, not just at the
    // middle.
    o->Rect().SetPivot({0.25f, 0.75f});
    // The insets are left, bottom, right and top, so the far corner is (400 - 30, 200 - 40) =
    // (370, 160).
    o->Rect().Stretch(10, 20, 30, 40);
    Vector2 corners[4];
    o->Rect().GetWorldCorners(corners);
    ExpectNear(corners[0], {10, 20}, "bottom-left inset");
    ExpectNear(corners[2], {370, 160}, "top-right inset");

    // The anchors still span the parent, so a width of 100 has to come from the size delta; the
    // height stays 200 - 20 - 40 = 140.
    o->Rect().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(o->Rect().Size().x, 100);
    EXPECT_FLOAT_EQ(o->Rect().Size().y, 140);

    // The anchor also serves as the pivot: the right edge lies at 400 - 5 = 395 and the left one
    // 50 further in at 345, while the bottom is at 5 and the top at 65.
    o->Rect().Place({1, 0}, {50, 60}, {-5, 5});
    o->Rect().GetWorldCorners(corners);
    ExpectNear(corners[0], {345, 5}, "placed at the bottom-right");
    ExpectNear(corners[2], {395, 65}, "placed at the bottom-right");
}

TEST_F(RectTransformTest, ConversionsRoundTripThroughRotatedAndScaledParents) {
    Object* parent = MakeParent();
    parent->Rect().SetAnchoredPosition({100, 300});
    // Rotation is in degrees and turns counter-clockwise. Local (10, 0) is scaled to (20, 0),
    // turned to (0, 20) and added to (100, 300), which gives (100, 320).
    parent->Rect().SetLocalRotation({0, 0, 90});
    parent->Rect().SetLocalScale({2, 2, 1});
    Object* child = scene.CreateObject("child", parent);
    child->Rect().SetAnchoredPosition({10, 0});
    child->Rect().SetLocalRotation({0, 0, -45});
    child->Rect().SetLocalScale({0.5f, 0.5f, 1});

    // The parent's pivot (its bottom-left corner) is at (100, 300); its x axis points up, scaled by 2.
    ExpectNear(parent->Rect().LocalToWorld({10, 0}), {100, 320}, "parent local x maps to world +y");
    ExpectNear(parent->Rect().LocalToWorld({0, 10}), {80, 300}, "parent local y maps to world -x");
    // The child's pivot sits at the parent's centre + (10, 0) in parent space.
    ExpectNear(child->Rect().Position(), parent->Rect().LocalToWorld({210, 100}), "child pivot");
    // Child local (10, 0): rotated -45 then 90 = 45 degrees in world, scaled by 2 * 0.5.
    Vector2 expected = child->Rect().Position() + Vector2{7.0710678f, 7.0710678f};
    ExpectNear(child->Rect().LocalToWorld({10, 0}), expected, "composed rotation and scale");

    // The origin, mixed signs and a fraction, so that an error of sign or order in the inverse
    // cannot cancel out.
    const Vector2 points[] = {{0, 0}, {13, -7}, {-40, 25.5f}};
    for (Vector2 p : points) {
        ExpectNear(child->Rect().WorldToLocal(child->Rect().LocalToWorld(p)), p, "local-world-local");
        Vector2 screen = RectTransform::WorldToScreenPoint(child->Rect().LocalToWorld(p));
        ExpectNear(child->Rect().ScreenToLocal(screen), p, "local-screen-local");
    }
    // Screen is y down from the top of the 1920 pixel high window.
    ExpectNear(RectTransform::WorldToScreenPoint({5, 20}), {5, 1900}, "screen flip");
    ExpectNear(RectTransform::ScreenToWorldPoint({5, 1900}), {5, 20}, "screen flip back");

    // Contains answers in the rotated frame: the child is 100 x 100 local, also in world (2 x 0.5), turned 45
    // degrees.
    Vector2 local;
    EXPECT_TRUE(child->Rect().ScreenPointToLocalPoint(
        RectTransform::WorldToScreenPoint(child->Rect().Position()), local));
    // The turned square has its corners straight left, right, above and below the pivot, 50 times
    // the root of 2 or about 70.7 away, so 75 is just outside.
    EXPECT_FALSE(child->Rect().ContainsScreenPoint(
        RectTransform::WorldToScreenPoint(child->Rect().Position() + Vector2{75, 0})));
    EXPECT_TRUE(child->Rect().ContainsScreenPoint(
                    RectTransform::WorldToScreenPoint(child->Rect().Position() + Vector2{0, 75})) == false);
    // (45, 45) lies about 63.6 out along the square's own x axis, beyond its half side of 50. An
    // unturned 100 x 100 box would have taken it in. (30, 30) is about 42.4 out and therefore
    // inside.
    EXPECT_TRUE(child->Rect().ContainsScreenPoint(
                    RectTransform::WorldToScreenPoint(child->Rect().Position() + Vector2{45, 45})) == false);
    EXPECT_TRUE(child->Rect().ContainsScreenPoint(
        RectTransform::WorldToScreenPoint(child->Rect().Position() + Vector2{30, 30})));
}

TEST_F(RectTransformTest, SetParentKeepsTheWorldPlacementWhenAsked) {
    Object* a = MakeParent();
    a->Rect().SetAnchoredPosition({50, 60});
    a->Rect().SetLocalRotation({0, 0, 30});
    a->Rect().SetLocalScale({1.5f, 1.5f, 1});
    Object* b = scene.CreateObject("b");
    b->Rect().Place({0.5f, 0.5f}, {20, 20}, {-100, 40});
    Vector2 before[4];
    b->Rect().GetWorldCorners(before);

    // KeepWorld recomputes the local values so that the corners do not move; the parent is turned
    // by 30 degrees, so the local rotation must become -30 to cancel it.
    b->SetParent(a, Engine::Object::Placement::KeepWorld);
    Vector2 after[4];
    b->Rect().GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i], "world corners kept", 2e-3f);
    EXPECT_NEAR(b->Rect().LocalRotation().z, -30, 1e-3f);

    Vector2 local = b->Rect().AnchoredPosition();
    // KeepLocal leaves the stored numbers alone, so the rectangle may move in the world when its
    // parent changes.
    b->SetParent(nullptr, Engine::Object::Placement::KeepLocal);
    EXPECT_EQ(b->Rect().AnchoredPosition(), local) << "without keepWorld the local values stay";
}

TEST_F(RectTransformTest, CanvasCoversTheWindowAtTheReferenceScale) {
    struct Case {
        int w, h;
        float scale;
    } cases[] = {{1080, 1920, 1}, {540, 960, 0.5f}, {1080, 1080, 0.5625f}, {2160, 1920, 1}};
    // The scale is the smaller of width / 1080 and height / 1920. For 1080 x 1080 that is 0.5625,
    // and the canvas then measures 1920 x 1920 in its own units; for 2160 x 1920 the height
    // decides and the scale stays 1.
    for (auto c : cases) {
        // Resized before the canvas is made, so that it starts out with this window size.
        runner.Resize(c.w, c.h);
        Scene s;
        Object* canvasObject = s.CreateCanvas();
        auto* canvas = canvasObject->GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.w << "x" << c.h;
        Vector2 corners[4];
        canvasObject->Rect().GetWorldCorners(corners);
        ExpectNear(corners[0], {0, 0}, "canvas bottom-left");
        ExpectNear(corners[2], {static_cast<float>(c.w), static_cast<float>(c.h)}, "canvas top-right", 1e-2f);
        Vector2 size = canvasObject->Rect().Size();
        // The canvas is never smaller than 1080 x 1920 in its own units, so a layout made for that
        // size fits; the small addition allows for rounding in the division.
        EXPECT_GE(size.x + 1e-3f, 1080);
        EXPECT_GE(size.y + 1e-3f, 1920);
        // A full-stretch child follows a resize.
        Object* panel = s.CreateObject("panel", canvasObject);
        panel->Rect().Stretch();
        // Width and height are swapped, which changes the scale as well as the shape; the scene is
        // then told of the new size by the call below.
        runner.Resize(c.h, c.w);
        s.OnScreenResized(c.h, c.w);
        panel->Rect().GetWorldCorners(corners);
        ExpectNear(corners[2], {static_cast<float>(c.h), static_cast<float>(c.w)},
                   "stretched child after resize", 1e-2f);
    }
}

}  // namespace
}  // namespace Engine
