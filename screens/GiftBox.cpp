/*
 * Plays the opening of a box and makes it repeatable. Awake records the layout as built,
 * PlayOpenAnimation and FadeAway move and fade the parts away from it, and Reset cancels what is
 * running and restores the record. The opening goes in order: the lid, then the content, then the
 * body while the content is still rising. Reset needs the record, so it does nothing before Awake.
 */
#include "screens/GiftBox.h"

#include <string>

#include "engine/AlphaGroup.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/UIAnimation.h"

namespace ZedovIrod {

namespace {

constexpr float kPartDuration = 0.5f;
constexpr float kLidRise = 100;
constexpr float kBodyDelay = 0.15f;

// Checks one type only, so a part that is still moving does not hold up a wait for its fade. A
// destroyed animation does not count, even if it still reports playing.
bool IsAnimating(Engine::Object* object, UIAnimation::Type type) {
    if (!object) return false;
    for (UIAnimation* a : object->GetComponents<UIAnimation>())
        if (a->type == type && a->IsPlaying() && !a->IsAnimationDestroyed()) return true;
    return false;
}

// The group is added on first use, so the parts need not be built with one.
void SetAlpha(Engine::RectTransform* rect, float alpha) {
    if (!rect) return;
    Engine::Object& o = rect->GameObject();
    auto* group = o.GetComponent<Engine::AlphaGroup>();
    if (!group) group = o.AddComponent<Engine::AlphaGroup>();
    group->SetAlpha(alpha);
}

// Null passes through, so callers can hand over a new animation unchecked.
UIAnimation* EaseOut(UIAnimation* animation) {
    if (!animation) return nullptr;
    animation->style = UIAnimation::Style::EaseOut;
    animation->Play();
    return animation;
}

}  // namespace

void GiftBox::RemapReferences(const Engine::CloneMap& map) {
    giftBase = map.Remap(giftBase);
    giftTop = map.Remap(giftTop);
    giftContainer = map.Remap(giftContainer);
    giftImage = map.Remap(giftImage);
    giftAmountText = map.Remap(giftAmountText);
    button = map.Remap(button);
    // The copied record points at the original's parent. Clearing it keeps Reset idle until the
    // copy's own Awake records its layout.
    built = {};
}

void GiftBox::Awake() {
    built.parent = GameObject().Parent();
    built.position = Rect().AnchoredPosition();
    built.scale = Rect().LocalScale();
    if (giftTop) built.topPosition = giftTop->AnchoredPosition();
    if (giftContainer) built.containerPosition = giftContainer->AnchoredPosition();
    // Must be set before Reset, which returns without it. That first Reset also hides the content.
    built.captured = true;
    Reset();
}

Engine::RectTransform* GiftBox::CoinMarker() const {
    return giftImage ? &giftImage->Rect() : nullptr;
}

void GiftBox::Reset() {
    if (!built.captured) return;
    // Running animations go first, as they could overwrite the values restored below.
    UIAnimation::DestroyAllAnimations(&GameObject());
    // The parent comes before position and scale, which were recorded relative to it; the popup
    // may have moved the box to its marker.
    if (built.parent && GameObject().Parent() != built.parent)
        GameObject().SetParent(built.parent, Engine::Object::Placement::KeepLocal);
    Rect().SetAnchoredPosition(built.position);
    Rect().SetLocalScale(built.scale);
    SetAlpha(&Rect(), 1);
    if (giftTop) {
        UIAnimation::DestroyAllAnimations(&giftTop->GameObject());
        giftTop->SetAnchoredPosition(built.topPosition);
        // Undoes the deactivation at the end of the lid's fade; the body needs the same below.
        giftTop->GameObject().SetActive(true);
        SetAlpha(giftTop, 1);
    }
    if (giftBase) {
        UIAnimation::DestroyAllAnimations(&giftBase->GameObject());
        giftBase->GameObject().SetActive(true);
        SetAlpha(giftBase, 1);
    }
    if (giftContainer) {
        UIAnimation::DestroyAllAnimations(&giftContainer->GameObject());
        giftContainer->SetAnchoredPosition(built.containerPosition);
        SetAlpha(giftContainer, 0);
    }
    if (button) button->SetInteractable(true);
}

// Fades the box as a whole and returns at once; it stays transparent until Reset.
void GiftBox::FadeAway() {
    EaseOut(UIAnimation::Alpha(&GameObject(), 0, kPartDuration));
}

Engine::Routine GiftBox::PlayOpenAnimation(std::string giftSprite, int giftAmount) {
    if (giftImage) giftImage->SetSprite(std::move(giftSprite));
    if (giftAmountText) giftAmountText->SetText("x" + std::to_string(giftAmount));

    if (giftTop) {
        Engine::Object* lid = &giftTop->GameObject();
        // The target is relative to the present place: a lid at 50 ends at 150. Reset has to
        // restore it between openings, or the rise would add up.
        if (!MotionSettings::ReducedMotion())  // the lid fades where it is
            EaseOut(UIAnimation::PositionY(giftTop, giftTop->AnchoredPosition().y + kLidRise, kPartDuration));
        if (UIAnimation* fade = UIAnimation::Alpha(lid, 0, kPartDuration)) {
            fade->OnAnimationFinished = [](Engine::Object* o) { o->SetActive(false); };
            EaseOut(fade);
        }
        // Holds the content back until the lid is gone; without a fade to wait for, it goes on at
        // once.
        co_await Engine::Until{[lid] { return !IsAnimating(lid, UIAnimation::Type::Alpha); }};
    }
    if (giftContainer) {
        Engine::Object* content = &giftContainer->GameObject();
        if (!MotionSettings::ReducedMotion())
            EaseOut(UIAnimation::PositionY(giftContainer, giftContainer->AnchoredPosition().y + contentRise,
                                           kPartDuration));
        EaseOut(UIAnimation::Alpha(content, 0, 1, kPartDuration));
    }
    // The content is not awaited: the body starts fading 0.15 s after it and takes 0.5 s, so it
    // ends at about 0.65 s, when the content's 0.5 s are over.
    co_await Engine::Wait{kBodyDelay};
    if (giftBase) {
        Engine::Object* body = &giftBase->GameObject();
        if (UIAnimation* fade = UIAnimation::Alpha(body, 0, kPartDuration)) {
            fade->OnAnimationFinished = [](Engine::Object* o) { o->SetActive(false); };
            EaseOut(fade);
        }
        co_await Engine::Until{[body] { return !IsAnimating(body, UIAnimation::Type::Alpha); }};
    }
}

}  // namespace ZedovIrod
