#pragma once
// Base of the framework's visual components (popups, screens, the toggle slider): the element's
// rectangle, a cached alpha group, and three small effects built from framework animations. Starting
// an effect replaces a running one of the same kind.
#include "engine/AlphaGroup.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "framework/RuntimeState.h"

namespace Tolvik {

class UIComponent : public Engine::Component {
public:
    Engine::RectTransform* RectT() const { return &Rect(); }
    // The element's alpha group, added when it has none.
    Engine::AlphaGroup* CG();

    // Moves left and right of origX shakeAmount times, then back to origX.
    void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    // Scales to origScale × pulseForce and back, pulseAmount times.
    void Pulse(Engine::Vector3 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    // Rocks about the z axis between −twistForce and +twistForce, then back to 0.
    void Twist(int twistAmount, float twistForce, float twistAnimDuration);
    // Stops a routine; nothing when it is empty.
    void StopRoutine(Engine::RoutineHandle& routine);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    UIComponent() = default;
    UIComponent(const UIComponent& other) = default;  // a copy runs none of the original's effects

    Engine::AlphaGroup* alphaGroup = nullptr;

private:
    Engine::Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    Engine::Routine PulseRoutine(Engine::Vector3 origScale, int pulseAmount, float pulseForce,
                                 float pulseAnimDuration);
    Engine::Routine TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration);
    void ShakeLeft(float origX, float shakeAnimDuration, float shakeForce);
    void ShakeRight(float origX, float shakeAnimDuration, float shakeForce);

    // The effects running now, one of each kind at most.
    struct Effects {
        Engine::RoutineHandle shake, pulse, twist;
    };
    RuntimeState<Effects> effects;
};

}  // namespace Tolvik
