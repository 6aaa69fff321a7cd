/*
 * Works out where a rectangle sits from its parent's rectangle and its own anchors, pivot, offset
 * and size delta, and builds the matrices that carry points between local, parent and world space.
 * Setters store a value and end in Changed, which starts a new epoch and so outdates the cached
 * rectangles and matrices of every transform, while subtree bounds are marked stale object by
 * object. Readers compute lazily: GetRect asks the parent first, and the world matrices call
 * GetRect before they trust their own cache. NotifySizeChanged carries a real change of size to
 * components, the parent and stretched children.
 */
#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
// The parent's GetRect may ask its own parent in turn, so this can climb to the root; levels
// already computed in this epoch answer from their cache.
Rect ParentRect(const RectTransform& rt) {
    Object* parent = rt.GameObject().Parent();
    if (parent) return parent->Rect().GetRect();
    // A root is placed in the window (world space).
    return {0, 0, static_cast<float>(Application::ScreenWidth()),
            static_cast<float>(Application::ScreenHeight())};
}
float& AxisRef(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}
float AxisOf(Vector2 v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}
}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) {
    // Without this test a repeated value would start a new epoch and make every transform compute
    // its rectangle again.
    if (v == anchorMin) return;
    anchorMin = v;
    Changed(Resize::Maybe);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax) return;
    anchorMax = v;
    Changed(Resize::Maybe);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin && max == anchorMax) return;
    // Both anchors are stored before Changed runs, so a size hook never sees one new anchor beside
    // an old one.
    anchorMin = min;
    anchorMax = max;
    Changed(Resize::Maybe);
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot) return;
    pivot = v;
    Changed(Resize::No);
    if (owner) ChildrenMoved();  // our rectangle's corner moved, and the children placed from it
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition) return;
    anchoredPosition = v;
    Changed(Resize::No);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta) return;
    sizeDelta = v;
    Changed(Resize::Maybe);
}
// Scale stays out of GetRect, so Size is the same afterwards and no dimension hook runs.
void RectTransform::SetLocalScale(Vector3 v) {
    if (v == localScale) return;
    localScale = v;
    Changed(Resize::No);
}
void RectTransform::SetLocalRotation(Vector3 eulerDegrees) {
    if (eulerDegrees == localRotation) return;
    localRotation = eulerDegrees;
    Changed(Resize::No);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Engine::Rect parentRect = owner ? ParentRect(*this) : Engine::Rect{};
    Vector2 sd = sizeDelta;
    // Solves GetRect's size formula for the delta: in a parent 800 wide with anchors 0.25 and
    // 0.75, a wanted width of 300 gives 300 - 800 * 0.5 = -100.
    AxisRef(sd, axis) =
        size - AxisOf(parentRect.Size(), axis) * (AxisOf(anchorMax, axis) - AxisOf(anchorMin, axis));
    SetSizeDelta(sd);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // With left 10, right 30 and pivot 0.5 the delta is -40 and the position 10 - 20 = -10. In a
    // parent 200 wide the width is 160 and the pivot lies at 90, so the left edge is at 10 as
    // asked.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {left - pivot.x * (left + right), bottom - pivot.y * (bottom + top)};
    Changed(Resize::Maybe);
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 size, Vector2 position) {
    // With both anchors at one point the parent's size drops out of GetRect, so the size delta is
    // the size itself.
    anchorMin = anchorMax = pivot = anchorAndPivot;
    sizeDelta = size;
    anchoredPosition = position;
    Changed(Resize::Maybe);
}

bool RectTransform::CacheValid() const {
    return cache.epoch == epoch;
}

Rect RectTransform::GetRect() const {
    if (CacheValid()) return cache.rect;
    Engine::Rect parentRect = owner ? ParentRect(*this) : Engine::Rect{};
    // Anchors 0.25 and 0.75 in a parent 800 wide span 400; a delta of -20 leaves 380, and pivot
    // 0.5 puts the left edge at -190.
    Vector2 size = (anchorMax - anchorMin).Scale(parentRect.Size()) + sizeDelta;
    cache.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    cache.epoch = epoch;
    // The matrices were built in an older epoch, so they are retired together with the old
    // rectangle.
    cache.worldValid = cache.inverseValid = false;
    return cache.rect;
}

Vector2 RectTransform::LocalPosition() const {
    Engine::Rect parentRect = owner ? ParentRect(*this) : Engine::Rect{};
    // The pivot also picks the point between the anchors: with anchors 0 and 1 and pivot 0.25, the
    // offset counts from a quarter of the parent's width.
    Vector2 reference = anchorMin + (anchorMax - anchorMin).Scale(pivot);
    return parentRect.Min() + reference.Scale(parentRect.Size()) + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 p) {
    SetAnchoredPosition(anchoredPosition + (p - LocalPosition()));
}

Matrix2D RectTransform::LocalToParentMatrix() const {
    // Points are scaled first, then rotated, then moved, so scale and rotation act about the
    // pivot, the origin of local space.
    Matrix2D m = Matrix2D::Translate(LocalPosition());
    if (localRotation.z != 0) m = m * Matrix2D::Rotate(localRotation.z);
    if (localScale.x != 1 || localScale.y != 1) m = m * Matrix2D::Scale({localScale.x, localScale.y});
    return m;
}

Matrix2D RectTransform::LocalToWorldMatrix() const {
    GetRect();  // brings the cache to this epoch
    if (cache.worldValid) return cache.world;
    Object* parent = owner ? owner->Parent() : nullptr;
    cache.world =
        parent ? parent->Rect().LocalToWorldMatrix() * LocalToParentMatrix() : LocalToParentMatrix();
    cache.worldValid = true;
    return cache.world;
}

Matrix2D RectTransform::WorldToLocalMatrix() const {
    const Matrix2D world = LocalToWorldMatrix();  // brings the cache to this epoch
    if (!cache.inverseValid) {
        cache.worldInverse = world.Inverse();
        cache.inverseValid = true;
    }
    return cache.worldInverse;
}
Vector2 RectTransform::LocalToWorld(Vector2 local) const {
    return LocalToWorldMatrix().Apply(local);
}
Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    return WorldToLocalMatrix().Apply(world);
}
Vector2 RectTransform::Position() const {
    return LocalToWorld({0, 0});
}

void RectTransform::SetPosition(Vector2 world) {
    // LocalPosition is measured in the parent's space, so the world point is taken there first;
    // for a root the two spaces are the same.
    Object* parent = owner ? owner->Parent() : nullptr;
    SetLocalPosition(parent ? parent->Rect().WorldToLocal(world) : world);
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    Engine::Rect r = GetRect();
    Matrix2D m = LocalToWorldMatrix();
    corners[0] = m.Apply({r.xMin(), r.yMin()});
    corners[1] = m.Apply({r.xMin(), r.yMax()});
    corners[2] = m.Apply({r.xMax(), r.yMax()});
    corners[3] = m.Apply({r.xMax(), r.yMin()});
}

Vector2 RectTransform::WorldToScreenPoint(Vector2 world) {
    // The flip is its own inverse: with a height of 600, world y 100 becomes screen y 500, and 500
    // turns back into 100.
    return {world.x, static_cast<float>(Application::ScreenHeight()) - world.y};
}

Vector2 RectTransform::ScreenToWorldPoint(Vector2 screen) {
    return {screen.x, static_cast<float>(Application::ScreenHeight()) - screen.y};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    return WorldToLocal(ScreenToWorldPoint(screen));
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    local = ScreenToLocal(screen);
    // The inverse matrix has already undone rotation and scale, so a plain upright test is enough.
    return GetRect().Contains(local);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local);
}

Rect RectTransform::SubtreeBoundsInParent() const {
    if (!bounds.Stale()) return bounds.inParent;
    // Inverted limits: if nothing is taken, the width comes out as -2e30, and that negative size
    // is how the parent's call knows to skip this subtree.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    const Matrix2D toParent = LocalToParentMatrix();
    auto take = [&](const Engine::Rect& r) {
        for (Vector2 corner : {r.Min(), Vector2{r.xMin(), r.yMax()}, r.Max(), Vector2{r.xMax(), r.yMin()}}) {
            const Vector2 p = toParent.Apply(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    };
    if (owner) {
        const bool drawn = std::any_of(owner->components.begin(), owner->components.end(),
                                       [](const auto& c) { return (c->Kinds() & kGraphic) != 0; });
        if (drawn) take(GetRect());
        for (const auto& child : owner->children) {
            if (!child->activeSelf) continue;
            // A child's bounds are already in our local space, so they pass through the same
            // matrix as our own rectangle.
            const Engine::Rect b = child->rect->SubtreeBoundsInParent();
            if (b.width >= 0) take(b);
        }
    }
    bounds.inParent = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    bounds.generation = boundsGeneration;
    bounds.stale = false;
    return bounds.inParent;
}

void RectTransform::SubtreeChanged() {
    bounds.stale = true;
    // The climb stops at the first stale ancestor, because those above it count as stale already;
    // a burst of changes in one subtree therefore walks up only once.
    for (Object* p = owner ? owner->Parent() : nullptr; p && !p->rect->bounds.Stale(); p = p->Parent())
        p->rect->bounds.stale = true;
}

void RectTransform::ChildrenMoved() {
    SubtreeChanged();
    // Marked directly, since SubtreeChanged has just dealt with us and our ancestors.
    // Grandchildren keep their bounds, which are relative to the children.
    for (const auto& child : owner->children) child->rect->bounds.stale = true;
}

void RectTransform::Changed(Resize resize) {
    ++epoch;
    bounds.stale = true;
    if (!owner) return;
    owner->GetScene().SetNeedsRedraw();
    if (resize == Resize::No) {
        SubtreeChanged();
        return;
    }
    ChildrenMoved();  // a new size (or anchors) moves the children placed in it
    NotifySizeChanged();
}

void RectTransform::NotifySizeChanged() {
    if (!owner) return;
    Vector2 size = Size();
    if (size == lastSize) return;
    // Stored before the hooks run, so a hook that leads back here with the same size stops at the
    // test above.
    lastSize = size;
    ChildrenMoved();
    auto& comps = owner->components;
    // Indexed, with the size read each time, because a hook may add components and so move the
    // list's storage.
    for (size_t i = 0; i < comps.size(); ++i)
        comps[i]->CallHook(&Component::OnRectTransformDimensionsChange, "OnRectTransformDimensionsChange");
    if (Object* parent = owner->Parent())
        for (auto& c : parent->Components()) c->OnChildrenChanged();
    // Only children stretched along an axis follow our size.
    for (size_t i = 0; i < owner->children.size(); ++i) {
        RectTransform* child = owner->children[i]->rect;
        if (child->anchorMin != child->anchorMax) child->NotifySizeChanged();
    }
}

}  // namespace Engine
