/*
 * Turns one snapshot of the recorder's figures into texts, bars and coloured cells. Opening the
 * popup calls Refresh, which takes the snapshot and hands it to four methods, each filling its own
 * part. None of them changes the recorder. The widgets are laid out beforehand; this code only
 * sets their text, colour, size and whether they are active.
 */
#include "screens/StatsPopup.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace ZedovIrod {

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// 0 for Monday .. 6 for Sunday.
int Weekday(Tolvik::UtcDate day) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((day.DayNumber() % 7) + 7 + 3) % 7);
}

}  // namespace

// Puts a comma before every third digit from the right: "1234567" gets one at 4, then at 1, and
// becomes "1,234,567". The sign is taken off first and put back last, or -123 would come out as
// "-,123".
std::string StatsPopup::Format(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

void StatsPopup::OnShowing(const Tolvik::PopupData& inData) {
    Popup::OnShowing(inData);
    Refresh();
}

void StatsPopup::Refresh() {
    const StatsRecorder* recorder = StatsRecorder::Instance();
    if (!recorder) return;
    // Today is read once and used for both the figures and the calendar, so the two agree even if
    // midnight passes in between.
    const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
    const StatsRecorder::Figures figures = recorder->Current(today);
    ShowFigures(figures);
    ShowPacks(figures);
    ShowCalendar(figures, today);
    ShowChart(figures);
}

void StatsPopup::ShowFigures(const StatsRecorder::Figures& f) {
    const long long hints = f.hints[0] + f.hints[1] + f.hints[2];
    // The order must follow the Figure enum, as the position here picks the text in figureTexts.
    const std::string values[kFigures] = {
        Format(f.levelsCompleted) + " / " + Format(f.levelsTotal),
        Format(f.wordsFound),
        Format(f.extraWords),
        Format(hints) + "  (" + Format(f.hints[0]) + " letter, " + Format(f.hints[1]) + " multi, " +
            Format(f.hints[2]) + " target)",
        Format(f.coinsEarned),
        Format(f.coinsSpent),
        Format(f.streak) + (f.streak == 1 ? " day" : " days"),
        Format(f.bestStreak) + (f.bestStreak == 1 ? " day" : " days"),
        Format(f.daysPlayed),
    };
    for (int i = 0; i < kFigures; ++i)
        if (figureTexts[static_cast<size_t>(i)]) figureTexts[static_cast<size_t>(i)]->SetText(values[i]);
}

void StatsPopup::ShowPacks(const StatsRecorder::Figures& f) {
    for (size_t i = 0; i < packBars.size(); ++i) {
        PackBar& bar = packBars[i];
        if (!bar.row) continue;
        const bool shown = i < f.packs.size();
        bar.row->SetActive(shown);
        if (!shown) continue;
        // A copy, because the last bar may add other packs to it. With 8 packs and 6 bars, bar 5
        // sums packs 5, 6 and 7 and keeps the colour of pack 5.
        StatsRecorder::PackFigure pack = f.packs[i];
        // A long catalogue: the last bar sums the packs that have no bar of their own.
        if (i + 1 == packBars.size() && f.packs.size() > packBars.size()) {
            pack.name = "More packs";
            for (size_t j = i + 1; j < f.packs.size(); ++j) {
                pack.completed += f.packs[j].completed;
                pack.total += f.packs[j].total;
            }
        }
        if (bar.name) bar.name->SetText(pack.name);
        if (bar.count) bar.count->SetText(Format(pack.completed) + " / " + Format(pack.total));
        if (bar.fill) {
            const float share =
                pack.total > 0 ? static_cast<float>(pack.completed) / static_cast<float>(pack.total) : 0;
            bar.fill->SetColor(pack.color);
            bar.fill->GameObject().SetActive(pack.completed > 0);
            Engine::RectTransform& rect = bar.fill->GameObject().Rect();
            // The fill is never narrower than it is high: for a bar 300 wide and 20 high, a share
            // of 0.02 would give 6, so 20 is used. A pack with nothing completed has its fill
            // switched off above.
            rect.SetSizeDelta({std::max(bar.width * share, rect.SizeDelta().y), rect.SizeDelta().y});
        }
    }
}

void StatsPopup::ShowCalendar(const StatsRecorder::Figures& f, Tolvik::UtcDate today) {
    for (int m = 0; m < kMonths; ++m) {
        Month& month = months[static_cast<size_t>(m)];
        // The month kMonths - 1 - m before this one.
        int year = today.year, number = today.month - (kMonths - 1 - m);
        // In February the first of three months starts at 2 - 2 = 0, which becomes 12, December of
        // the year before.
        while (number < 1) {
            number += 12;
            --year;
        }
        if (month.title) month.title->SetText(kMonthNames[number - 1]);
        const Tolvik::UtcDate first{year, number, 1};
        const int lead = Weekday(first);
        for (int c = 0; c < kCellsPerMonth; ++c) {
            Engine::Image* cell = month.cells[static_cast<size_t>(c)];
            if (!cell) continue;
            // Cell 0 is the Monday on or before the 1st: if the 1st is a Thursday, lead is 3 and
            // the 1st lands in cell 3. At most 6 + 31 = 37 cells are needed, so 42 hold any month.
            const Tolvik::UtcDate day = first.AddDays(c - lead);
            const bool inMonth = day.month == number;
            cell->GameObject().SetActive(inMonth);
            if (!inMonth) continue;
            // The binary search needs solvedDays sorted ascending and written just as Format
            // writes a day. Solved is tested before today, so today's cell changes colour once its
            // puzzle is solved.
            const bool solved = std::binary_search(f.solvedDays.begin(), f.solvedDays.end(), day.Format());
            cell->SetColor(solved ? solvedColor : day == today ? todayColor : missedColor);
        }
    }
}

void StatsPopup::ShowChart(const StatsRecorder::Figures& f) {
    const int most =
        f.wordsPerDay.empty() ? 0 : *std::max_element(f.wordsPerDay.begin(), f.wordsPerDay.end());
    for (size_t i = 0; i < chartBars.size(); ++i) {
        Engine::Image* bar = chartBars[i];
        const int words = i < f.wordsPerDay.size() ? f.wordsPerDay[i] : 0;
        bar->GameObject().SetActive(words > 0);
        Engine::RectTransform& rect = bar->GameObject().Rect();
        // Heights are relative to the best day: with chartHeight 200 and a best of 40, 30 words
        // give 150. The test on `most` avoids dividing by zero when no words were found.
        const float height =
            most > 0 ? chartHeight * static_cast<float>(words) / static_cast<float>(most) : 0;
        rect.SetSizeDelta({rect.SizeDelta().x, std::max(height, 6.f)});
    }
    if (chartCaption)
        chartCaption->SetText("Words found a day, last " + std::to_string(chartBars.size()) + " days (most " +
                              Format(most) + ")");
}

}  // namespace ZedovIrod
