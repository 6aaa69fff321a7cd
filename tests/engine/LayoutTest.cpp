/*
 * Checks automatic layout by placing children in a container, running one headless frame and
 * comparing the rectangles that result. Each test builds its container under a shared canvas, adds
 * a layout component, and lets the runner's step do the arranging; nothing is positioned by hand.
 * Measurements go through one conversion that reports a child from its parent's top-left corner
 * with y growing downwards, so the expected numbers read like a page layout. Later steps in a test
 * change a setting, a size or the set of children, and check that the layout runs again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Layout.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"

namespace Engine {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene scene;
    Object* canvas = scene.CreateCanvas();

    Object* Container(Vector2 size) {
        Object* o = scene.CreateObject("container", canvas);
        o->Rect().Place({0, 0}, size);  // bottom-left pivot at the canvas corner
        return o;
    }
    // Sets only the size. The position is left for the layout under test, which may overwrite the
    // size as well when it controls its children.
    Object* Child(Object* parent, Vector2 size, const std::string& name) {
        Object* o = scene.CreateObject(name, parent);
        o->Rect().SetSizeDelta(size);
        return o;
    }
    // A child's rectangle in its parent's local space, as (left, top-down offset, width, height).
    static Rect FromTopLeft(Object* child) {
        Object* parent = child->Parent();
        Rect pr = parent->Rect().GetRect();
        Vector2 corners[4];
        child->Rect().GetWorldCorners(corners);
        // GetWorldCorners goes bottom-left, top-left, top-right, bottom-right, so 1 and 3 span the
        // rectangle. The y axis points up, which is why the top offset is the parent's yMax minus
        // the child's top.
        Vector2 tl = parent->Rect().WorldToLocal(corners[1]);
        Vector2 br = parent->Rect().WorldToLocal(corners[3]);
        return {tl.x - pr.xMin(), pr.yMax() - tl.y, br.x - tl.x, tl.y - br.y};
    }
    static void ExpectRect(Object* child, Rect expected) {
        Rect r = FromTopLeft(child);
        EXPECT_NEAR(r.x, expected.x, 1e-3f) << child->Name() << " left";
        EXPECT_NEAR(r.y, expected.y, 1e-3f) << child->Name() << " top";
        EXPECT_NEAR(r.width, expected.width, 1e-3f) << child->Name() << " width";
        EXPECT_NEAR(r.height, expected.height, 1e-3f) << child->Name() << " height";
    }
};

// Padding reads left, right, top, bottom. Child a is centred at 10 + (270 - 100) / 2 = 95 and
// starts at the top padding, 30; b starts at 30 + 50 + 5 = 85.
TEST_F(LayoutTest, VerticalLayoutStacksWithPaddingSpacingAndAlignment) {
    Object* box = Container({300, 500});
    auto* layout = box->AddComponent<VerticalLayout>();
    layout->padding = {10, 20, 30, 40};
    layout->spacing = 5;
    layout->childAlignment = TextAnchor::UpperCenter;
    Object* a = Child(box, {100, 50}, "a");
    Object* b = Child(box, {200, 60}, "b");
    Object* hidden = Child(box, {10, 10}, "hidden");
    hidden->SetActive(false);
    Object* ignored = Child(box, {10, 10}, "ignored");
    // Left out of both the stacking and the preferred size, like the inactive child: the totals
    // below hold only a, b and the single gap between them.
    ignored->AddComponent<LayoutElement>()->ignoreLayout = true;
    runner.Step();
    // Inner width 270 from x = 10; centred children.
    ExpectRect(a, {95, 30, 100, 50});
    ExpectRect(b, {45, 85, 200, 60});
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 30 + 50 + 5 + 60 + 40);
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 10 + 200 + 20);

    // Activating a child makes the layout run again.
    hidden->SetActive(true);
    runner.Step();
    // Third in the stack now: top 85 + 60 + 5 = 150, left 10 + (270 - 10) / 2 = 140.
    ExpectRect(hidden, {140, 150, 10, 10});
}

TEST_F(LayoutTest, HorizontalLayoutControlsAndExpandsChildren) {
    Object* row = Container({400, 100});
    auto* layout = row->AddComponent<HorizontalLayout>();
    layout->spacing = 10;
    layout->controlChildWidth = layout->controlChildHeight = true;
    layout->forceExpandWidth = layout->forceExpandHeight = true;
    Object* a = Child(row, {50, 20}, "a");
    Object* b = Child(row, {50, 20}, "b");
    // The element's 90 replaces b's own width of 50 as its preferred width; a has no element and
    // counts with its 50.
    b->AddComponent<LayoutElement>()->preferredWidth = 90;
    runner.Step();
    // Free space 400 - 10 - 50 - 90 = 250 shared equally.
    ExpectRect(a, {0, 0, 175, 100});
    // Each child gets 125 extra, so a is 175 wide and b 90 + 125 = 215, starting after the gap at
    // 185. Together they fill the 400 exactly.
    ExpectRect(b, {185, 0, 215, 100});

    // Changing a setting and marking it dirty lays out again.
    layout->forceExpandWidth = layout->forceExpandHeight = false;
    layout->controlChildWidth = layout->controlChildHeight = false;
    layout->childAlignment = TextAnchor::MiddleRight;
    layout->MarkDirty();
    // The first pass wrote its own sizes into the children. With control switched off their sizes
    // are taken as they are, so they have to be set back before the next step.
    a->Rect().SetSizeDelta({50, 20});
    b->Rect().SetSizeDelta({90, 20});
    runner.Step();
    // The content is 50 + 10 + 90 = 150 wide, so right alignment starts it at 400 - 150 = 250, and
    // the middle row sits at (100 - 20) / 2 = 40.
    ExpectRect(a, {250, 40, 50, 20});
    ExpectRect(b, {310, 40, 90, 20});

    // The container's size change reruns it.
    row->Rect().SetSizeDelta({500, 100});
    runner.Step();
    // No MarkDirty here: the new width alone must trigger the pass, moving b by the extra 100.
    ExpectRect(b, {410, 40, 90, 20});
}

TEST_F(LayoutTest, GridFillsRowsAndHonoursConstraints) {
    Object* grid = Container({350, 400});
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 20};
    layout->padding = {5, 5, 5, 5};
    std::vector<Object*> cells;
    // The 1 x 1 size is a throwaway value, since the grid gives its children cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(Child(grid, {1, 1}, "cell" + std::to_string(i)));
    runner.Step();
    // Flexible: (340 + 10) / 110 = 3 columns.
    ExpectRect(cells[0], {5, 5, 100, 50});
    ExpectRect(cells[2], {225, 5, 100, 50});
    ExpectRect(cells[3], {5, 75, 100, 50});
    // Five cells in three columns make two rows.
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 5 + 50 + 20 + 50 + 5);

    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->MarkDirty();
    runner.Step();
    // Two columns 210 wide, centred in 340: start at 5 + 65.
    ExpectRect(cells[1], {180, 5, 100, 50});
    // Index 4 is row 2, column 0: the top is 5 + 2 * (50 + 20) = 145.
    ExpectRect(cells[4], {70, 145, 100, 50});

    Destroy(cells[0]);
    // Destruction takes effect at the end of a frame, so the second step gives the grid a frame in
    // which the cell is already gone.
    runner.Step();
    runner.Step();
    ExpectRect(cells[1], {70, 5, 100, 50});  // removal reflows the grid
}

TEST_F(LayoutTest, SizeFitterFollowsTextAndContent) {
    Object* label = Container({10, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Hello");
    auto* fitter = label->AddComponent<SizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = SizeFitter::Fit::PreferredSize;
    runner.Step();
    // Headless metrics: 0.55 x 40 per character, 1.2 x 40 per line (canvas scale 1 at 1080 x 1920).
    EXPECT_NEAR(label->Rect().Size().x, 5 * 22, 1e-3f);
    EXPECT_NEAR(label->Rect().Size().y, 48, 1e-3f);
    text->SetText("Hello world");
    runner.Step();
    EXPECT_NEAR(label->Rect().Size().x, 11 * 22, 1e-3f);

    // A column of labels inside a fitted content box: the box grows with its children.
    Object* content = Container({300, 10});
    auto* column = content->AddComponent<VerticalLayout>();
    // Makes the column use the text's preferred height; otherwise the lines would keep their own
    // height of 10.
    column->controlChildHeight = true;
    content->AddComponent<SizeFitter>()->verticalFit = SizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        Object* line = Child(content, {300, 10}, "line" + std::to_string(i));
        // No font size is set, so the 48 per line expected below relies on a default of 40 (1.2 x
        // 40).
        line->AddComponent<Text>()->SetText("x");
    }
    runner.Step();
    EXPECT_NEAR(content->Rect().Size().y, 3 * 48, 1e-3f);
    ExpectRect(content->GetChild(2), {0, 96, 300, 48});
}

}  // namespace
}  // namespace Engine
