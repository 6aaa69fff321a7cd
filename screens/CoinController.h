#pragma once
// The coin counter on screen, and the coins that fly into it from anywhere on screen while it counts up.
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "framework/RuntimeState.h"
#include "framework/game/SingletonComponent.h"
#include "game/GameController.h"

namespace Engine {
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class ObjectPool;

// It follows the game controller's balance and the coins collected on its boards (Follow; done by
// itself when it wakes in a scene that has a game controller).
class CoinController : public SingletonComponent<CoinController> {
public:
    CoinController();
    CoinController(const CoinController& other);  // settings and the amount shown (defaulted): the pool is
                                                  // built when it first runs
    ~CoinController() override;

    // Settings.
    Engine::Text* coinsText = nullptr;
    Engine::RectTransform* animateTo = nullptr;  // where flying coins land (the counter's icon)
    // The home screen's balance: the same amount, and where coins land while home is on screen (the
    // daily gift opened there).
    Engine::Text* homeCoinsText = nullptr;
    Engine::RectTransform* homeAnimateTo = nullptr;
    Engine::Object* homeScreen = nullptr;
    Engine::RectTransform* animationContainer = nullptr;  // parent of coins in flight and of the pool
    Engine::RectTransform* coinTemplate = nullptr;        // one flying coin
    float animationDuration = 0.5f;                       // flight time of one coin, seconds
    float delayBetweenCoins = 0.08f;                      // between the starts of consecutive coins, seconds

    // The counter shows the amount as a plain number. Coins still in flight then land relative to it, so
    // that a balance set while they fly (a hint paid for) is what the counter ends on.
    void SetCoinsText(int coins);
    // One coin flies from each rectangle to the counter, delayBetweenCoins apart; each landing sets the
    // counter to its share of the way from the first amount to the second, the last one to the second.
    void AnimateCoins(int fromCoinAmount, int toCoinAmount,
                      const std::vector<Engine::RectTransform*>& fromRects);

    // Shows the controller's balance changes and flies the coins its boards collect.
    void Follow(GameController& game);

    int ShownCoins() const { return shownCoins; }
    // The pool of flying coins (null until the controller first runs with a template and a container).
    ObjectPool* CoinPool() const { return runtime->coinPool.get(); }

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool EnsurePool();
    void AnimateCoin(Engine::RectTransform* source, float startDelay, int amount);
    void PlaceOver(Engine::Object& coin, const Engine::RectTransform& source);
    Engine::Routine SetCoinsTextAfter(float seconds, int landing);
    void ShowCoins(int coins);
    // Where coins land now: the home counter while home is shown, else the game's.
    Engine::RectTransform* Target() const;

    // A coin on its way: when it lands and what the counter then shows.
    struct Landing {
        int id;
        double landsAt;
        int amount;
    };

    // The pool, the coins in flight and the subscriptions; a copy starts without them.
    struct Runtime {
        std::unique_ptr<ObjectPool> coinPool;
        std::vector<Landing> landings;
        int nextLandingId = 0;
        bool warnedUnconfigured = false;
        Engine::Subscriptions gameSubscriptions;
    };
    Tolvik::RuntimeState<Runtime> runtime;
    int shownCoins = 0;
};

}  // namespace ZedovIrod
