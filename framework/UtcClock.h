#pragma once
// The game's one source of the calendar: the UTC day, read from the system clock or fixed from the
// command line (--today), so that every daily feature and every test sees the same day.
//
//   Tolvik::UtcDate today = Tolvik::UtcClock::Today();
//   std::string key = today.Format();   // "20261224"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvik {

// A day of the proleptic Gregorian calendar, as UTC counts them.
struct UtcDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    // Exactly eight digits "yyyyMMdd" naming a real day (20240229 yes, 20230229 no); nothing otherwise.
    static std::optional<UtcDate> Parse(std::string_view yyyyMMdd);
    static UtcDate FromDayNumber(int64_t dayNumber);
    // "yyyyMMdd".
    std::string Format() const;
    // Days since 1970-01-01 (negative before it): differences are whole calendar days.
    int64_t DayNumber() const;
    UtcDate AddDays(int64_t days) const { return FromDayNumber(DayNumber() + days); }

    friend bool operator==(const UtcDate&, const UtcDate&) = default;
    friend auto operator<=>(const UtcDate& a, const UtcDate& b) { return a.DayNumber() <=> b.DayNumber(); }
};

class UtcClock {
public:
    // Today in UTC: the day set with SetToday, or the system clock's.
    static UtcDate Today();
    // Fixes the day the game sees (nothing: back to the system clock).
    static void SetToday(std::optional<UtcDate> day);
    static bool IsFixed();
};

}  // namespace Tolvik
