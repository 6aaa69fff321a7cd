// The player's record through the driver: the statistics kept while playing and across runs, and
// worked out for a save made before they were kept.
#include <sstream>

#include "DailyRuns.h"
#include "app/driver/ScriptCommand.h"

namespace ZedovIrod::Testing {
namespace {

class RecordTest : public DailyRunsTest {
protected:
    Driver::Outcome Run(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        std::ostringstream out;
        error.clear();
        return game->GetDriver().Run(*parsed.command, out, error);
    }
    void Spell(const std::string& word) {
        std::string why;
        EXPECT_TRUE(game->GetDriver().Spell(word, why)) << word << ": " << why;
    }
    Json Stats() { return State()["stats"]; }

    std::string error;
};

TEST_F(RecordTest, TheFiguresFollowThePlayAndLastAcrossRuns) {
    LaunchToPlay("20261201");
    const int coinsAtStart = State()["coins"];
    ASSERT_EQ(Run("start 1"), Driver::Outcome::Continue) << error;
    Spell("TA");  // an extra word
    ASSERT_EQ(Run("hint"), Driver::Outcome::Continue) << error;
    for (const char* word : {"CAT", "ACT", "AT"}) Spell(word);
    Wait(1.5f);
    Json stats = Stats();
    EXPECT_EQ(stats["levelsCompleted"], 1);
    EXPECT_EQ(stats["wordsFound"], 3);
    EXPECT_EQ(stats["extraWords"], 1);
    EXPECT_EQ(stats["hints"], Json({{"letter", 1}, {"multi", 0}, {"target", 0}}));
    const int coinsNow = State()["coins"];
    EXPECT_GT(stats["coinsSpent"].get<int>(), 0);
    EXPECT_EQ(stats["coinsEarned"].get<int>() - stats["coinsSpent"].get<int>(), coinsNow - coinsAtStart);
    EXPECT_EQ(stats["daysPlayed"], 1);
    EXPECT_EQ(stats["wordsPerDay"].back(), 4);

    // The next day, in a new run: the same figures, the chart a day on.
    Launch("20261202");
    Json later = Stats();
    for (const char* key :
         {"wordsFound", "extraWords", "hints", "coinsSpent", "daysPlayed", "levelsCompleted"})
        EXPECT_EQ(later[key], stats[key]) << key;
    EXPECT_EQ(later["wordsPerDay"].back(), 0);
    EXPECT_EQ(later["wordsPerDay"][later["wordsPerDay"].size() - 2], 4);
}

TEST_F(RecordTest, ASaveFromBeforeTheStatisticsGivesTheFiguresOfItsRecords) {
    WriteJson(
        SavePath(),
        {{"save",
          {{"version", 2},
           {"coins", 300},
           {"last_completed_level_number", 1},
           {"levels",
            {{{"id", "2"},
              {"data",
               {{"found_words", {"DO", "GO"}}, {"found_extra_words", {"GO"}}, {"extra_words", 1}}}}}}}},
         {"daily_puzzle",
          {{"streak", 1}, {"best", 3}, {"last_day", "20261130"}, {"history", {"20261129", "20261130"}}}}});
    Launch("20261201");
    Json stats = Stats();
    EXPECT_EQ(stats["levelsCompleted"], 1);
    EXPECT_EQ(stats["wordsFound"], 4) << "level 1's three words and DO";
    EXPECT_EQ(stats["extraWords"], 1);
    EXPECT_EQ(stats["streak"], 1);
    EXPECT_EQ(stats["bestStreak"], 3);
    EXPECT_EQ(stats["solvedDays"], Json({"20261129", "20261130"}));
    EXPECT_EQ(stats["coinsEarned"], 0);
    // Written at once, so that the figures are the save's own from now on.
    game.reset();
    EXPECT_EQ(ReadJson(SavePath())["player_stats"]["words_found"], 4);
}

}  // namespace
}  // namespace ZedovIrod::Testing
