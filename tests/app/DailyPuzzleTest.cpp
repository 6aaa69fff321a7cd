// The daily puzzle through the driver: one puzzle a UTC day from the daily set, its streak over days,
// missed days and replays, its prize, and that it leaves the numbered catalogue alone.
#include <sstream>
#include <string>

#include "app/driver/ScriptCommand.h"
#include "engine/Text.h"
#include "game/DailyPuzzleManager.h"
#include "game/GameController.h"
#include "screens/DailyButton.h"
#include "tests/support/DailyRuns.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod::Testing {
namespace {

// Plays the daily puzzle on chosen UTC dates and checks what the game reports and saves. A test
// launches the game on a date, sends the "daily" command through Run, spells the words and
// compares the JSON that State returns. Launching again within a test stands for a later visit by
// the same player, so streak, coins and records carry over and the order of the launches matters.
// Each Run overwrites the shared error text, so a failure message must be read before the next
// command.
class DailyPuzzleTest : public DailyRunsTest {
protected:
    // Starts today's puzzle and spells every word of it; the state once the popup is up.
    Json SolveToday() {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot be used in a function that returns Json.
        EXPECT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
        // A copy taken before the first word, so the loop walks a fixed list while the game's
        // state changes under it.
        Json level = State()["level"];
        for (const auto& word : level["words"])
            EXPECT_TRUE(Testing::Succeeded(game->GetDriver().Spell(word.get<std::string>())));
        // The level-complete popup comes a little after the last word, so the state is read only
        // once it has had time to open.
        Wait(1.0f);
        return State();
    }
    // Runs one line; why it failed is kept in error.
    Engine::Expected<Driver::Outcome> Run(const std::string& line) {
        // The line has to parse, since its command is dereferenced below; only failures of the
        // command itself come back to the caller.
        auto parsed = ScriptCommand::Parse(line, 1);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        std::ostringstream out;
        Engine::Expected<Driver::Outcome> outcome = game->GetDriver().Run(*parsed.command, out);
        error = outcome.Error();
        return outcome;
    }
    // The run's figures (the calendar's month has tests of its own).
    Json Daily() {
        Json daily = State()["daily"];
        // Without the calendar five plain fields are left, so a test can compare the whole object
        // at once and notice a field too many.
        daily.erase("calendar");
        return daily;
    }

    // The home button's second line.
    std::string DetailText() {
        return game->Game().daily.button->GameObject().GetComponent<DailyButton>()->detailText->GetText();
    }
    // The text must match one of the popup's texts exactly. The state must have been taken with a
    // popup up, as a const Json may not be indexed with a key it lacks.
    static bool Shows(const Json& state, const std::string& text) {
        for (const Json& shown : state["popup"]["texts"])
            if (shown == text) return true;
        return false;
    }

    std::string error;
};

TEST_F(DailyPuzzleTest, TheDateChoosesThePuzzleTheSameForEveryone) {
    // Two puzzles take turns, counted from 1 December. 1 January is 31 days on, and 31 mod 2 is 1,
    // so it gets the second. 30 November is day -1, where C++'s remainder would be negative; it
    // has to wrap round to the second puzzle.
    struct Case {
        const char* day;
        const char* id;
    } cases[] = {{"20261201", "daily-1"},
                 {"20261202", "daily-2"},
                 {"20261203", "daily-1"},
                 {"20261130", "daily-2"},
                 {"20270101", "daily-2"}};
    for (const Case& c : cases) {
        Launch(c.day);
        ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
        Json state = State();
        EXPECT_EQ(state["level"]["id"], c.id) << c.day;
        EXPECT_EQ(state["level"]["number"], 0) << "not a catalogue level";
        EXPECT_EQ(state["screen"], "game");
    }
}

TEST_F(DailyPuzzleTest, AStreakOverDaysPaysMoreEachDayAndAMissedDayEndsIt) {
    LaunchToPlay("20261201");
    // Nothing has been solved yet, so each figure is zero and only the date is filled in.
    EXPECT_EQ(Daily(), Json({{"date", "20261201"},
                             {"streak", 0},
                             {"best", 0},
                             {"streakEnded", 0},
                             {"completedToday", false}}));
    int coins = State()["coins"];
    // The rows build on one another and must stay in date order. The prize is 25 for the first day
    // of a streak and 5 more for each further day: 25, 30, 35. On the 5th the last solved day is
    // the 3rd, so the streak is back at 0 and the prize at 25.
    struct Day {
        const char* day;
        int streakBefore, streakAfter, prize;
    } days[] = {{"20261201", 0, 1, 25},
                {"20261202", 1, 2, 30},
                {"20261203", 2, 3, 35},
                {"20261205", 0, 1, 25},  // the 4th was missed
                {"20261206", 1, 2, 30}};
    for (const Day& d : days) {
        LaunchToPlay(d.day);
        coins = State()["coins"];
        EXPECT_EQ(Daily()["streak"], d.streakBefore) << d.day;
        Json done = SolveToday();
        EXPECT_EQ(done["popups"], Json({"level_complete"})) << d.day;
        // An exact sum, so it also proves that spelling the words brought no coins besides the
        // prize.
        EXPECT_EQ(done["coins"], coins + d.prize) << d.day;
        EXPECT_EQ(done["daily"]["streak"], d.streakAfter) << d.day;
        EXPECT_TRUE(done["daily"]["completedToday"]) << d.day;
        EXPECT_EQ(done["lastCompletedLevelNumber"], 0) << "the catalogue is untouched";
    }
    // The best streak is the one of 1 to 3 December; the later streak of 2 must not lower it.
    EXPECT_EQ(Daily()["best"], 3);

    // Kept in a block of its own, and the streak survives a restart.
    game.reset();
    Json saved = ReadJson(SavePath())["daily_puzzle"];
    EXPECT_EQ(saved["streak"], 2);
    EXPECT_EQ(saved["best"], 3);
    EXPECT_EQ(saved["last_day"], "20261206");
    // The solved days only, in order: the missed 4th leaves a gap.
    EXPECT_EQ(saved["history"], Json({"20261201", "20261202", "20261203", "20261205", "20261206"}));
    // The 7th follows the last solved day, so the streak of 2 still stands although today's puzzle
    // is open.
    Launch("20261207");
    EXPECT_EQ(Daily(), Json({{"date", "20261207"},
                             {"streak", 2},
                             {"best", 3},
                             {"streakEnded", 0},
                             {"completedToday", false}}));
}

TEST_F(DailyPuzzleTest, AMissedDayThatEndsTheStreakSaysSoOnHomeBeforePlayAndWhenSolved) {
    for (const char* day : {"20261201", "20261202"}) {
        LaunchToPlay(day);
        SolveToday();
    }
    LaunchToPlay("20261204");  // the 3rd was missed
    EXPECT_EQ(Daily()["streak"], 0);
    // The length of the lost streak is kept apart from the current one, which is already 0, so
    // that the messages can name it.
    EXPECT_EQ(Daily()["streakEnded"], 2);
    // The two escapes are the UTF-8 bytes of a middle dot. The space after them also ends the hex
    // escape, which would otherwise swallow a following hex digit.
    EXPECT_EQ(DetailText(), "Dec 4 \xc2\xb7 2-day streak ended");
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(State()["notice"], "Your 2-day streak ended: solve today's to start again");
    Json done = SolveToday();
    EXPECT_TRUE(Shows(done, "A new streak begins: +25 coins")) << done["popup"].dump();
    EXPECT_EQ(done["daily"]["streakEnded"], 0) << "a new run has begun";
    Press("next_button");  // home
    Wait(0.5f);
    EXPECT_EQ(DetailText(), "Dec 4 \xc2\xb7 done");

    LaunchToPlay("20261205");
    EXPECT_EQ(DetailText(), "Dec 5 \xc2\xb7 streak 1");
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    EXPECT_TRUE(State()["notice"].is_null()) << "nothing to say before an ordinary day";
}

TEST_F(DailyPuzzleTest, AReplayOnTheSameDayPaysNothingAndCountsNothing) {
    LaunchToPlay("20261201");
    SolveToday();
    Press("next_button");  // a daily puzzle has no next level: home, not level 1
    Wait(0.5f);
    EXPECT_EQ(State()["screen"], "main");
    // The state still names the level last played while home is showing, so an id of "1" here
    // would betray a started catalogue level.
    EXPECT_EQ(State()["level"]["id"], "daily-1") << "no catalogue level was started";
    const int coins = State()["coins"];
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(State()["notice"], "Solved today already: this replay pays no coins") << "said before play";
    Json again = SolveToday();
    EXPECT_EQ(again["popups"], Json({"level_complete"}));
    EXPECT_EQ(again["level"]["foundWords"].size(), 2u) << "a replay starts afresh";
    EXPECT_EQ(again["coins"], coins);
    EXPECT_EQ(again["daily"]["streak"], 1);
    LaunchToPlay("20261201");
    Json replay = SolveToday();
    EXPECT_EQ(replay["coins"], coins) << "nor after a restart";
}

TEST_F(DailyPuzzleTest, YesterdaysPuzzleFinishedAfterMidnightDoesNotCountForToday) {
    LaunchToPlay("20261201");
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    const int coins = State()["coins"];
    // Only the clock moves; the game is not launched again, so the puzzle in play is still the one
    // of the 1st.
    Tolvik::UtcClock::SetToday(Tolvik::UtcDate::Parse("20261202"));  // midnight passes during play
    const Json words = State()["level"]["words"];
    for (const auto& word : words) {
        ASSERT_TRUE(Testing::Succeeded(game->GetDriver().Spell(word.get<std::string>())));
    }
    Wait(1.0f);
    EXPECT_EQ(State()["popups"], Json({"level_complete"}));
    EXPECT_EQ(State()["coins"], coins);
    // The finish counts for neither day: the date is the new one, and even the best streak stays
    // 0.
    EXPECT_EQ(Daily(), Json({{"date", "20261202"},
                             {"streak", 0},
                             {"best", 0},
                             {"streakEnded", 0},
                             {"completedToday", false}}));
}

TEST_F(DailyPuzzleTest, AnUnfinishedPuzzleIsKeptUnderItsOwnIdAndTheCatalogueRecordsStayApart) {
    LaunchToPlay("20261202");
    ASSERT_EQ(Run("start 1"), Driver::Outcome::Continue) << error;
    ASSERT_TRUE(Testing::Succeeded(game->GetDriver().Spell("CAT")));
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    ASSERT_TRUE(Testing::Succeeded(game->GetDriver().Spell("DOG")));
    // Closing the game gets the save written before the file is read.
    game.reset();
    Json levels = ReadJson(SavePath())["save"]["levels"];
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]["id"], "1");
    EXPECT_EQ(levels[1]["id"], "daily-2");
    EXPECT_EQ(levels[1]["data"]["found_words"], Json({"DOG"}));

    LaunchToPlay("20261202");
    ASSERT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(State()["level"]["foundWords"], Json({"DOG"})) << "picked up where it was left";
    ASSERT_EQ(Run("start 1"), Driver::Outcome::Continue) << error;
    EXPECT_EQ(State()["level"]["foundWords"], Json({"CAT"}));
}

TEST_F(DailyPuzzleTest, WithoutADailySetThereIsNothingToStart) {
    std::filesystem::remove(content.Path() + "/daily.json");
    LaunchToPlay("20261201");
    // The command fails with an error instead of starting some other level, which the null level
    // below confirms.
    EXPECT_FALSE(Run("daily"));
    EXPECT_NE(error.find("no daily puzzle"), std::string::npos) << error;
    EXPECT_TRUE(State()["level"].is_null());
    EXPECT_EQ(Daily()["streak"], 0);
}

TEST_F(DailyPuzzleTest, ASetOfMoreDaysThanAnIntHoldsIsCutNotWrapped) {
    // 2^32 days read as 0 when narrowed, and the daily set disappeared.
    WriteJson(content.Path() + "/daily.json",
              {{"first_day", "20261201"}, {"days", 4294967296LL}, {"folder", "Daily"}});
    LaunchToPlay("20261201");
    EXPECT_EQ(Run("daily"), Driver::Outcome::Continue) << error;
    // The launch is on the set's first day, so the first puzzle is due whatever number the day
    // count is cut to.
    EXPECT_EQ(State()["level"]["id"], "daily-1");
    EXPECT_NE(warnings.find("are played"), std::string::npos) << warnings;
}

}  // namespace
}  // namespace ZedovIrod::Testing
