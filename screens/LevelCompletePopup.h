#pragma once
// The result of a completed level: the pack's picture and name, "LEVEL n COMPLETED", the points this
// level earned counting up over the new total, the category's progress, the extra words paid for, and
// on a category's last level its prize counted up with the next category named, the prize coins flying
// into the counter; "PLAY LEVEL n+1" (or "HOME" after the last level) and the category's level list.
// A replay shows the short form and says it pays nothing; the card is as tall as its lines.
//
// However it closes (a button, the back key), the running count stops and the coin counter is snapped
// to the real balance, so an interrupted count never leaves a stale amount on screen.
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "framework/Popup.h"
#include "rules/LevelCompleteData.h"

namespace Engine {
class Image;
class Object;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class LevelCompletePopup : public Tolvik::Popup {
public:
    static constexpr const char* kLogTag = "[LevelCompletePopup]";
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";
    static constexpr double kCountMilliseconds = 500;
    static constexpr float kPause = 0.25f;
    static constexpr float kMinimumProgress = 0.095f;

    // Settings.
    Engine::Image* backgroundImage = nullptr;
    Engine::Text* packNameText = nullptr;
    Engine::Text* levelText = nullptr;
    Engine::Text* categoryText = nullptr;
    Engine::Text* extraWordsText = nullptr;
    Engine::RectTransform* extraWordsCoinMarker = nullptr;
    Engine::Text* nextLevelButtonText = nullptr;
    Engine::Text* gamePointsText = nullptr;        // what this level earned: "+12"
    Engine::Text* totalPointsText = nullptr;       // the total after it: "Total 340"
    Engine::Text* categoryCompleteText = nullptr;  // "Seedling complete  +10"
    Engine::Text* nextCategoryText = nullptr;      // "Sprout unlocked"
    Engine::Object* panel = nullptr;               // grows and shrinks with the lines shown
    Engine::Object* levelListButton = nullptr;     // the grid button; a daily puzzle has no list
    float panelWidth = 920;
    Engine::Slider* categoryProgressSlider = nullptr;
    Engine::Image* categoryProgressBar = nullptr;
    Engine::RectTransform* categoryCoinPrizeIcon = nullptr;
    // Milliseconds of the clock the counts follow: the engine's unscaled clock unless set.
    std::function<double()> clockMilliseconds;

    void OnShowing(const Tolvik::PopupData& inData) override;
    void OnHiding() override;
    void OnPlayNextClicked();
    void OnBackClicked();

    bool IsAnimating() const { return animating; }
    // The slider's two ends for the c-th level of a category of n: the bar never shows less than 0.095.
    static float ProgressFrom(int c, int n);
    static float ProgressTo(int c, int n);

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Routine Animate(LevelCompleteData data, float categoryProgressFromValue,
                            float categoryProgressToValue);
    double Now() const;
    void StopAnimation();
    void SnapCoinCounter();
    void SetActive(Engine::Object* object, bool active);
    void PlaceLine(Engine::Object* line, float& y);
    // The trophy and its count are centred on the width of the count's last value, so that the pair
    // stands still while it counts up.
    void HoldPointsWidth(int points);
    static std::string NextCategoryName(const LevelCompleteData& data);
    void SetActive(Engine::RectTransform* rect, bool active);

    static constexpr float kFirstLineY = -760;  // the first optional line's middle, from the card's top
    static constexpr float kLineStep = 90;
    static constexpr float kButtonBand = 300;  // the buttons' band at the bottom of the card
    Engine::RoutineHandle animationEnumerator;
    bool animating = false;
};

}  // namespace ZedovIrod
