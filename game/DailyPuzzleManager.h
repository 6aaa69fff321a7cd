#pragma once
// Today's daily puzzle: chosen by the UTC date (Tolvik::UtcClock) from the daily set of the content
// folder ("daily.json" and its folder of level files), played on the game screen with the same rules,
// outside the numbered catalogue (its record is filed under its own id, "daily-<K>"). Completing the
// day's puzzle on its day extends the streak and pays a prize that grows with it; the streak is kept in
// the save block "daily_puzzle".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "framework/ISaveable.h"
#include "framework/RuntimeState.h"
#include "framework/UtcClock.h"
#include "framework/game/SingletonComponent.h"
#include "levels/PackInfo.h"
#include "rules/DailyStreak.h"

namespace ZedovIrod {

struct LevelCompleteData;

class DailyPuzzleManager : public SingletonComponent<DailyPuzzleManager>, public Tolvik::ISaveable {
public:
    static constexpr const char* kSaveId = "daily_puzzle";
    static constexpr const char* kLogTag = "[DailyPuzzleManager]";
    // A set of days larger than this (some 270 years of puzzles) is cut to it.
    static constexpr int kMostDays = 100000;

    // Settings.
    std::string settingsAsset = "daily.json";
    Engine::Color packColor = Engine::Color::FromBytes(0x3E, 0x7C, 0xC9);
    std::string background;  // picture behind the puzzle; empty for the screen's colour

    // Raised when the day's puzzle is completed on its day: the outcome, with the coins before and after.
    Engine::Event<const DailyStreak::Outcome&, int, int> OnDailyCompleted;
    // Raised when a day's puzzle is solved for the first time (on its day, or later from the calendar).
    Engine::Event<Tolvik::UtcDate> OnDailySolved;
    // Raised when a day's puzzle starts: the day, and whether completing it can still pay (false for a
    // day already solved, which is played again for its own sake).
    Engine::Event<Tolvik::UtcDate, bool> OnPuzzleStarted;

    // True when the content folder has a daily set.
    bool HasPuzzles() const { return days > 0; }
    // The file number (from 1) of a day's puzzle.
    int PuzzleNumber(Tolvik::UtcDate day) const;
    // Starts today's puzzle on the game screen; false (logged) when there is none or it cannot be read.
    bool StartTodaysPuzzle();
    // Starts a day's puzzle: today's, or a past day's from the calendar (any day since the first daily
    // played, never one to come); false (logged) when the day cannot be played.
    bool StartPuzzle(Tolvik::UtcDate day);

    // How the calendar shows a day.
    enum class DayMark { Solved, Today, Missed, Future, Unavailable };
    static const char* MarkName(DayMark mark);  // "solved", "today", "missed", "future", "unavailable"
    DayMark Mark(Tolvik::UtcDate day, Tolvik::UtcDate today) const;
    std::optional<Tolvik::UtcDate> FirstPlayed() const { return streak.FirstPlayed(); }
    // The puzzle being played is a daily one (of the day it was started for).
    bool IsPlayingDaily() const;

    const DailyStreak& Streak() const { return streak; }

    std::string SaveId() const override { return kSaveId; }
    Tolvik::SaveMap Save() override { return streak.Save(); }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReadSettings();
    void OnLevelCompleted(const LevelCompleteData& data);

    int days = 0;
    std::string folder;
    std::optional<Tolvik::UtcDate> firstDay;
    DailyStreak streak;
    PackInfo pack;  // the daily set's pack and category, outside the catalogue
    std::shared_ptr<LevelData> puzzle;
    Tolvik::UtcDate puzzleDay;
    bool pastDay = false;  // the puzzle being played is a past day's, from the calendar
    Tolvik::RuntimeState<Engine::Subscription> levelCompleted;
};

}  // namespace ZedovIrod
