/*
 * Feeds pointer and key events through a headless runner or straight into the scene's event
 * system, and checks which object is hit and which handlers run, in what order. Each test gets a
 * fresh scene and canvas and builds image squares on it, since a hit needs an active graphic.
 * Probes write what they hear to one shared log, so the order across several objects can be
 * compared as a whole. Later tests put alpha groups, buttons and a mask on top of the same hit
 * test, and the last one covers keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AlphaGroup.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"

namespace Engine {
namespace {

// Notes every pointer event it takes as "name:Event".
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // The log is borrowed, not owned: it must live as long as any event can still reach this
    // probe. Probes that share one log record their events in a single sequence.
    explicit Probe(std::vector<std::string>* log_) : log(log_) {}
    std::vector<std::string>* log;
    void OnPointerDown(PointerEventData&) override { log->push_back(Name() + ":Down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(Name() + ":Up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(Name() + ":Click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(Name() + ":BeginDrag"); }
    void OnDrag(PointerEventData&) override { log->push_back(Name() + ":Drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(Name() + ":EndDrag"); }
};

// Takes clicks but neither presses nor drags, so a click must be found for an object that did not
// handle the pointer going down.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

using Log_ = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the runner exists before the scene
    // and outlives it, and the scene must stand above the canvas, whose initializer calls it.
    HeadlessRunner runner;
    Scene scene;
    Object* canvas = scene.CreateCanvas();
    Log_ log;

    // A square image of the given size centred at a canvas point (canvas units = pixels at 1080 x 1920).
    Object* Square(const char* name, Vector2 centre, float size, Object* parent = nullptr) {
        Object* o = scene.CreateObject(name, parent ? parent : canvas);
        // The position counts from the parent's lower left corner, and the pivot set next makes it
        // the square's middle. A child at {50, 50} in a square of 100 is therefore centred in it.
        o->Rect().Place({0, 0}, {size, size}, centre);
        o->Rect().SetPivot({0.5f, 0.5f});
        o->AddComponent<Image>();
        return o;
    }
    // Canvas y grows upwards and screen y downwards, so canvas point {500, 500} becomes screen
    // point {500, 1420}.
    static Vector2 Screen(Vector2 canvasPoint) { return {canvasPoint.x, 1920 - canvasPoint.y}; }
};

TEST_F(EventSystemTest, HitTestIsFrontToBackAndSkipsNonTargets) {
    Object* back = Square("back", {500, 500}, 400);
    Object* front = Square("front", {500, 500}, 100);
    // The front square spans 450 to 550, so this child's centre is 450 + 50 = 500 on both axes:
    // all three squares share one centre, and only the drawing order decides between them.
    Object* inner = Square("inner", {50, 50}, 50, front);
    EXPECT_EQ(scene.Events().RaycastTop(Screen({500, 500})), inner);
    EXPECT_EQ(scene.Events().RaycastAll(Screen({500, 500})), (std::vector<Object*>{inner, front, back}));
    // Left of the front square, which starts at 450, but within the back one, which spans 300 to
    // 700.
    EXPECT_EQ(scene.Events().RaycastTop(Screen({390, 500})), back);
    inner->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(scene.Events().RaycastTop(Screen({500, 500})), front);
    // Hiding the front square takes its child out as well, although the child itself was not
    // switched off.
    front->SetActive(false);
    EXPECT_EQ(scene.Events().RaycastTop(Screen({500, 500})), back);
    back->SetAsLastSibling();
    front->SetActive(true);
    EXPECT_EQ(scene.Events().RaycastTop(Screen({500, 500})), back) << "the last sibling is drawn on top";
    EXPECT_EQ(scene.Events().RaycastTop(Screen({900, 1500})), nullptr);

    // A circle takes hits inside its disc only.
    Object* round = Square("round", {200, 1500}, 100);
    round->GetComponent<Image>()->SetShape(Image::Shape::Circle);
    EXPECT_EQ(scene.Events().RaycastTop(Screen({200, 1500})), round);
    // The point lies 45 left of and 45 above the centre. That is inside the square of half width
    // 50, but about 64 from the centre and so outside the disc of radius 50.
    EXPECT_EQ(scene.Events().RaycastTop(Screen({155, 1545})), nullptr);
}

// Hit tests skip subtrees by the bounds of their graphics; every change that moves, shows, adds or
// re-parents a graphic must reach those bounds.
TEST_F(EventSystemTest, PrunedHitTestsFollowEveryChangeOfTheTree) {
    // One scene is changed step by step, with a hit test between the changes. Each query can leave
    // bounds behind that the next change has to make stale, so merging the changes into one batch
    // would test less.
    auto& events = scene.Events();
    // A group without a graphic of its own, whose child lies far outside the group's rectangle.
    Object* group = scene.CreateObject("group", canvas);
    group->Rect().Place({0, 0}, {10, 10}, {100, 100});
    Object* far = Square("far", {800, 900}, 100, group);
    EXPECT_EQ(events.RaycastTop(Screen({900, 1000})), far) << "a child outside its parent's rectangle";
    EXPECT_EQ(events.RaycastTop(Screen({100, 100})), nullptr) << "a parent without a graphic takes no hit";

    far->Rect().SetAnchoredPosition({300, 500});
    EXPECT_EQ(events.RaycastTop(Screen({400, 600})), far) << "moved";
    EXPECT_EQ(events.RaycastTop(Screen({900, 1000})), nullptr);
    // The scale goes on the parent while the hit is expected on the child: the child's offset
    // {300, 500} doubles to {600, 1000}. Before the change its square reached only 50 around {400,
    // 600}, so bounds left unrefreshed would miss it.
    group->Rect().SetLocalScale({2, 2, 1});
    EXPECT_EQ(events.RaycastTop(Screen({100 + 600, 100 + 1000})), far) << "scaled with its parent";

    // A graphic added later, a child created later, activation and re-parenting.
    Object* plain = scene.CreateObject("plain", group);
    // The group's scale of 2 turns the offset of -40 into -80, so this object starts at 100 - 80 =
    // 20 on both axes. The child added below lands at 20 + 2 * 30 = 80.
    plain->Rect().Place({0, 0}, {50, 50}, {-40, -40});
    EXPECT_EQ(events.RaycastTop(Screen({20, 20})), nullptr);
    plain->AddComponent<Image>();
    EXPECT_EQ(events.RaycastTop(Screen({20, 20})), plain) << "a graphic added to an existing object";
    Object* late = Square("late", {30, 30}, 20, plain);
    EXPECT_EQ(events.RaycastTop(Screen({20 + 60, 20 + 60})), late) << "a child created later";
    plain->SetActive(false);
    EXPECT_EQ(events.RaycastTop(Screen({20, 20})), nullptr);
    plain->SetActive(true);
    EXPECT_EQ(events.RaycastTop(Screen({20, 20})), plain) << "shown again";
    Object* other = Square("other", {540, 1700}, 40);
    // Keeping the local position moves the object on screen. The new parent spans 520 to 560 and
    // 1680 to 1720, so the offset of 30 puts it at {550, 1710}, away from its old place at {80,
    // 80}. Both the old and the new branch have to notice.
    late->SetParent(other, Engine::Object::Placement::KeepLocal);
    EXPECT_EQ(events.RaycastTop(Screen({540 - 20 + 30, 1700 - 20 + 30})), late) << "re-parented";

    // The top-most hit agrees with the full list wherever the pointer is.
    for (float x = 0; x < 1080; x += 37)
        for (float y = 0; y < 1920; y += 41) {
            // The list and the single hit are two ways to the same answer, so the front of one
            // must equal the other. The steps of 37 and 41 sample about 1400 points over the whole
            // canvas, empty ones included.
            auto all = events.RaycastAll(Screen({x, y}));
            EXPECT_EQ(events.RaycastTop(Screen({x, y})), all.empty() ? nullptr : all.front())
                << x << "," << y;
        }
}

// The bounds are kept per subtree and marked stale only where something changed: after any mix of
// moves, resizes, pivots, scales, activation and re-parenting anywhere in the tree, the pruned hit test
// finds what testing every graphic finds.
TEST_F(EventSystemTest, PrunedHitTestsAgreeWithTestingEveryGraphicWhileTheTreeChanges) {
    auto& events = scene.Events();
    std::vector<Object*> nodes;
    // Three levels: panels, squares in them (some stretched over their panel), squares in those.
    for (int p = 0; p < 4; ++p) {
        // Panels 200 wide stand 220 apart, which leaves gaps of 20 between them at the start. With
        // their squares they make 4 * (1 + 3 * 2) = 28 nodes to change.
        Object* panel = Square("panel", {200.f + 220.f * static_cast<float>(p), 600}, 200);
        nodes.push_back(panel);
        for (int i = 0; i < 3; ++i) {
            Object* mid = Square("mid", {40.f + 60.f * static_cast<float>(i), 100}, 50, panel);
            // As the last sibling, the stretched square is drawn over the two before it, so hits
            // in the panel depend on order as well as on position.
            if (i == 2) mid->Rect().Stretch(10, 10, 10, 10);
            nodes.push_back(mid);
            nodes.push_back(Square("leaf", {10, 10}, 20, mid));
        }
    }
    // Every graphic in drawing order, the last hit wins: the reference the pruned walk must match.
    auto everyGraphic = [&](Vector2 screen) {
        Object* top = nullptr;
        auto visit = [&](auto&& self, Object* o) -> void {
            // An inactive object ends the walk for its whole subtree. A parent is tested before
            // its children and earlier siblings before later ones, so the last match is the one
            // drawn on top. The rectangle test is enough here because this tree holds no circles,
            // masks or images switched off as targets.
            if (!o->ActiveSelf()) return;
            if (o->GetComponent<Image>() && o->Rect().ContainsScreenPoint(screen)) top = o;
            for (int i = 0; i < o->ChildCount(); ++i) self(self, o->GetChild(i));
        };
        visit(visit, canvas);
        return top;
    };
    // The fixed start value makes every run take the same steps, so a failure reported at some
    // step can be reached again.
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so they are dropped before
        // the remainder is taken.
        return (seed >> 8) % n;
    };
    auto coordinate = [&](uint32_t span) { return static_cast<float>(next(span)); };
    for (int step = 0; step < 300; ++step) {
        Object* o = nodes[next(static_cast<uint32_t>(nodes.size()))];
        RectTransform& r = o->Rect();
        switch (next(6)) {
            case 0:
                // Braced arguments are evaluated from left to right, so both draws come in the
                // same order with any compiler and the sequence stays the same.
                r.SetAnchoredPosition({coordinate(300), coordinate(300)});
                break;
            case 1:
                r.SetSizeDelta({20 + coordinate(200), 20 + coordinate(200)});
                break;
            case 2:
                // Three whole numbers halved give 0, 0.5 or 1: the pivot sits on an edge or in the
                // middle along each axis.
                r.SetPivot({coordinate(3) / 2, coordinate(3) / 2});
                break;
            case 3:
                // Scales are 0.5, 1 or 1.5. None is zero, which would flatten the object and
                // everything below it.
                r.SetLocalScale({0.5f + coordinate(3) / 2, 0.5f + coordinate(3) / 2, 1});
                break;
            case 4:
                o->SetActive(!o->ActiveSelf());
                break;
            default: {
                Object* parent = nodes[next(static_cast<uint32_t>(nodes.size()))];
                // A node put under itself or one of its own descendants would close a loop, and
                // the reference walk would never end. Such a draw changes nothing, but the points
                // below are still tested.
                if (parent != o && !parent->IsChildOf(o))
                    o->SetParent(parent,
                                 next(2) == 0 ? Object::Placement::KeepWorld : Object::Placement::KeepLocal);
            }
        }
        for (int k = 0; k < 8; ++k) {
            // Half the points on some square's centre, so that hits are common.
            const RectTransform& near = nodes[next(static_cast<uint32_t>(nodes.size()))]->Rect();
            const Vector2 screen = k % 2 ? RectTransform::WorldToScreenPoint(near.Position())
                                         : Vector2{coordinate(1080), 1920 - coordinate(1200)};
            // The first mismatch ends the test, since each later step builds on the same tree and
            // would only repeat the failure.
            ASSERT_EQ(events.RaycastTop(screen), everyGraphic(screen))
                << "step " << step << " at " << screen.x << "," << screen.y;
        }
    }
}

// The object under a pointer a drag handler holds is not looked for on its moves; the up still finds it.
TEST_F(EventSystemTest, ADragHeldPointerKeepsItsPressObjectUntilTheUp) {
    class Watch : public Component, public IDragHandler, public IPointerUpHandler {
    public:
        std::vector<Object*> seen;
        void OnDrag(PointerEventData& e) override { seen.push_back(e.pointerCurrent); }
        void OnPointerUp(PointerEventData& e) override { seen.push_back(e.pointerCurrent); }
    };
    Object* a = Square("a", {300, 300}, 200);
    Object* b = Square("b", {700, 300}, 200);
    auto* watch = a->AddComponent<Watch>();
    runner.Drag(Screen({300, 300}), Screen({700, 300}), 2);
    // Two moves give two drag calls. The last move is already over b, yet both calls report a, the
    // object pressed. Only the up looks again and finds b.
    EXPECT_EQ(watch->seen, (std::vector<Object*>{a, a, b}));
}

TEST_F(EventSystemTest, PressCapturesThePointerAndClickNeedsNoDragOnTheSameObject) {
    Object* a = Square("a", {300, 300}, 200);
    Object* b = Square("b", {700, 300}, 200);
    a->AddComponent<Probe>(&log);
    b->AddComponent<Probe>(&log);
    auto& events = scene.Events();

    runner.Tap(Screen({300, 300}));
    EXPECT_EQ(log, (Log_{"a:Down", "a:Up", "a:Click"}));

    // Small moves stay under the drag threshold: still a click.
    log.clear();
    events.PointerDown(0, Screen({300, 300}));
    // A shift of {5, 3} is a distance of about 5.8, short enough that no drag begins.
    events.PointerMove(0, Screen({305, 303}));
    events.PointerUp(0, Screen({305, 303}));
    EXPECT_EQ(log, (Log_{"a:Down", "a:Up", "a:Click"}));

    // Dragging onto b: the drag stays with a, no click anywhere, b hears nothing.
    log.clear();
    runner.Drag(Screen({300, 300}), Screen({700, 300}), 4);
    // Four moves give four drags: the first one raises BeginDrag and then Drag at once. The up
    // comes before the end of the drag, and the order of the whole log is part of the check.
    EXPECT_EQ(log,
              (Log_{"a:Down", "a:BeginDrag", "a:Drag", "a:Drag", "a:Drag", "a:Drag", "a:Up", "a:EndDrag"}));

    // Released over another object without a drag handler in between: no click.
    log.clear();
    Object* c = Square("c", {300, 800}, 200);
    auto* clicker = c->AddComponent<ClickOnly>();
    Object* d = Square("d", {700, 800}, 200);
    d->AddComponent<ClickOnly>();
    // With no drag handler on c, the distance between press and release starts no drag, so it is
    // the different object under the release that rules out the click. The tap that follows shows
    // that c does take clicks.
    events.PointerDown(0, Screen({300, 800}));
    events.PointerUp(0, Screen({700, 800}));
    EXPECT_EQ(clicker->clicks, 0);
    runner.Tap(Screen({300, 800}));
    EXPECT_EQ(clicker->clicks, 1);
}

TEST_F(EventSystemTest, HandlersAreFoundOnTheNearestAncestor) {
    Object* panel = Square("panel", {500, 500}, 400);
    panel->AddComponent<Probe>(&log);
    // It sits in the panel's middle, 300 + 200 = 500, and takes the hit itself. Press, release and
    // click each have to climb from it to the panel.
    Object* label = Square("label", {200, 200}, 50, panel);  // a graphic without handlers
    (void)label;
    runner.Tap(Screen({500, 500}));
    EXPECT_EQ(log, (Log_{"panel:Down", "panel:Up", "panel:Click"}));
}

TEST_F(EventSystemTest, DestroyingThePressedObjectForgetsIt) {
    Object* a = Square("a", {300, 300}, 200);
    a->AddComponent<Probe>(&log);
    scene.Events().PointerDown(0, Screen({300, 300}));
    Destroy(a);
    // The press is still held when its object goes. The move and the up that follow must neither
    // call the dead probe nor leave the pointer marked as down.
    runner.Step();
    scene.Events().PointerMove(0, Screen({400, 300}));
    scene.Events().PointerUp(0, Screen({400, 300}));
    EXPECT_EQ(log, (Log_{"a:Down"}));
    EXPECT_FALSE(scene.Events().IsPointerDown(0));
}

TEST_F(EventSystemTest, AlphaGroupsLetPointersThroughAndDisableButtons) {
    Object* back = Square("back", {500, 500}, 400);
    back->AddComponent<Probe>(&log);
    Object* overlay = scene.CreateObject("overlay", canvas);
    // The overlay covers the canvas but has no graphic, so it takes no hits itself. Its group acts
    // on the button below it in the tree, which shows that settings reach descendants.
    overlay->Rect().Stretch();
    Object* front = Square("front", {500, 500}, 200, overlay);
    auto* button = front->AddComponent<Button>();
    int clicks = 0;
    const Engine::Subscription click = button->OnClick.Subscribe([&] { ++clicks; });
    auto* group = overlay->AddComponent<AlphaGroup>();

    runner.Tap(Screen({500, 500}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());

    // The group now gives up the hit altogether, so the square behind gets all three events.
    // Switching off interaction further down is different: the hit stays with the button and
    // nothing reaches the back.
    group->SetBlocksPointer(false);
    runner.Tap(Screen({500, 500}));
    EXPECT_EQ(clicks, 1) << "the pointer passes through the group";
    EXPECT_EQ(log, (Log_{"back:Down", "back:Up", "back:Click"}));

    log.clear();
    group->SetBlocksPointer(true);
    group->SetInteractable(false);
    runner.Tap(Screen({500, 500}));
    EXPECT_EQ(clicks, 1) << "a non-interactable group still takes the hit but its buttons refuse";
    EXPECT_TRUE(log.empty());
    // A press made from code obeys the same rules as a tap and returns whether it was accepted.
    // Both the group's switch and the button's own must allow it, which is why each is turned off
    // in turn.
    EXPECT_FALSE(button->Press());
    // The tint is read after a step here, whereas a switch made on the button itself is expected
    // to show at once in the hover test further down.
    runner.Step();
    EXPECT_NE(front->GetComponent<Image>()->Tint(), Color::White()) << "a refusing button looks disabled";

    group->SetInteractable(true);
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 2);

    // Nested alphas multiply.
    group->SetAlpha(0.5f);
    // This is a second group on the same object, and it counts too: 0.5 * 0.5 * 0.8 = 0.2.
    overlay->AddComponent<AlphaGroup>()->SetAlpha(0.5f);
    front->AddComponent<AlphaGroup>()->SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(AlphaGroup::EffectiveAlpha(*front), 0.2f);
}

TEST_F(EventSystemTest, ButtonShadesAndShrinksWhilePressed) {
    Object* front = Square("front", {500, 500}, 200);
    auto* button = front->AddComponent<Button>();
    auto* image = front->GetComponent<Image>();
    scene.Events().PointerDown(0, Screen({500, 500}));
    // The square starts at scale 1, so the pressed scale can be compared directly; the release
    // must bring back both scale and tint.
    EXPECT_FLOAT_EQ(front->Rect().LocalScale().x, button->pressedScale);
    EXPECT_EQ(image->Tint(), button->pressedTint);
    scene.Events().PointerUp(0, Screen({500, 500}));
    EXPECT_FLOAT_EQ(front->Rect().LocalScale().x, 1);
    EXPECT_EQ(image->Tint(), Color::White());
}

TEST_F(EventSystemTest, ButtonLightensAndLiftsUnderAHoveringMouseOnly) {
    Object* front = Square("front", {500, 500}, 200);
    auto* button = front->AddComponent<Button>();
    auto* image = front->GetComponent<Image>();
    auto& events = scene.Events();
    const Vector2 over = Screen({500, 500}), away = Screen({900, 900});
    auto expectLook = [&](float scale, Color tint, const char* when) {
        EXPECT_FLOAT_EQ(front->Rect().LocalScale().x, scale) << when;
        EXPECT_EQ(image->Tint(), tint) << when;
    };

    events.PointerMove(EventSystem::kMousePointer, over);
    EXPECT_TRUE(button->IsHovered());
    expectLook(button->hoveredScale, button->hoveredTint, "hovered");
    events.PointerDown(EventSystem::kMousePointer, over);
    expectLook(button->pressedScale, button->pressedTint, "pressed wins over the hover");
    events.PointerUp(EventSystem::kMousePointer, over);
    expectLook(button->hoveredScale, button->hoveredTint, "released under the mouse");
    events.PointerMove(EventSystem::kMousePointer, away);
    expectLook(1, Color::White(), "the mouse moved away");

    events.PointerMove(EventSystem::kMousePointer, over);
    // The mouse has not moved off the button, yet the touch alone ends its hover, and lifting the
    // finger does not bring it back.
    events.PointerDown(1, away);  // a finger elsewhere: touch shows no hover
    events.PointerUp(1, away);
    EXPECT_FALSE(button->IsHovered());
    expectLook(1, Color::White(), "after a touch");
    events.PointerDown(1, over);
    events.PointerUp(1, over);
    expectLook(1, Color::White(), "a finger's tap leaves no hover behind");

    // After a touch the hover has to be earned again by moving the mouse, so it leaves and comes
    // back before the next checks.
    events.PointerMove(EventSystem::kMousePointer, away);
    events.PointerMove(EventSystem::kMousePointer, over);
    button->SetInteractable(false);
    expectLook(1, button->disabledTint, "disabled keeps its look");
    // No pointer event comes between the two switches: the button still knows that the mouse is
    // over it and takes the hover look again by itself.
    button->SetInteractable(true);
    expectLook(button->hoveredScale, button->hoveredTint, "enabled again under the mouse");
    events.PointerLeft(EventSystem::kMousePointer);
    expectLook(1, Color::White(), "the mouse left the window");
}

TEST_F(EventSystemTest, AHoverGivesWayToWhoeverElseScalesTheButton) {
    Object* front = Square("front", {500, 500}, 200);
    auto* button = front->AddComponent<Button>();
    Object* shade = Square("shade", {500, 900}, 200);
    auto* plain = shade->AddComponent<Button>();
    plain->WithoutHoverLook();
    auto& events = scene.Events();

    events.PointerMove(EventSystem::kMousePointer, Screen({500, 500}));
    front->Rect().SetLocalScale({2, 2, 1});  // a layout on resize, while hovered
    // This one move leaves the first button and enters the second. Restoring the scale of 1 from
    // before the hover would undo the layout, so the button must notice that its scale was set by
    // someone else.
    events.PointerMove(EventSystem::kMousePointer, Screen({500, 900}));
    EXPECT_FLOAT_EQ(front->Rect().LocalScale().x, 2) << "the layout's scale stays, not the one before";
    EXPECT_FLOAT_EQ(shade->Rect().LocalScale().x, 1) << "a button without a hover look keeps still";
    EXPECT_EQ(shade->GetComponent<Image>()->Tint(), Color::White());
    events.PointerMove(EventSystem::kMousePointer, Screen({500, 500}));
    // The hover multiplies the scale it finds, now 2, instead of setting a fixed one.
    EXPECT_FLOAT_EQ(front->Rect().LocalScale().x, 2 * button->hoveredScale);
}

TEST_F(EventSystemTest, PointerActivityNamesThePointerBeforeItsHandlersRun) {
    Object* front = Square("front", {500, 500}, 200);
    front->AddComponent<Probe>(&log);
    std::vector<int> seen;
    const Engine::Subscription pointerActivity = scene.Events().OnPointerActivity.Subscribe([&](int id) {
        seen.push_back(id);
        log.push_back("activity");
    });
    runner.PointerMove(Screen({100, 100}), 0);
    runner.Tap(Screen({500, 500}), 3);
    // The move over empty canvas counts as activity although nothing is hit. The tap reports its
    // pointer once, on the press and not again on the release, and ahead of the first handler.
    EXPECT_EQ(seen, (std::vector<int>{0, 3}));
    EXPECT_EQ(log, (Log_{"activity", "activity", "front:Down", "front:Up", "front:Click"}));
}

TEST_F(EventSystemTest, MaskClipsHits) {
    Object* viewport = Square("viewport", {500, 500}, 200);
    viewport->AddComponent<RectMask>();
    // The child spans 300 to 700 and its parent's mask only 400 to 600. The point at x = 650 is
    // therefore on the child's own square and still takes no hit.
    Object* inside = Square("inside", {100, 100}, 400, viewport);
    EXPECT_EQ(scene.Events().RaycastTop(Screen({500, 500})), inside);
    EXPECT_EQ(scene.Events().RaycastTop(Screen({650, 500})), nullptr) << "outside the mask nothing is hit";
}

TEST_F(EventSystemTest, EscapeRaisesTheBackKeyAndExceptionsInHandlersAreContained) {
    int back = 0;
    std::vector<char> letters;
    const Engine::Subscription backKey = scene.Events().OnBackKey.Subscribe([&] { ++back; });
    const Engine::Subscription keyDown = scene.Events().OnKeyDown.Subscribe([&](const KeyEvent& k) {
        if (k.key == Key::Letter) letters.push_back(k.letter);
    });
    // Thrown from a key listener, this must not escape through the runner's calls or keep the back
    // key and the letter from arriving.
    const Engine::Subscription throwing =
        scene.Events().OnKeyDown.Subscribe([](const KeyEvent&) { throw std::runtime_error("bad handler"); });
    Log::SetEchoMinimum(Log::Type::Error);
    runner.PressKey(Key::Escape);
    runner.TypeLetter('Q');
    // The setting is static and would outlast this test, so it is put back before the checks.
    Log::SetEchoMinimum(Log::Type::Info);
    EXPECT_EQ(back, 1);
    // The letter typed as a capital arrives in lower case.
    EXPECT_EQ(letters, std::vector<char>{'q'});
}

}  // namespace
}  // namespace Engine
