/*
 * Converts between calendar dates, eight-digit text and day counts with std::chrono, and tells
 * which day it is. Today() and IsFixed() read one optional override that SetToday() writes; while
 * it is empty, Today() asks the system clock on each call.
 */
#include "framework/UtcClock.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace Tolvik {

namespace {

std::optional<UtcDate>& FixedDay() {
    static std::optional<UtcDate> day;
    return day;
}

// Parse has already checked that the text is all digits, and four digits at most cannot overflow
// an int.
int ParseDigits(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<UtcDate> UtcDate::Parse(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    // Checked before converting because from_chars accepts a leading minus and stops quietly at
    // the first other character: "12a4" would read as 12.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    UtcDate date{ParseDigits(text.substr(0, 4)), ParseDigits(text.substr(4, 2)),
                 ParseDigits(text.substr(6, 2))};
    const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
    // Catches what the digit check lets through, such as month 13 or 30 February.
    if (!ymd.ok()) return std::nullopt;
    return date;
}

UtcDate UtcDate::FromDayNumber(int64_t dayNumber) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    return UtcDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string UtcDate::Format() const {
    char text[16];
    // Zero padding keeps the eight characters that Parse demands: 5 March 2026 gives 20260305.
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

int64_t UtcDate::DayNumber() const {
    const std::chrono::sys_days days{std::chrono::year{year} /
                                     std::chrono::month{static_cast<unsigned>(month)} /
                                     std::chrono::day{static_cast<unsigned>(day)}};
    return days.time_since_epoch().count();
}

UtcDate UtcClock::Today() {
    if (FixedDay()) return *FixedDay();
    // Rounding down to whole days drops the time of day, so 23:59 UTC still belongs to the day
    // that began at 00:00.
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return UtcDate::FromDayNumber(now.time_since_epoch().count());
}

void UtcClock::SetToday(std::optional<UtcDate> day) {
    FixedDay() = day;
}

bool UtcClock::IsFixed() {
    return FixedDay().has_value();
}

}  // namespace Tolvik
