#pragma once
// The daily calendar: a month with each day marked solved, missed or today; a tap on today or on a past
// day since the first daily plays that day's puzzle. The arrows page through the months from the first
// daily's to this one.
#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "framework/Popup.h"
#include "framework/UtcClock.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class DailyPuzzleManager;

class DailyCalendarPopup : public Tolvik::Popup {
public:
    static constexpr int kCells = 42;  // six weeks of seven days, from Monday
    // The name of a day's cell: "calendar_day_<d>", d the day of the month.
    static constexpr const char* kDayPrefix = "calendar_day_";

    struct Cell {
        Engine::Button* button = nullptr;
        Engine::Image* face = nullptr;
        Engine::Text* number = nullptr;
    };
    std::array<Cell, kCells> cells{};
    Engine::Text* monthTitle = nullptr;
    Engine::Text* detailText = nullptr;
    Engine::Button* previousButton = nullptr;
    Engine::Button* nextButton = nullptr;
    // The faces and inks of the marks.
    Engine::Color solvedFace, missedFace, todayFace, futureFace, solvedInk, missedInk, todayInk, futureInk;

    DailyPuzzleManager* puzzles = nullptr;

    // The month shown (its first day).
    Tolvik::UtcDate Month() const { return month; }
    void ShowMonth(Tolvik::UtcDate anyDayOfIt);
    void ShowPreviousMonth();
    void ShowNextMonth();
    // A day's cell was tapped: plays it when it can be played. Answers why it cannot (a day to come, one
    // before the first daily, no daily set), empty when it is played.
    std::string Choose(Tolvik::UtcDate day);

    void OnShowing(const Tolvik::PopupData& inData) override;
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Start() override;

private:
    void Refresh();

    Tolvik::UtcDate month;
};

}  // namespace ZedovIrod
