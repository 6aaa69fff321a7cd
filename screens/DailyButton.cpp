/*
 * Composes the button's captions from today's UTC date and the manager's streak, and polls for
 * changes instead of listening for events, so a new UTC day or a solved puzzle shows up by itself.
 */
#include "screens/DailyButton.h"

#include <string>

#include "engine/Text.h"
#include "framework/UtcClock.h"
#include "game/DailyPuzzleManager.h"

namespace ZedovIrod {

void DailyButton::RemapReferences(const Engine::CloneMap& map) {
    puzzles = map.Remap(puzzles);
    titleText = map.Remap(titleText);
    detailText = map.Remap(detailText);
}

void DailyButton::Refresh() {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
    const bool done = puzzles && puzzles->Streak().CompletedOn(today);
    // Both counts stay 0 once today is done, because the caption then mentions neither. Without a
    // manager only the date is shown.
    const int run = puzzles && !done ? puzzles->Streak().StreakOn(today) : 0;
    const int ended = puzzles && !done ? puzzles->Streak().EndedRunOn(today) : 0;
    // Polled every frame: the captions are written again only when what they say moved.
    const Shown now{today.DayNumber(), done, run, ended};
    if (shown && *shown == now) return;
    shown = now;
    // Turns months 1 to 12 into indices 0 to 11: January gives 12 % 12 = 0, December 23 % 12 = 11.
    std::string detail = std::string(kMonths[(today.month + 11) % 12]) + " " + std::to_string(today.day);
    if (done)
        detail += " \xc2\xb7 done";
    else if (run > 0)
        detail += " \xc2\xb7 streak " + std::to_string(run);
    else if (ended > 0)
        detail += " \xc2\xb7 " + std::to_string(ended) + "-day streak ended";
    if (titleText && titleText->GetText() != "DAILY PUZZLE") titleText->SetText("DAILY PUZZLE");
    if (detailText && detailText->GetText() != detail) detailText->SetText(detail);
}

}  // namespace ZedovIrod
