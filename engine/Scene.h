#pragma once
// The scene: owns the root objects, runs the frame, and answers searches for components.
//
// One frame (Step): advance time, input queued by the backend was already delivered, then every
// component's Update, then routines, then tweens, then layout, then deferred destruction. Draw walks the
// tree in order (parents before children, earlier siblings first) with the product of alpha groups.
// An exception escaping a component hook or a routine is caught, logged as an exception, and the frame
// goes on.
#include <memory>
#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/Object.h"

namespace Engine {

class Button;
class Canvas;
class IRenderer;
class LayoutBase;

class Scene {
public:
    Scene();
    ~Scene();  // destroys everything (OnDestroy runs) if Shutdown has not
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being run; singletons and searches use it.
    static Scene* Current();

    Object* CreateObject(std::string name, Object* parent = nullptr);
    // A root object with a Canvas fitted to the screen; the usual parent of all user interface.
    Object* CreateCanvas(std::string name = "Canvas");
    Canvas* MainCanvas() const;
    std::vector<Object*> Roots() const;

    template <class T>
    T* FindObjectOfType(Inactive inactive = Inactive::Skip) const {
        for (auto& root : roots)
            if (!root->destroyRequested)
                if (auto* t = root->GetComponentInChildren<T>(inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> out;
        for (auto& root : roots)
            for (auto* t : root->GetComponentsInChildren<T>(inactive)) out.push_back(t);
        return out;
    }
    // The first object with this name anywhere in the scene (inactive ones too), or nothing.
    Object* FindObject(const std::string& name) const;
    // The enabled buttons on active objects, in tree order: what FindObjectsOfType<Button> finds less
    // the disabled ones. Kept as buttons are enabled and disabled, so that a search for a button costs
    // the buttons, not the whole tree.
    std::vector<Button*> ActiveButtons() const;

    // One frame of unscaled length dt.
    void Step(float dt);
    // One picture: BeginFrame with the main canvas's clear colour, every visible graphic, EndFrame.
    void Draw(IRenderer& renderer);
    // Something changed since the last Draw (the window backend sleeps while nothing does).
    bool NeedsRedraw() const { return redraw; }
    void SetNeedsRedraw() { redraw = true; }
    // Unscaled seconds until the scene next changes by itself, as far as it knows: 0 while a tween runs
    // or a routine looks again every frame, the nearest timed wait of a routine, the nearest WakeIn, or
    // infinity. Components that watch something in Update are not counted: a sleeping loop still steps
    // now and then for them.
    float SecondsUntilDue() const;
    // Something will change by itself after this many unscaled seconds (a clock shown, a timer that
    // is not a routine): a loop sleeping until the next change wakes for it.
    void WakeIn(float seconds);
    // The window's pixel size changed: refits the canvases.
    void OnScreenResized(int width, int height);

    void Pause(bool paused);  // OnApplicationPause on every active component
    void Shutdown();          // destroys every object as at application exit (OnDestroy runs)

    EventSystem& Events() { return events; }

    // The player's text size, for every text of the scene: its sizes times scale, and none below floor
    // (local units, which are the canvas's reference units where nothing scales a text). Fonts named in
    // pictureFonts draw icons, not words, and keep their sizes.
    struct TextSize {
        float scale = 1;
        float floor = 0;
        std::vector<std::string> pictureFonts;
    };
    const TextSize& GetTextSize() const { return textSize; }
    void SetTextSize(TextSize size);  // every text lays out again

    // Engine internals used by objects, components and layouts.
    void RequestDestroy(Object* object);
    void RequestDestroy(Component* component);
    void MarkLayoutDirty(LayoutBase* layout);
    uint64_t AddRoutine(Component* owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutines(Component* owner);
    bool RoutineRunning(uint64_t id) const;
    void RunLayout();

private:
    friend class Object;
    friend class Button;
    struct RoutineEntry;
    void AdoptRoot(std::unique_ptr<Object> object);
    std::unique_ptr<Object> ReleaseRoot(Object* object);
    void FlushDestroyed();
    void DestroyObjectNow(Object* object);
    void DestroyComponentNow(Component* component);
    void DestroySubtree(Object* object);
    void CompactRoutines();
    // The components of an object's active subtree; all, or those that may still need an Update.
    enum class Collect { All, MayUpdate };
    void CollectUpdatable(Object* object, std::vector<Component*>& out, Collect which);
    void DrawObject(Object& object, IRenderer& renderer, float alpha);

    std::vector<std::unique_ptr<Object>> roots;
    EventSystem events{*this};
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::vector<Object*> destroyQueue;
    std::vector<Component*> destroyComponentQueue;
    std::vector<LayoutBase*> dirtyLayouts;
    std::vector<Component*> updateBuffer;
    std::vector<Button*> enabledButtons;  // in the order they were enabled
    LayoutBase* runningLayout = nullptr;
    long frameIndex = 0;
    // Counts the changes that can switch an object's activity in the hierarchy (activation and
    // re-parenting): while it stands still, what was active at the start of a step still is.
    uint64_t activationEpoch = 0;
    // Counts the changes to what the update list holds: activation, objects and components coming and
    // going. The list is collected again only when it moved.
    uint64_t structureEpoch = 1;
    TextSize textSize;
    uint64_t updateListAt = 0;
    bool steppingRoutines = false;
    uint64_t lastRoutineId = 0;
    bool redraw = true;
    bool shutDown = false;
    double wakeAt = -1;  // the unscaled time asked for by WakeIn, negative when none
};

}  // namespace Engine
