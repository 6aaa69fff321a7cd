#include "screens/LevelCompletePopup.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/GameController.h"
#include "levels/CategoryInfo.h"
#include "levels/LevelData.h"
#include "levels/PackInfo.h"
#include "screens/CoinController.h"

namespace ZedovIrod {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void LevelCompletePopup::RemapReferences(const Engine::CloneMap& map) {
    Popup::RemapReferences(map);
    backgroundImage = map.Remap(backgroundImage);
    packNameText = map.Remap(packNameText);
    levelText = map.Remap(levelText);
    categoryText = map.Remap(categoryText);
    extraWordsText = map.Remap(extraWordsText);
    extraWordsCoinMarker = map.Remap(extraWordsCoinMarker);
    nextLevelButtonText = map.Remap(nextLevelButtonText);
    gamePointsText = map.Remap(gamePointsText);
    categoryProgressSlider = map.Remap(categoryProgressSlider);
    categoryProgressBar = map.Remap(categoryProgressBar);
    categoryCoinPrizeIcon = map.Remap(categoryCoinPrizeIcon);
}

float LevelCompletePopup::ProgressFrom(int c, int n) {
    return n > 0 ? Lerp(kMinimumProgress, 1, static_cast<float>(c - 1) / static_cast<float>(n)) : 1.0f;
}

float LevelCompletePopup::ProgressTo(int c, int n) {
    return n > 0 ? Lerp(kMinimumProgress, 1, static_cast<float>(c) / static_cast<float>(n)) : 1.0f;
}

double LevelCompletePopup::Now() const {
    return clockMilliseconds ? clockMilliseconds() : Engine::Time::UnscaledNow() * 1000.0;
}

void LevelCompletePopup::SetActive(Engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

void LevelCompletePopup::SetActive(Engine::RectTransform* rect, bool active) {
    if (rect) rect->GameObject().SetActive(active);
}

void LevelCompletePopup::OnShowing(const Tolvik::PopupData& inData) {
    Popup::OnShowing(inData);
    StopAnimation();
    const std::optional<LevelCompleteData> parsed = LevelCompleteData::FromPopupData(inData);
    if (!parsed || !parsed->level.levelData || !parsed->level.packInfo || !parsed->level.categoryInfo) {
        Engine::Log::Error(std::string(kLogTag) + " shown without the level's results");
        return;
    }
    const LevelCompleteData& data = *parsed;
    const PackInfo& pack = *data.level.packInfo;
    const LevelData& level = *data.level.levelData;
    if (backgroundImage) backgroundImage->SetSprite(pack.BackgroundOf(data.level.categoryInfo));
    if (packNameText) packNameText->SetText(pack.packName);
    // A level outside the numbered catalogue (the daily puzzle) is named by its pack and leads home.
    const bool numbered = level.GameLevelNumber() > 0;
    std::string packTitle = pack.packName;
    for (char& ch : packTitle) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (levelText)
        levelText->SetText(numbered ? "LEVEL " + std::to_string(level.GameLevelNumber()) + " COMPLETED"
                                    : packTitle + " COMPLETED");
    if (gamePointsText) gamePointsText->SetText(std::to_string(data.gamePointsBefore));
    if (nextLevelButtonText)
        nextLevelButtonText->SetText(data.isLastLevel || !numbered
                                         ? std::string("HOME")
                                         : "PLAY LEVEL " + std::to_string(level.GameLevelNumber() + 1));
    SetActive(categoryCoinPrizeIcon, true);
    // The marker belongs to the extra-words line: without that line it would be a coin on its own.
    SetActive(extraWordsCoinMarker, !data.completedBefore && data.extraWordsCoinsAwarded > 0);

    Engine::Object* slider = categoryProgressSlider ? &categoryProgressSlider->GameObject() : nullptr;
    Engine::Object* categoryLine = categoryText ? &categoryText->GameObject() : nullptr;
    Engine::Object* extraLine = extraWordsText ? &extraWordsText->GameObject() : nullptr;
    if (data.completedBefore) {
        SetActive(categoryLine, false);
        SetActive(extraLine, false);
        SetActive(slider, false);
        return;
    }
    SetActive(categoryLine, true);
    SetActive(slider, true);
    SetActive(extraLine, data.extraWordsCoinsAwarded > 0);
    const int c = level.CategoryLevelNumber();
    const int n = static_cast<int>(data.level.categoryInfo->LevelDatas().size());
    if (categoryText)
        categoryText->SetText(data.level.categoryInfo->displayName + " " + std::to_string(c) + " / " +
                              std::to_string(n));
    if (extraWordsText)
        extraWordsText->SetText("+ " + std::to_string(data.extraWordsCoinsAwarded) + " Extra Words");
    const float from = ProgressFrom(c, n);
    const float to = ProgressTo(c, n);
    if (categoryProgressSlider) categoryProgressSlider->SetValueWithoutNotify(from);
    animating = true;
    animationEnumerator = StartRoutine(Animate(data, from, to));
}

Engine::Routine LevelCompletePopup::Animate(LevelCompleteData data, float categoryProgressFromValue,
                                            float categoryProgressToValue) {
    co_await Engine::Wait{animDuration + kPause};

    // Each count follows the clock and ends on exactly its total, however the frames fall.
    double end = Now() + kCountMilliseconds;
    for (;;) {
        const double now = Now();
        const float t = static_cast<float>(1.0 - (end - now) / kCountMilliseconds);
        const int shown = now >= end
                              ? data.gamePointsAwarded
                              : static_cast<int>(Lerp(1, static_cast<float>(data.gamePointsAwarded), t));
        // The total the game keeps stops at the top of the int range; so does the count shown.
        const long long total = std::min<long long>(static_cast<long long>(data.gamePointsBefore) + shown,
                                                    std::numeric_limits<int>::max());
        if (gamePointsText) gamePointsText->SetText(std::to_string(total));
        if (now >= end) break;
        co_await Engine::NextFrame{};
    }

    end = Now() + kCountMilliseconds;
    for (;;) {
        const double now = Now();
        const float t = now >= end ? 1.0f : static_cast<float>(1.0 - (end - now) / kCountMilliseconds);
        if (categoryProgressSlider)
            categoryProgressSlider->SetValueWithoutNotify(
                Lerp(categoryProgressFromValue, categoryProgressToValue, t));
        if (now >= end) break;
        co_await Engine::NextFrame{};
    }

    CoinController* coins = CoinController::Instance();
    if (data.categoryCoinsAwarded >= 1) {
        if (coins && categoryCoinPrizeIcon)
            coins->AnimateCoins(data.categoryCoinsFrom, data.categoryCoinsTo,
                                std::vector<Engine::RectTransform*>(
                                    static_cast<size_t>(data.categoryCoinsAwarded), categoryCoinPrizeIcon));
        SetActive(categoryCoinPrizeIcon, false);
    }
    co_await Engine::Wait{2 * kPause};
    if (data.extraWordsCoinsAwarded >= 1) {
        if (coins && extraWordsCoinMarker)
            coins->AnimateCoins(data.extraWordsCoinsFrom, data.extraWordsCoinsTo,
                                std::vector<Engine::RectTransform*>(
                                    static_cast<size_t>(data.extraWordsCoinsAwarded), extraWordsCoinMarker));
        SetActive(extraWordsCoinMarker, false);
    }
    animating = false;
    animationEnumerator = {};
}

void LevelCompletePopup::StopAnimation() {
    StopRoutine(animationEnumerator);
    animating = false;
}

void LevelCompletePopup::SnapCoinCounter() {
    GameController* game = GameController::Instance();
    CoinController* coins = CoinController::Instance();
    if (game && coins) coins->SetCoinsText(game->Coins());
}

void LevelCompletePopup::OnHiding() {
    // Whatever closed the popup: the count stops and the counter shows the real balance.
    const bool interrupted = animating;
    StopAnimation();
    if (interrupted) SnapCoinCounter();
    Popup::OnHiding();
}

void LevelCompletePopup::OnPlayNextClicked() {
    StopAnimation();
    SnapCoinCounter();
    HideWithAction(PlayNextAction);
}

void LevelCompletePopup::OnBackClicked() {
    StopAnimation();
    SnapCoinCounter();
    HideWithAction(BackAction);
}

}  // namespace ZedovIrod
