#pragma once
// The rectangle of an object, placed in its parent's rectangle by anchors, pivot, anchored position and
// size delta, then scaled and rotated about its pivot.
//
// Spaces: local space has its origin at the pivot, y up. World space is the canvas space in window pixels
// with its origin at the window's bottom-left corner, y up. Screen points are window pixels from the
// top-left corner, y down; the screen conversions below are the only place that flips y.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalRotation() const { return localRotation; }  // euler angles in degrees; z is used in 2D

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetLocalScale(Vector3 v);
    void SetLocalRotation(Vector3 eulerDegrees);
    // Sets the size along one axis keeping the anchors (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners with the given insets (left, bottom, right, top); default fills it.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors and pivot at one normalised point of the parent, with a fixed size and offset from it.
    void Place(Vector2 anchorAndPivot, Vector2 size, Vector2 position = {});

    // The rectangle in local space (relative to the pivot).
    Engine::Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }

    // The pivot's position in the parent's local space.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 p);  // moves the anchored position so that the pivot lands on p

    // Local space to the parent's local space, and to world space.
    Matrix2D LocalToParentMatrix() const;
    Matrix2D LocalToWorldMatrix() const;
    Matrix2D WorldToLocalMatrix() const;
    Vector2 LocalToWorld(Vector2 local) const;
    Vector2 WorldToLocal(Vector2 world) const;
    Vector2 Position() const;                        // the pivot in world space
    void SetPosition(Vector2 world);                 // moves the pivot to a world point
    void GetWorldCorners(Vector2 corners[4]) const;  // bottom-left, top-left, top-right, bottom-right

    // Screen conversions (window pixels, y down).
    static Vector2 WorldToScreenPoint(Vector2 world);
    static Vector2 ScreenToWorldPoint(Vector2 screen);
    Vector2 ScreenToLocal(Vector2 screen) const;
    // False when the point does not fall inside the rectangle (the local point is still written).
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // Bounds, in the parent's local space (world space for a root), of every rectangle with a graphic
    // in this subtree (its active part): nothing drawn or hit there reaches outside. Empty (negative
    // size) when there is none. Kept until something in the subtree changes, so pointer hit tests skip
    // whole subtrees away from the pointer however busy the rest of the scene is.
    Engine::Rect SubtreeBoundsInParent() const;
    // Something that shapes the subtree bounds changed here (activation, a graphic, children): this
    // object's bounds and its ancestors' are computed again when next asked for.
    void SubtreeChanged();

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    // Every change of a rectangle, of the hierarchy or of the screen's size (the platforms call
    // InvalidateAll) starts a new epoch. Rectangles and matrices are cached per epoch, so a frame that
    // changes nothing computes each of them once.
    static uint64_t Epoch() { return epoch; }
    static void InvalidateAll() {
        ++epoch;
        ++boundsGeneration;
    }
    // Rectangles and matrices only (the hierarchy moved; the bounds are marked where it did).
    static void InvalidateRects() { ++epoch; }

private:
    friend class Object;
    friend class Scene;
    enum class Resize { No, Maybe };  // a move alone, or a change that may resize the children
    void Changed(Resize resize);
    void NotifySizeChanged();
    bool CacheValid() const;
    void ChildrenMoved();  // our rectangle moved within us: where each child sits changed

    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}  // a copy lives elsewhere in the tree: it computes afresh
        Cache& operator=(const Cache&) { return *this; }
        uint64_t epoch = 0;
        Engine::Rect rect;
        Matrix2D world;
        Matrix2D worldInverse;
        bool worldValid = false;
        bool inverseValid = false;
    };
    // The subtree bounds live apart from the epoch: a change marks only its own object and ancestors.
    // Invariant: an object whose bounds are stale has ancestors whose bounds are stale too.
    struct Bounds {
        Bounds() = default;
        Bounds(const Bounds&) {}  // a copy lives elsewhere in the tree: it computes afresh
        Bounds& operator=(const Bounds&) { return *this; }
        bool Stale() const { return stale || generation != boundsGeneration; }
        Engine::Rect inParent;
        uint64_t generation = 0;
        bool stale = true;
    };
    static inline uint64_t epoch = 1;
    static inline uint64_t boundsGeneration = 1;
    mutable Bounds bounds;
    mutable Cache cache;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    Vector3 localRotation{};
    Vector2 lastSize{-1, -1};  // size at the last change notification
};

}  // namespace Engine
