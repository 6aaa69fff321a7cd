/*
 * Checks UtcDate, which reads eight-digit dates, numbers days from 1970 and compares them, and
 * UtcClock, whose current day can be replaced. Parse gives an optional; outside the table of texts
 * the tests use its value unchecked, so those texts must be real days.
 */
#include <gtest/gtest.h>

#include "framework/UtcClock.h"

namespace {

using Tolvik::UtcClock;
using Tolvik::UtcDate;

TEST(UtcDate, ParsesOnlyRealDaysWrittenWithEightDigits) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"20261224", true},  {"20240229", true},  {"20230229", false},  {"20261301", false},
        {"20261200", false}, {"2026124", false},  {"202612245", false}, {"2026-12-2", false},
        {"", false},         {" 2026122", false}, {"+2026122", false},  {"19700101", true},
    };
    // A refused text must give no value, and an accepted one must format back to the same eight
    // digits.
    for (const Case& c : cases) {
        auto d = UtcDate::Parse(c.text);
        EXPECT_EQ(d.has_value(), c.ok) << c.text;
        if (d) {
            EXPECT_EQ(d->Format(), c.text);
        }
    }
}

TEST(UtcDate, DayNumbersCountCalendarDaysAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(UtcDate::Parse("19700101")->DayNumber(), 0);
    EXPECT_EQ(UtcDate::Parse("19691231")->DayNumber(), -1);
    // 2024 is a leap year, so going from 28 February to 1 March passes 29 February and makes two
    // days.
    EXPECT_EQ(UtcDate::Parse("20240301")->DayNumber() - UtcDate::Parse("20240228")->DayNumber(), 2);
    EXPECT_EQ(UtcDate::Parse("20270101")->DayNumber() - UtcDate::Parse("20261231")->DayNumber(), 1);
    EXPECT_EQ(UtcDate::Parse("20261231")->AddDays(1).Format(), "20270101");
    EXPECT_EQ(UtcDate::Parse("20240301")->AddDays(-1).Format(), "20240229");
    EXPECT_LT(*UtcDate::Parse("20261231"), *UtcDate::Parse("20270101"));
}

TEST(UtcClock, ADaySetFromOutsideIsTodayUntilCleared) {
    UtcClock::SetToday(UtcDate::Parse("20300615"));
    EXPECT_TRUE(UtcClock::IsFixed());
    EXPECT_EQ(UtcClock::Today().Format(), "20300615");
    // The fixed day is static state that would outlive this test, so it has to be cleared here.
    UtcClock::SetToday(std::nullopt);
    EXPECT_FALSE(UtcClock::IsFixed());
    EXPECT_NE(UtcClock::Today().Format(), "20300615");
}

}  // namespace
