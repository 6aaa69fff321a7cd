/*
 * Routes keys to the controls of one scope at a time and keeps the event system's focus inside
 * that scope. Keys arrive through the filter set in Awake and go to OnKey, which first calls
 * FollowScope and then moves, submits or lets the key pass. ScopeRoots decides the scope afresh on
 * each call, and Candidates, IsCandidate and the searches by name all build on it. The focus
 * itself lives in the event system; this class stores only the current scope's key and the focus
 * each earlier scope had.
 */
#include "screens/KeyboardFocus.h"

#include <algorithm>

#include "engine/EventSystem.h"
#include "engine/Focusable.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "framework/Popup.h"
#include "framework/PopupManager.h"
#include "framework/ScreenManager.h"

namespace ZedovIrod {

using Engine::Key;
using Engine::Object;
using Move = Engine::FocusNavigator::Move;

namespace {

// Depth first, parents before children, which fixes the order of Candidates. An inactive object
// cuts off its whole subtree, while one without a usable focusable still has its children
// searched.
void Collect(Object* object, std::vector<Object*>& out) {
    if (!object->ActiveSelf()) return;
    for (auto& c : object->Components()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* f = dynamic_cast<Engine::IFocusable*>(c.get()); f && f->CanFocus()) {
            out.push_back(object);
            // One entry an object, however many focusable components it carries.
            break;
        }
    }
    for (int i = 0; i < object->ChildCount(); ++i) Collect(object->GetChild(i), out);
}

Engine::Rect ScreenRectOf(const Object& object) {
    Engine::Vector2 corners[4];
    object.Rect().GetWorldCorners(corners);
    // Starts inside out so that the first corner replaces both bounds. Taking the extremes of all
    // four gives an upright box even for a rotated object.
    Engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Engine::Vector2 world : corners) {
        const Engine::Vector2 p = Engine::RectTransform::WorldToScreenPoint(world);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Covers(const Object& child, const Object& layer) {
    const Engine::Vector2 own = child.Rect().GetRect().Size(), whole = layer.Rect().GetRect().Size();
    // Compares sizes only, not positions, with one unit of slack for rounding: in a 1920 by 1080
    // layer a child of 1919 by 1079 still covers it.
    return own.x >= whole.x - 1 && own.y >= whole.y - 1;
}

}  // namespace

void KeyboardFocus::RemapReferences(const Engine::CloneMap& map) {
    popupManager = map.Remap(popupManager);
    screenManager = map.Remap(screenManager);
    for (Object*& o : screenExtras) o = map.Remap(o);
    for (Object*& o : modalLayers) o = map.Remap(o);
    ring = map.Remap(ring);
}

void KeyboardFocus::Awake() {
    // The filter is a single slot, so assigning it replaces whatever was there. It captures this,
    // which is why OnDestroy empties it.
    GameObject().GetScene().Events().keyFilter = [this](const Engine::KeyEvent& key) {
        return IsActiveAndEnabled() && OnKey(key);
    };
}

void KeyboardFocus::OnDestroy() {
    GameObject().GetScene().Events().keyFilter = nullptr;
}

void KeyboardFocus::Update() {
    FollowScope();
    // Later siblings draw on top, so the ring has to be last. The index is compared first to leave
    // the order alone on frames where it already is.
    if (ring && ring->Parent() && ring->SiblingIndex() != ring->Parent()->ChildCount() - 1)
        ring->SetAsLastSibling();
}

std::vector<Object*> KeyboardFocus::ScopeRoots() const {
    for (Object* layer : modalLayers) {
        if (!layer || !layer->ActiveInHierarchy()) continue;
        // Walks from the last child, the one drawn on top, so the uppermost covering child becomes
        // the scope. A layer with only smaller children is passed over.
        for (int i = layer->ChildCount() - 1; i >= 0; --i)
            if (Object* child = layer->GetChild(i); child->ActiveSelf() && Covers(*child, *layer))
                return {child};
    }
    if (popupManager)
        for (auto it = popupManager->ActivePopups().rbegin(); it != popupManager->ActivePopups().rend(); ++it)
            if (*it && (*it)->IsShowing()) return {&(*it)->GameObject()};
    // The screen goes in first because FollowScope uses the front root as the scope's key; extras
    // placed before it would make different screens share one remembered focus.
    std::vector<Object*> roots;
    if (screenManager && screenManager->CurrentScreen())
        roots.push_back(&screenManager->CurrentScreen()->GameObject());
    for (Object* extra : screenExtras)
        if (extra) roots.push_back(extra);
    return roots;
}

std::vector<Object*> KeyboardFocus::Candidates() const {
    std::vector<Object*> out;
    // Roots may be inactive, extras above all, and Collect looks only at an object's own flag, so
    // the line of parents is checked here.
    for (Object* root : ScopeRoots())
        if (root->ActiveInHierarchy()) Collect(root, out);
    return out;
}

// Asked every frame: the object's own flags and its line of parents, not a walk over the scope's tree.
bool KeyboardFocus::IsCandidate(Object* object) const {
    // Has to accept the same objects as Collect. If the two drift apart, FollowScope would drop a
    // focus that MoveFocus had just set.
    if (!object || !object->ActiveInHierarchy() || !FocusableOf(object)) return false;
    const std::vector<Object*> roots = ScopeRoots();
    for (Object* at = object; at; at = at->Parent())
        if (std::find(roots.begin(), roots.end(), at) != roots.end()) return true;
    return false;
}

Engine::IFocusable* KeyboardFocus::FocusableOf(Object* object) {
    for (auto& c : object->Components()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* f = dynamic_cast<Engine::IFocusable*>(c.get()); f && f->CanFocus()) return f;
    }
    return nullptr;
}

Object* KeyboardFocus::FindByName(const std::vector<std::string>& names) const {
    const std::vector<Object*> all = Candidates();
    // Names are the outer loop, so preference beats position: for "Play" then "Close", Play is
    // returned even if Close comes first in the tree.
    for (const std::string& name : names)
        for (Object* o : all)
            if (o->Name() == name) return o;
    return nullptr;
}

Object* KeyboardFocus::DefaultControl() const {
    return FindByName(defaultNames);
}

Object* KeyboardFocus::ActiveFocus() const {
    const Engine::EventSystem& events = GameObject().GetScene().Events();
    Object* focused = events.Focused();
    if (events.FocusVisible() && IsCandidate(focused)) return focused;
    return DefaultControl();  // an unseen focus presses nothing: Enter does what the scope offers first
}

bool KeyboardFocus::OnGameScreen() const {
    // Any popup in the list counts here, even one not showing yet, which is stricter than the test
    // in ScopeRoots.
    return screenManager && screenManager->CurrentScreenId() == gameScreenId &&
           !(popupManager && !popupManager->ActivePopups().empty());
}

// A new scope takes back the focus it had when it was left, else its default. A focus that went away
// (its control hidden or greyed) goes to the default too.
void KeyboardFocus::FollowScope() {
    Engine::EventSystem& events = GameObject().GetScene().Events();
    const std::vector<Object*> roots = ScopeRoots();
    Object* key = roots.empty() ? nullptr : roots.front();
    if (key != scopeKey) {
        // Saved before SetFocus below overwrites it. If a popup P opens over screen S with A
        // focused, S is stored with A; when P closes, the lookup for S finds A and focuses it
        // again, provided it is still a candidate.
        remembered[scopeKey] = events.Focused();
        scopeKey = key;
        auto it = remembered.find(key);
        Object* back = it != remembered.end() ? it->second : nullptr;
        events.SetFocus(IsCandidate(back) ? back : DefaultControl());
        return;
    }
    // Only a focus that went away is replaced here: looking for the default walks the scope's tree, too
    // dear for every frame while nothing is focused (the keys look for it when they need it).
    if (events.Focused() && !IsCandidate(events.Focused())) events.SetFocus(DefaultControl());
}

bool KeyboardFocus::MoveFocus(Move move) {
    GameObject().GetScene().RunLayout();  // the rectangles as they will be drawn
    Engine::EventSystem& events = GameObject().GetScene().Events();
    const std::vector<Object*> all = Candidates();
    Object* focused = events.Focused();
    // Not found covers both no focus and a focus outside the scope; Step then gets -1 as the
    // current index.
    const auto at = std::find(all.begin(), all.end(), focused);
    // The first key after the mouse shows where the focus is before it moves it.
    if (at != all.end() && !events.FocusVisible()) {
        events.ShowFocus(true);
        return true;
    }
    std::vector<Engine::Rect> rects;
    rects.reserve(all.size());
    for (Object* o : all) rects.push_back(ScreenRectOf(*o));
    const int current = at == all.end() ? -1 : static_cast<int>(at - all.begin());
    const int next = Engine::FocusNavigator::Step(rects, current, move);
    // A negative index means there is nothing to move to, so the focus stays where it was.
    if (next >= 0) {
        Object* target = all[static_cast<size_t>(next)];
        events.SetFocus(target);
        // The search starts at the parent, so a control that is itself a scroll view is scrolled
        // within an outer one.
        if (auto* scroll =
                target->Parent() ? target->Parent()->GetComponentInParent<Engine::ScrollView>() : nullptr)
            scroll->ScrollIntoView(target->Rect());
    }
    events.ShowFocus(events.Focused() != nullptr);
    // The key counts as handled even when nothing moved, so no other listener reacts to Tab or an
    // arrow.
    return true;
}

bool KeyboardFocus::SubmitFocused(bool repeat) {
    Object* focused = ActiveFocus();
    // With no control to press the key is let through, which is how Enter can reach the game.
    if (!focused) return false;
    // Still reported as handled, so that the repeats do not fall through to other listeners.
    if (repeat) return true;  // a held key presses once
    if (Engine::IFocusable* f = FocusableOf(focused)) f->Submit();
    return true;
}

bool KeyboardFocus::EscapeUnclosable() {
    if (!popupManager || popupManager->ActivePopups().empty()) return false;
    const Tolvik::Popup* top = popupManager->ActivePopups().back();
    // A popup that the back key may close is left to the ordinary back handling by returning
    // false.
    if (!top || !top->IsShowing() || top->CanAndroidBackClosePopup()) return false;
    Object* answer = FindByName(escapeNames);
    if (!answer) return false;
    if (Engine::IFocusable* f = FocusableOf(answer)) f->Submit();
    return true;
}

bool KeyboardFocus::OnKey(const Engine::KeyEvent& key) {
    // The scope may have changed since the last Update, for example when a popup opened in
    // between, and the key must act on the new one.
    FollowScope();
    switch (key.key) {
        case Key::Tab:
            return MoveFocus(key.shift ? Move::Previous : Move::Next);
        case Key::Up:
            return MoveFocus(Move::Up);
        case Key::Down:
            return MoveFocus(Move::Down);
        case Key::Left:
            return MoveFocus(Move::Left);
        case Key::Right:
            return MoveFocus(Move::Right);
        case Key::Enter:
        case Key::Space:
            return SubmitFocused(key.repeat);
        case Key::Escape:
            return !key.repeat && EscapeUnclosable();
        case Key::Letter:
        case Key::Backspace:
            // Elsewhere letters leave the focus alone. The key is passed on in either case, so it
            // can still be spelled.
            if (OnGameScreen()) {
                GameObject().GetScene().Events().ShowFocus(false);
                GameObject().GetScene().Events().SetFocus(nullptr);
            }
            return false;
        default:
            return false;
    }
}

}  // namespace ZedovIrod
