// The daily run as a plain record: what counts, what a saved block of the wrong shape reads as.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Json.h"
#include "framework/Utilities.h"
#include "rules/DailyStreak.h"

namespace {

using Tolvik::UtcDate;
using ZedovIrod::DailyStreak;

// The parse result is dereferenced without a check, so pass only real dates written as eight
// digits: year, month, day.
UtcDate Day(const char* text) {
    return *UtcDate::Parse(text);
}

// Each further day in the run adds 5 coins to the first day's 25. Day 11 gives 25 + 10 * 5 = 75,
// which is the cap, so day 400 pays the same 75.
TEST(DailyStreak, ThePrizeGrowsWithTheRunUpToItsCap) {
    EXPECT_EQ(DailyStreak::Prize(1), 25);
    EXPECT_EQ(DailyStreak::Prize(2), 30);
    EXPECT_EQ(DailyStreak::Prize(11), 75);
    EXPECT_EQ(DailyStreak::Prize(400), 75);
}

// Complete takes the puzzle's day first and the clock's day second. A solve counts only when the
// two match and that day has not counted yet, so the refused calls here must leave the run at 1
// for the new year's solve to make it 2.
TEST(DailyStreak, OnlyTheDaysOwnPuzzleOnItsDayCountsAndOnlyOnce) {
    DailyStreak streak;
    EXPECT_TRUE(streak.Complete(Day("20261231"), Day("20261231")).counted);
    EXPECT_FALSE(streak.Complete(Day("20261231"), Day("20261231")).counted) << "a replay";
    EXPECT_FALSE(streak.Complete(Day("20261231"), Day("20270101")).counted) << "yesterday's, after midnight";
    auto outcome = streak.Complete(Day("20270101"), Day("20270101"));
    EXPECT_TRUE(outcome.counted);
    EXPECT_EQ(outcome.streak, 2) << "across the new year";
    EXPECT_EQ(outcome.prize, 30);
    EXPECT_EQ(streak.StreakOn(Day("20270102")), 2) << "still alive the next day";
    EXPECT_EQ(streak.StreakOn(Day("20270103")), 0) << "a day missed";
    EXPECT_EQ(streak.Best(), 2);
}

// EndedRunOn reports a run only while the gap is open: at least one whole day missed and no new
// run begun. With solves on the 29th to the 31st, January 1st can still extend the run, while
// January 2nd finds it ended at 3.
TEST(DailyStreak, AMissedDayTellsWhichRunItEndedUntilANewOneBegins) {
    DailyStreak streak;
    EXPECT_EQ(streak.EndedRunOn(Day("20261231")), 0) << "no run yet";
    for (const char* day : {"20261229", "20261230", "20261231"}) streak.Complete(Day(day), Day(day));
    EXPECT_EQ(streak.EndedRunOn(Day("20261231")), 0) << "solved today";
    EXPECT_EQ(streak.EndedRunOn(Day("20270101")), 0) << "yesterday solved: the run goes on";
    EXPECT_EQ(streak.EndedRunOn(Day("20270102")), 3);
    EXPECT_EQ(streak.EndedRunOn(Day("20261201")), 0) << "a clock set back ends nothing";
    const auto outcome = streak.Complete(Day("20270102"), Day("20270102"));
    EXPECT_EQ(outcome.streak, 1);
    EXPECT_EQ(outcome.endedRun, 3) << "the new run says which one it follows";
    // The solve just above began a new run, so the same day that gave 3 before now gives 0.
    EXPECT_EQ(streak.EndedRunOn(Day("20270102")), 0);
    EXPECT_EQ(streak.Complete(Day("20270103"), Day("20270103")).endedRun, 0);
}

// Forty days from January 1st end on February 9th, and dropping the ten oldest leaves January 11th
// at the front. Best stays 40, so it can't be derived from the history's length.
TEST(DailyStreak, TheHistoryKeepsTheLastThirtyDays) {
    DailyStreak streak;
    UtcDate day = Day("20260101");
    for (int i = 0; i < 40; ++i, day = day.AddDays(1)) streak.Complete(day, day);
    ASSERT_EQ(streak.History().size(), DailyStreak::kHistoryDays);
    EXPECT_EQ(streak.History().front(), "20260111");
    EXPECT_EQ(streak.History().back(), "20260209");
    EXPECT_EQ(streak.Best(), 40);
}

// Each field is read on its own merits. In the third row the unreadable last day takes the run
// down to 0, yet best stays 5 and the history keeps its one valid entry of three. The second row
// raises best from 1 to the run's 3 and fills the missing history with the last day.
TEST(DailyStreak, ASavedBlockOfTheWrongShapeReadsAsFarAsItMakesSense) {
    struct Case {
        const char* json;
        int streak, best;
        const char* lastDay;
        size_t history;
    } cases[] = {
        {R"({"streak":3,"best":5,"last_day":"20261224","history":["20261222","20261223","20261224"]})", 3, 5,
         "20261224", 3},
        // Best is never below the run; the last day is the record of an older save's history.
        {R"({"streak":3,"best":1,"last_day":"20261224"})", 3, 3, "20261224", 1},
        {R"({"streak":3,"best":5,"last_day":"Dec 24","history":["x",7,"20261224"]})", 0, 5, "", 1},
        {R"({"streak":-4,"best":"many"})", 0, 0, "", 0},
        {R"([])", 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        DailyStreak streak;
        streak.Load(*Engine::JsonNode::Parse(c.json));
        // Asked on the saved last day itself, so a valid run is still alive and a 0 comes from the
        // loading, not from a missed day.
        EXPECT_EQ(streak.StreakOn(Day("20261224")), c.streak) << c.json;
        EXPECT_EQ(streak.Best(), c.best) << c.json;
        EXPECT_EQ(streak.LastDay(), c.lastDay) << c.json;
        EXPECT_EQ(streak.History().size(), c.history) << c.json;
    }
}

// The player moves the clock between solves; each row is the days the clock showed at each solve of
// that day's puzzle, the coins each paid and the run after the last.
TEST(DailyStreak, EachDayIsPaidAtMostOnceWhateverTheClockDoes) {
    struct Case {
        const char* name;
        std::vector<const char*> days;
        std::vector<int> paid;
        int streakAfter;
    } cases[] = {
        {"back and forth between two days",
         {"20270101", "20270102", "20270101", "20270102"},
         {25, 30, 0, 0},
         2},
        {"back to a day never played", {"20270105", "20270106", "20270103"}, {25, 30, 0}, 2},
        {"back then forward again", {"20270101", "20270102", "20270101", "20270103"}, {25, 30, 0, 35}, 3},
        {"far future, then back", {"20270101", "29991231", "20270102"}, {25, 25, 0}, 1},
        {"back past a month of days", {"20270201", "20270202", "20261231", "20270202"}, {25, 30, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        DailyStreak streak;
        DailyStreak::Outcome outcome;
        for (size_t i = 0; i < c.days.size(); ++i) {
            // Puzzle and clock always agree here, so a prize of 0 comes from the record of past
            // days and not from a mismatch of the two dates.
            outcome = streak.Complete(Day(c.days[i]), Day(c.days[i]));
            EXPECT_EQ(outcome.prize, c.paid[i]) << c.name << ", solve " << i + 1;
        }
        // The last clock day may lie before the last counted one, and the run is still reported: 1
        // in the row that returns from 2999.
        EXPECT_EQ(streak.StreakOn(Day(c.days.back())), c.streakAfter) << c.name;
        // The record survives the save: a reloaded run pays nothing more for the same days.
        DailyStreak reloaded;
        reloaded.Load(*Engine::JsonNode::Parse(
            Tolvik::Utilities::ConvertToJsonString(Tolvik::SaveValue(streak.Save()), false)));
        for (const char* day : c.days) EXPECT_EQ(reloaded.Complete(Day(day), Day(day)).prize, 0) << c.name;
    }
}

// Values must be cut into range before they are narrowed to int: 4294967296 is 2 to the 32nd,
// whose low 32 bits are all zero, yet best is expected at kLongestRun. A best below the run is
// raised to it, and a negative run becomes 0.
TEST(DailyStreak, SavedExtremesAreCutIntoRangeAndTheNextDayStillPays) {
    struct Case {
        const char* json;
        int streak, best;
    } cases[] = {
        {R"({"streak":2147483647,"best":2147483647,"last_day":"20261223"})", DailyStreak::kLongestRun,
         DailyStreak::kLongestRun},
        {R"({"streak":9223372036854775807,"best":-9223372036854775808,"last_day":"20261223"})",
         DailyStreak::kLongestRun, DailyStreak::kLongestRun},
        {R"({"streak":-2147483648,"best":4294967296,"last_day":"20261223"})", 0, DailyStreak::kLongestRun},
    };
    for (const Case& c : cases) {
        DailyStreak streak;
        streak.Load(*Engine::JsonNode::Parse(c.json));
        EXPECT_EQ(streak.StreakOn(Day("20261223")), c.streak) << c.json;
        EXPECT_EQ(streak.Best(), c.best) << c.json;
        // The day after the saved one extends the run, the step where adding 1 to an uncut
        // 2147483647 would overflow. Only bounds are checked, since the rows start from different
        // runs.
        const auto outcome = streak.Complete(Day("20261224"), Day("20261224"));
        EXPECT_TRUE(outcome.counted) << c.json;
        EXPECT_GE(outcome.streak, 1) << c.json;
        EXPECT_GE(outcome.prize, DailyStreak::kBasePrize) << c.json;
        EXPECT_LE(outcome.prize, DailyStreak::kMostPrize) << c.json;
    }
}

}  // namespace
