#include "wheel/ExtraWords.h"

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/UIAnimation.h"

namespace ZedovIrod {

namespace {

constexpr int kShakeSteps = 5;
constexpr float kShakeStepDuration = 0.05f;
constexpr float kShakeOffset = 10.0f;

// Up to the top quickly, back to the rest value by the end.
Engine::AnimationCurve Bump() {
    return Engine::AnimationCurve({{0, 0, 0, 5}, {0.3f, 1, 0, 0}, {1, 0, -1.5f, 0}});
}

// Grows by a factor and settles back at the rest scale: the element's own (a screen layout may have
// grown the button), or where a pulse still running started.
void PulseRect(Engine::RectTransform* rect, float factor, float duration) {
    auto rest = [&](UIAnimation::Type type, float current) {
        auto* running = UIAnimation::GetAnimation(&rect->GameObject(), type);
        return running && running->IsPlaying() ? running->fromValue : current;
    };
    const float x = rest(UIAnimation::Type::ScaleX, rect->LocalScale().x);
    const float y = rest(UIAnimation::Type::ScaleY, rect->LocalScale().y);
    for (auto* a : {UIAnimation::ScaleX(rect, x, x * factor, duration),
                    UIAnimation::ScaleY(rect, y, y * factor, duration)}) {
        a->style = UIAnimation::Style::Custom;
        a->animationCurve = Bump();
        a->Play();
    }
}

}  // namespace

std::unique_ptr<Engine::Component> ExtraWords::Clone() const {
    return Engine::CloneAs(*this);
}

void ExtraWords::RemapReferences(const Engine::CloneMap& map) {
    extraWordsText = map.Remap(extraWordsText);
    badge = map.Remap(badge);
}

void ExtraWords::SetNumExtraWordsFound(int newValue) {
    previousValue = shownValue;
    value = newValue;
    // A level start or any change with nothing in flight shows at once.
    if (landingsDue == 0) Show(value);
}

void ExtraWords::Show(int shown) {
    shownValue = shown;
    if (extraWordsText) extraWordsText->SetText(std::to_string(shown));
    if (badge) badge->SetActive(shown > 0);
}

void ExtraWords::ExpectWordLanding(float seconds) {
    if (landingsDue == 0 && shownValue == value) Show(previousValue);
    ++landingsDue;
    StartRoutine(LandAfter(seconds));
}

Engine::Routine ExtraWords::LandAfter(float seconds) {
    co_await Engine::Wait{seconds};
    if (--landingsDue > 0) co_return;
    const bool stepped = shownValue != value;
    Show(value);
    if (stepped && badge && !MotionSettings::ReducedMotion()) PulseRect(&badge->Rect(), 1.4f, pulseDuration);
}

void ExtraWords::Pulse() {
    if (!MotionSettings::ReducedMotion()) PulseRect(RectT(), pulseScale, pulseDuration);
}

Engine::Routine ExtraWords::ShakeContainer() {
    Pulse();
    // A shake started during another one shakes around where the counter stands now.
    const float origin = Rect().AnchoredPosition().x;
    const float offset = MotionSettings::ReducedMotion() ? 0.0f : kShakeOffset;
    float direction = 1;
    for (int step = 0; step < kShakeSteps; ++step) {
        float target = step < kShakeSteps - 1 ? origin + direction * offset : origin;
        UIAnimation::PositionX(RectT(), target, kShakeStepDuration)->Play();
        direction = -direction;
        co_await Engine::Wait{kShakeStepDuration};
    }
}

void ExtraWords::Shake() {
    StartRoutine(ShakeContainer());
}

}  // namespace ZedovIrod
