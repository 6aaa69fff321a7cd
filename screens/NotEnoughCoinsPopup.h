#pragma once
// "Not Enough Coins": where more coins come from, and a way to them at once. While a reward advert is
// ready its main button watches it (the reward button's own path: the coins and the reward popup follow
// a watched advert); otherwise it says OK. The daily gift and the daily puzzle are named either way.
#include <string>

#include "framework/Popup.h"

namespace Engine {
class Text;
}

namespace ZedovIrod {

class RewardAdButton;

class NotEnoughCoinsPopup : public Tolvik::Popup {
public:
    static constexpr const char* kWatchCaption = "WATCH AN AD";
    static constexpr const char* kOkCaption = "OK";

    Engine::Text* messageText = nullptr;
    Engine::Text* buttonCaption = nullptr;
    Engine::Object* closeButton = nullptr;     // shown when the main button does more than close
    RewardAdButton* rewardAdButton = nullptr;  // none when adverts are off

    // Whether the main button watches an advert now.
    bool OffersAdvert() const;
    static std::string Message(bool advert, int coins);
    void OnMainButtonClicked();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnShowing(const Tolvik::PopupData& inData) override;
};

}  // namespace ZedovIrod
