#pragma once
// The rate-this-app prompt: asks the player to rate the game and remembers the answer in the
// preference "hasRate" (1 once rated or declined for good), after which the game stops asking. It
// opens with the level-complete popup of every thirtieth level (Follow).
//
// Open() only asks for the prompt: its popup shows once no other popup is open, so it never covers
// the level-complete popup it follows.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "framework/RuntimeState.h"
#include "game/GameController.h"

namespace ZedovIrod {

class RateAppPrompt : public Engine::Component {
public:
    static constexpr const char* kHasRateKey = "hasRate";
    static constexpr int kAskEvery = 30;  // levels

    // Settings.
    std::string popupId = "rate_app";  // the popup the prompt shows
    std::string storeUrl;              // opened when the player agrees to rate

    // The prompt found in the scene, inactive ones included; null when the scene has none.
    static RateAppPrompt* Find();

    // Opens after the completion of every kAskEvery-th level until answered. The prompt usually sits
    // inactive, so whoever builds the scene calls this; it also follows by itself when it wakes.
    void Follow(GameController& game);

    void Open();
    bool IsPending() const { return pending; }
    // Asked for, or on screen.
    bool IsOpen() const;
    // The prompt's buttons.
    void OnRateClicked();   // opens the store page and never asks again
    void OnLaterClicked();  // asks again next time
    void OnNeverClicked();  // never asks again

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    Tolvik::RuntimeState<Engine::Subscriptions> gameSubscriptions;
    bool pending = false;
};

}  // namespace ZedovIrod
