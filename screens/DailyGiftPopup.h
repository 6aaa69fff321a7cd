#pragma once
// The daily gift popup ("daily_gift"): a few closed boxes; tapping one presents it on the marker, opens
// it, flies the coins of the gift into the counter and closes the popup. Which gift is inside is drawn
// by the DailyGiftManager, not by the box tapped.
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/Popup.h"
#include "framework/RuntimeState.h"
#include "screens/DailyGiftManager.h"

namespace ZedovIrod {

class GiftBox;

class DailyGiftPopup : public Tolvik::Popup {
public:
    // Settings.
    std::vector<GiftBox*> giftBoxes;
    Engine::RectTransform* giftAnimMarker = nullptr;  // where and how large the chosen box is presented
    Engine::AnimationCurve giftAnimCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // The button of box `index` (from 0); a second tap, or one while a box opens, does nothing.
    void OnGiftSelected(int index);
    // A box is being presented or opened.
    bool IsOpening() const { return opening; }

    void Initialize() override;
    void OnShowing(const Tolvik::PopupData& inData) override;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Routine AnimateGift(GiftBox* box, DailyGiftManager::GiftInfo gift, int coinsBefore);
    void SetBoxesInteractable(bool value);

    bool opening = false;
    Tolvik::RuntimeState<Engine::Subscriptions> giftClicks;
};

}  // namespace ZedovIrod
