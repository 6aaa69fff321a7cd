#include "wheel/SelectedLetters.h"

#include "engine/AlphaGroup.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "framework/game/Contrast.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/UIAnimation.h"
#include "framework/game/Utilities.h"
#include "wheel/ExtraWords.h"

namespace ZedovIrod {

namespace {

// How far a correctly spelled word floats up while it fades.
constexpr float kFloatUpDistance = 100.0f;
// The size a word flying into the extra-words counter shrinks to.
constexpr float kFlyEndScale = 0.2f;

}  // namespace

std::unique_ptr<Engine::Component> SelectedLetters::Clone() const {
    return Engine::CloneAs(*this);
}

// The three pointers go through the map so that a cloned pill can refer to its own objects; the
// colours and shakeAmount are plain values and need no remapping.
void SelectedLetters::RemapReferences(const Engine::CloneMap& map) {
    container = map.Remap(container);
    backgroundImage = map.Remap(backgroundImage);
    selectedLettersText = map.Remap(selectedLettersText);
}

void SelectedLetters::SetSelectedLetters(const std::string& selectedLetters, Engine::Color packColor) {
    // Must come first: a Shake still waiting between steps would otherwise resume and move or fade
    // the pill that is being shown anew.
    StopAllRoutines();
    if (container) {
        // Running fades are dropped before the alpha is set, or their next step would overwrite
        // it.
        UIAnimation::DestroyAllAnimations(container);
        ContainerGroup()->SetAlpha(1);
        container->SetActive(true);
    }
    if (backgroundImage) {
        UIAnimation::DestroyAllAnimations(&backgroundImage->GameObject());
        backgroundImage->SetColor(packColor);
    }
    if (selectedLettersText) {
        // FadeUpText and FadeTextTo leave the label at alpha 0. Opacity returns before
        // ReadableTextOn, which carries over whatever alpha it finds.
        selectedLettersText->SetColor(selectedLettersText->GetColor().WithAlpha(1));
        ReadableTextOn(packColor);
        selectedLettersText->SetText(selectedLetters);
    }
}

void SelectedLetters::ReadableTextOn(Engine::Color background) {
    if (!selectedLettersText || darkText.a <= 0) return;
    const float alpha = selectedLettersText->GetColor().a;
    selectedLettersText->SetColor(Contrast::ReadableOn(background, lightText, darkText).WithAlpha(alpha));
}

// Animates the image's colour rather than the container's group, so the label's opacity is not
// touched by it.
void SelectedLetters::FadeOutBackground() {
    if (!backgroundImage) return;
    UIAnimation::Color(backgroundImage, backgroundImage->GetColor().WithAlpha(0), FadeAnimDuration)->Play();
}

Engine::Text* SelectedLetters::CopyTextComponent() {
    if (!selectedLettersText) return nullptr;
    Engine::Object& original = selectedLettersText->GameObject();
    // Cloned beside the original first, then moved under the pill's own object keeping its place on
    // screen, so that fading the container does not fade the copy.
    Engine::Object* copyObject = Engine::Instantiate(original, original.Parent());
    copyObject->SetParent(&GameObject(), Engine::Object::Placement::KeepWorld);
    copyObject->SetActive(true);
    auto* fitter = copyObject->GetComponent<Engine::SizeFitter>();
    if (!fitter) fitter = copyObject->AddComponent<Engine::SizeFitter>();
    fitter->horizontalFit = Engine::SizeFitter::Fit::PreferredSize;
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    fitter->MarkDirty();
    auto* copy = copyObject->GetComponent<Engine::Text>();
    copy->SetRaycastTarget(false);
    return copy;
}

namespace {

// The copy goes away once it has faded out.
void DestroyWhenFaded(UIAnimation* fade) {
    // Tied to the colour fade alone. The moves and shrinks on the same copy use the same
    // FadeAnimDuration; a longer one would be cut off when the copy is destroyed.
    fade->OnAnimationFinished = [](Engine::Object* object) { Engine::Destroy(object); };
}

}  // namespace

void SelectedLetters::FadeUpText() {
    Engine::Text* copy = CopyTextComponent();
    if (!copy) return;
    selectedLettersText->SetColor(selectedLettersText->GetColor().WithAlpha(0));

    auto* fade = UIAnimation::Color(copy, copy->GetColor().WithAlpha(0), FadeAnimDuration);
    fade->style = UIAnimation::Style::EaseOut;
    DestroyWhenFaded(fade);
    fade->Play();
    if (MotionSettings::ReducedMotion()) return;  // it fades where it is

    Engine::RectTransform* rect = &copy->Rect();
    auto* rise =
        UIAnimation::PositionY(rect, rect->AnchoredPosition().y + kFloatUpDistance, FadeAnimDuration);
    rise->style = UIAnimation::Style::EaseOut;
    rise->Play();
}

void SelectedLetters::FadeTextTo(Engine::RectTransform& animateTo) {
    Engine::Text* copy = CopyTextComponent();
    if (!copy) return;
    selectedLettersText->SetColor(selectedLettersText->GetColor().WithAlpha(0));
    // White letters with a dark rim, on their way over the picture and the buttons; the pill they
    // leave fades with them rather than staying empty.
    copy->SetColor(lightText);
    if (flightOutline.a > 0) copy->SetOutline(flightOutline, 6);
    FadeOutContainer();

    auto* fade = UIAnimation::Color(copy, copy->GetColor().WithAlpha(0), kFlyAnimDuration);
    fade->style = UIAnimation::Style::EaseIn;
    DestroyWhenFaded(fade);
    fade->Play();
    // The counter steps up when the word arrives, not when it leaves.
    if (auto* counter = animateTo.GameObject().GetComponent<ExtraWords>())
        counter->ExpectWordLanding(kFlyAnimDuration);
    if (MotionSettings::ReducedMotion()) return;  // it fades where it is, and the counter counts

    Engine::RectTransform* rect = &copy->Rect();
    Engine::Vector2 target = Utilities::SwitchToRect(&animateTo, RectT());
    auto* moveX = UIAnimation::PositionX(rect, target.x, kFlyAnimDuration);
    moveX->style = UIAnimation::Style::EaseOut;
    moveX->Play();
    auto* moveY = UIAnimation::PositionY(rect, target.y, kFlyAnimDuration);
    moveY->style = UIAnimation::Style::EaseOut;
    moveY->Play();

    auto* shrinkX = UIAnimation::ScaleX(rect, kFlyEndScale, kFlyAnimDuration);
    shrinkX->style = UIAnimation::Style::EaseIn;
    shrinkX->Play();
    auto* shrinkY = UIAnimation::ScaleY(rect, kFlyEndScale, kFlyAnimDuration);
    shrinkY->style = UIAnimation::Style::EaseIn;
    shrinkY->Play();
}

// Needs a non-null container; the callers check that first.
Engine::AlphaGroup* SelectedLetters::ContainerGroup() {
    // A group of our own stays after a fade, so a faded pill stays faded until the next selection
    // (a group added by the fade itself would go with it and show the pill again).
    auto* group = container->GetComponent<Engine::AlphaGroup>();
    if (!group) {
        group = container->AddComponent<Engine::AlphaGroup>();
        group->SetBlocksPointer(false);
    }
    return group;
}

void SelectedLetters::FadeOutContainer() {
    if (!container) return;
    // Called for its side effect: the group has to exist before the alpha animation starts.
    ContainerGroup();
    UIAnimation::Alpha(container, 0, FadeAnimDuration)->Play();
}

// With reduced motion the shake keeps its steps and waits but every offset is 0, so the error
// colour and the final fade still appear at the same times.
float SelectedLetters::CurrentShakeAmount() const {
    return MotionSettings::ReducedMotion() ? 0.0f : shakeAmount;
}

// The offset is an absolute anchored x, not added to the current one, so the pill's resting place
// is taken to be x = 0.
void SelectedLetters::ShakeLeft(float animDuration) {
    if (container) UIAnimation::PositionX(&container->Rect(), -CurrentShakeAmount(), animDuration)->Play();
}

void SelectedLetters::ShakeRight(float animDuration) {
    if (container) UIAnimation::PositionX(&container->Rect(), CurrentShakeAmount(), animDuration)->Play();
}

// A clear errorColor leaves both pill and letters as they are. Otherwise the background's
// animations are dropped first, so that none repaints the error colour, and the letters are
// matched to it.
void SelectedLetters::ShowError() {
    if (!backgroundImage || errorColor.a <= 0) return;
    UIAnimation::DestroyAllAnimations(&backgroundImage->GameObject());
    backgroundImage->SetColor(errorColor);
    ReadableTextOn(errorColor);
}

Engine::Routine SelectedLetters::Shake() {
    const float d = ShakeAnimDuration;
    ShowError();
    ShakeLeft(d);
    co_await Engine::Wait{d};
    ShakeRight(d);
    co_await Engine::Wait{d};
    ShakeLeft(d);
    co_await Engine::Wait{d};
    ShakeRight(d);
    co_await Engine::Wait{d};
    if (container) UIAnimation::PositionX(&container->Rect(), 0, d)->Play();
    co_await Engine::Wait{d};
    co_await ShowVerdict(kNotAWord);
}

Engine::Routine SelectedLetters::ShowVerdict(std::string words) {
    if (selectedLettersText) selectedLettersText->SetText(std::move(words));
    co_await Engine::Wait{kVerdictHoldSeconds};
    FadeOutContainer();
}

void SelectedLetters::SetCorrect() {
    FadeOutBackground();
    FadeUpText();
}

void SelectedLetters::SetExtraWord(Engine::RectTransform& animateTo) {
    FadeOutBackground();
    FadeTextTo(animateTo);
}

void SelectedLetters::SetAlreadyFound() {
    StartRoutine(ShowVerdict(kAlreadyFound));
}

// Runs as a routine of this component, which is what lets StopAllRoutines in SetSelectedLetters
// cut it short.
void SelectedLetters::SetWrong() {
    StartRoutine(Shake());
}

}  // namespace ZedovIrod
