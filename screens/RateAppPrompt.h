#pragma once
// The rate-this-app prompt: asks the player to rate the game and remembers the answer in the
// preference "hasRate" (1 once rated or declined for good), after which the game stops asking. It
// opens with the level-complete popup of every thirtieth level (Follow).
#include <memory>
#include <string>

#include "engine/Component.h"
#include "game/GameController.h"

namespace Engine {
class Object;
}

namespace ZedovIrod {

class RateAppPrompt : public Engine::Component {
public:
    static constexpr const char* kHasRateKey = "hasRate";
    static constexpr int kAskEvery = 30;  // levels

    // Settings.
    Engine::Object* panel = nullptr;  // shown while the prompt is open; the prompt's own object if absent
    std::string storeUrl;             // opened when the player agrees to rate

    // The prompt found in the scene, inactive ones included; null when the scene has none.
    static RateAppPrompt* Find();

    // Opens after the completion of every kAskEvery-th level until answered. The prompt usually sits
    // inactive, so whoever builds the scene calls this; it also follows by itself when it wakes.
    void Follow(GameController& game);

    void Open();
    bool IsOpen() const { return isOpen; }
    // The prompt's buttons.
    void OnRateClicked();   // opens the store page and never asks again
    void OnLaterClicked();  // asks again next time
    void OnNeverClicked();  // never asks again

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close();
    GameSubscriptions gameSubscriptions;
    Engine::Object& Panel() const;
    bool isOpen = false;
};

}  // namespace ZedovIrod
