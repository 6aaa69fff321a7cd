/*
 * Words the popup and its main button by whether a reward advert can be watched at that moment.
 * OnShowing asks OffersAdvert once and uses the answer for the message, the caption and the close
 * button, so the three agree. The click asks again, because the advert's state may have changed
 * since.
 */
#include "screens/NotEnoughCoinsPopup.h"

#include "engine/Object.h"
#include "engine/Text.h"
#include "screens/RewardAdButton.h"

namespace ZedovIrod {

void NotEnoughCoinsPopup::RemapReferences(const Engine::CloneMap& map) {
    Popup::RemapReferences(map);
    messageText = map.Remap(messageText);
    buttonCaption = map.Remap(buttonCaption);
    closeButton = map.Remap(closeButton);
    rewardAdButton = map.Remap(rewardAdButton);
}

bool NotEnoughCoinsPopup::OffersAdvert() const {
    return rewardAdButton && rewardAdButton->IsVisible();
}

std::string NotEnoughCoinsPopup::Message(bool advert, int coins) {
    const std::string more =
        "The daily gift and the daily puzzle give coins every day, and so do extra words.";
    if (!advert) return "Solve levels and finish categories to earn more. " + more;
    return "Watch a short advert for " + std::to_string(coins) + " coins now. " + more;
}

void NotEnoughCoinsPopup::OnShowing(const Tolvik::PopupData& inData) {
    Popup::OnShowing(inData);
    const bool advert = OffersAdvert();
    // Without a reward button the amount is 0, which is never displayed, as OffersAdvert is then
    // false.
    const int coins = rewardAdButton ? rewardAdButton->coinsToReward : 0;
    if (messageText) messageText->SetText(Message(advert, coins));
    if (buttonCaption)
        buttonCaption->SetText(advert ? std::string(kWatchCaption) + ": +" + std::to_string(coins)
                                      : kOkCaption);
    if (closeButton) closeButton->SetActive(advert);
}

void NotEnoughCoinsPopup::OnMainButtonClicked() {
    // Read before hiding: the advert may stop being ready while the popup goes.
    const bool advert = OffersAdvert();
    HideWithAction("ok");
    // No null check is needed: advert is true only when rewardAdButton is set.
    if (advert) rewardAdButton->OnClick();
}

}  // namespace ZedovIrod
