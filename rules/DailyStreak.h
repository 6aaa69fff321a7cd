#pragma once
// The player's run of daily puzzles: consecutive UTC days completed, the best run, the last day
// completed and a short history of days. Only the day's own puzzle, completed on its day, counts, and
// each day counts once; a missed day ends the run. The history is the record of the days paid: a day in
// it is never paid again whatever the clock says, and a clock set back before the last day counted
// (a past day) pays nothing and leaves the run as it is.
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
    // A run longer than every day since the calendar began is no run of ours: a saved one is cut to it.
    static constexpr int kLongestRun = 1'000'000;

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

    // The run as it stands on `today`: it lasts while its last day is today or yesterday (or a day
    // after today, when the clock has been set back: setting it back breaks nothing).
    int StreakOn(Tolvik::UtcDate today) const;
    bool CompletedOn(Tolvik::UtcDate day) const;  // the day was paid
    int Best() const { return best; }
    const std::string& LastDay() const { return lastDay; }
    const std::vector<std::string>& History() const { return history; }

    // The saved block {"streak", "best", "last_day", "history"}; a block of the wrong shape reads as far
    // as it makes sense (a bad day is dropped, the counters are cut into range, the history is put in
    // order of days without repeats).
    Tolvik::SaveMap Save() const;
    void Load(const Engine::JsonNode& block);

private:
    int streak = 0;
    int best = 0;
    std::string lastDay;               // "yyyyMMdd", empty before the first
    std::vector<std::string> history;  // "yyyyMMdd", oldest first, each day once

    void Record(const std::string& day);
};

}  // namespace ZedovIrod
