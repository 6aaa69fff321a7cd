#pragma once
// A button that is there only while a reward advert is ready: a click shows the advert, and watching it
// to the end grants `coinsToReward` coins, saved at once, and opens the reward popup.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class AlphaGroup;
class Button;
}  // namespace Engine

namespace ZedovIrod {

class GameController;

class RewardAdButton : public Engine::Component {
public:
    static constexpr const char* kLogTag = "RewardAdButton";
    static constexpr const char* kPopupId = "reward_ad_granted";

    int coinsToReward = 25;
    // A development setting: the button is always there and grants without an advert. Only a development
    // build honours it.
    bool testMode = false;
    Engine::Button* button = nullptr;          // the button this component drives
    GameController* gameController = nullptr;  // whose coins the reward adds to

    static bool TestModeAllowed();
    bool IsVisible() const { return visible; }

    void OnClick();
    void OnRewardAdLoaded();
    void OnRewardAdClosed();
    void OnRewardAdGranted(const std::string& rewardId, double rewardAmount);

    std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetVisible(bool value);
    bool InTestMode() const { return testMode && TestModeAllowed(); }

    bool visible = true;
    Engine::Subscriptions subscriptions;
};

}  // namespace ZedovIrod
