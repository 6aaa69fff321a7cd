/*
 * Carries one gift choice from the tap to the closing popup. Initialize listens to the box
 * buttons, OnShowing resets the boxes, and a tap reaches OnGiftSelected, which locks the popup,
 * has the DailyGiftManager draw and pay the gift, and starts AnimateGift. The routine only
 * presents a result that is already settled. The flag opening is set by the choice and cleared at
 * the routine's end or by the next showing, so taps in between are ignored.
 */
#include "screens/DailyGiftPopup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/UIAnimation.h"
#include "screens/CoinController.h"
#include "screens/GiftBox.h"

namespace ZedovIrod {

namespace {

constexpr float kPresentDuration = 1.0f;
constexpr float kPauseBeforeCoins = 1.0f;
constexpr int kFlyingCoins = 5;

}  // namespace

void DailyGiftPopup::RemapReferences(const Engine::CloneMap& map) {
    Tolvik::Popup::RemapReferences(map);
    for (GiftBox*& box : giftBoxes) box = map.Remap(box);
    giftAnimMarker = map.Remap(giftAnimMarker);
}

void DailyGiftPopup::Initialize() {
    giftClicks->Clear();
    // A missing box keeps its slot, so the captured index still matches giftBoxes.
    for (size_t i = 0; i < giftBoxes.size(); ++i) {
        GiftBox* box = giftBoxes[i];
        if (box && box->button)
            *giftClicks += box->button->OnClick.Subscribe([this, i] { OnGiftSelected(static_cast<int>(i)); });
    }
}

void DailyGiftPopup::OnShowing(const Tolvik::PopupData& /*inData*/) {
    opening = false;
    // AnimateGift leaves this false when it closes the popup, so each showing has to allow the
    // back button again.
    canAndroidBackClosePopup = true;
    // Reset also takes the box chosen last time back from the marker to its own parent.
    for (GiftBox* box : giftBoxes)
        if (box) box->Reset();
    SetBoxesInteractable(true);
}

void DailyGiftPopup::SetBoxesInteractable(bool value) {
    for (GiftBox* box : giftBoxes)
        if (box && box->button) box->button->SetInteractable(value);
}

void DailyGiftPopup::OnGiftSelected(int index) {
    if (opening || index < 0 || static_cast<size_t>(index) >= giftBoxes.size() ||
        !giftBoxes[static_cast<size_t>(index)])
        return;
    // Looked up before anything is locked: without a manager the popup can still be closed.
    DailyGiftManager* manager = DailyGiftManager::Instance();
    if (!manager) return;
    GiftBox* box = giftBoxes[static_cast<size_t>(index)];
    opening = true;
    // Once chosen, the gift is the player's: the popup stays until it has been shown.
    canAndroidBackClosePopup = false;
    SetBoxesInteractable(false);
    for (GiftBox* other : giftBoxes)
        if (other && other != box) other->FadeAway();
    // The box keeps its place on screen while its parent changes, so the move to 0, 0 in
    // AnimateGift starts where the player tapped.
    if (giftAnimMarker)
        box->GameObject().SetParent(&giftAnimMarker->GameObject(), Engine::Object::Placement::KeepWorld);
    // Read before PickGift, which pays at once: with 200 coins and a gift of 25, the counter later
    // runs from 200 to 225.
    const int coinsBefore = manager->Coins();
    DailyGiftManager::GiftInfo gift = manager->PickGift();
    StartRoutine(AnimateGift(box, std::move(gift), coinsBefore));
}

Engine::Routine DailyGiftPopup::AnimateGift(GiftBox* box, DailyGiftManager::GiftInfo gift, int coinsBefore) {
    Engine::RectTransform* rect = &box->Rect();
    const Engine::Vector3 scale = giftAnimMarker ? giftAnimMarker->LocalScale() : Engine::Vector3{1, 1, 1};
    UIAnimation* moves[] = {
        UIAnimation::PositionX(rect, 0, kPresentDuration),
        UIAnimation::PositionY(rect, 0, kPresentDuration),
        UIAnimation::ScaleX(rect, scale.x, kPresentDuration),
        UIAnimation::ScaleY(rect, scale.y, kPresentDuration),
    };
    for (UIAnimation* move : moves) {
        if (!move) continue;
        if (MotionSettings::ReducedMotion()) move->duration = 0;  // it is there at once
        move->style = UIAnimation::Style::Custom;
        move->animationCurve = giftAnimCurve;
        move->Play();
    }
    Engine::Object* object = &box->GameObject();
    // Waits on the animations themselves, not on a fixed time, so it also ends at once when none
    // was made.
    co_await Engine::Until{[object] {
        for (UIAnimation* a : object->GetComponents<UIAnimation>())
            if (a->IsPlaying() && !a->IsAnimationDestroyed()) return false;
        return true;
    }};
    co_await box->PlayOpenAnimation(gift.giftImage, gift.giftAmount);
    co_await Engine::Wait{kPauseBeforeCoins};
    // The coins were added when the gift was picked; the counter now catches up as they fly in.
    if (DailyGiftManager::IsCoinGift(gift.giftId)) {
        if (auto* coins = CoinController::Instance())
            coins->AnimateCoins(coinsBefore, coinsBefore + gift.giftAmount,
                                std::vector<Engine::RectTransform*>(kFlyingCoins, box->CoinMarker()));
    }
    opening = false;
    Hide(Cancelled::No);
}

}  // namespace ZedovIrod
