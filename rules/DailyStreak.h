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
        int endedRun = 0;      // the run a missed day had ended, when this day starts a new one
    };

    static constexpr int kPastDayPrize = 10;  // a past day's puzzle, solved from the calendar

    // The prize of a puzzle completed on the given day of a run (1 = the first day).
    static int Prize(int streakDay);

    // Completing the puzzle of `puzzleDay` on `today`.
    Outcome Complete(Tolvik::UtcDate puzzleDay, Tolvik::UtcDate today);

    // Completing a past day's puzzle (from the calendar) on `today`: the day is marked solved and pays
    // kPastDayPrize when it was never solved in any way; the run is never touched. Nothing for today or a
    // day still to come.
    Outcome CompletePast(Tolvik::UtcDate puzzleDay, Tolvik::UtcDate today);
    // A daily puzzle was started on the day: the calendar opens the days from the first one.
    void Started(Tolvik::UtcDate day);
    // The first day a daily puzzle was played or solved; nothing before any.
    std::optional<Tolvik::UtcDate> FirstPlayed() const;
    // Every day whose puzzle was solved, on its day or later, oldest first.
    const std::vector<std::string>& SolvedDays() const { return solvedDays; }

    // The run as it stands on `today`: it lasts while its last day is today or yesterday (or a day
    // after today, when the clock has been set back: setting it back breaks nothing).
    int StreakOn(Tolvik::UtcDate today) const;
    // The run a missed day ended, as it stands on `today`: its length while no new run has begun, else 0.
    int EndedRunOn(Tolvik::UtcDate today) const;
    bool CompletedOn(Tolvik::UtcDate day) const;  // the day was paid (on its day or from the calendar)
    int Best() const { return best; }
    const std::string& LastDay() const { return lastDay; }
    const std::vector<std::string>& History() const { return history; }

    // The saved block {"streak", "best", "last_day", "history", "solved_days", "first_played"}; a block of
    // the wrong shape reads as far as it makes sense (a bad day is dropped, the counters are cut into range,
    // the history is put in order of days without repeats).
    Tolvik::SaveMap Save() const;
    void Load(const Engine::JsonNode& block);

private:
    int streak = 0;
    int best = 0;
    std::string lastDay;               // "yyyyMMdd", empty before the first
    std::vector<std::string> history;  // "yyyyMMdd", oldest first, each day once
    // Every day paid, on its day or later, "yyyyMMdd" oldest first: unlike the history it is never cut,
    // so that no day is paid twice however far back it lies.
    std::vector<std::string> solvedDays;
    std::string firstPlayed;  // "yyyyMMdd", empty before the first daily

    void Record(const std::string& day);
};

}  // namespace ZedovIrod
