/*
 * Owns the tree of objects and runs its frames. Step advances time, starts and updates components,
 * resumes routines, steps tweens, runs dirty layouts and only then frees what was asked to be
 * destroyed, so raw pointers collected earlier in the frame stay usable until its end. Changes to
 * the tree raise structureEpoch, which makes the next Step collect its update list again. Draw
 * walks the tree separately, and SecondsUntilDue combines the redraw flag, tweens, wake time and
 * routines to tell how long the scene can rest.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Guard.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectMask.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace Engine {

// Entries are held by pointer, so one being stepped keeps its address when the routine it runs
// starts others and the list grows.
struct Scene::RoutineEntry {
    uint64_t id;
    // Not owned: the entry has to be stopped before this component is freed, as the destroy
    // methods do.
    Component* owner;
    Routine routine;
    long frame;  // the frame it was started in: it is first resumed in the next one
    // Stopping only sets this flag; CompactRoutines removes the entry when the list is not being
    // stepped.
    bool stopped = false;
};

namespace {
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

int Depth(const Object* o) {
    int d = 0;
    for (; o->Parent(); o = o->Parent()) ++d;
    return d;
}
}  // namespace

Scene::Scene() {
    LiveScenes().push_back(this);
}

Scene::~Scene() {
    // Runs while the scene is still in LiveScenes, so destroy hooks can still find it there.
    if (!shutDown) Shutdown();
    std::erase(LiveScenes(), this);
}

// The most recently built scene that is still alive, or null when there is none.
Scene* Scene::Current() {
    return LiveScenes().empty() ? nullptr : LiveScenes().back();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object* raw = object.get();
    RectTransform::InvalidateRects();
    if (parent) {
        raw->parent = parent;
        parent->children.push_back(std::move(object));
    } else {
        AdoptRoot(std::move(object));
    }
    raw->rect->SubtreeChanged();  // the subtree bounds of its ancestors grow
    ++structureEpoch;
    // Done after the object is attached, since its size may depend on the parent's rectangle.
    raw->rect->NotifySizeChanged();
    raw->HierarchyChanged();
    return raw;
}

Object* Scene::CreateCanvas(std::string name) {
    Object* object = CreateObject(std::move(name));
    object->AddComponent<Canvas>();
    return object;
}

Canvas* Scene::MainCanvas() const {
    return FindObjectOfType<Canvas>(Inactive::Include);
}

// A copy, so a caller can destroy roots while going through it, as Shutdown does.
std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    out.reserve(roots.size());
    for (auto& r : roots) out.push_back(r.get());
    return out;
}

Object* Scene::FindObject(const std::string& name) const {
    for (auto& root : roots)
        if (Object* found = root->FindDeep(name)) return found;
    return nullptr;
}

std::vector<Button*> Scene::ActiveButtons() const {
    // Each button's path from its root (sibling indices) orders it as a walk of the tree would.
    std::vector<std::pair<std::vector<int>, Button*>> keyed;
    keyed.reserve(enabledButtons.size());
    for (Button* b : enabledButtons) {
        std::vector<int> path;
        // A button that is child 1 of child 2 of the first root gets the path 0, 2, 1. Paths
        // compare number by number, so it comes after a button on its parent (0, 2) and before one
        // at 0, 10.
        for (const Object* o = &b->GameObject(); o; o = o->Parent()) path.push_back(o->SiblingIndex());
        std::reverse(path.begin(), path.end());
        keyed.emplace_back(std::move(path), b);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Button*> out;
    out.reserve(keyed.size());
    for (auto& [path, button] : keyed) out.push_back(button);
    return out;
}

void Scene::AdoptRoot(std::unique_ptr<Object> object) {
    object->parent = nullptr;
    roots.push_back(std::move(object));
}

// Hands ownership to the caller, or returns null when the object is not a root.
std::unique_ptr<Object> Scene::ReleaseRoot(Object* object) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots.end()) return nullptr;
    auto owned = std::move(*it);
    roots.erase(it);
    return owned;
}

// An inactive or dying object hides its whole subtree. Disabled components are collected too, so
// the caller has to test enabled, and the component at index 0 is never collected.
void Scene::CollectUpdatable(Object* object, std::vector<Component*>& out, Collect which) {
    if (!object->activeSelf || object->destroyRequested) return;
    for (size_t i = 1; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        // One that has not started is kept even if its Update is empty, because its Start is still
        // due.
        if (which == Collect::All || !c->started || !c->updateIsEmpty) out.push_back(c);
    }
    for (auto& child : object->children) CollectUpdatable(child.get(), out, which);
}

void Scene::Step(float dt) {
    Time::Advance(dt);
    ++frameIndex;
    if (wakeAt >= 0 && Time::UnscaledNow() >= wakeAt) wakeAt = -1;  // come: asked again if still needed

    // The components of active objects, in tree order, less those started with nothing to update.
    if (updateListAt != structureEpoch) {
        // The list is reused across frames until structureEpoch moves; objects made by hooks
        // during this step are picked up in the next.
        updateBuffer.clear();
        for (auto& root : roots) CollectUpdatable(root.get(), updateBuffer, Collect::MayUpdate);
        updateListAt = structureEpoch;
    }
    // Every collected component's object was active in the hierarchy; it is looked up again only
    // once a hook may have changed that.
    const uint64_t collectedAt = activationEpoch;
    auto stillActive = [&](const Component* c) {
        return c->enabled && (activationEpoch == collectedAt || c->IsActiveAndEnabled());
    };
    // Everything that is about to run its first Update starts first, so Start can rely on its peers.
    for (size_t i = 0; i < updateBuffer.size(); ++i) {
        Component* c = updateBuffer[i];
        if (!c->started && !c->destroyRequested && stillActive(c)) c->RunStart();
    }
    for (size_t i = 0; i < updateBuffer.size(); ++i) {
        Component* c = updateBuffer[i];
        if (c->destroyRequested || c->updateIsEmpty || !stillActive(c)) continue;
        // Catches a component that was disabled in the first pass and enabled by a hook since.
        if (!c->started) c->RunStart();
        c->CallHook(&Component::Update, "Update");
    }

    // While this is set CompactRoutines does nothing, so a routine that stops itself does not have
    // its frame destroyed while it runs.
    steppingRoutines = true;
    float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    for (size_t i = 0; i < routines.size(); ++i) {
        RoutineEntry* e = routines[i].get();
        // Routines started during this loop are appended and reached by it, but carry the current
        // frame number and so wait for the next step.
        if (e->stopped || e->frame >= frameIndex) continue;
        const Expected<bool> stepped = Guarded([&] { return e->routine.Step(scaled, unscaled); },
                                               [&] { return DescribeHook(*e->owner, "routine"); });
        if (!stepped || *stepped) e->stopped = true;  // finished, or ended by its exception
    }
    steppingRoutines = false;
    CompactRoutines();

    Tween::StepAll(scaled);
    // Layout follows everything above that may resize or move objects, so the frame is drawn with
    // settled sizes.
    RunLayout();
    FlushDestroyed();
}

uint64_t Scene::AddRoutine(Component* owner, Routine routine) {
    // Counting starts at 1, as id 0 means an empty RoutineHandle. A routine that is empty or
    // already finished still gets an id, for which RoutineRunning returns false.
    uint64_t id = ++lastRoutineId;
    if (!routine.Valid()) return id;
    if (routine.Done()) {
        // It ran to its end at once; an exception it threw surfaces here.
        Guarded([&] { return routine.Step(0, 0); }, [&] { return DescribeHook(*owner, "routine"); });
        return id;
    }
    routines.push_back(
        std::make_unique<RoutineEntry>(RoutineEntry{id, owner, std::move(routine), frameIndex}));
    return id;
}

void Scene::CompactRoutines() {
    if (steppingRoutines) return;
    // Dead frames are destroyed after the list is consistent again: their destructors may stop routines.
    std::vector<std::unique_ptr<RoutineEntry>> dead;
    std::vector<std::unique_ptr<RoutineEntry>> kept;
    kept.reserve(routines.size());
    // Order among the kept entries is preserved, so routines go on resuming in the order they were
    // started.
    for (auto& e : routines) (e->stopped ? dead : kept).push_back(std::move(e));
    routines = std::move(kept);
}

// An unknown id changes nothing. Outside the routine loop the coroutine's frame is destroyed
// before this returns; inside it, once the loop ends.
void Scene::StopRoutine(uint64_t id) {
    for (auto& e : routines)
        if (e->id == id) e->stopped = true;
    CompactRoutines();
}

void Scene::StopRoutines(Component* owner) {
    bool any = false;
    for (auto& e : routines)
        if (e->owner == owner && !e->stopped) e->stopped = any = true;
    if (any) CompactRoutines();
}

bool Scene::RoutineRunning(uint64_t id) const {
    for (auto& e : routines)
        if (e->id == id) return !e->stopped;
    return false;
}

void Scene::MarkLayoutDirty(LayoutBase* layout) {
    // The dirty flag keeps a layout from being queued twice, and the runningLayout test keeps a
    // layout's own changes from queueing it again.
    if (!layout || layout->pending.dirty || layout == runningLayout) return;
    layout->pending.dirty = true;
    dirtyLayouts.push_back(layout);
    redraw = true;
}

void Scene::RunLayout() {
    // A pass may resize children whose own layouts then run in a later round; sizes settle quickly.
    for (int round = 0; round < 8 && !dirtyLayouts.empty(); ++round) {
        std::vector<std::pair<std::pair<int, int>, LayoutBase*>> batch;
        batch.reserve(dirtyLayouts.size());
        // The key is depth, then size fitters before other layouts: (1, 1) runs before (2, 0), and
        // that before (2, 1). Parents thus settle before the children sized from them.
        for (LayoutBase* l : dirtyLayouts)
            batch.push_back({{Depth(&l->GameObject()), dynamic_cast<SizeFitter*>(l) ? 0 : 1}, l});
        // Emptied before the batch runs, so layouts marked meanwhile gather for the next round.
        // What is left after eight rounds stays queued for the next Step.
        dirtyLayouts.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& entry : batch) {
            auto* layout = entry.second;  // a plain name: lambdas below capture it
            // Cleared before DoLayout so that later changes can queue the layout again. A layout
            // that is inactive now is dropped and has to be marked anew.
            layout->pending.dirty = false;
            if (layout->IsDestroyed() || !layout->IsActiveAndEnabled()) continue;
            runningLayout = layout;
            Guarded([&] { layout->DoLayout(); }, [&] { return DescribeHook(*layout, "DoLayout"); });
            runningLayout = nullptr;
        }
    }
}

// Only marks and queues the object; its hooks run and its memory goes in FlushDestroyed. A second
// request is ignored, so the queue holds no duplicates.
void Scene::RequestDestroy(Object* object) {
    if (!object || object->destroyRequested) return;
    object->destroyRequested = true;
    ++structureEpoch;
    destroyQueue.push_back(object);
    redraw = true;
}

void Scene::RequestDestroy(Component* component) {
    if (!component || component->destroyRequested) return;
    // Other code uses an object's rect without a null test, so it must live as long as the object.
    if (component == component->owner->rect) {
        Log::Warning("Destroy: the rectangle of '" + component->Name() + "' goes only with its object");
        return;
    }
    component->destroyRequested = true;
    ++structureEpoch;
    destroyComponentQueue.push_back(component);
    redraw = true;
}

void Scene::FlushDestroyed() {
    // OnDestroy may ask for more destruction; it is handled in the same flush.
    for (int guard = 0; guard < 100000 && (!destroyQueue.empty() || !destroyComponentQueue.empty());
         ++guard) {
        if (!destroyComponentQueue.empty()) {
            Component* c = destroyComponentQueue.front();
            // Taken off the queue first, because the destroy methods run hooks that may add to it,
            // and they also purge entries themselves.
            destroyComponentQueue.erase(destroyComponentQueue.begin());
            DestroyComponentNow(c);
        } else {
            Object* o = destroyQueue.front();
            destroyQueue.erase(destroyQueue.begin());
            DestroyObjectNow(o);
        }
    }
}

void Scene::DestroyComponentNow(Component* c) {
    Object* owner = c->owner;
    ++structureEpoch;
    // The order matters: the component is disabled, its routines are stopped, then its destroy
    // hook runs, and only after that is it erased from the list, which frees it.
    c->RunDisable();
    StopRoutines(c);
    c->RunDestroy();
    std::erase(dirtyLayouts, Object::As<LayoutBase>(c));
    auto& list = owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    owner->rect->SubtreeChanged();
    owner->HierarchyChanged();
}

void Scene::DestroySubtree(Object* object) {
    // Set before the hooks, so one that asks to destroy this object again is ignored. Children get
    // their destroy hooks before their parent's components, and nothing is freed here.
    object->destroyRequested = true;
    for (size_t i = 0; i < object->children.size(); ++i) DestroySubtree(object->children[i].get());
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        c->destroyRequested = true;
        StopRoutines(c);
        c->RunDestroy();
    }
    Tween::Forget(object);
}

void Scene::DestroyObjectNow(Object* object) {
    ++structureEpoch;
    // Deactivation comes first, while the subtree is whole and still attached to its parent.
    if (object->ActiveInHierarchy()) object->PropagateActivation(false);
    events.Forget(object);
    DestroySubtree(object);
    // Nothing may keep pointing into the subtree once it is freed.
    std::erase_if(destroyQueue, [&](Object* q) { return q->IsChildOf(object); });
    std::erase_if(destroyComponentQueue, [&](Component* c) { return c->owner->IsChildOf(object); });
    std::erase_if(dirtyLayouts, [&](LayoutBase* l) { return l->owner->IsChildOf(object); });
    // DestroySubtree stopped the routines it found, but a destroy hook may have started more.
    // Stopped entries are passed over before their owner is read.
    for (auto& e : routines)
        if (!e->stopped && e->owner->owner->IsChildOf(object)) e->stopped = true;
    CompactRoutines();

    Object* parent = object->parent;
    // Holds the detached subtree until the function returns, so the parent is notified after the
    // removal but before the memory goes.
    std::unique_ptr<Object> owned;
    if (parent) {
        auto& list = parent->children;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
        parent->rect->SubtreeChanged();
        parent->HierarchyChanged();
    } else {
        owned = ReleaseRoot(object);
    }
    redraw = true;
}

float Scene::SecondsUntilDue() const {
    // A pending redraw or a running tween needs a frame at once.
    if (redraw || Tween::AnyRunning()) return 0;
    float due = std::numeric_limits<float>::infinity();
    if (wakeAt >= 0) due = std::max(0.f, static_cast<float>(wakeAt - Time::UnscaledNow()));
    // The earliest need wins: with a wake time 2 seconds off and a routine waiting 0.5 scaled
    // seconds at time scale 0.5, the result is 1. With nothing pending it is infinity.
    for (const auto& e : routines)
        if (!e->stopped) due = std::min(due, e->routine.SecondsUntilDue(Time::TimeScale()));
    return due;
}

// Keeps only the earliest request: 5 seconds and then 2 leaves 2, and a later 10 changes nothing.
// A negative wakeAt means none is set, and Step clears it once reached.
void Scene::WakeIn(float seconds) {
    const double at = Time::UnscaledNow() + std::max(0.f, seconds);
    if (wakeAt < 0 || at < wakeAt) wakeAt = at;
}

void Scene::Draw(IRenderer& renderer) {
    Canvas* canvas = MainCanvas();
    renderer.BeginFrame(canvas ? canvas->ClearColor() : Color::Black());
    for (size_t i = 0; i < roots.size(); ++i) DrawObject(*roots[i], renderer, 1);
    renderer.EndFrame();
    redraw = false;
}

void Scene::SetTextSize(TextSize size) {
    textSize = std::move(size);
    // Inactive texts are told as well, so they are up to date when shown later.
    for (Text* text : FindObjectsOfType<Text>(Inactive::Include)) text->TextSizeChanged();
    SetNeedsRedraw();
}

void Scene::DrawObject(Object& object, IRenderer& renderer, float alpha) {
    if (!object.activeSelf) return;
    RectMask* mask = nullptr;
    bool anyGraphic = false;
    // A full pass before drawing, because an alpha group or mask may come after a graphic in the
    // list yet applies to all of the object's graphics and children.
    for (auto& c : object.components) {
        uint8_t kinds = c->Kinds();
        if (!c->enabled || c->destroyRequested) continue;
        // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25.
        if (kinds & Component::kAlphaGroup) alpha *= static_cast<AlphaGroup*>(c.get())->Alpha();
        if (kinds & Component::kRectMask) mask = static_cast<RectMask*>(c.get());
        anyGraphic |= (kinds & Component::kGraphic) != 0;
    }
    // Leaves before the clip is pushed, so each PushClip is matched by the PopClip at the end.
    if (alpha <= 0.001f) return;
    if (mask) renderer.PushClip(mask->ScreenRect());
    if (anyGraphic)
        for (auto& c : object.components) {
            if (!(c->Kinds() & Component::kGraphic) || !c->enabled || c->destroyRequested) continue;
            auto* g = static_cast<Graphic*>(c.get());
            Guarded([&] { g->Draw(renderer, alpha); }, [&] { return DescribeHook(*g, "Draw"); });
        }
    for (size_t i = 0; i < object.children.size(); ++i) DrawObject(*object.children[i], renderer, alpha);
    if (mask) renderer.PopClip();
}

void Scene::OnScreenResized(int width, int height) {
    // Comes first, since a root's rectangle is placed in the window and the cached one has the old
    // size.
    RectTransform::InvalidateAll();
    for (Canvas* canvas : FindObjectsOfType<Canvas>(Inactive::Include)) canvas->FitToScreen(width, height);
    // Roots already notified through their canvas stop at once here, as their size equals the last
    // one reported.
    for (auto& root : roots) root->rect->NotifySizeChanged();
    redraw = true;
}

void Scene::Pause(bool paused) {
    std::vector<Component*> list;
    // Takes components with an empty Update too, since they may still handle the pause, and uses
    // its own list to leave updateBuffer alone.
    for (auto& root : roots) CollectUpdatable(root.get(), list, Collect::All);
    for (Component* c : list) {
        // Tested again here because an earlier hook in this loop may have asked for the
        // component's destruction.
        if (c->destroyRequested || !c->awoken) continue;
        Guarded([&] { c->OnApplicationPause(paused); },
                [&] { return DescribeHook(*c, "OnApplicationPause"); });
    }
}

void Scene::Shutdown() {
    shutDown = true;
    // Destroy hooks may create new roots, so it goes round again, at most 16 times; roots still
    // left are freed by the clear below.
    for (int round = 0; round < 16 && !roots.empty(); ++round) {
        std::vector<Object*> list = Roots();
        for (Object* root : list) DestroyObjectNow(root);
    }
    destroyQueue.clear();
    destroyComponentQueue.clear();
    dirtyLayouts.clear();
    // Remaining coroutine frames are destroyed before the last objects, which their bodies may
    // refer to.
    for (auto& e : routines) e->stopped = true;
    CompactRoutines();
    roots.clear();
}

}  // namespace Engine
