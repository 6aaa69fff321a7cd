#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/AlphaGroup.h"
#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/TextEntry.h"

namespace Engine {

namespace {
// Where the pointer is, in the screen's, the world's and one object's local space.
struct PointerAt {
    Vector2 screen, world;
    Vector2 local;  // in the space the next object's bounds are kept in (its parent's)
};

// Whether the pointer can reach into the object's subtree at all; anyGraphic tells whether the object
// itself has graphics to test.
bool Reachable(Object* object, const PointerAt& at, bool& anyGraphic) {
    anyGraphic = false;
    if (!object->ActiveSelf()) return false;
    // Nothing in a subtree whose graphics all lie away from the pointer can be hit. The bounds grow by
    // a pixel so that rounding never loses a hit on an edge.
    const Rect bounds = object->Rect().SubtreeBoundsInParent();
    const Vector2 p = at.local;
    if (!(p.x >= bounds.xMin() - 1 && p.x <= bounds.xMax() + 1 && p.y >= bounds.yMin() - 1 &&
          p.y <= bounds.yMax() + 1))
        return false;
    for (auto& c : object->Components()) {
        const uint8_t kinds = c->Kinds();
        if (kinds == 0 || !c->Enabled() || c->IsDestroyed()) continue;
        if ((kinds & Component::kAlphaGroup) && !static_cast<AlphaGroup*>(c.get())->BlocksPointer())
            return false;  // the whole subtree lets the pointer through
        if ((kinds & Component::kRectMask) && !static_cast<RectMask*>(c.get())->Contains(at.screen))
            return false;
        anyGraphic |= (kinds & Component::kGraphic) != 0;
    }
    return true;
}

// The pointer as the object's children see it.
PointerAt InChildrenOf(Object* object, const PointerAt& at) {
    return {at.screen, at.world, object->Rect().WorldToLocal(at.world)};
}

bool HitsOwnGraphic(Object* object, Vector2 screen) {
    for (auto& c : object->Components()) {
        if (!(c->Kinds() & Component::kGraphic) || !c->Enabled() || c->IsDestroyed()) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (g->RaycastTarget() && g->HitTest(g->Rect().ScreenToLocal(screen))) return true;
    }
    return false;
}

// Hits in drawing order (the last one is the top-most).
void CollectHits(Object* object, const PointerAt& at, std::vector<Object*>& out) {
    bool anyGraphic = false;
    if (!Reachable(object, at, anyGraphic)) return;
    if (anyGraphic && HitsOwnGraphic(object, at.screen)) out.push_back(object);
    if (object->ChildCount() == 0) return;
    const PointerAt inside = InChildrenOf(object, at);
    for (int i = 0; i < object->ChildCount(); ++i) CollectHits(object->GetChild(i), inside, out);
}

// The top-most hit: the tree walked against drawing order (later children first, each drawn over its
// parent), stopping at the first.
Object* TopHit(Object* object, const PointerAt& at) {
    bool anyGraphic = false;
    if (!Reachable(object, at, anyGraphic)) return nullptr;
    if (object->ChildCount() > 0) {
        const PointerAt inside = InChildrenOf(object, at);
        for (int i = object->ChildCount() - 1; i >= 0; --i)
            if (Object* hit = TopHit(object->GetChild(i), inside)) return hit;
    }
    return anyGraphic && HitsOwnGraphic(object, at.screen) ? object : nullptr;
}

template <class Handler>
Handler* FindHandler(Object* from) {
    for (Object* o = from; o; o = o->Parent())
        for (auto& c : o->Components()) {
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) return h;
        }
    return nullptr;
}

Object* HandlerObject(Component* c) {
    return c ? &c->GameObject() : nullptr;
}

template <class Handler>
Object* HandlerOwner(Object* from) {
    return HandlerObject(dynamic_cast<Component*>(FindHandler<Handler>(from)));
}

template <class Handler, class Method>
void Deliver(Handler* h, PointerEventData& e, Method method, const char* what) {
    if (!h) return;
    Guarded([&] { (h->*method)(e); },
            [&] {
                auto* c = dynamic_cast<Component*>(h);
                return c ? DescribeHook(*c, what) : std::string(what);
            });
}

template <class Handler, class Method>
void Send(Object* from, PointerEventData& e, Method method, const char* what) {
    if (from) Deliver(FindHandler<Handler>(from), e, method, what);
}

bool Within(Object* o, Object* ancestor) {
    return o && ancestor && o->IsChildOf(ancestor);
}
}  // namespace

std::vector<Object*> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<Object*> hits;
    const Vector2 world = RectTransform::ScreenToWorldPoint(screen);
    const PointerAt at{screen, world, world};  // a root's bounds are kept in world space
    for (Object* root : scene.Roots()) CollectHits(root, at, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Object* EventSystem::RaycastTop(Vector2 screen) const {
    const Vector2 world = RectTransform::ScreenToWorldPoint(screen);
    const PointerAt at{screen, world, world};  // a root's bounds are kept in world space
    const std::vector<Object*> roots = scene.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Object* hit = TopHit(*it, at)) return hit;
    return nullptr;
}

void EventSystem::PointerInUse(int pointerId) {
    ShowFocus(false);
    Guarded([&] { OnPointerActivity.Raise(pointerId); },
            [] { return std::string("OnPointerActivity handler"); });
}

void EventSystem::SetFocus(Object* object) {
    if (object == focused) return;
    focused = object;
    if (focusVisible) scene.SetNeedsRedraw();
}

void EventSystem::ShowFocus(bool visible) {
    if (visible == focusVisible) return;
    focusVisible = visible;
    if (focused) scene.SetNeedsRedraw();
}

void EventSystem::PointerDown(int pointerId, Vector2 screen) {
    if (pointers.count(pointerId)) PointerUp(pointerId, screen);  // a lost up: finish the old press first
    PointerInUse(pointerId);
    if (hoverMouse && pointerId != hoverPointer) PointerLeft(hoverPointer);  // touch shows no hover
    PointerState& st = pointers[pointerId];
    Object* hit = RaycastTop(screen);
    st.data = {};
    st.data.pointerId = pointerId;
    st.data.position = st.data.pressPosition = screen;
    st.data.pointerPress = hit;
    st.data.pointerCurrent = hit;
    st.dragHandler = hit ? FindHandler<IDragHandler>(hit) : nullptr;
    st.dragComponent = dynamic_cast<Component*>(st.dragHandler);
    st.dragTarget = HandlerObject(st.dragComponent);
    if (!st.dragTarget && hit) st.dragTarget = HandlerOwner<IBeginDragHandler>(hit);
    st.hover = hit;
    PointerEventData e = st.data;
    Send<IPointerDownHandler>(hit, e, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    scene.SetNeedsRedraw();
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
    PointerInUse(pointerId);
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) {
        // A hovering mouse: enter and exit.
        Object* hit = RaycastTop(screen);
        if (hit != hoverMouse) {
            PointerEventData e;
            e.pointerId = pointerId;
            e.position = screen;
            e.pointerCurrent = hit;
            Object* old = hoverMouse;
            hoverMouse = hit;
            hoverPointer = pointerId;
            Send<IPointerExitHandler>(old, e, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
            Send<IPointerEnterHandler>(hit, e, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
            scene.SetNeedsRedraw();
        }
        return;
    }
    PointerState& st = it->second;
    st.data.delta = screen - st.data.position;
    st.data.position = screen;
    // A pointer held by a drag handler goes to it wherever it moves: what lies under it is looked for
    // again only when it goes up.
    if (!st.dragTarget) st.data.pointerCurrent = RaycastTop(screen);
    if (!st.data.dragging && st.dragTarget &&
        Vector2::Distance(screen, st.data.pressPosition) >= dragThreshold) {
        st.data.dragging = true;
        PointerEventData e = st.data;
        Send<IBeginDragHandler>(st.dragTarget, e, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
    }
    // Handlers may have ended this pointer (by destroying or deactivating things): look it up again.
    it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    if (it->second.data.dragging && it->second.dragTarget) {
        PointerEventData e = it->second.data;
        Deliver(DragHandlerOf(it->second), e, &IDragHandler::OnDrag, "OnDrag");
    }
    scene.SetNeedsRedraw();
}

void EventSystem::PointerUp(int pointerId, Vector2 screen) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    PointerState st = it->second;
    pointers.erase(it);
    st.data.delta = screen - st.data.position;
    st.data.position = screen;
    Object* hit = RaycastTop(screen);
    st.data.pointerCurrent = hit;

    PointerEventData e = st.data;
    Object* press = st.data.pointerPress;
    // Handlers run one after another; each may destroy or deactivate objects, which Forget clears from
    // the saved state through the pending list.
    upInProgress = &st;
    Send<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    press = st.data.pointerPress;
    if (!st.data.dragging && press) {
        Object* clickTarget = HandlerOwner<IPointerClickHandler>(press);
        if (clickTarget && hit && HandlerOwner<IPointerClickHandler>(hit) == clickTarget) {
            e = st.data;
            Send<IPointerClickHandler>(clickTarget, e, &IPointerClickHandler::OnPointerClick,
                                       "OnPointerClick");
        }
    }
    if (st.data.dragging && st.dragTarget) {
        e = st.data;
        Send<IEndDragHandler>(st.dragTarget, e, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    }
    upInProgress = nullptr;
    scene.SetNeedsRedraw();
}

void EventSystem::PointerLeft(int pointerId) {
    if (!hoverMouse || pointerId != hoverPointer) return;
    PointerEventData e;
    e.pointerId = pointerId;
    Object* old = hoverMouse;
    hoverMouse = nullptr;
    Send<IPointerExitHandler>(old, e, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
    scene.SetNeedsRedraw();
}

void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    Object* hit = RaycastTop(screen);
    PointerEventData e;
    e.position = screen;
    e.pointerCurrent = hit;
    e.scrollDelta = delta;
    Send<IScrollHandler>(hit, e, &IScrollHandler::OnScroll, "OnScroll");
    scene.SetNeedsRedraw();
}

ITextEntry* EventSystem::FocusedTextEntry() const {
    if (!focused || !focused->ActiveInHierarchy()) return nullptr;
    for (auto& c : focused->Components())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled())
            if (auto* entry = dynamic_cast<ITextEntry*>(c.get())) return entry;
    return nullptr;
}

void EventSystem::TextInput(std::string_view text) {
    if (ITextEntry* entry = FocusedTextEntry()) {
        Guarded([&] { entry->TakeText(text); }, [] { return std::string("text entry"); });
        scene.SetNeedsRedraw();
    }
}

void EventSystem::KeyDown(const KeyEvent& key) {
    bool taken = false;
    // A field being typed in keeps its letters, spaces and Backspace from the shortcuts.
    if (ITextEntry* entry = FocusedTextEntry())
        Guarded([&] { taken = entry->TakeKey(key); }, [] { return std::string("text entry"); });
    if (!taken && keyFilter)
        Guarded([&] { taken = keyFilter(key); }, [] { return std::string("key filter"); });
    if (taken) {
        scene.SetNeedsRedraw();
        return;
    }
    Guarded([&] { OnKeyDown.Raise(key); }, [] { return std::string("OnKeyDown handler"); });
    if (key.key == Key::Escape && !key.repeat)
        Guarded([&] { OnBackKey.Raise(); }, [] { return std::string("OnBackKey handler"); });
}

IDragHandler* EventSystem::DragHandlerOf(const PointerState& st) {
    // The handler found at the press while it is still on its object and live: a search casts every
    // component on its way, and a drag moves many times a frame.
    if (st.dragComponent)
        for (auto& c : st.dragTarget->Components())
            if (c.get() == st.dragComponent && !c->IsDestroyed() && c->IsActiveAndEnabled())
                return st.dragHandler;
    return FindHandler<IDragHandler>(st.dragTarget);
}

void EventSystem::KeyUp(const KeyEvent& key) {
    Guarded([&] { OnKeyUp.Raise(key); }, [] { return std::string("OnKeyUp handler"); });
}

void EventSystem::Forget(Object* object) {
    auto clear = [&](PointerState& st) {
        if (Within(st.data.pointerPress, object)) st.data.pointerPress = nullptr;
        if (Within(st.data.pointerCurrent, object)) st.data.pointerCurrent = nullptr;
        if (Within(st.dragTarget, object)) {
            st.dragTarget = nullptr;
            st.dragComponent = nullptr;
            st.dragHandler = nullptr;
        }
        if (Within(st.hover, object)) st.hover = nullptr;
    };
    for (auto& [id, st] : pointers) clear(st);
    if (upInProgress) clear(*upInProgress);
    if (Within(hoverMouse, object)) hoverMouse = nullptr;
    if (Within(focused, object)) focused = nullptr;
}

}  // namespace Engine
