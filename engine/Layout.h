#pragma once
// Layout components. A layout marks itself dirty when its settings, children or rectangle change; the
// scene runs each dirty layout once a frame, before drawing, parents before children.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace Engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutBase : public Component {
public:
    static constexpr uint8_t kKind = kLayout;
    using KindBase = LayoutBase;
    LayoutBase() : Component(kLayout) {}
    // Asks for a layout pass before the next draw. Call it after changing the public settings of a
    // layout (spacing, padding, ...); children, activation and size changes mark layouts by themselves.
    void MarkDirty();
    virtual void DoLayout() = 0;
    // Size this layout would like for its content; -1 for no preference.
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnRectTransformDimensionsChange() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    // Active children that take part in the layout (not ignoring it).
    std::vector<Object*> LayoutChildren() const;

private:
    friend class Scene;
    struct Pending {  // a copy starts clean
        Pending() = default;
        Pending(const Pending&) {}
        Pending& operator=(const Pending&) = delete;
        bool dirty = false;
    };
    Pending pending;
};

// Overrides what a child reports to layouts, or takes it out of them.
class LayoutElement : public Component {
public:
    static constexpr uint8_t kKind = kLayoutElement;
    using KindBase = LayoutElement;
    LayoutElement() : Component(kLayoutElement) {}
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// Preferred size of an object: its LayoutElement, else its layout, else its graphic; -1 when none.
float PreferredSize(const Object& object, RectTransform::Axis axis);

class GridLayout : public LayoutBase {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Padding padding;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void DoLayout() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// Children in a row (left to right) or a column (top to bottom).
class LinearLayout : public LayoutBase {
public:
    float spacing = 0;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlChildWidth = false, controlChildHeight = false;  // set children's size to preferred
    bool forceExpandWidth = false, forceExpandHeight = false;    // share free space among children

    void DoLayout() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    explicit LinearLayout(RectTransform::Axis axis) : horizontal(axis == RectTransform::Axis::Horizontal) {}
    bool horizontal;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(RectTransform::Axis::Horizontal) {}
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(RectTransform::Axis::Vertical) {}
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// Sets the object's own size to its preferred size on the chosen axes.
class SizeFitter : public LayoutBase {
public:
    enum class Fit { Unconstrained, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
    void DoLayout() override;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace Engine
