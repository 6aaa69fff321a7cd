// The daily run as a plain record: what counts, what a saved block of the wrong shape reads as.
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "rules/DailyStreak.h"

namespace {

using Tolvik::UtcDate;
using ZedovIrod::DailyStreak;

UtcDate Day(const char* text) {
    return *UtcDate::Parse(text);
}

TEST(DailyStreak, ThePrizeGrowsWithTheRunUpToItsCap) {
    EXPECT_EQ(DailyStreak::Prize(1), 25);
    EXPECT_EQ(DailyStreak::Prize(2), 30);
    EXPECT_EQ(DailyStreak::Prize(11), 75);
    EXPECT_EQ(DailyStreak::Prize(400), 75);
}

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

TEST(DailyStreak, TheHistoryKeepsTheLastThirtyDays) {
    DailyStreak streak;
    UtcDate day = Day("20260101");
    for (int i = 0; i < 40; ++i, day = day.AddDays(1)) streak.Complete(day, day);
    ASSERT_EQ(streak.History().size(), DailyStreak::kHistoryDays);
    EXPECT_EQ(streak.History().front(), "20260111");
    EXPECT_EQ(streak.History().back(), "20260209");
    EXPECT_EQ(streak.Best(), 40);
}

TEST(DailyStreak, ASavedBlockOfTheWrongShapeReadsAsFarAsItMakesSense) {
    struct Case {
        const char* json;
        int streak, best;
        const char* lastDay;
        size_t history;
    } cases[] = {
        {R"({"streak":3,"best":5,"last_day":"20261224","history":["20261222","20261223","20261224"]})", 3, 5,
         "20261224", 3},
        {R"({"streak":3,"best":1,"last_day":"20261224"})", 3, 3, "20261224", 0},  // best is never below
        {R"({"streak":3,"best":5,"last_day":"Dec 24","history":["x",7,"20261224"]})", 0, 5, "", 1},
        {R"({"streak":-4,"best":"many"})", 0, 0, "", 0},
        {R"([])", 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        DailyStreak streak;
        streak.Load(*Engine::JsonNode::Parse(c.json));
        EXPECT_EQ(streak.StreakOn(Day("20261224")), c.streak) << c.json;
        EXPECT_EQ(streak.Best(), c.best) << c.json;
        EXPECT_EQ(streak.LastDay(), c.lastDay) << c.json;
        EXPECT_EQ(streak.History().size(), c.history) << c.json;
    }
}

}  // namespace
