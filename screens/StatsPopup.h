#pragma once
// The player's statistics: the figures, a bar per pack in its colour, a calendar of the last months
// with the days whose daily puzzle was solved, and a chart of the words found on each of the last
// days. Filled from the statistics recorder each time it opens.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Popup.h"
#include "framework/UtcClock.h"
#include "game/StatsRecorder.h"

namespace Engine {
class Image;
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class StatsPopup : public Tolvik::Popup {
public:
    static constexpr int kMonths = 3;          // months the calendar shows, the current one last
    static constexpr int kCellsPerMonth = 42;  // six weeks of seven days, from Monday
    static constexpr int kPackBars = 6;        // packs shown; more are summed into the last

    // The figures, in the order of Figure.
    enum class Figure {
        Levels,
        Words,
        ExtraWords,
        Hints,
        CoinsEarned,
        CoinsSpent,
        Streak,
        BestStreak,
        DaysPlayed
    };
    static constexpr int kFigures = 9;
    std::array<Engine::Text*, kFigures> figureTexts{};

    struct PackBar {
        Engine::Object* row = nullptr;
        Engine::Text* name = nullptr;
        Engine::Text* count = nullptr;
        Engine::Image* fill = nullptr;
        float width = 0;  // of the full bar
    };
    std::array<PackBar, kPackBars> packBars{};

    struct Month {
        Engine::Text* title = nullptr;
        std::array<Engine::Image*, kCellsPerMonth> cells{};
    };
    std::array<Month, kMonths> months{};
    Engine::Color solvedColor, missedColor, todayColor;

    std::vector<Engine::Image*> chartBars;  // one a day, oldest first
    Engine::Text* chartCaption = nullptr;
    float chartHeight = 0;

    void OnShowing(const Tolvik::PopupData& inData) override;
    // Shows the recorder's figures as of today.
    void Refresh();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

    // The figure's value as the popup writes it ("12 / 40", "1,234").
    static std::string Format(long long value);

private:
    void ShowFigures(const StatsRecorder::Figures& figures);
    void ShowPacks(const StatsRecorder::Figures& figures);
    void ShowCalendar(const StatsRecorder::Figures& figures, Tolvik::UtcDate today);
    void ShowChart(const StatsRecorder::Figures& figures);
};

}  // namespace ZedovIrod
