#pragma once
// Draws what the house SDK has on screen under its overlay: the banner strip and the full-screen card
// of an interstitial or a reward advert with its countdown and close button ("ad_close_button").
#include <string>

#include "engine/Object.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace ZedovIrod::AdSdk {

class HouseAdSdk;

class HouseAdCards {
public:
    explicit HouseAdCards(HouseAdSdk& sdk);
    // Brings the drawing in line with the SDK's state; cheap when nothing changed.
    void Refresh();

private:
    void BuildBanner();
    void BuildCard();
    void ShowCreative(int creative, Engine::Image* panel, Engine::Image* picture, Engine::Text* headline,
                      Engine::Text* body);
    float PixelsToUnits(float pixels) const;

    HouseAdSdk& sdk;
    Engine::Object* banner = nullptr;
    Engine::Image* bannerFace = nullptr;
    Engine::Image* bannerPicture = nullptr;
    Engine::Text* bannerHeadline = nullptr;
    Engine::Text* bannerBody = nullptr;
    int bannerSlot = 0;
    float bannerHeight = -1;

    Engine::Object* card = nullptr;
    Engine::Image* cardPanel = nullptr;
    Engine::Image* cardPicture = nullptr;
    Engine::Text* cardHeadline = nullptr;
    Engine::Text* cardBody = nullptr;
    Engine::Text* cardTag = nullptr;
    Engine::Text* countdown = nullptr;
    Engine::Object* countdownDisc = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Subscription closeClick;
    Engine::Text* rewardLine = nullptr;
    int cardSlot = 0;
    std::string countdownShown, rewardLineShown;
};

}  // namespace ZedovIrod::AdSdk
