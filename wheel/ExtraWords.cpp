#include "wheel/ExtraWords.h"

#include <string>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "framework/game/UIAnimation.h"

namespace ZedovIrod {

namespace {

constexpr int kShakeSteps = 5;
constexpr float kShakeStepDuration = 0.05f;
constexpr float kShakeOffset = 10.0f;

}  // namespace

std::unique_ptr<Engine::Component> ExtraWords::Clone() const {
    return Engine::CloneAs(*this);
}

void ExtraWords::RemapReferences(const Engine::CloneMap& map) {
    extraWordsText = map.Remap(extraWordsText);
}

void ExtraWords::SetNumExtraWordsFound(int value) {
    if (extraWordsText) extraWordsText->SetText(std::to_string(value));
}

Engine::Routine ExtraWords::ShakeContainer() {
    // A shake started during another one shakes around where the counter stands now.
    const float origin = Rect().AnchoredPosition().x;
    float direction = 1;
    for (int step = 0; step < kShakeSteps; ++step) {
        float target = step < kShakeSteps - 1 ? origin + direction * kShakeOffset : origin;
        UIAnimation::PositionX(RectT(), target, kShakeStepDuration)->Play();
        direction = -direction;
        co_await Engine::Wait{kShakeStepDuration};
    }
}

void ExtraWords::Shake() {
    StartRoutine(ShakeContainer());
}

}  // namespace ZedovIrod
