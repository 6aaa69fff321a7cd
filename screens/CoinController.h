#pragma once
// The coin counter on screen. Coins earned on the board fly to it while it counts up.
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "framework/game/SingletonComponent.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class CoinController : public SingletonComponent<CoinController> {
public:
    // Settings.
    Engine::Text* coinsText = nullptr;
    float animationDuration = 0.5f;   // flight time of one coin, seconds
    float delayBetweenCoins = 0.08f;  // between the starts of consecutive coins, seconds

    // The counter shows the amount as a plain number.
    void SetCoinsText(int coins);
    // One coin per rectangle lands on the counter, delayBetweenCoins apart; each landing sets the
    // counter to its share of the way from the first amount to the second, the last one to the second.
    void AnimateCoins(int fromCoinAmount, int toCoinAmount,
                      const std::vector<Engine::RectTransform*>& fromRects);

    int ShownCoins() const { return shownCoins; }

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Routine SetCoinsTextAfter(float seconds, int amount);
    int shownCoins = 0;
};

}  // namespace ZedovIrod
