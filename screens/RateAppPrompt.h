#pragma once
// The rate-this-app prompt: asks the player to rate the game and remembers the answer in the
// preference "hasRate" (1 once rated or declined for good), after which the game stops asking.
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Engine {
class Object;
}

namespace ZedovIrod {

class RateAppPrompt : public Engine::Component {
public:
    static constexpr const char* kHasRateKey = "hasRate";

    // Settings.
    Engine::Object* panel = nullptr;  // shown while the prompt is open; the prompt's own object if absent
    std::string storeUrl;             // opened when the player agrees to rate

    // The prompt found in the scene, inactive ones included; null when the scene has none.
    static RateAppPrompt* Find();

    void Open();
    bool IsOpen() const { return isOpen; }
    // The prompt's buttons.
    void OnRateClicked();   // opens the store page and never asks again
    void OnLaterClicked();  // asks again next time
    void OnNeverClicked();  // never asks again

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Close();
    Engine::Object& Panel() const;
    bool isOpen = false;
};

}  // namespace ZedovIrod
