#pragma once
// Base of every behaviour attached to an object. The scene calls the hooks in this order of life:
// Awake (when the object is first active in the hierarchy), OnEnable, Start (before the first Update),
// Update (every frame while active and enabled), OnDisable, OnDestroy. OnApplicationPause on pause/resume.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace Engine {

class Object;
class RectTransform;
class CloneMap;

// What a component's life in a scene has made of it: its owner and how far its hooks have run. A copy
// (a clone) starts without any of it, so a component's copy constructor copies settings only.
struct ComponentLife {
    ComponentLife() = default;
    ComponentLife(const ComponentLife&) {}
    ComponentLife& operator=(const ComponentLife&) = delete;

    Object* owner = nullptr;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;
    bool destroyRequested = false;
    bool updateIsEmpty = false;  // its Update is the base one, which does nothing: the scene skips it
};

class Component : private ComponentLife {
public:
    // The base kinds that passes and searches look for: each of those bases names itself in its
    // constructor (and as its kKind), so a pass tests a bit instead of casting, and a search for one of
    // them (GetComponent<T>) casts only the components of its kind. kAnimation is the user interface's
    // animation components, which look for one another on their object all the time.
    enum KindBits : uint8_t {
        kGraphic = 1,
        kAlphaGroup = 2,
        kRectMask = 4,
        kLayout = 8,
        kCanvas = 16,
        kAnimation = 32,
        kLayoutElement = 64,
    };

    Component() = default;
    Component(const Component& other) = default;  // settings only: the life starts fresh
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& GameObject() const { return *owner; }
    RectTransform& Rect() const;
    const std::string& Name() const;
    uint8_t Kinds() const { return kinds; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyRequested; }

    template <class T>
    T* GetComponent() const;

    // Routines run once a frame after Update, and stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);  // clears the handle; does nothing on an empty one
    void StopAllRoutines();

    // Clone support for Instantiate. A component that can be cloned returns a copy of itself; pointers
    // into the cloned subtree are then fixed up by RemapReferences.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapReferences(const CloneMap&) {}

protected:
    explicit Component(uint8_t baseKinds) : kinds(baseKinds) {}
    // Null before the component is attached.
    Object* Owner() const { return owner; }
    // Something visible changed: the scene draws again.
    void RequestRedraw() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Overrides do their own work only: the base one tells the scene that there is none.
    virtual void Update() { updateIsEmpty = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The rectangle's size changed (after layout or a size setter).
    virtual void OnRectTransformDimensionsChange() {}
    // The object's children, components or activation changed, or a child's size did: a container
    // that arranges its children listens here.
    virtual void OnChildrenChanged() {}

private:
    friend class Object;
    friend class Scene;
    friend class RectTransform;
    friend void Destroy(Component*);
    friend class Text;
    // Lifecycle steps run by the scene and objects; each one calls its hook once, guarded.
    void CallHook(void (Component::*hook)(), const char* hookName);
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();
    uint8_t kinds = 0;
    bool enabled = true;
};

// Convenience for the usual clone: `return CloneAs<MyComponent>(*this);`
template <class T>
std::unique_ptr<Component> CloneAs(const T& self) {
    return std::make_unique<T>(self);
}

}  // namespace Engine
