#pragma once
// The daily puzzles: one grid level per UTC day, the same for every player, kept apart from the
// numbered catalogue. Written as "Daily/day<K>" (K from 1, the level id "daily-<K>") with "daily.json":
// {"first_day": "yyyyMMdd", "days": N, "folder": "Daily", "color": "#RRGGBB", "background": path}. The puzzle
// of day D is file
// ((D - first_day) mod N) + 1. Every puzzle has 6 or 7 letters and 8 to 12 words, and uses a letter set
// no catalogue level uses; only a catalogue so long that it spends those sets lends its own, and the
// puzzle then differs from the level in its words. The puzzles follow the week: the fewest letters
// and words on Monday, the most on Sunday; a day shares at most two answers with the day before.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/ContentBuilder.h"
#include "tools/levelgen/ContentValidator.h"

namespace LevelGen {

class DailySet {
public:
    static constexpr const char* kFolder = "Daily";
    static constexpr const char* kSettingsFile = "daily.json";
    static constexpr const char* kFirstDay = "20260101";
    static constexpr int kDays = 4 * 365 + 1;  // four years, a leap day among them
    static constexpr int kFewestLetters = 6, kMostLetters = 7;
    static constexpr size_t kFewestWords = 8, kMostWords = 12;
    static constexpr uint32_t kColor = 0x2F6FB5;  // white letters stand out on it (5.3:1)
    static constexpr const char* kBackgroundFile = "background.png";
    static constexpr size_t kMostShared = 2;  // answers a day may share with the day before
    static constexpr int kSpare = 4;          // puzzles made for each day, to choose from
    static constexpr int kFirstWeekday = 3;   // of day 1, from Monday (0): 1 January 2026 is a Thursday

    // Letters and words beyond the fewest: 0 for the easiest puzzle, 5 for the hardest.
    static int Difficulty(const LevelContent& puzzle);
    // The difficulty the puzzle of a day (from 1) has: 0 on Monday up to 5 on Sunday.
    static int WeekdayDifficulty(int day);

    DailySet(const Vocabulary& vocabulary, uint64_t seed, int threads);

    // Plans and lays out up to `days` puzzles whose letter sets the catalogue does not use.
    std::vector<LevelContent> Make(const Catalogue& catalogue, int days = kDays) const;
    // Writes the folder and daily.json, replacing an earlier daily set. The background is drawn
    // beside the files unless it is given (as Picture made it).
    void Write(const std::vector<LevelContent>& puzzles, const std::string& outDir, std::string_view key,
               std::optional<std::vector<uint8_t>> picture = std::nullopt) const;
    // The set's background as a PNG file; it depends on the seed alone, so it may be drawn early.
    std::vector<uint8_t> Picture() const;

    static std::string Id(int day) { return "daily-" + std::to_string(day); }
    // Adds the daily set's checks to a validation report: every puzzle sound as a catalogue level is,
    // within the size rules above, and none equal to a catalogue level.
    static void Validate(const std::string& folder, std::string_view key, ContentValidator::Report& report);

private:
    const Vocabulary& vocabulary;
    uint64_t seed;
    int threads;
    CrosswordLayout layout;
};

}  // namespace LevelGen
