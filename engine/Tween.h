#pragma once
// A small tween facility: scales an object to a target over time, optionally followed by another step.
// Stepped once a frame after routines; a tween whose object goes away ends quietly.
#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace Engine {

class Object;

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

class Tween {
public:
    using Id = uint64_t;
    // Scale of the object to `to` over duration; then runs onComplete. Returns an id for Kill.
    static Id Scale(Object& object, Vector3 to, float duration, Ease ease = Ease::OutQuad,
                    std::function<void()> onComplete = {});
    static void Kill(Id id);
    static void KillAll(Object& object);
    static bool IsRunning(Id id);
    static bool AnyRunning();
    static float Apply(Ease ease, float t);
    // Called by the scene.
    static void StepAll(float scaledDelta);
    static void Forget(Object* object);
};

}  // namespace Engine
