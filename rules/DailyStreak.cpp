/*
 * Keeps the run of consecutive days on which the day's puzzle was completed, and works out the
 * prize for each completion. Complete handles today's puzzle and moves the run on, while
 * CompletePast pays for an earlier day and leaves the run as it is. Both ask CompletedOn first, so
 * a day already recorded is not paid twice. The run is judged from the last counted day against
 * the date passed in, so a missed day changes nothing stored until the next completion.
 */
#include "rules/DailyStreak.h"

#include <algorithm>

#include "engine/Json.h"

namespace ZedovIrod {

// A day of 1 or less earns the first day's prize. The cap is one day more than the whole days that
// fit, so a long run always reaches kMostPrize even when the division leaves a remainder.
int DailyStreak::Prize(int streakDay) {
    // Capped before it is multiplied, so that no run, however long, overflows the sum.
    const int daysAfterFirst = std::clamp(streakDay - 1, 0, (kMostPrize - kBasePrize) / kPrizePerDay + 1);
    return std::min(kMostPrize, kBasePrize + kPrizePerDay * daysAfterFirst);
}

DailyStreak::Outcome DailyStreak::Complete(Tolvik::UtcDate puzzleDay, Tolvik::UtcDate today) {
    Outcome outcome;
    const auto last = Tolvik::UtcDate::Parse(lastDay);
    // Today can fall before the last counted day when the clock is set back; counting it would
    // move lastDay backwards.
    const bool pastDay = last && today.DayNumber() < last->DayNumber();
    if (puzzleDay != today || CompletedOn(today) || pastDay) {
        outcome.streak = StreakOn(today);
        return outcome;
    }
    // The ended run and the new streak are both read from the old lastDay and streak, so they must
    // come before those are overwritten. With a streak of 4 last counted on day 100, completing
    // day 101 gives 5, while completing day 102 reports an ended run of 4 and starts again at 1.
    outcome.endedRun = EndedRunOn(today);
    streak = std::min(kLongestRun, StreakOn(today) + 1);
    best = std::max(best, streak);
    lastDay = today.Format();
    Record(lastDay);
    outcome.counted = true;
    outcome.streak = streak;
    outcome.prize = Prize(streak);
    return outcome;
}

namespace {
// Adds the day to a list of days in order; "yyyyMMdd" sorts as the days do.
void Insert(std::vector<std::string>& days, const std::string& day) {
    auto at = std::lower_bound(days.begin(), days.end(), day);
    if (at == days.end() || *at != day) days.insert(at, day);
}
}  // namespace

DailyStreak::Outcome DailyStreak::CompletePast(Tolvik::UtcDate puzzleDay, Tolvik::UtcDate today) {
    Outcome outcome;
    outcome.streak = StreakOn(today);
    if (puzzleDay >= today || CompletedOn(puzzleDay)) return outcome;
    Insert(solvedDays, puzzleDay.Format());
    Started(puzzleDay);
    outcome.prize = kPastDayPrize;
    return outcome;
}

void DailyStreak::Started(Tolvik::UtcDate day) {
    const std::string text = day.Format();
    if (firstPlayed.empty() || text < firstPlayed) firstPlayed = text;
}

std::optional<Tolvik::UtcDate> DailyStreak::FirstPlayed() const {
    std::string first = firstPlayed;
    if (!solvedDays.empty() && (first.empty() || solvedDays.front() < first)) first = solvedDays.front();
    return first.empty() ? std::nullopt : Tolvik::UtcDate::Parse(first);
}

// A gap of one day keeps the run alive, since today can still be completed. A negative gap keeps
// it too.
int DailyStreak::StreakOn(Tolvik::UtcDate today) const {
    const auto last = Tolvik::UtcDate::Parse(lastDay);
    if (!last) return 0;
    const int64_t since = today.DayNumber() - last->DayNumber();
    return since <= 1 ? streak : 0;
}

int DailyStreak::EndedRunOn(Tolvik::UtcDate today) const {
    const auto last = Tolvik::UtcDate::Parse(lastDay);
    return last && today.DayNumber() - last->DayNumber() > 1 ? streak : 0;
}

bool DailyStreak::CompletedOn(Tolvik::UtcDate day) const {
    const std::string text = day.Format();
    return lastDay == text || std::binary_search(history.begin(), history.end(), text) ||
           std::binary_search(solvedDays.begin(), solvedDays.end(), text);
}

// A full history drops its oldest days, but solvedDays keeps them, so CompletedOn still finds
// them.
void DailyStreak::Record(const std::string& day) {
    Insert(solvedDays, day);
    // "yyyyMMdd" sorts as the days do.
    auto at = std::lower_bound(history.begin(), history.end(), day);
    if (at == history.end() || *at != day) history.insert(at, day);
    if (history.size() > kHistoryDays)
        history.erase(history.begin(), history.end() - static_cast<long>(kHistoryDays));
}

Tolvik::SaveMap DailyStreak::Save() const {
    Tolvik::SaveMap block;
    block.Add("streak", streak);
    block.Add("best", best);
    block.Add("last_day", lastDay);
    block.Add("history", history);
    block.Add("solved_days", solvedDays);
    block.Add("first_played", firstPlayed);
    return block;
}

void DailyStreak::Load(const Engine::JsonNode& block) {
    const auto counter = [&](const char* key) {
        return static_cast<int>(std::clamp<long long>(block[key].AsInt(), 0, kLongestRun));
    };
    streak = counter("streak");
    // Taken before an unreadable last day clears the streak, so best still covers the saved run.
    best = std::max(streak, counter("best"));
    const auto last = Tolvik::UtcDate::Parse(block["last_day"].AsString());
    lastDay = last ? last->Format() : std::string();
    if (!last) streak = 0;
    history.clear();
    solvedDays.clear();
    for (const Engine::JsonNode& day : block["solved_days"].Elements())
        if (const auto parsed = Tolvik::UtcDate::Parse(day.AsString())) Insert(solvedDays, parsed->Format());
    const auto first = Tolvik::UtcDate::Parse(block["first_played"].AsString());
    firstPlayed = first ? first->Format() : std::string();
    // Going through Record sorts the days, drops duplicates and adds them to solvedDays as well.
    for (const Engine::JsonNode& day : block["history"].Elements())
        if (const auto parsed = Tolvik::UtcDate::Parse(day.AsString())) Record(parsed->Format());
    // Older saves kept only the last day as the record of the days paid.
    if (!lastDay.empty()) Record(lastDay);
}

}  // namespace ZedovIrod
