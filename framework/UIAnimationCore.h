#pragma once
// The value animation behind every movement, fade and scale: drives one property of its element (or
// the colour of its drawable) from a start to an end value over a duration, once a frame, with an
// easing style, optional looping, a start delay and a callback at the end.
//
//   auto* a = Tolvik::UIAnimation::PositionX(&obj->Rect(), 100, 0.5f);  // from the current x
//   a->style = Tolvik::UIAnimation::Style::EaseOut;
//   a->OnAnimationFinished = [](Engine::Object* o) { ... };
//   a->Play();
//
// The creation functions reuse the element's live (not destroyed) animation of the same type, so a
// second call retargets a running one, and set destroyOnFinish so that a finished run removes the
// component. The framework and the game each have their own UIAnimation type built on this template.
#include <functional>
#include <string>
#include <vector>

#include "engine/AlphaGroup.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "framework/RuntimeState.h"

namespace Tolvik::Detail {

template <class Derived>
class UIAnimationCore : public Engine::Component {
public:
    static constexpr uint8_t kKind = kAnimation;
    using KindBase = UIAnimationCore;
    enum class Type {
        PositionX = 0,
        PositionY = 1,
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,
        Width = 5,
        Height = 6,
        Color = 7,
        Alpha = 8
    };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
    using FinishedCallback = std::function<void(Engine::Object*)>;

    UIAnimationCore() : Engine::Component(kAnimation) {}
    // Copies settings and state; a pending delayed start stays with the original.
    UIAnimationCore(const UIAnimationCore& other) = default;

    // Settings (design time or creation functions).
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;  // apply the start value at Play(), before any delay
    bool useCurrentFrom = false;     // read the start value from the element when playing
    bool playOnStart = false;
    Engine::AnimationCurve animationCurve;  // easing of Style::Custom, evaluated at 0..1
    float fromValue = 0, toValue = 0;
    Engine::Color fromColor = Engine::Color::White(), toColor = Engine::Color::White();
    bool destroyOnFinish = false;
    // Called with the animated object when a non-looping run ends.
    FinishedCallback OnAnimationFinished;
    // Chains a step after the callback already set (if any).
    void AddOnAnimationFinished(FinishedCallback step);

    // Starts or restarts a run.
    void Play();
    // Stops the run; the element keeps its value. A pending delayed start still fires.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    float ElapsedTime() const { return elapsedTime; }
    bool IsAnimationDestroyed() const { return isDestroyed; }
    bool AlphaGroupAdded() const { return alphaGroupAdded; }
    // Removes this component (and an alpha group it added) at the end of the frame.
    void DestroyAnimation();

    // The eased point of a time of the run, and the value it gives (not clamped, so curves overshoot).
    float GetLerpT(float time) const;
    float GetValue(float t) const;
    Engine::Color GetColorValue(float t) const;

    // Operations on the animations attached to one object (not its children), in attachment order.
    static void PlayAllById(Engine::Object* object, const std::string& animationId);
    static void StopAllById(Engine::Object* object, const std::string& animationId);
    static Derived* GetAnimation(Engine::Object* object, Type type);
    static std::vector<Derived*> GetAnimationsById(Engine::Object* object, const std::string& animationId);
    static void DestroyAllAnimations(Engine::Object* object);

    // Creation functions: none plays; the caller configures the result, then calls Play().
    static Derived* PositionX(Engine::RectTransform* rect, float to, float duration);
    static Derived* PositionX(Engine::RectTransform* rect, float from, float to, float duration);
    static Derived* PositionY(Engine::RectTransform* rect, float to, float duration);
    static Derived* PositionY(Engine::RectTransform* rect, float from, float to, float duration);
    static Derived* ScaleX(Engine::RectTransform* rect, float to, float duration);
    static Derived* ScaleX(Engine::RectTransform* rect, float from, float to, float duration);
    static Derived* ScaleY(Engine::RectTransform* rect, float to, float duration);
    static Derived* ScaleY(Engine::RectTransform* rect, float from, float to, float duration);
    static Derived* RotationZ(Engine::RectTransform* rect, float to, float duration);
    static Derived* RotationZ(Engine::RectTransform* rect, float from, float to, float duration);
    static Derived* Width(Engine::RectTransform* rect, float to, float duration);
    static Derived* Width(Engine::RectTransform* rect, float from, float to, float duration);
    static Derived* Height(Engine::RectTransform* rect, float to, float duration);
    static Derived* Height(Engine::RectTransform* rect, float from, float to, float duration);
    static Derived* Alpha(Engine::Object* object, float to, float duration);
    static Derived* Alpha(Engine::Object* object, float from, float to, float duration);
    static Derived* Color(Engine::Graphic* graphic, Engine::Color to, float duration);
    static Derived* Color(Engine::Graphic* graphic, Engine::Color from, Engine::Color to, float duration);
    static Derived* CreateAnimation(Type type, Engine::Object* object, bool useCurrentFrom, float from,
                                    float to, float duration);
    static Derived* CreateColorAnimation(Engine::Object* object, bool useCurrentFrom, Engine::Color from,
                                         Engine::Color to, float duration);
    static Derived* CreateUIAnimation(Engine::Object* object, Type type, float duration, bool useCurrentFrom);
    // The object's live animation of that type, or a new one.
    static Derived* GetUIAnimation(Engine::Object* object, Type type);

    static const char* TypeName(Type type);

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Init();
    bool Check();
    void SetFromValue();
    Engine::Routine PlayAnimationAfterDelay(float delay);
    void PlayAnimation();
    void UpdateAnimation(float time);
    void SetValue(float value);
    void SetColorValue(Engine::Color value);
    float ReadValue() const;

    bool isPlaying = false;
    float elapsedTime = 0;
    bool isDestroyed = false;
    Engine::RectTransform* rectT = nullptr;
    Engine::Graphic* graphic = nullptr;
    Engine::AlphaGroup* alphaGroup = nullptr;
    bool alphaGroupAdded = false;
    RuntimeState<Engine::RoutineHandle> delayRoutine;  // the original's pending start, never a copy's
};

}  // namespace Tolvik::Detail
