#pragma once
// The player's run of daily puzzles: consecutive UTC days completed, the best run, the last day
// completed and a short history of days. Only the day's own puzzle, completed on its day, counts, and
// each day counts once; a missed day ends the run.
#include <optional>
#include <string>
#include <vector>

#include "framework/SaveValue.h"
#include "framework/UtcClock.h"

namespace Engine {
class JsonNode;
}

namespace ZedovIrod {

class DailyStreak {
public:
    static constexpr size_t kHistoryDays = 30;
    static constexpr int kBasePrize = 25;
    static constexpr int kPrizePerDay = 5;
    static constexpr int kMostPrize = 75;

    // What completing a puzzle did.
    struct Outcome {
        bool counted = false;  // a new day of the run (false: a replay, or another day's puzzle)
        int streak = 0;        // the run after it
        int prize = 0;         // coins earned (0 when not counted)
    };

    // The prize of a puzzle completed on the given day of a run (1 = the first day).
    static int Prize(int streakDay);

    // Completing the puzzle of `puzzleDay` on `today`.
    Outcome Complete(Tolvik::UtcDate puzzleDay, Tolvik::UtcDate today);

    // The run as it stands on `today`: it lasts while its last day is today or yesterday.
    int StreakOn(Tolvik::UtcDate today) const;
    bool CompletedOn(Tolvik::UtcDate day) const;
    int Best() const { return best; }
    const std::string& LastDay() const { return lastDay; }
    const std::vector<std::string>& History() const { return history; }

    // The saved block {"streak", "best", "last_day", "history"}; a block of the wrong shape reads as far
    // as it makes sense (a bad day is dropped).
    Tolvik::SaveMap Save() const;
    void Load(const Engine::JsonNode& block);

private:
    int streak = 0;
    int best = 0;
    std::string lastDay;  // "yyyyMMdd", empty before the first
    std::vector<std::string> history;
};

}  // namespace ZedovIrod
