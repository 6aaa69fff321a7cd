// The player's record through the driver: the statistics kept while playing and across runs, and
// worked out for a save made before they were kept.
#include <stdlib.h>

#include <map>
#include <sstream>

#include "app/driver/ScriptCommand.h"
#include "framework/PopupManager.h"
#include "rules/DailyStreak.h"
#include "rules/ProgressBackup.h"
#include "tests/support/DailyRuns.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod::Testing {
namespace {

class RecordTest : public DailyRunsTest {
protected:
    // Runs one line; why it failed is kept in error.
    Engine::Expected<Driver::Outcome> Run(const std::string& line) {
        auto parsed = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        std::ostringstream out;
        Engine::Expected<Driver::Outcome> outcome = game->GetDriver().Run(*parsed.command, out);
        error = outcome.Error();
        return outcome;
    }
    void Spell(const std::string& word) {
        EXPECT_TRUE(Testing::Succeeded(game->GetDriver().Spell(word))) << word;
    }
    Json Stats() { return State()["stats"]; }
    Json SolveShown();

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
    // Written with the save, so that the figures are the save's own from then on.
    game.reset();
    EXPECT_EQ(ReadJson(SavePath())["player_stats"]["words_found"], 4);
}

// Spells every word of the level on screen; the state once its popup is up, which is then put away.
Json RecordTest::SolveShown() {
    const Json words = State()["level"]["words"];
    for (const auto& word : words) Spell(word.get<std::string>());
    Wait(1.0f);
    Json solved = State();
    // Off the finished board, as a player leaves it.
    EXPECT_EQ(Run("key escape"), Driver::Outcome::Continue) << error;
    Wait(0.5f);
    return solved;
}

std::map<std::string, std::string> Marks(const Json& calendar) {
    std::map<std::string, std::string> marks;
    for (const auto& day : calendar["days"]) marks[day["day"]] = day["mark"];
    return marks;
}

TEST_F(RecordTest, TheCalendarMarksTheMonthAndPlaysAPastDayThatPaysOnce) {
    LaunchToPlay("20261201");
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    SolveShown();
    LaunchToPlay("20261204");
    auto marks = Marks(State()["daily"]["calendar"]);
    EXPECT_EQ(State()["daily"]["calendar"]["month"], "202612");
    EXPECT_EQ(marks.size(), 31u);
    EXPECT_EQ(marks["20261130"], "");  // another month
    EXPECT_EQ(marks["20261201"], "solved");
    EXPECT_EQ(marks["20261202"], "missed");
    EXPECT_EQ(marks["20261204"], "today");
    EXPECT_EQ(marks["20261205"], "future");

    const int coins = State()["coins"];
    ASSERT_EQ(Run("calendar 20261202"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(State()["level"]["id"], "daily-2");
    EXPECT_EQ(State()["popups"], Json::array()) << "the calendar closed for the puzzle";
    Json solved = SolveShown();
    EXPECT_EQ(solved["coins"], coins + DailyStreak::kPastDayPrize);
    EXPECT_EQ(solved["daily"]["streak"], 0) << "a past day never makes a run";
    EXPECT_EQ(Marks(solved["daily"]["calendar"])["20261202"], "solved");
    EXPECT_EQ(solved["stats"]["solvedDays"], Json({"20261201", "20261202"}));

    // Again, and after a restart: nothing more.
    ASSERT_EQ(Run("calendar 20261202"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(SolveShown()["coins"], coins + DailyStreak::kPastDayPrize);
    LaunchToPlay("20261204");
    ASSERT_EQ(Run("calendar 20261202"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(SolveShown()["coins"], coins + DailyStreak::kPastDayPrize);
}

TEST_F(RecordTest, APastDayPaysOnceWhateverTheClockDoes) {
    LaunchToPlay("20261201");
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    SolveShown();
    LaunchToPlay("20261205");
    ASSERT_EQ(Run("calendar 20261203"), Driver::Outcome::Continue) << error;
    const int paid = SolveShown()["coins"];

    struct Case {
        const char* today;
        const char* command;
        bool refused;
        int coins;           // more than paid, once solved
        const char* reason;  // of a refusal
    };
    const Case cases[] = {
        // The clock set back to the day itself: today's puzzle, already paid.
        {"20261203", "daily", false, 0, ""},
        // Back further: the day is still to come, and cannot be played from the calendar.
        {"20261202", "calendar 20261203", true, 0, "still to come"},
        // A day before the first daily played.
        {"20261205", "calendar 20261130", true, 0, "before the first daily"},
        // Far in the future: the old day is still paid, another missed one pays once.
        {"20300101", "calendar 20261203", false, 0, ""},
        {"20300101", "calendar 20261204", false, DailyStreak::kPastDayPrize, ""},
        {"20300102", "calendar 20261204", false, DailyStreak::kPastDayPrize, ""},
        // Back and forth again: nothing more for either.
        {"20261206", "calendar 20261204", false, DailyStreak::kPastDayPrize, ""},
    };
    for (const Case& c : cases) {
        LaunchToPlay(c.today);
        const int streak = State()["daily"]["streak"];
        ASSERT_EQ(!Run(c.command), c.refused) << c.today << " " << c.command << ": " << error;
        if (c.refused) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_TRUE(State()["level"].is_null()) << c.command;
            continue;
        }
        Json after = SolveShown();
        EXPECT_EQ(after["coins"], paid + c.coins) << c.today << " " << c.command;
        EXPECT_EQ(after["daily"]["streak"], streak) << c.today << " " << c.command;
    }
}

TEST_F(RecordTest, TheCalendarPagesFromTheFirstDailysMonthToThisOne) {
    LaunchToPlay("20261201");
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    SolveShown();
    LaunchToPlay("20270115");
    ASSERT_TRUE(Press("daily_calendar_button"));
    Wait(0.5f);
    EXPECT_EQ(State()["daily"]["calendar"]["month"], "202701");
    EXPECT_FALSE(Press("calendar_next_button")) << "no month to come";
    ASSERT_TRUE(Press("calendar_previous_button"));
    EXPECT_EQ(State()["daily"]["calendar"]["month"], "202612");
    EXPECT_EQ(Marks(State()["daily"]["calendar"])["20261201"], "solved");
    EXPECT_FALSE(Press("calendar_previous_button")) << "nothing before the first daily's month";
    ASSERT_TRUE(Press("calendar_day_2"));
    Wait(0.5f);
    EXPECT_EQ(State()["level"]["id"], "daily-2");
}

TEST_F(RecordTest, TheSettingsExportAndImportThroughTheDocumentsFolder) {
    TemporaryFolder documents;
    setenv("XDG_DOCUMENTS_DIR", documents.Path().c_str(), 1);
    LaunchToPlay("20261201");
    ASSERT_EQ(Run("start 1"), Driver::Outcome::Continue) << error;
    Spell("CAT");
    const Json before = State();
    ASSERT_TRUE(Press("settings_button"));
    Wait(0.5f);
    ASSERT_TRUE(Press("export_button"));
    const std::string file = documents.Path() + "/" + ProgressBackup::kDocumentsFileName;
    EXPECT_NE(State()["notice"].get<std::string>().find(file), std::string::npos) << State()["notice"];
    EXPECT_EQ(ReadJson(file)["save"]["save"]["levels"][0]["data"]["found_words"], Json({"CAT"}));

    // Play on, then import what was exported: it is checked now and is the progress from the next start.
    Wait(1.0f);
    ASSERT_TRUE(Press("settings_close_button"));
    Wait(0.5f);
    Spell("ACT");
    game->Game().managers.popupManager->Show("settings");
    Wait(0.5f);
    ASSERT_TRUE(Press("import_button"));
    EXPECT_NE(State()["notice"].get<std::string>().find("checked"), std::string::npos) << State()["notice"];
    LaunchToPlay("20261201");
    ASSERT_EQ(Run("start 1"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(State()["level"]["foundWords"], Json({"CAT"}));
    EXPECT_EQ(State()["coins"], before["coins"]);
    unsetenv("XDG_DOCUMENTS_DIR");
}

}  // namespace
}  // namespace ZedovIrod::Testing
