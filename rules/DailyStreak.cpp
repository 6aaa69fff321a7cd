#include "rules/DailyStreak.h"

#include <algorithm>

#include "engine/Json.h"

namespace ZedovIrod {

int DailyStreak::Prize(int streakDay) {
    return std::min(kMostPrize, kBasePrize + kPrizePerDay * std::max(0, streakDay - 1));
}

DailyStreak::Outcome DailyStreak::Complete(Tolvik::UtcDate puzzleDay, Tolvik::UtcDate today) {
    Outcome outcome;
    if (puzzleDay != today || CompletedOn(today)) {
        outcome.streak = StreakOn(today);
        return outcome;
    }
    streak = StreakOn(today) + 1;
    best = std::max(best, streak);
    lastDay = today.Format();
    history.push_back(lastDay);
    if (history.size() > kHistoryDays)
        history.erase(history.begin(), history.end() - static_cast<long>(kHistoryDays));
    outcome.counted = true;
    outcome.streak = streak;
    outcome.prize = Prize(streak);
    return outcome;
}

int DailyStreak::StreakOn(Tolvik::UtcDate today) const {
    const auto last = Tolvik::UtcDate::Parse(lastDay);
    if (!last) return 0;
    const int64_t since = today.DayNumber() - last->DayNumber();
    return since == 0 || since == 1 ? streak : 0;
}

bool DailyStreak::CompletedOn(Tolvik::UtcDate day) const {
    return lastDay == day.Format();
}

Tolvik::SaveMap DailyStreak::Save() const {
    Tolvik::SaveMap block;
    block.Add("streak", streak);
    block.Add("best", best);
    block.Add("last_day", lastDay);
    block.Add("history", history);
    return block;
}

void DailyStreak::Load(const Engine::JsonNode& block) {
    streak = std::max(0, static_cast<int>(block["streak"].AsInt()));
    best = std::max(streak, static_cast<int>(block["best"].AsInt()));
    lastDay = block["last_day"].AsString();
    if (!Tolvik::UtcDate::Parse(lastDay)) {
        lastDay.clear();
        streak = 0;
    }
    history.clear();
    for (const Engine::JsonNode& day : block["history"].Elements())
        if (Tolvik::UtcDate::Parse(day.AsString())) history.push_back(day.AsString());
    if (history.size() > kHistoryDays)
        history.erase(history.begin(), history.end() - static_cast<long>(kHistoryDays));
}

}  // namespace ZedovIrod
