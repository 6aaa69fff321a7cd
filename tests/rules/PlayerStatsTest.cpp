// The statistics' counters: kept as the player plays, read back from the save, and worked out from the
// records of a save made before they were kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "framework/Utilities.h"
#include "rules/GameModel.h"
#include "rules/PlayerStats.h"
#include "tests/support/LevelText.h"

using namespace ZedovIrod;

namespace {

using Tolvik::UtcDate;

// The result is dereferenced without a check, so only valid JSON may be passed in.
Engine::JsonNode Parse(const std::string& text) {
    return *Engine::JsonNode::Parse(text);
}

// Goes through written text rather than handing the saved value straight to Load, so the numbers
// and day strings are read in the form a save file gives them.
Engine::JsonNode RoundTrip(const PlayerStats& stats) {
    return Parse(Tolvik::Utilities::ConvertToJsonString(Tolvik::SaveValue(stats.Save()), false));
}

// A fixed day, so that the chart positions below do not depend on the clock of the machine running
// the tests.
const UtcDate kToday{2027, 1, 20};

// One signed amount feeds two totals: 40 adds to the coins earned and -25 adds 25 to the coins
// spent. Days played counts different days, so the words two days ago and today make 2.
TEST(PlayerStats, CountsWhatThePlayerDoesAndKeepsItThroughTheSave) {
    PlayerStats stats;
    stats.RecordWords(3, kToday.AddDays(-2));
    stats.RecordExtraWord(kToday.AddDays(-2));
    stats.RecordWords(2, kToday);
    stats.RecordHint(PlayerStats::Hint::Letter);
    stats.RecordHint(PlayerStats::Hint::Target);
    stats.RecordHint(PlayerStats::Hint::Target);
    stats.RecordCoins(40);
    stats.RecordCoins(-25);
    stats.RecordDailySolved(kToday);
    stats.RecordDailySolved(kToday);  // once a day

    PlayerStats read;
    read.Load(RoundTrip(stats));
    // The same checks run on the live counters and on those read back, so a counter missing from
    // the save shows up as a failure of the second round only.
    for (const PlayerStats* s : {&stats, &read}) {
        EXPECT_EQ(s->WordsFound(), 5);
        EXPECT_EQ(s->ExtraWords(), 1);
        EXPECT_EQ(s->HintsUsed(PlayerStats::Hint::Letter), 1);
        EXPECT_EQ(s->HintsUsed(PlayerStats::Hint::Multi), 0);
        EXPECT_EQ(s->HintsUsed(PlayerStats::Hint::Target), 2);
        EXPECT_EQ(s->CoinsEarned(), 40);
        EXPECT_EQ(s->CoinsSpent(), 25);
        EXPECT_EQ(s->DaysPlayed(), 2);
        EXPECT_EQ(s->SolvedDays(), std::vector<std::string>{"20270120"});
        // The chart ends with the day passed in: the last position is today and kChartDays - 3 is
        // two days ago. Yesterday had no words and must still take up a position, with 0.
        const std::vector<int> chart = s->WordsPerDay(kToday);
        ASSERT_EQ(chart.size(), PlayerStats::kChartDays);
        EXPECT_EQ(chart.back(), 2);
        EXPECT_EQ(chart[PlayerStats::kChartDays - 3], 4);  // three words and an extra word
        EXPECT_EQ(chart[PlayerStats::kChartDays - 2], 0);
    }
}

TEST(PlayerStats, TheChartKeepsTheLastDaysWhateverTheClockDoes) {
    PlayerStats stats;
    // One word a day from 39 days ago up to today, 40 days in all. The day 100 days back makes 41
    // days played, while the one 5 days back was counted already. The words come to 40 + 5 + 7 =
    // 52.
    for (int d = 0; d < 40; ++d) stats.RecordWords(1, kToday.AddDays(d - 39));
    stats.RecordWords(5, kToday.AddDays(-100));  // the clock set far back: counted, not charted
    stats.RecordWords(7, kToday.AddDays(-5));    // back to a day already charted
    EXPECT_EQ(stats.DaysPlayed(), 41);
    EXPECT_EQ(stats.WordsFound(), 52);
    const std::vector<int> chart = stats.WordsPerDay(kToday);
    // The oldest charted day still holds its single word, so the 5 words from the day far back
    // were not added to the chart's edge. Position kChartDays - 6 is five days ago: 1 + 7 = 8.
    EXPECT_EQ(chart.front(), 1);
    EXPECT_EQ(chart[PlayerStats::kChartDays - 6], 8);
    // Far in the future, nothing of it is on the chart.
    const std::vector<int> later = stats.WordsPerDay(kToday.AddDays(400));
    // A day with no record reads as 0 rather than shifting older days into view, so every position
    // is 0.
    EXPECT_EQ(std::count(later.begin(), later.end(), 0), static_cast<long>(PlayerStats::kChartDays));
}

// Each member is read on its own, so a bad one does not spoil its neighbours. -4 and "x" become 0,
// 1e30 stops at the largest int and 9.7 loses its fraction. "2027" is not a full day, so that
// entry is left out and one day played remains. 20270119 is the day before kToday, hence position
// kChartDays - 2.
TEST(PlayerStats, ABlockOfTheWrongShapeReadsAsFarAsItMakesSense) {
    PlayerStats stats;
    stats.Load(Parse(R"({"words_found": -4, "extra_words": "x", "hints": {"letter": 3, "multi": 1e30},
                         "coins_earned": 9.7, "words_by_day": [{"day": "2027", "words": 3},
                         {"day": "20270119", "words": 4}], "daily_solved": ["bad", "20270101"]})"));
    EXPECT_EQ(stats.WordsFound(), 0);
    EXPECT_EQ(stats.ExtraWords(), 0);
    EXPECT_EQ(stats.HintsUsed(PlayerStats::Hint::Letter), 3);
    EXPECT_EQ(stats.HintsUsed(PlayerStats::Hint::Multi), std::numeric_limits<int>::max());
    EXPECT_EQ(stats.CoinsEarned(), 9);
    EXPECT_EQ(stats.DaysPlayed(), 1);
    EXPECT_EQ(stats.WordsPerDay(kToday)[PlayerStats::kChartDays - 2], 4);
    EXPECT_EQ(stats.SolvedDays(), std::vector<std::string>{"20270101"});
}

// A catalogue of one pack: level 1 (words CAT, ACT, AT) and level 2 (words DOG, GOD, GO, DO).
std::vector<PackInfo> Catalogue() {
    std::vector<PackInfo> packs(1);
    packs[0].packName = "Starter";
    packs[0].categoryInfos.resize(1);
    std::vector<std::shared_ptr<LevelData>> levels{
        LevelData::FromText(Testing::ListLevelText("1", "CAT", {{"CAT"}, {"ACT"}, {"AT"}})),
        LevelData::FromText(Testing::ListLevelText("2", "DOG", {{"DOG"}, {"GOD"}, {"GO"}, {"DO"}}))};
    // The saves below name the last completed level by number, so the levels need the numbers 1
    // and 2 for their words to be counted.
    for (int i = 0; i < 2; ++i) levels[static_cast<size_t>(i)]->SetGameLevelNumber(i + 1);
    packs[0].categoryInfos[0].SetLevelDatas(levels);
    return packs;
}

// A completed level counts all its words: level 1 gives 3, both levels give 3 + 4 = 7. In the
// begun level DOG makes the total 4, while OD, listed in found_words too, counts only as an extra
// word. Days played come from the daily history, where "junk" is skipped.
TEST(PlayerStats, AnOlderSaveGivesTheFiguresItsRecordsHold) {
    struct Case {
        const char* what;
        const char* save;
        std::vector<std::string> history;
        long long words, extras, days;
    };
    const Case cases[] = {
        {"a new player", R"({"version": 2})", {}, 0, 0, 0},
        {"one level done", R"({"version": 2, "last_completed_level_number": 1})", {}, 3, 0, 0},
        {"one done, the next begun with an extra word",
         R"({"version": 2, "last_completed_level_number": 1, "levels": [{"id": "2", "data": {
             "found_words": ["DOG", "OD"], "found_extra_words": ["OD"], "extra_words": 1}}]})",
         {},
         4,
         1,
         0},
        {"both done, daily days solved",
         R"({"version": 2, "last_completed_level_number": 2})",
         {"20270101", "20270102", "junk"},
         7,
         0,
         2},
    };
    for (const Case& c : cases) {
        // The catalogue and the model are built anew for each case, so no progress carries over
        // from the one before.
        std::vector<PackInfo> packs = Catalogue();
        GameModel model;
        model.Load(Parse(c.save), packs);
        const PlayerStats stats = PlayerStats::Derive(model, packs, c.history);
        EXPECT_EQ(stats.WordsFound(), c.words) << c.what;
        EXPECT_EQ(stats.ExtraWords(), c.extras) << c.what;
        EXPECT_EQ(stats.DaysPlayed(), c.days) << c.what;
        // The older records do not say what was earned, so the coin total starts at 0 rather than
        // being guessed.
        EXPECT_EQ(stats.CoinsEarned(), 0) << c.what;
    }
}

}  // namespace
