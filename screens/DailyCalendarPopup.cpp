/*
 * Shows one month of daily puzzles as a run of day cells with Monday first, and starts the puzzle
 * of a tapped day. The shared state is `month`, which ShowMonth sets to the first of a month
 * before calling Refresh. Refresh and the click handlers both work out a cell's date from `month`
 * and the cell's index, so the two calculations must stay the same.
 */
#include "screens/DailyCalendarPopup.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "game/DailyPuzzleManager.h"

namespace ZedovIrod {

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// 0 for Monday .. 6 for Sunday (1970-01-01 was a Thursday).
int Weekday(Tolvik::UtcDate day) {
    // Adding 7 keeps the sum positive for days before 1970, where % gives a negative remainder.
    // Day 0 gives 10 % 7 = 3, Thursday; day -1 gives 9 % 7 = 2, Wednesday.
    return static_cast<int>(((day.DayNumber() % 7) + 7 + 3) % 7);
}

Tolvik::UtcDate FirstOfMonth(Tolvik::UtcDate day) {
    return {day.year, day.month, 1};
}

Tolvik::UtcDate AddMonths(Tolvik::UtcDate first, int months) {
    // Counting months from year 0 makes year changes carry by themselves: December 2024 plus one
    // is 24300, which splits into year 2025 and remainder 0, January.
    int index = first.year * 12 + (first.month - 1) + months;
    return {index / 12, index % 12 + 1, 1};
}

}  // namespace

void DailyCalendarPopup::Start() {
    Popup::Start();
    if (previousButton) GameObject().Keep(previousButton->OnClick.Subscribe([this] { ShowPreviousMonth(); }));
    if (nextButton) GameObject().Keep(nextButton->OnClick.Subscribe([this] { ShowNextMonth(); }));
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].button)
            GameObject().Keep(cells[i].button->OnClick.Subscribe([this, i] {
                // The date is worked out at the click, so one subscription serves whichever month
                // is shown. In a month starting on Wednesday, Weekday is 2 and cell 2 is the 1st.
                const Tolvik::UtcDate day = month.AddDays(static_cast<int64_t>(i) - Weekday(month));
                const std::string why = Choose(day);
                if (!why.empty() && detailText) detailText->SetText(why);
            }));
}

void DailyCalendarPopup::OnShowing(const Tolvik::PopupData& inData) {
    Popup::OnShowing(inData);
    ShowMonth(Tolvik::UtcClock::Today());
}

void DailyCalendarPopup::ShowMonth(Tolvik::UtcDate anyDayOfIt) {
    month = FirstOfMonth(anyDayOfIt);
    Refresh();
}

void DailyCalendarPopup::ShowPreviousMonth() {
    ShowMonth(AddMonths(month, -1));
}

void DailyCalendarPopup::ShowNextMonth() {
    ShowMonth(AddMonths(month, 1));
}

// Returns an empty string when the puzzle has started, otherwise the reason to show the player.
// The mark is asked for again with a fresh date, since the day may have changed since the last
// Refresh.
std::string DailyCalendarPopup::Choose(Tolvik::UtcDate day) {
    if (!puzzles || !puzzles->HasPuzzles()) return "There are no daily puzzles";
    const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
    switch (puzzles->Mark(day, today)) {
        case DailyPuzzleManager::DayMark::Future:
            return "That day is still to come";
        case DailyPuzzleManager::DayMark::Unavailable:
            return "Past days open from the day of your first daily puzzle";
        case DailyPuzzleManager::DayMark::Today:
        case DailyPuzzleManager::DayMark::Solved:
        case DailyPuzzleManager::DayMark::Missed:
            break;
    }
    Hide(Cancelled::No);
    if (!puzzles->StartPuzzle(day)) return "That day's puzzle cannot be read";
    return {};
}

void DailyCalendarPopup::Refresh() {
    const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
    if (monthTitle)
        monthTitle->SetText(std::string(kMonthNames[month.month - 1]) + " " + std::to_string(month.year));
    const std::optional<Tolvik::UtcDate> first = puzzles ? puzzles->FirstPlayed() : std::nullopt;
    // From the first daily's month (or this one) to this month.
    const Tolvik::UtcDate earliest = FirstOfMonth(first ? std::min(*first, today) : today);
    // These dates are all firsts of months, so comparing them compares months. With a first daily
    // on 20 March and today 5 May, the buttons stop at March and May; with no first daily, both
    // stop at this month.
    if (previousButton) previousButton->SetInteractable(month > earliest);
    if (nextButton) nextButton->SetInteractable(month < FirstOfMonth(today));
    const int lead = Weekday(month);
    int solved = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        const Tolvik::UtcDate day = month.AddDays(static_cast<int64_t>(i) - lead);
        const bool inMonth = day.month == month.month;
        if (cell.button) {
            cell.button->GameObject().SetActive(inMonth);
            cell.button->GameObject().SetName(kDayPrefix + std::to_string(day.day));
        }
        // Cells outside the month are hidden and keep their old text and colours, which are
        // rewritten when they next fall inside one. Skipping them also keeps neighbouring months
        // out of the solved count.
        if (!inMonth) continue;
        const DailyPuzzleManager::DayMark mark =
            puzzles ? puzzles->Mark(day, today) : DailyPuzzleManager::DayMark::Unavailable;
        using Mark = DailyPuzzleManager::DayMark;
        // Future and Unavailable days keep these starting colours, and the same two marks disable
        // the button below.
        Engine::Color face = futureFace, ink = futureInk;
        if (mark == Mark::Solved) face = solvedFace, ink = solvedInk, ++solved;
        if (mark == Mark::Missed) face = missedFace, ink = missedInk;
        if (mark == Mark::Today) face = todayFace, ink = todayInk;
        if (cell.face) cell.face->SetColor(face);
        if (cell.number) {
            cell.number->SetText(std::to_string(day.day));
            cell.number->SetColor(ink);
        }
        if (cell.button) cell.button->SetInteractable(mark != Mark::Future && mark != Mark::Unavailable);
    }
    // Rewriting this line on every refresh also clears a refusal left by an earlier tap.
    if (detailText)
        detailText->SetText(std::to_string(solved) + (solved == 1 ? " day" : " days") +
                            " solved this month. Tap a past day to play it: +" +
                            std::to_string(DailyStreak::kPastDayPrize) + " coins the first time.");
}

}  // namespace ZedovIrod
