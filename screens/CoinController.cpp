#include "screens/CoinController.h"

#include <algorithm>

#include "engine/Text.h"
#include "framework/SoundManager.h"

namespace ZedovIrod {

std::unique_ptr<Engine::Component> CoinController::Clone() const {
    return Engine::CloneAs(*this);
}

void CoinController::RemapReferences(const Engine::CloneMap& map) {
    coinsText = map.Remap(coinsText);
}

void CoinController::SetCoinsText(int coins) {
    shownCoins = coins;
    if (coinsText) coinsText->SetText(std::to_string(coins));
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                  const std::vector<Engine::RectTransform*>& fromRects) {
    if (Tolvik::SoundManager::Exists()) Tolvik::SoundManager::Instance()->Play("coins-awarded");
    const size_t n = fromRects.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = std::clamp(float(i + 1) / float(n), 0.f, 1.f);
        const int amount = int(float(fromCoinAmount) + float(toCoinAmount - fromCoinAmount) * t);
        StartRoutine(SetCoinsTextAfter(delayBetweenCoins * float(i) + animationDuration, amount));
    }
}

Engine::Routine CoinController::SetCoinsTextAfter(float seconds, int amount) {
    co_await Engine::Wait{seconds};
    SetCoinsText(amount);
}

}  // namespace ZedovIrod
