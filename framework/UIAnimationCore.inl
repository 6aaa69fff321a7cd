// Definitions of UIAnimationCore; included by the source of each UIAnimation copy, which instantiates it.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/UIAnimationCore.h"

namespace Tolvik::Detail {

template <class Derived>
void UIAnimationCore<Derived>::AddOnAnimationFinished(FinishedCallback step) {
    if (!step) return;
    if (!OnAnimationFinished) {
        OnAnimationFinished = std::move(step);
        return;
    }
    OnAnimationFinished = [first = std::move(OnAnimationFinished),
                           second = std::move(step)](Engine::Object* o) {
        first(o);
        second(o);
    };
}

template <class Derived>
void UIAnimationCore<Derived>::Play() {
    Init();
    if (!Check()) return;
    if (useCurrentFrom) SetFromValue();
    if (startOnFirstFrame) UpdateAnimation(0);
    // A new run supersedes a delayed start that is still pending, so a retargeted animation restarts once.
    StopRoutine(*delayRoutine);
    if (startDelay > 0) {
        *delayRoutine = StartRoutine(PlayAnimationAfterDelay(startDelay));
        return;
    }
    PlayAnimation();
}

template <class Derived>
void UIAnimationCore<Derived>::Stop() {
    isPlaying = false;
}

template <class Derived>
void UIAnimationCore<Derived>::Start() {
    if (playOnStart) Play();
}

template <class Derived>
void UIAnimationCore<Derived>::Update() {
    if (!isPlaying) return;
    elapsedTime += Engine::Time::DeltaTime();
    UpdateAnimation(elapsedTime);
    if (elapsedTime < duration) return;

    isPlaying = false;
    switch (loopType) {
        case LoopType::Reverse:
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
        case LoopType::Repeat:
            Play();
            break;
        case LoopType::None:
            if (destroyOnFinish) DestroyAnimation();
            if (OnAnimationFinished) {
                FinishedCallback callback = OnAnimationFinished;  // the callback may replace itself
                callback(&GameObject());
            }
            break;
    }
}

template <class Derived>
void UIAnimationCore<Derived>::Init() {
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            rectT = &Rect();
            break;
        case Type::Color:
            graphic = GetComponent<Engine::Graphic>();
            break;
        case Type::Alpha:
            alphaGroup = GetComponent<Engine::AlphaGroup>();
            if (!alphaGroup) {
                alphaGroup = GameObject().template AddComponent<Engine::AlphaGroup>();
                if (alphaGroup) {
                    alphaGroup->SetBlocksPointer(false);
                    alphaGroupAdded = true;
                }
            }
            break;
        default:
            break;
    }
}

template <class Derived>
bool UIAnimationCore<Derived>::Check() {
    const char* missing = nullptr;
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            if (!rectT) missing = "RectTransform";
            break;
        case Type::Color:
            if (!graphic) missing = "Graphic";
            break;
        case Type::Alpha:
            if (!alphaGroup) missing = "AlphaGroup";
            break;
        default:
            break;
    }
    if (!missing) return true;
    Engine::Log::Error(std::string("[UIAnimation] Cannot play an animation of type ") + TypeName(type) +
                       " on the object " + GameObject().Name() + " because it has no " + missing +
                       " component.");
    return false;
}

template <class Derived>
float UIAnimationCore<Derived>::ReadValue() const {
    Engine::RectTransform& r = Rect();
    switch (type) {
        case Type::PositionX:
            return r.AnchoredPosition().x;
        case Type::PositionY:
            return r.AnchoredPosition().y;
        case Type::ScaleX:
            return r.LocalScale().x;
        case Type::ScaleY:
            return r.LocalScale().y;
        case Type::RotationZ:
            return r.LocalRotation().z;
        case Type::Width:
            return r.SizeDelta().x;
        case Type::Height:
            return r.SizeDelta().y;
        case Type::Alpha:
            return alphaGroup ? alphaGroup->Alpha() : 1.0f;
        default:
            return 0;
    }
}

template <class Derived>
void UIAnimationCore<Derived>::SetFromValue() {
    if (type == Type::Color) {
        if (graphic) fromColor = graphic->GetColor();
        return;
    }
    fromValue = ReadValue();
}

template <class Derived>
Engine::Routine UIAnimationCore<Derived>::PlayAnimationAfterDelay(float delay) {
    co_await Engine::Wait{delay};
    PlayAnimation();
}

template <class Derived>
void UIAnimationCore<Derived>::PlayAnimation() {
    elapsedTime = 0;
    isPlaying = true;
}

template <class Derived>
void UIAnimationCore<Derived>::UpdateAnimation(float time) {
    float t = GetLerpT(time);
    if (type == Type::Color)
        SetColorValue(GetColorValue(t));
    else
        SetValue(GetValue(t));
}

template <class Derived>
float UIAnimationCore<Derived>::GetLerpT(float time) const {
    float p = duration == 0 ? 1.0f : std::min(time, duration) / duration;
    switch (style) {
        case Style::Linear:
            return p;
        case Style::EaseIn:
            return p * p * p;
        case Style::EaseOut:
            return 1 - (1 - p) * (1 - p) * (1 - p);
        case Style::Custom:
            return animationCurve.Evaluate(p);
        default:
            return p;
    }
}

template <class Derived>
float UIAnimationCore<Derived>::GetValue(float t) const {
    return fromValue + (toValue - fromValue) * t;
}

template <class Derived>
Engine::Color UIAnimationCore<Derived>::GetColorValue(float t) const {
    float c = Engine::Clamp01(t);
    return {Engine::Lerp(fromColor.r, toColor.r, c), Engine::Lerp(fromColor.g, toColor.g, c),
            Engine::Lerp(fromColor.b, toColor.b, c), Engine::Lerp(fromColor.a, toColor.a, c)};
}

template <class Derived>
void UIAnimationCore<Derived>::SetValue(float value) {
    Engine::RectTransform& r = Rect();
    switch (type) {
        case Type::PositionX: {
            Engine::Vector2 p = r.AnchoredPosition();
            r.SetAnchoredPosition({value, p.y});
            break;
        }
        case Type::PositionY: {
            Engine::Vector2 p = r.AnchoredPosition();
            r.SetAnchoredPosition({p.x, value});
            break;
        }
        case Type::ScaleX: {
            Engine::Vector3 s = r.LocalScale();
            r.SetLocalScale({value, s.y, s.z});
            break;
        }
        case Type::ScaleY: {
            Engine::Vector3 s = r.LocalScale();
            r.SetLocalScale({s.x, value, s.z});
            break;
        }
        case Type::RotationZ: {
            Engine::Vector3 e = r.LocalRotation();
            r.SetLocalRotation({e.x, e.y, value});
            break;
        }
        case Type::Width: {
            Engine::Vector2 s = r.SizeDelta();
            r.SetSizeDelta({value, s.y});
            break;
        }
        case Type::Height: {
            Engine::Vector2 s = r.SizeDelta();
            r.SetSizeDelta({s.x, value});
            break;
        }
        case Type::Alpha:
            if (alphaGroup) alphaGroup->SetAlpha(value);
            break;
        default:
            break;
    }
}

template <class Derived>
void UIAnimationCore<Derived>::SetColorValue(Engine::Color value) {
    if (graphic) graphic->SetColor(value);
}

template <class Derived>
void UIAnimationCore<Derived>::DestroyAnimation() {
    isDestroyed = true;
    isPlaying = false;
    Engine::Destroy(this);
    if (alphaGroupAdded && alphaGroup) Engine::Destroy(alphaGroup);
}

template <class Derived>
void UIAnimationCore<Derived>::PlayAllById(Engine::Object* object, const std::string& animationId) {
    if (!object) return;
    for (Derived* a : object->GetComponents<Derived>())
        if (a->id == animationId) a->Play();
}

template <class Derived>
void UIAnimationCore<Derived>::StopAllById(Engine::Object* object, const std::string& animationId) {
    if (!object) return;
    for (Derived* a : object->GetComponents<Derived>())
        if (a->id == animationId) a->Stop();
}

template <class Derived>
Derived* UIAnimationCore<Derived>::GetAnimation(Engine::Object* object, Type type) {
    if (!object) return nullptr;
    for (Derived* a : object->GetComponents<Derived>())
        if (a->type == type) return a;
    return nullptr;
}

template <class Derived>
std::vector<Derived*> UIAnimationCore<Derived>::GetAnimationsById(Engine::Object* object,
                                                                  const std::string& animationId) {
    std::vector<Derived*> out;
    if (!object) return out;
    for (Derived* a : object->GetComponents<Derived>())
        if (a->id == animationId) out.push_back(a);
    return out;
}

template <class Derived>
void UIAnimationCore<Derived>::DestroyAllAnimations(Engine::Object* object) {
    if (!object) return;
    for (Derived* a : object->GetComponents<Derived>()) a->DestroyAnimation();
}

template <class Derived>
Derived* UIAnimationCore<Derived>::GetUIAnimation(Engine::Object* object, Type type) {
    if (!object) {
        Engine::Log::Error(std::string("[UIAnimation] Cannot create an animation of type ") + TypeName(type) +
                           " without an object.");
        return nullptr;
    }
    for (Derived* a : object->GetComponents<Derived>())
        if (!a->isDestroyed && a->type == type) return a;
    Derived* added = object->AddComponent<Derived>();
    added->type = type;
    return added;
}

template <class Derived>
Derived* UIAnimationCore<Derived>::CreateUIAnimation(Engine::Object* object, Type type, float duration,
                                                     bool useCurrentFrom) {
    Derived* a = GetUIAnimation(object, type);
    if (!a) return nullptr;
    a->useCurrentFrom = useCurrentFrom;
    a->duration = duration;
    a->destroyOnFinish = true;
    return a;
}

template <class Derived>
Derived* UIAnimationCore<Derived>::CreateAnimation(Type type, Engine::Object* object, bool useCurrentFrom,
                                                   float from, float to, float duration) {
    Derived* a = CreateUIAnimation(object, type, duration, useCurrentFrom);
    if (!a) return nullptr;
    if (!useCurrentFrom) a->fromValue = from;
    a->toValue = to;
    return a;
}

template <class Derived>
Derived* UIAnimationCore<Derived>::CreateColorAnimation(Engine::Object* object, bool useCurrentFrom,
                                                        Engine::Color from, Engine::Color to,
                                                        float duration) {
    Derived* a = CreateUIAnimation(object, Type::Color, duration, useCurrentFrom);
    if (!a) return nullptr;
    if (!useCurrentFrom) a->fromColor = from;
    a->toColor = to;
    return a;
}

namespace UIAnimationDetail {
inline Engine::Object* ObjectOf(Engine::Component* c) {
    return c ? &c->GameObject() : nullptr;
}
}  // namespace UIAnimationDetail

#define TOLVIK_UIANIMATION_CREATORS(NAME)                                                                 \
    template <class Derived>                                                                              \
    Derived* UIAnimationCore<Derived>::NAME(Engine::RectTransform* rect, float to, float duration) {      \
        return CreateAnimation(Type::NAME, UIAnimationDetail::ObjectOf(rect), true, 0, to, duration);     \
    }                                                                                                     \
    template <class Derived>                                                                              \
    Derived* UIAnimationCore<Derived>::NAME(Engine::RectTransform* rect, float from, float to,            \
                                            float duration) {                                             \
        return CreateAnimation(Type::NAME, UIAnimationDetail::ObjectOf(rect), false, from, to, duration); \
    }
TOLVIK_UIANIMATION_CREATORS(PositionX)
TOLVIK_UIANIMATION_CREATORS(PositionY)
TOLVIK_UIANIMATION_CREATORS(ScaleX)
TOLVIK_UIANIMATION_CREATORS(ScaleY)
TOLVIK_UIANIMATION_CREATORS(RotationZ)
TOLVIK_UIANIMATION_CREATORS(Width)
TOLVIK_UIANIMATION_CREATORS(Height)
#undef TOLVIK_UIANIMATION_CREATORS

template <class Derived>
Derived* UIAnimationCore<Derived>::Alpha(Engine::Object* object, float to, float duration) {
    return CreateAnimation(Type::Alpha, object, true, 0, to, duration);
}

template <class Derived>
Derived* UIAnimationCore<Derived>::Alpha(Engine::Object* object, float from, float to, float duration) {
    return CreateAnimation(Type::Alpha, object, false, from, to, duration);
}

template <class Derived>
Derived* UIAnimationCore<Derived>::Color(Engine::Graphic* target, Engine::Color to, float duration) {
    Derived* a =
        CreateColorAnimation(UIAnimationDetail::ObjectOf(target), true, Engine::Color::White(), to, duration);
    if (a) a->fromColor = Engine::Color::White();  // replaced by the drawable's colour when playing
    return a;
}

template <class Derived>
Derived* UIAnimationCore<Derived>::Color(Engine::Graphic* target, Engine::Color from, Engine::Color to,
                                         float duration) {
    return CreateColorAnimation(UIAnimationDetail::ObjectOf(target), false, from, to, duration);
}

template <class Derived>
const char* UIAnimationCore<Derived>::TypeName(Type type) {
    switch (type) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    return "Unknown";
}

template <class Derived>
std::unique_ptr<Engine::Component> UIAnimationCore<Derived>::Clone() const {
    return Engine::CloneAs(static_cast<const Derived&>(*this));
}

template <class Derived>
void UIAnimationCore<Derived>::RemapReferences(const Engine::CloneMap& map) {
    rectT = map.Remap(rectT);
    graphic = map.Remap(graphic);
    alphaGroup = map.Remap(alphaGroup);
}

}  // namespace Tolvik::Detail
