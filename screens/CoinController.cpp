#include "screens/CoinController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/AlphaGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "framework/SoundManager.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/ObjectPool.h"
#include "framework/game/SoundIds.h"
#include "framework/game/UIAnimation.h"

namespace ZedovIrod {

namespace {

int Saturated(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr const char* kCoinsAwardedSound = SoundId::kCoinsAwarded;

// The centre of a rectangle in world space.
Engine::Vector2 WorldCentre(const Engine::RectTransform& rect) {
    return rect.LocalToWorld(rect.GetRect().Center());
}

// The anchored position that puts the centre of a child anchored and pivoted at the middle of `parent`
// on a world point.
Engine::Vector2 CentredPositionIn(const Engine::RectTransform& parent, Engine::Vector2 world) {
    return parent.WorldToLocal(world) - parent.GetRect().Center();
}

}  // namespace

CoinController::CoinController() = default;

CoinController::CoinController(const CoinController& other) = default;

CoinController::~CoinController() = default;

std::unique_ptr<Engine::Component> CoinController::Clone() const {
    return Engine::CloneAs(*this);
}

void CoinController::RemapReferences(const Engine::CloneMap& map) {
    coinsText = map.Remap(coinsText);
    animateTo = map.Remap(animateTo);
    homeCoinsText = map.Remap(homeCoinsText);
    homeAnimateTo = map.Remap(homeAnimateTo);
    homeScreen = map.Remap(homeScreen);
    animationContainer = map.Remap(animationContainer);
    coinTemplate = map.Remap(coinTemplate);
}

void CoinController::Awake() {
    SingletonComponent<CoinController>::Awake();
    if (auto* game = GameController::QuietInstance()) Follow(*game);
}

void CoinController::Start() {
    if (auto* game = GameController::QuietInstance(); game && runtime->gameSubscriptions.Empty()) {
        Follow(*game);
        SetCoinsText(game->Coins());
    }
    EnsurePool();
}

void CoinController::Follow(GameController& game) {
    runtime->gameSubscriptions.Clear();
    runtime->gameSubscriptions += game.OnCoinsChanged.Subscribe([this](int coins) { SetCoinsText(coins); });
    runtime->gameSubscriptions += game.OnCoinsCollected.Subscribe(
        [this](int from, int to, const std::vector<Engine::RectTransform*>& rects) {
            AnimateCoins(from, to, rects);
        });
}

void CoinController::OnDestroy() {
    runtime->gameSubscriptions.Clear();
    // The scene destroys the clones with their container; the pool only forgets them.
    runtime->coinPool.reset();
}

bool CoinController::EnsurePool() {
    if (runtime->coinPool) return true;
    if (!coinTemplate && !animationContainer && !animateTo) return false;  // a counter without flights
    if (!coinTemplate || !animationContainer || !animateTo) {
        if (!runtime->warnedUnconfigured) {
            Engine::Log::Warning(
                "[CoinController] Coins cannot fly without a coin template, an animation container and a "
                "target; the counter counts up alone.");
            runtime->warnedUnconfigured = true;
        }
        return false;
    }
    runtime->coinPool =
        std::make_unique<ObjectPool>(&coinTemplate->GameObject(), 1, &animationContainer->GameObject());
    return true;
}

void CoinController::SetCoinsText(int coins) {
    // The coin that lands last would show the balance the flights were started for; the balance is now
    // `coins`, so every coin still on its way moves by the difference.
    auto last = std::max_element(runtime->landings.begin(), runtime->landings.end(),
                                 [](const Landing& a, const Landing& b) { return a.landsAt < b.landsAt; });
    if (last != runtime->landings.end()) {
        // In 64 bits and cut to the range: balances near the ends of it must not wrap.
        const long long difference = static_cast<long long>(coins) - last->amount;
        for (Landing& landing : runtime->landings) landing.amount = Saturated(landing.amount + difference);
    }
    ShowCoins(coins);
}

void CoinController::ShowCoins(int coins) {
    shownCoins = coins;
    if (coinsText) coinsText->SetText(std::to_string(coins));
    if (homeCoinsText) homeCoinsText->SetText(std::to_string(coins));
}

Engine::RectTransform* CoinController::Target() const {
    if (homeAnimateTo && homeScreen && homeScreen->ActiveInHierarchy() &&
        !(animateTo && animateTo->GameObject().ActiveInHierarchy()))
        return homeAnimateTo;
    return animateTo;
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                  const std::vector<Engine::RectTransform*>& fromRects) {
    if (Tolvik::SoundManager::Exists()) Tolvik::SoundManager::Instance()->Play(kCoinsAwardedSound);
    const size_t n = fromRects.size();
    // Each coin's share worked out in whole numbers: a float has too few digits for totals near the
    // top of the range, and turning 2^31 back into an int is undefined.
    const long long span = static_cast<long long>(toCoinAmount) - fromCoinAmount;
    for (size_t i = 0; i < n; ++i) {
        const long long share = span * static_cast<long long>(i + 1) / static_cast<long long>(n);
        AnimateCoin(fromRects[i], delayBetweenCoins * static_cast<float>(i),
                    Saturated(fromCoinAmount + share));
    }
}

void CoinController::AnimateCoin(Engine::RectTransform* source, float startDelay, int amount) {
    // The counter lands on the amount even when no coin can be shown flying.
    const float landsIn = startDelay + animationDuration;
    const int id = runtime->nextLandingId++;
    runtime->landings.push_back({id, Engine::Time::Now() + static_cast<double>(landsIn), amount});
    StartRoutine(SetCoinsTextAfter(landsIn, id));
    if (!source || !EnsurePool()) return;

    Engine::Object* coin = runtime->coinPool->GetObject();
    UIAnimation::DestroyAllAnimations(coin);
    PlaceOver(*coin, *source);

    ObjectPool* coins = runtime->coinPool.get();
    if (MotionSettings::ReducedMotion()) {
        // No flight: the coin shows on the counter as it lands and fades there.
        PlaceOver(*coin, *Target());
        if (UIAnimation* fade = UIAnimation::Alpha(coin, 1, 0, animationDuration)) {
            fade->style = UIAnimation::Style::EaseIn;
            fade->startDelay = startDelay;
            fade->startOnFirstFrame = true;
            fade->OnAnimationFinished = [coins, coin](Engine::Object*) {
                if (auto* group = coin->GetComponent<Engine::AlphaGroup>()) group->SetAlpha(1);
                if (coin->ActiveSelf()) coins->ReturnObjectToPool(coin);
            };
            fade->Play();
        }
        return;
    }
    Engine::RectTransform* rect = &coin->Rect();
    Engine::RectTransform* landing = Target();
    const Engine::Vector2 target = CentredPositionIn(*animationContainer, WorldCentre(*landing));
    const Engine::Vector2 targetSize = landing->Size();
    ObjectPool* pool = runtime->coinPool.get();
    UIAnimation* animations[] = {
        UIAnimation::PositionX(rect, target.x, animationDuration),
        UIAnimation::PositionY(rect, target.y, animationDuration),
        UIAnimation::ScaleX(rect, 1, animationDuration),
        UIAnimation::ScaleY(rect, 1, animationDuration),
        UIAnimation::Width(rect, targetSize.x, animationDuration),
        UIAnimation::Height(rect, targetSize.y, animationDuration),
    };
    for (UIAnimation* animation : animations) {
        if (!animation) continue;
        animation->style = UIAnimation::Style::EaseOut;
        animation->startDelay = startDelay;
        animation->startOnFirstFrame = true;
        // All six end together; the first to end hands the coin back, and the rest find it home.
        animation->OnAnimationFinished = [pool, coin](Engine::Object*) {
            if (coin->ActiveSelf()) pool->ReturnObjectToPool(coin);
        };
        animation->Play();
    }
}

void CoinController::PlaceOver(Engine::Object& coin, const Engine::RectTransform& source) {
    Engine::RectTransform& rect = coin.Rect();
    // Laid out as the source is, the coin covers it exactly...
    coin.SetParent(source.GameObject().Parent(), Engine::Object::Placement::KeepLocal);
    rect.SetAnchors(source.AnchorMin(), source.AnchorMax());
    rect.SetPivot(source.Pivot());
    rect.SetSizeDelta(source.SizeDelta());
    rect.SetLocalScale(source.LocalScale());
    rect.SetAnchoredPosition(source.AnchoredPosition());
    // ...then, in the container, it is centred on the same point with the same size, so that its flight
    // to the counter is a straight move of its anchored position and size.
    const Engine::Vector2 centre = WorldCentre(rect);
    const Engine::Vector2 size = rect.Size();
    coin.SetParent(&animationContainer->GameObject(), Engine::Object::Placement::KeepWorld);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // Put last in the container, the newest coin flies over the others.
    rect.SetAnchoredPosition(CentredPositionIn(*animationContainer, centre));
}

Engine::Routine CoinController::SetCoinsTextAfter(float seconds, int landing) {
    co_await Engine::Wait{seconds};
    auto it = std::find_if(runtime->landings.begin(), runtime->landings.end(),
                           [&](const Landing& l) { return l.id == landing; });
    if (it == runtime->landings.end()) co_return;
    const int amount = it->amount;
    runtime->landings.erase(it);
    ShowCoins(amount);
}

}  // namespace ZedovIrod
