/*
 * Builds the button's two labels from the current UTC date and the puzzle manager's streak.
 * Refresh runs at the start and again on every update, so it compares each label's text first and
 * writes only what has changed.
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
    // The sum wraps a month counted from 1 to the table's index from 0: January gives 12 % 12 = 0,
    // December 23 % 12 = 11.
    std::string detail = std::string(kMonths[(today.month + 11) % 12]) + " " + std::to_string(today.day);
    if (puzzles) {
        const DailyStreak& streak = puzzles->Streak();
        if (streak.CompletedOn(today))
            detail += " \xc2\xb7 done";
        else if (const int run = streak.StreakOn(today); run > 0)
            detail += " \xc2\xb7 streak " + std::to_string(run);
    }
    if (titleText && titleText->GetText() != "Daily puzzle") titleText->SetText("Daily puzzle");
    if (detailText && detailText->GetText() != detail) detailText->SetText(detail);
}

}  // namespace ZedovIrod
