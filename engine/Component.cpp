/*
 * Takes a component through its hooks and links it to its owner's scene. The awake, enable,
 * disable and start steps change their life flag before CallHook runs the hook, so a repeated
 * call, even one made from inside that hook, returns at once. SetEnabled goes through the same
 * steps while the owner is active in the hierarchy. Routine and redraw requests are passed to the
 * owner's scene, and without an owner they do nothing.
 */
#include "engine/Component.h"

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace Engine {

Component::~Component() = default;

RectTransform& Component::Rect() const {
    return owner->Rect();
}

const std::string& Component::Name() const {
    static const std::string none;
    return owner ? owner->Name() : none;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // While the object is inactive or the component is being destroyed, only the flag changes and
    // no hook runs.
    if (!owner || destroyRequested || !owner->ActiveInHierarchy()) return;
    if (value) {
        // Returns at once if Awake has already run, so a component enabled again gets OnEnable
        // alone.
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
    owner->GetScene().SetNeedsRedraw();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner) return {};
    if (destroyRequested || !owner->ActiveInHierarchy()) {
        Log::Warning("Routine could not be started on '" + Name() + "': the object is inactive or destroyed");
        return {};
    }
    return RoutineHandle(owner->GetScene().AddRoutine(this, std::move(routine)));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (!handle.Empty() && owner) owner->GetScene().StopRoutine(handle.Id());
    handle = {};
}

void Component::StopAllRoutines() {
    if (owner) owner->GetScene().StopRoutines(this);
}

void Component::CallHook(void (Component::*hook)(), const char* hookName) {
    Guarded([&] { (this->*hook)(); }, [&] { return DescribeHook(*this, hookName); });
}

void Component::RunAwake() {
    if (awoken) return;
    awoken = true;
    CallHook(&Component::Awake, "Awake");
}

void Component::RunEnable() {
    if (enabledCalled || !enabled || destroyRequested) return;
    enabledCalled = true;
    CallHook(&Component::OnEnable, "OnEnable");
}

void Component::RunDisable() {
    // Pairs OnDisable with an earlier OnEnable: without one, nothing is called.
    if (!enabledCalled) return;
    enabledCalled = false;
    CallHook(&Component::OnDisable, "OnDisable");
}

void Component::RunStart() {
    if (started) return;
    started = true;
    CallHook(&Component::Start, "Start");
}

void Component::RunDestroy() {
    // Only components that came to life are told they die.
    if (awoken) CallHook(&Component::OnDestroy, "OnDestroy");
    awoken = false;
}

bool RoutineHandle::IsRunning() const {
    Scene* scene = Scene::Current();
    // Id 0 counts as not running, and so does any id while no scene is current.
    return id != 0 && scene && scene->RoutineRunning(id);
}

}  // namespace Engine

namespace Engine {
void Component::RequestRedraw() const {
    if (owner) owner->GetScene().SetNeedsRedraw();
}
}  // namespace Engine
