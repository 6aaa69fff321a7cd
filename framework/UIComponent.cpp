/*
 * Builds shake, pulse and twist out of short UIAnimation runs, which coroutines start one after
 * another, waiting out each leg. Starting an effect first stops the routine of its kind, then
 * keeps the new handle in effects; the routine empties that handle as it ends.
 */
#include "framework/UIComponent.h"

#include "engine/Object.h"
#include "framework/UIAnimation.h"

namespace Tolvik {

void UIComponent::RemapReferences(const Engine::CloneMap& map) {
    alphaGroup = map.Remap(alphaGroup);
}

// The cached pointer is dropped once its group is destroyed; then an existing group on the object
// is preferred to adding a new one.
Engine::AlphaGroup* UIComponent::CG() {
    if (alphaGroup && alphaGroup->IsDestroyed()) alphaGroup = nullptr;
    if (!alphaGroup) alphaGroup = GetComponent<Engine::AlphaGroup>();
    if (!alphaGroup) alphaGroup = GameObject().AddComponent<Engine::AlphaGroup>();
    return alphaGroup;
}

// Handles are empty before the first effect and after a finished one, so the effects can call this
// without checking.
void UIComponent::StopRoutine(Engine::RoutineHandle& routine) {
    if (!routine.Empty()) Engine::Component::StopRoutine(routine);
}

void UIComponent::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
    StopRoutine(effects->shake);
    effects->shake = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIComponent::Pulse(Engine::Vector3 origScale, int pulseAmount, float pulseForce,
                        float pulseAnimDuration) {
    StopRoutine(effects->pulse);
    effects->pulse = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIComponent::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
    StopRoutine(effects->twist);
    effects->twist = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

void UIComponent::ShakeLeft(float origX, float shakeAnimDuration, float shakeForce) {
    UIAnimation::PositionX(RectT(), origX - shakeForce, shakeAnimDuration)->Play();
}

void UIComponent::ShakeRight(float origX, float shakeAnimDuration, float shakeForce) {
    UIAnimation::PositionX(RectT(), origX + shakeForce, shakeAnimDuration)->Play();
}

// Each leg starts from the current x. With origX 10, force 5 and amount 3, the element goes to 5,
// 15, 5 and then back to 10.
Engine::Routine UIComponent::ShakeRoutine(float origX, int shakeAmount, float shakeForce,
                                          float shakeAnimDuration) {
    for (int i = 0; i < shakeAmount; ++i) {
        if (i % 2 == 0)
            ShakeLeft(origX, shakeAnimDuration, shakeForce);
        else
            ShakeRight(origX, shakeAnimDuration, shakeForce);
        co_await Engine::Wait{shakeAnimDuration};
    }
    UIAnimation::PositionX(RectT(), origX, shakeAnimDuration)->Play();
    effects->shake = {};
}

Engine::Routine UIComponent::PulseRoutine(Engine::Vector3 origScale, int pulseAmount, float pulseForce,
                                          float pulseAnimDuration) {
    // One pulse is a leg up and a leg down, so each gets half the time: 2 pulses of 0.4 seconds
    // make four legs of 0.2, or 0.8 seconds in all.
    const float half = pulseAnimDuration / 2;
    for (int i = 0; i < pulseAmount; ++i) {
        UIAnimation::ScaleX(RectT(), origScale.x * pulseForce, half)->Play();
        UIAnimation::ScaleY(RectT(), origScale.y * pulseForce, half)->Play();
        co_await Engine::Wait{half};
        UIAnimation::ScaleX(RectT(), origScale.x, half)->Play();
        UIAnimation::ScaleY(RectT(), origScale.y, half)->Play();
        co_await Engine::Wait{half};
    }
    effects->pulse = {};
}

Engine::Routine UIComponent::TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration) {
    UIAnimation::RotationZ(RectT(), 0, -twistForce, twistAnimDuration)->Play();
    co_await Engine::Wait{twistAnimDuration};
    // Tracks the angle where the latest leg ended, so the closing leg starts there without a jump.
    // With force 10 and amount 2 the angle runs 0, −10, 10, −10, 0; with amount 0 it runs 0, −10,
    // 0. An odd amount ends the loop on the positive side.
    float last = -twistForce;
    for (int i = 0; i < twistAmount; ++i) {
        float from = i % 2 == 0 ? -twistForce : twistForce;
        UIAnimation::RotationZ(RectT(), from, -from, twistAnimDuration)->Play();
        last = -from;
        co_await Engine::Wait{twistAnimDuration};
    }
    UIAnimation::RotationZ(RectT(), last, 0, twistAnimDuration)->Play();
    effects->twist = {};
}

}  // namespace Tolvik
