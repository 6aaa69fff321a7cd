/*
 * Fills the result card when it is shown, then runs a timed routine that counts the points, moves
 * the category bar and sends coins to the counter. OnShowing writes the texts, decides which lines
 * are visible, sizes the card and hands a copy of the data to Animate; a replay returns before
 * that last step. The flag animating and the handle animationEnumerator tie the two together.
 * StopAnimation cuts the routine at the point where it is waiting, so the closing paths follow it
 * with SnapCoinCounter to put the real balance on the counter.
 */
#include "screens/LevelCompletePopup.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "framework/SoundManager.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/SoundIds.h"
#include "game/GameController.h"
#include "levels/CategoryInfo.h"
#include "levels/LevelData.h"
#include "levels/PackInfo.h"
#include "screens/CoinController.h"

namespace ZedovIrod {

namespace {

// Clamping t keeps a late frame from overshooting: Lerp(0.095, 1, 1.2) gives 1, and a negative t
// gives a.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

// Each pointer this class holds to another object has to pass through the map. A new pointer field
// left out here would keep the value it was copied with and make the clone drive another popup's
// widgets.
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
    totalPointsText = map.Remap(totalPointsText);
    categoryCompleteText = map.Remap(categoryCompleteText);
    nextCategoryText = map.Remap(nextCategoryText);
    panel = map.Remap(panel);
    levelListButton = map.Remap(levelListButton);
    categoryProgressSlider = map.Remap(categoryProgressSlider);
    categoryProgressBar = map.Remap(categoryProgressBar);
    categoryCoinPrizeIcon = map.Remap(categoryCoinPrizeIcon);
}

// The level just completed is not counted yet, hence c - 1. For c = 3 and n = 10 the fraction is
// 0.2 and the result 0.095 + 0.905 * 0.2 = 0.276. An empty category gives a full bar instead of a
// division by zero.
float LevelCompletePopup::ProgressFrom(int c, int n) {
    return n > 0 ? Lerp(kMinimumProgress, 1, static_cast<float>(c - 1) / static_cast<float>(n)) : 1.0f;
}

// For c = 3 and n = 10 this gives 0.095 + 0.905 * 0.3 = 0.3665, and the last level (c equal to n)
// gives exactly a full bar. It equals ProgressFrom for the following level, so the bar resumes
// where it stopped.
float LevelCompletePopup::ProgressTo(int c, int n) {
    return n > 0 ? Lerp(kMinimumProgress, 1, static_cast<float>(c) / static_cast<float>(n)) : 1.0f;
}

// The engine's clock is scaled by 1000 to match kCountMilliseconds. The Wait pauses in Animate do
// not read this clock, so setting clockMilliseconds changes the pace of the counts but not of the
// pauses.
double LevelCompletePopup::Now() const {
    return clockMilliseconds ? clockMilliseconds() : Engine::Time::UnscaledNow() * 1000.0;
}

void LevelCompletePopup::SetActive(Engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

void LevelCompletePopup::SetActive(Engine::RectTransform* rect, bool active) {
    if (rect) rect->GameObject().SetActive(active);
}

// A hidden line takes no room and leaves y alone, so visibility must be settled before this is
// called. Starting from y = -940, two visible lines land at -940 and -1030 and y comes back as
// -1120, one step below the last.
void LevelCompletePopup::PlaceLine(Engine::Object* line, float& y) {
    if (!line || !line->ActiveSelf()) return;
    Engine::Vector2 at = line->Rect().AnchoredPosition();
    line->Rect().SetAnchoredPosition({at.x, y});
    y -= kLineStep;
}

// The label is measured with its final text while it still shows "+0", so this has to run before
// the count starts. Without a LayoutElement on the label no width is held. The parent's layout is
// marked dirty because the new preferred width matters to the row, not just to the label.
void LevelCompletePopup::HoldPointsWidth(int points) {
    if (!gamePointsText) return;
    Engine::Object& label = gamePointsText->GameObject();
    auto* element = label.GetComponent<Engine::LayoutElement>();
    if (!element) return;
    element->preferredWidth = gamePointsText->PlainWidth("+" + std::to_string(points));
    if (auto* row = label.Parent() ? label.Parent()->GetComponent<Engine::LayoutBase>() : nullptr)
        row->MarkDirty();
}

// Walks the categories in catalogue order, raises a flag at the completed one and returns the one
// after it, which may be the first of the next pack. The match is by address, so categoryInfo must
// point into the game's own list and the loops must keep taking references. The result is empty
// after the last category, when nothing matches or when there is no game.
std::string LevelCompletePopup::NextCategoryName(const LevelCompleteData& data) {
    GameController* game = GameController::Instance();
    if (!game) return {};
    bool found = false;
    for (const PackInfo& pack : game->PackInfos())
        for (const CategoryInfo& category : pack.categoryInfos) {
            if (found) return category.displayName;
            found = &category == data.level.categoryInfo;
        }
    return {};
}

void LevelCompletePopup::OnShowing(const Tolvik::PopupData& inData) {
    Popup::OnShowing(inData);
    // A routine from an earlier showing would otherwise go on writing its old counts over the new
    // texts.
    StopAnimation();
    const std::optional<LevelCompleteData> parsed = LevelCompleteData::FromPopupData(inData);
    // Everything below dereferences these three pointers. If one is missing the card keeps its
    // former contents and no routine starts.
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
    const std::string packTitle = Engine::Utf8::ToUpper(pack.packName);
    if (levelText)
        levelText->SetText(numbered ? "LEVEL " + std::to_string(level.GameLevelNumber()) + " COMPLETED"
                                    : packTitle + " COMPLETED");
    if (gamePointsText) gamePointsText->SetText("+0");
    // The width is that of the last value to be shown: the full award for a first completion, "+0"
    // for a replay, which does not count.
    HoldPointsWidth(data.completedBefore ? 0 : data.gamePointsAwarded);
    if (totalPointsText)
        totalPointsText->SetText(data.completedBefore ? "Solved before: no points or coins this time"
                                                      : "Total " + std::to_string(data.gamePointsBefore));
    SetActive(levelListButton, numbered);
    if (nextLevelButtonText)
        nextLevelButtonText->SetText(data.isLastLevel || !numbered
                                         ? std::string("HOME")
                                         : "PLAY LEVEL " + std::to_string(level.GameLevelNumber() + 1));
    // The prize waiting at the end of the bar; the daily puzzle pays its own way and shows no bar.
    SetActive(categoryCoinPrizeIcon, numbered && !data.completedBefore);
    // The marker belongs to the extra-words line: without that line it would be a coin on its own.
    SetActive(extraWordsCoinMarker, !data.completedBefore && data.extraWordsCoinsAwarded > 0);

    Engine::Object* slider = categoryProgressSlider ? &categoryProgressSlider->GameObject() : nullptr;
    Engine::Object* categoryLine = categoryText ? &categoryText->GameObject() : nullptr;
    Engine::Object* extraLine = extraWordsText ? &extraWordsText->GameObject() : nullptr;
    Engine::Object* completeLine = categoryCompleteText ? &categoryCompleteText->GameObject() : nullptr;
    Engine::Object* nextLine = nextCategoryText ? &nextCategoryText->GameObject() : nullptr;
    // A category prize of at least one coin is what marks the category as finished. A replay is
    // ruled out first, so it cannot announce the category again.
    const bool categoryDone = !data.completedBefore && data.categoryCoinsAwarded >= 1;
    const std::string nextCategory = categoryDone ? NextCategoryName(data) : std::string();
    SetActive(categoryLine, numbered && !data.completedBefore);
    SetActive(slider, numbered && !data.completedBefore);
    SetActive(completeLine, categoryDone);
    SetActive(nextLine, categoryDone && !nextCategory.empty());
    SetActive(extraLine, !data.completedBefore && data.extraWordsCoinsAwarded > 0);
    // The text is written even when the line is hidden. Its "+0" is the start of the prize count
    // that Animate runs later.
    if (categoryCompleteText && data.level.categoryInfo)
        categoryCompleteText->SetText(data.level.categoryInfo->displayName + " complete!  +0");
    if (nextCategoryText) nextCategoryText->SetText(nextCategory + " unlocked");
    // The optional lines stack under the progress bar, and the card ends under the last one.
    float y = kFirstLineY - (numbered && !data.completedBefore ? 2 * kLineStep : 0);
    // The order in this list is the order down the card. The SetActive calls above must come
    // first, since PlaceLine skips hidden lines.
    for (Engine::Object* line : {completeLine, nextLine, extraLine}) PlaceLine(line, y);
    // The coin takes its height from the line after PlaceLine has moved it, and keeps its own
    // horizontal place.
    if (extraWordsCoinMarker && extraLine)
        extraWordsCoinMarker->SetAnchoredPosition(
            {extraWordsCoinMarker->AnchoredPosition().x, extraLine->Rect().AnchoredPosition().y});
    // After the loop y is one step below the last line's middle, so taking off half a step gives
    // that line's lower edge. With the progress bar and three lines y ends at -1210 and the height
    // is 1210 - 45 + 300 = 1465; a replay has y = -760 and gets 1015.
    if (panel) panel->Rect().SetSizeDelta({panelWidth, -y - kLineStep / 2 + kButtonBand});
    // The category and extra-words lines are hidden on a replay, so their texts need no update,
    // and no routine is started.
    if (data.completedBefore) return;
    const int c = level.CategoryLevelNumber();
    const int n = static_cast<int>(data.level.categoryInfo->LevelDatas().size());
    if (categoryText)
        categoryText->SetText(data.level.categoryInfo->displayName + " " + std::to_string(c) + " / " +
                              std::to_string(n));
    // The number of words comes from the coins awarded, while the amount after the plus is the
    // difference between the two balances. An award of 3 taking the balance from 100 to 103 reads
    // "3 extra words  +3".
    if (extraWordsText) {
        const int words = data.extraWordsCoinsAwarded;
        extraWordsText->SetText(std::to_string(words) + (words == 1 ? " extra word  +" : " extra words  +") +
                                std::to_string(data.extraWordsCoinsTo - data.extraWordsCoinsFrom));
    }
    const float from = ProgressFrom(c, n);
    const float to = ProgressTo(c, n);
    // The bar starts where the previous level left it, so the fill shows just this level's share.
    // Setting it without notifying keeps the slider's listeners out of a change the player did not
    // make.
    if (categoryProgressSlider) categoryProgressSlider->SetValueWithoutNotify(from);
    animating = true;
    animationEnumerator = StartRoutine(Animate(data, from, to));
}

// The data is taken by value because the routine outlives OnShowing, whose parsed copy is gone by
// the first resume. The steps run one after another: points, bar, category prize with its coins,
// then the extra-words coins. A stop can fall at each co_await, and whatever follows it is then
// skipped.
Engine::Routine LevelCompletePopup::Animate(LevelCompleteData data, float categoryProgressFromValue,
                                            float categoryProgressToValue) {
    // Holds the count back for animDuration and a further quarter of a second.
    co_await Engine::Wait{animDuration + kPause};

    // Each count follows the clock and ends on exactly its total, however the frames fall.
    double end = Now() + kCountMilliseconds;
    for (;;) {
        const double now = Now();
        // The fraction runs from 0 to 1 as the remaining time shrinks. With 20 points and 250 ms
        // left, t is 0.5 and the value 10.5, shown as 10. The final number bypasses the float
        // arithmetic, which cannot hold every large int exactly.
        const float t = static_cast<float>(1.0 - (end - now) / kCountMilliseconds);
        const int shown = now >= end
                              ? data.gamePointsAwarded
                              : static_cast<int>(Lerp(1, static_cast<float>(data.gamePointsAwarded), t));
        // The total the game keeps stops at the top of the int range; so does the count shown.
        const long long total = std::min<long long>(static_cast<long long>(data.gamePointsBefore) + shown,
                                                    std::numeric_limits<int>::max());
        if (gamePointsText) gamePointsText->SetText("+" + std::to_string(shown));
        if (totalPointsText) totalPointsText->SetText("Total " + std::to_string(total));
        // The test comes after the texts are written, so the final values reach the labels before
        // the loop is left.
        if (now >= end) break;
        co_await Engine::NextFrame{};
    }

    // The bar fills as the points count; with less motion it stands at its new value at once.
    end = Now() + (MotionSettings::ReducedMotion() ? 0 : kCountMilliseconds);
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
    if (data.categoryCoinsAwarded >= 1 && categoryCompleteText && data.level.categoryInfo) {
        // The category's moment: a fanfare, and its prize counts up before it flies into the counter.
        if (Tolvik::SoundManager::Exists())
            Tolvik::SoundManager::Instance()->Play(SoundId::kCategoryComplete);
        // The prize shown is the change in balance; categoryCoinsAwarded is used further down as
        // the number of coins that fly.
        const int prize = data.categoryCoinsTo - data.categoryCoinsFrom;
        const std::string name = data.level.categoryInfo->displayName + " complete!  +";
        end = Now() + kCountMilliseconds;
        for (;;) {
            const double now = Now();
            const float t = now >= end ? 1.0f : static_cast<float>(1.0 - (end - now) / kCountMilliseconds);
            // Adding 0.5 rounds to the nearest coin, where the points count cuts the fraction off.
            // A prize of 10 reads 5 at half time, 10 from t = 0.95 on, and 10.5 is cut to 10 at
            // the end.
            categoryCompleteText->SetText(
                name + std::to_string(static_cast<int>(Lerp(0, static_cast<float>(prize), t) + 0.5f)));
            if (now >= end) break;
            co_await Engine::NextFrame{};
        }
    }
    // Tested apart from the text block above, so the coins still fly when the label is missing.
    // The vector repeats one icon as the starting place, once per coin: an award of 5 passes five
    // equal pointers.
    if (data.categoryCoinsAwarded >= 1) {
        if (coins && categoryCoinPrizeIcon)
            coins->AnimateCoins(data.categoryCoinsFrom, data.categoryCoinsTo,
                                std::vector<Engine::RectTransform*>(
                                    static_cast<size_t>(data.categoryCoinsAwarded), categoryCoinPrizeIcon));
        // The icon is hidden after AnimateCoins has been given it as a starting place, and also
        // when there is no counter to fly to.
        SetActive(categoryCoinPrizeIcon, false);
    }
    // Half a second separates the two groups of coins. The pause is taken even when no category
    // prize was paid.
    co_await Engine::Wait{2 * kPause};
    if (data.extraWordsCoinsAwarded >= 1) {
        if (coins && extraWordsCoinMarker)
            coins->AnimateCoins(data.extraWordsCoinsFrom, data.extraWordsCoinsTo,
                                std::vector<Engine::RectTransform*>(
                                    static_cast<size_t>(data.extraWordsCoinsAwarded), extraWordsCoinMarker));
        SetActive(extraWordsCoinMarker, false);
    }
    // Lowered at the very end, so a close during the pauses or counts still counts as interrupted,
    // while a later one leaves the counter alone.
    animating = false;
    animationEnumerator = {};
}

// Also called when nothing is running, as on a first showing. It leaves the labels and the coin
// counter at whatever they last showed.
void LevelCompletePopup::StopAnimation() {
    StopRoutine(animationEnumerator);
    animating = false;
}

// Reads the balance from the game instead of the popup's data, so it is right at whatever step the
// routine was cut. With either controller absent the counter is left as it is.
void LevelCompletePopup::SnapCoinCounter() {
    GameController* game = GameController::Instance();
    CoinController* coins = CoinController::Instance();
    if (game && coins) coins->SetCoinsText(game->Coins());
}

void LevelCompletePopup::OnHiding() {
    // Whatever closed the popup: the count stops and the counter shows the real balance.
    const bool interrupted = animating;
    // The flag had to be read before this call, which clears it.
    StopAnimation();
    if (interrupted) SnapCoinCounter();
    Popup::OnHiding();
}

// The counter is snapped here without a condition, because StopAnimation has already lowered the
// flag and OnHiding will no longer see an interruption.
void LevelCompletePopup::OnPlayNextClicked() {
    StopAnimation();
    SnapCoinCounter();
    HideWithAction(PlayNextAction);
}

// Follows the same order as OnPlayNextClicked, for the same reason, and differs in the action
// handed to whoever opened the popup.
void LevelCompletePopup::OnBackClicked() {
    StopAnimation();
    SnapCoinCounter();
    HideWithAction(BackAction);
}

}  // namespace ZedovIrod
