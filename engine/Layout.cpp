/*
 * Measures children and writes their rectangles for grid, row and column layouts, and resizes an
 * object to fit its own content. Each pass starts in DoLayout: the grid and linear layouts gather
 * their children with LayoutChildren, work out sizes and free space, and write the result through
 * PlaceChild. PreferredSize and the PreferredWidth and PreferredHeight methods only read, and they
 * call one another down the tree, so a nested layout is measured from its own children. Measuring
 * and placing have to follow the same rules, or a fitted container would not match what is later
 * placed in it.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
using Axis = RectTransform::Axis;

float Along(Vector2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

// Puts a child's rectangle at an offset from the parent's top-left corner (x right, y down), with a size.
void PlaceChild(Object& child, float left, float top, float width, float height) {
    // The anchors go to the top-left corner first, because the size delta equals the size only
    // while both anchors coincide. Position is measured to the pivot with y pointing up, hence the
    // sign change: left 10, top 20, size 100 x 40 and a centred pivot give (60, -40).
    RectTransform& r = child.Rect();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta({width, height});
    // Scale is left out, so that a child pulsing or pressed keeps its place.
    Vector2 pivot = r.Pivot();
    r.SetAnchoredPosition({left + pivot.x * width, -top - (1 - pivot.y) * height});
}

// Where free space goes: 0 = start, 0.5 = middle, 1 = end, for columns (horizontal) and rows (vertical).
float AlignFactor(TextAnchor a, Axis axis) {
    // Relies on the anchor values running row by row, three to a row: value 5 is column 2 and row
    // 1, so it gives 1 horizontally and 0.5 vertically.
    int i = static_cast<int>(a);
    return static_cast<float>(axis == Axis::Horizontal ? i % 3 : i / 3) * 0.5f;
}

float CurrentSize(const Object& o, Axis axis) {
    return Along(o.Rect().Size(), axis);
}
}  // namespace

void LayoutBase::MarkDirty() {
    // A component that is not attached to an object has no scene to queue it, so the call does
    // nothing.
    if (Object* o = Owner()) o->GetScene().MarkLayoutDirty(this);
}

// Sibling order is kept, and it decides which slot a child gets. A child's own active flag is
// tested, not the state of its ancestors, so an inactive container can still be measured.
std::vector<Object*> LayoutBase::LayoutChildren() const {
    std::vector<Object*> out;
    Object* o = Owner();
    if (!o) return out;
    for (int i = 0; i < o->ChildCount(); ++i) {
        Object* child = o->GetChild(i);
        if (!child->ActiveSelf()) continue;
        auto* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement counts as absent, so its ignoreLayout has no effect.
        if (element && element->Enabled() && element->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

// Asks the sources in turn and takes the first answer that is not negative, so 0 is a real
// preference while -1 passes the question on. Each axis is settled separately: an element with
// preferredWidth -1 and preferredHeight 30 fixes the height and leaves the width to a layout or
// graphic.
float PreferredSize(const Object& object, RectTransform::Axis axis) {
    bool h = axis == Axis::Horizontal;
    if (auto* e = object.GetComponent<LayoutElement>(); e && e->Enabled()) {
        float v = h ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return v;
    }
    for (auto* layout : object.GetComponents<LayoutBase>()) {
        if (!layout->Enabled()) continue;
        float v = h ? layout->PreferredWidth() : layout->PreferredHeight();
        if (v >= 0) return v;
    }
    for (auto* g : object.GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        float v = h ? g->PreferredWidth() : g->PreferredHeight();
        if (v >= 0) return v;
    }
    return -1;
}

// ---- Grid ----

namespace {
// Both numbers are at least 1, so callers may divide by columns even when there are no children.
struct GridShape {
    int columns, rows;
};
// Chooses the column count from the constraint; children then fill the grid row by row.
GridShape ShapeOf(const GridLayout& g, int count, float innerWidth) {
    int columns = 1;
    switch (g.constraint) {
        case GridLayout::Constraint::FixedColumnCount:
            columns = std::max(1, g.constraintCount);
            break;
        case GridLayout::Constraint::FixedRowCount: {
            int rows = std::max(1, g.constraintCount);
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            columns = std::max(1, (count + rows - 1) / rows);
            break;
        }
        case GridLayout::Constraint::Flexible:
            // N cells have only N - 1 gaps, so one spacing is added to the width before dividing:
            // width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The small
            // addition keeps rounding error from losing a column that fits exactly. A cell plus
            // spacing that is not positive would make the division meaningless and falls back to
            // one column.
            columns = g.cellSize.x + g.spacing.x > 0
                          ? std::max(1, static_cast<int>(std::floor((innerWidth + g.spacing.x + 1e-3f) /
                                                                    (g.cellSize.x + g.spacing.x))))
                          : 1;
            break;
    }
    // Columns that no child would fill are dropped, so 2 children in room for 5 make a grid of 2.
    // A fixed column count is kept as set.
    if (g.constraint != GridLayout::Constraint::FixedColumnCount)
        columns = std::min(columns, std::max(1, count));
    int rows = std::max(1, (count + columns - 1) / columns);
    if (g.constraint == GridLayout::Constraint::FixedRowCount) rows = std::max(1, g.constraintCount);
    return {columns, rows};
}
}  // namespace

void GridLayout::DoLayout() {
    auto children = LayoutChildren();
    // The type is written with its namespace because the Rect() accessor hides the plain name
    // inside the class.
    Engine::Rect rect = Rect().GetRect();
    float innerW = rect.width - padding.left - padding.right;
    float innerH = rect.height - padding.top - padding.bottom;
    GridShape shape = ShapeOf(*this, static_cast<int>(children.size()), innerW);
    // Alignment moves the block of cells really used: 3 children in a grid fixed at 5 columns are
    // centred as 3 cells, not 5.
    int usedColumns = std::min(shape.columns, std::max(1, static_cast<int>(children.size())));
    int usedRows = std::max(1, (static_cast<int>(children.size()) + shape.columns - 1) / shape.columns);
    float blockW =
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    float blockH = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    // With an inner width of 320 and a block of 210, centring leaves 55 on the left. A block
    // larger than the room gives a negative remainder, so a centred one sticks out equally on both
    // sides.
    float startX = padding.left + (innerW - blockW) * AlignFactor(childAlignment, Axis::Horizontal);
    float startY = padding.top + (innerH - blockH) * AlignFactor(childAlignment, Axis::Vertical);
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1, both counted from 0.
        int col = static_cast<int>(i) % shape.columns;
        int row = static_cast<int>(i) / shape.columns;
        PlaceChild(*children[i], startX + static_cast<float>(col) * (cellSize.x + spacing.x),
                   startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

// A flexible grid derives its columns from its present width, so this answer follows that width. A
// fixed column count is reserved in full, even with fewer children.
float GridLayout::PreferredWidth() const {
    auto children = LayoutChildren();
    float innerW = Rect().GetRect().width - padding.left - padding.right;
    GridShape shape = ShapeOf(*this, static_cast<int>(children.size()), innerW);
    return padding.left + padding.right + static_cast<float>(shape.columns) * cellSize.x +
           static_cast<float>(std::max(0, shape.columns - 1)) * spacing.x;
}

float GridLayout::PreferredHeight() const {
    auto children = LayoutChildren();
    float innerW = Rect().GetRect().width - padding.left - padding.right;
    GridShape shape = ShapeOf(*this, static_cast<int>(children.size()), innerW);
    // An empty grid asks for its padding alone. Otherwise rows round up: 7 children in 3 columns
    // take 3 rows, which with cells of 100 and spacing 10 is 320 plus padding.
    int rows = children.empty() ? 0 : (static_cast<int>(children.size()) + shape.columns - 1) / shape.columns;
    return padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
           static_cast<float>(std::max(0, rows - 1)) * spacing.y;
}

// ---- Linear ----

namespace {
struct ChildSizes {
    std::vector<float> main, cross, flexible;
};
}  // namespace

// Works in a main axis, along which children follow one another, and a cross axis, so rows and
// columns share one calculation. Sizes are collected first, free space is handed out next, and
// only then is anything placed.
void LinearLayout::DoLayout() {
    auto children = LayoutChildren();
    // Also protects the unsigned n - 1 below, which would wrap round for zero children.
    if (children.empty()) return;
    Axis mainAxis = horizontal ? Axis::Horizontal : Axis::Vertical;
    Axis crossAxis = horizontal ? Axis::Vertical : Axis::Horizontal;
    bool controlMain = horizontal ? controlChildWidth : controlChildHeight;
    bool controlCross = horizontal ? controlChildHeight : controlChildWidth;
    bool expandMain = horizontal ? forceExpandWidth : forceExpandHeight;
    bool expandCross = horizontal ? forceExpandHeight : forceExpandWidth;

    Engine::Rect rect = Rect().GetRect();
    float innerMain =
        horizontal ? rect.width - padding.left - padding.right : rect.height - padding.top - padding.bottom;
    float innerCross =
        horizontal ? rect.height - padding.top - padding.bottom : rect.width - padding.left - padding.right;

    size_t n = children.size();
    std::vector<float> mainSize(n), crossSize(n), flex(n, 0);
    float total = spacing * static_cast<float>(n - 1);
    float flexTotal = 0;
    for (size_t i = 0; i < n; ++i) {
        Object& c = *children[i];
        float pm = PreferredSize(c, mainAxis);
        mainSize[i] = controlMain && pm >= 0 ? pm : CurrentSize(c, mainAxis);
        float pc = PreferredSize(c, crossAxis);
        // Expanding across the layout takes effect only when the layout controls that size;
        // otherwise the child keeps its current one.
        crossSize[i] = controlCross ? (expandCross ? innerCross : (pc >= 0 ? pc : CurrentSize(c, crossAxis)))
                                    : CurrentSize(c, crossAxis);
        if (auto* e = c.GetComponent<LayoutElement>(); e && e->Enabled()) {
            float f = horizontal ? e->flexibleWidth : e->flexibleHeight;
            if (f > 0) flex[i] = f;
        }
        // Expansion gives weight 1 to children without a flexible weight of their own; larger
        // weights still take larger shares.
        if (expandMain && flex[i] <= 0) flex[i] = 1;
        flexTotal += flex[i];
        total += mainSize[i];
    }
    float free = innerMain - total;
    // Free space grows flexible children (when we size them) or opens equal gaps between cells.
    std::vector<float> cellExtra(n, 0);
    // Shares follow the weights: an inner length of 400, two children of 100 and spacing 20 leave
    // 180, which weights 1 and 2 split into 60 and 120. Children are never shrunk when space is
    // short.
    if (free > 0 && flexTotal > 0) {
        for (size_t i = 0; i < n; ++i) {
            float share = free * flex[i] / flexTotal;
            if (controlMain)
                mainSize[i] += share;
            else if (expandMain)
                cellExtra[i] = share;
        }
        // The space has been handed out, so it must not shift the whole group as well. When
        // neither flag is set, the weights do nothing and the space stays for alignment.
        if (controlMain || expandMain) free = 0;
    }
    // When children overflow, the group begins at the leading padding and runs past the far end,
    // whatever the alignment.
    float pos = std::max(0.f, free) * AlignFactor(childAlignment, mainAxis);
    float crossAlign = AlignFactor(childAlignment, crossAxis);
    for (size_t i = 0; i < n; ++i) {
        Object& c = *children[i];
        float cellMain = mainSize[i] + cellExtra[i];
        // Nonzero only where a cell was widened around a child of unchanged size: 90 extra with
        // middle alignment moves the child by 45.
        float offsetInCell = (cellMain - mainSize[i]) * AlignFactor(childAlignment, mainAxis);
        float crossOffset = (innerCross - crossSize[i]) * crossAlign;
        if (horizontal)
            PlaceChild(c, padding.left + pos + offsetInCell, padding.top + crossOffset, mainSize[i],
                       crossSize[i]);
        else
            PlaceChild(c, padding.left + crossOffset, padding.top + pos + offsetInCell, crossSize[i],
                       mainSize[i]);
        pos += cellMain + spacing;
    }
}

float LinearLayout::PreferredWidth() const {
    auto children = LayoutChildren();
    float sum = 0, best = 0;
    for (Object* c : children) {
        float p = PreferredSize(*c, Axis::Horizontal);
        // The same choice between preferred and current size as in DoLayout, so the reported width
        // matches what gets placed.
        float w = controlChildWidth && p >= 0 ? p : CurrentSize(*c, Axis::Horizontal);
        sum += w;
        best = std::max(best, w);
    }
    // Testing for empty keeps size() - 1 from wrapping. Widths 100 and 60 with spacing 10 ask for
    // 170 in a row but 100 in a column, plus padding.
    float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    return padding.left + padding.right + (horizontal ? sum + gaps : best);
}

// Mirror of PreferredWidth: heights add up in a column, and the tallest child decides in a row.
float LinearLayout::PreferredHeight() const {
    auto children = LayoutChildren();
    float sum = 0, best = 0;
    for (Object* c : children) {
        float p = PreferredSize(*c, Axis::Vertical);
        float h = controlChildHeight && p >= 0 ? p : CurrentSize(*c, Axis::Vertical);
        sum += h;
        best = std::max(best, h);
    }
    float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    return padding.top + padding.bottom + (horizontal ? best : sum + gaps);
}

// ---- Size fitter ----

void SizeFitter::DoLayout() {
    // Looks for a preference in the same order as PreferredSize, but leaves this component out of
    // the search.
    Object& o = GameObject();
    auto fit = [&](Axis axis) {
        // Our own preference is not asked: it would be our size.
        float p = -1;
        if (auto* e = o.GetComponent<LayoutElement>(); e && e->Enabled())
            p = axis == Axis::Horizontal ? e->preferredWidth : e->preferredHeight;
        if (p < 0)
            for (auto* layout : o.GetComponents<LayoutBase>())
                if (layout != this && layout->Enabled()) {
                    p = axis == Axis::Horizontal ? layout->PreferredWidth() : layout->PreferredHeight();
                    if (p >= 0) break;
                }
        if (p < 0)
            for (auto* g : o.GetComponents<Graphic>())
                if (g->Enabled()) {
                    p = axis == Axis::Horizontal ? g->PreferredWidth() : g->PreferredHeight();
                    if (p >= 0) break;
                }
        // With no preference from any source the present size stays.
        if (p >= 0) Rect().SetSizeWithCurrentAnchors(axis, p);
    };
    // Width goes before height because a flexible grid works out its rows from its current width.
    if (horizontalFit == Fit::PreferredSize) fit(Axis::Horizontal);
    if (verticalFit == Fit::PreferredSize) fit(Axis::Vertical);
}

}  // namespace Engine
