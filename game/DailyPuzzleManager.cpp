/*
 * Runs the daily puzzle from settings to prize. Awake reads the set and the saved streak, and
 * Start listens for finished levels. StartPuzzle builds a level for the day, hands it to the game
 * controller and remembers it in puzzle; OnLevelCompleted compares that pointer with the finished
 * level to tell a daily from any other. The streak decides the prize, and this class pays it,
 * saves and raises the events.
 */
#include "game/DailyPuzzleManager.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "rules/LevelCompleteData.h"

namespace ZedovIrod {

namespace {

void LogWarning(const std::string& message) {
    Engine::Log::Warning(std::string(DailyPuzzleManager::kLogTag) + " " + message);
}

// "Thursday, December 24".
std::string LongDate(Tolvik::UtcDate day) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    static const char* const kWeekdays[] = {"Thursday", "Friday",  "Saturday", "Sunday",
                                            "Monday",   "Tuesday", "Wednesday"};  // 1970-01-01 was a Thursday
    // The second modulo keeps days before 1970 in range: day -1 gives -1, then 6, which is
    // Wednesday.
    const int64_t weekday = ((day.DayNumber() % 7) + 7) % 7;
    // Adding 11 and wrapping turns months 1..12 into indexes 0..11: January gives 12 % 12 = 0,
    // December 23 % 12 = 11.
    return std::string(kWeekdays[weekday]) + ", " + kMonths[(day.month + 11) % 12] + " " +
           std::to_string(day.day);
}

}  // namespace

void DailyPuzzleManager::Awake() {
    SingletonComponent<DailyPuzzleManager>::Awake();
    // Must come before the lines below: HasPuzzles and the pack's colour and background depend on
    // what it reads.
    ReadSettings();
    // Kept in the save file while there is a daily set to play or a streak saved from one.
    if (auto* saveManager = Tolvik::SaveManager::Instance()) {
        const Engine::JsonNode block = saveManager->LoadSave(kSaveId);
        if (!block.IsNull()) streak.Load(block);
        // A saved streak is registered even when this content folder has no daily set, so it goes
        // on being saved.
        if (HasPuzzles() || !block.IsNull()) saveManager->Register(this);
    }
    pack.packName = "Daily";
    pack.color = packColor;
    pack.background = background;
    // The single category is reused for every daily; StartPuzzle puts the day's date in its name.
    pack.categoryInfos.resize(1);
}

void DailyPuzzleManager::Start() {
    if (auto* game = GameController::Instance())
        *levelCompleted = game->OnLevelCompleted.Subscribe(
            [this](const LevelCompleteData& data) { OnLevelCompleted(data); });
}

void DailyPuzzleManager::OnDestroy() {
    // The callback captures this, so the subscription must end with the component.
    levelCompleted->Reset();
    Tolvik::SaveManager::Unregister(this);
}

void DailyPuzzleManager::ReadSettings() {
    // Cleared first, so that every early return below leaves HasPuzzles false.
    days = 0;
    const auto text = Engine::Resources::LoadText(settingsAsset);
    if (!text) return;  // a content folder without daily puzzles
    const auto json = Engine::JsonNode::Parse(*text);
    // Text that is not JSON leaves first empty, and the test below stops at !first before it looks
    // into json.
    const auto first = json ? Tolvik::UtcDate::Parse((*json)["first_day"].AsString()) : std::nullopt;
    const long long count = json ? (*json)["days"].AsInt() : 0;
    if (!first || count <= 0 || (*json)["folder"].AsString().empty()) {
        LogWarning("The daily set \"" + settingsAsset + "\" needs first_day (yyyyMMdd), days and folder");
        return;
    }
    firstDay = first;
    if (count > kMostDays)
        LogWarning("The daily set \"" + settingsAsset + "\" has " + std::to_string(count) +
                   " days; the first " + std::to_string(kMostDays) + " are played");
    // The limit is applied while the count is still a long long, so a huge number cannot overflow
    // the int.
    days = static_cast<int>(std::min<long long>(count, kMostDays));
    folder = (*json)["folder"].AsString();
    if ((*json).Has("background")) background = (*json)["background"].AsString();
    Engine::Color color;
    // A missing or unreadable colour keeps the one already set.
    if (Engine::Color::TryParseHtml((*json)["color"].AsString(), color)) packColor = color;
}

// The set repeats when it runs out. With 30 days, day 30 after the first gives index 0 and file 1
// again; the day before the first gives -1, then 29, and file 30. Without a set the answer is 0,
// which is no file's number.
int DailyPuzzleManager::PuzzleNumber(Tolvik::UtcDate day) const {
    if (days <= 0 || !firstDay) return 0;
    const int64_t since = day.DayNumber() - firstDay->DayNumber();
    const int64_t index = ((since % days) + days) % days;  // days before the first wrap round too
    return static_cast<int>(index) + 1;
}

const char* DailyPuzzleManager::MarkName(DayMark mark) {
    switch (mark) {
        case DayMark::Solved:
            return "solved";
        case DayMark::Today:
            return "today";
        case DayMark::Missed:
            return "missed";
        case DayMark::Future:
            return "future";
        case DayMark::Unavailable:
            break;
    }
    return "unavailable";
}

// The order of the tests matters. A solved day stays Solved even when it is today or the set is
// gone. A past day counts as Missed only from the first daily played onwards; before that, or when
// none was played, it is Unavailable.
DailyPuzzleManager::DayMark DailyPuzzleManager::Mark(Tolvik::UtcDate day, Tolvik::UtcDate today) const {
    if (streak.CompletedOn(day)) return DayMark::Solved;
    if (!HasPuzzles()) return DayMark::Unavailable;
    if (day == today) return DayMark::Today;
    if (day > today) return DayMark::Future;
    const std::optional<Tolvik::UtcDate> first = streak.FirstPlayed();
    return first && day >= *first ? DayMark::Missed : DayMark::Unavailable;
}

bool DailyPuzzleManager::StartTodaysPuzzle() {
    return StartPuzzle(Tolvik::UtcClock::Today());
}

bool DailyPuzzleManager::StartPuzzle(Tolvik::UtcDate day) {
    auto* game = GameController::Instance();
    if (!game || !HasPuzzles()) {
        LogWarning("There is no daily puzzle to start");
        return false;
    }
    const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
    const DayMark mark = Mark(day, today);
    // Mark tests Solved before the date, so a solved day that lies ahead, as after the clock is
    // set back, has to be refused separately.
    if (mark == DayMark::Future || mark == DayMark::Unavailable || (day > today && mark == DayMark::Solved)) {
        LogWarning("The daily puzzle of " + day.Format() + " cannot be played on " + today.Format() +
                   (day > today ? ": it is still to come" : ": it is before the first daily played"));
        return false;
    }
    auto level = std::make_shared<LevelData>(folder + "/day" + std::to_string(PuzzleNumber(day)));
    // Outside the catalogue: no game level number, so completing it moves no lock and pays no level prize.
    level->SetPackIndex(-1);
    level->SetCategoryIndex(0);
    level->SetLevelIndex(0);
    level->SetGameLevelNumber(0);
    level->SetPackLevelNumber(0);
    level->SetCategoryLevelNumber(0);
    pack.categoryInfos[0].displayName = LongDate(day);
    game->StartLevel(pack, pack.categoryInfos[0], level);
    const ActiveLevel* current = game->CurrentActiveLevel();
    // Success is judged by whether our level became the active one. On failure puzzle and its day
    // keep their earlier values, so they are assigned only after this test.
    if (!current || current->levelData != level) return false;  // the reader has logged why
    puzzle = level;
    puzzleDay = day;
    pastDay = day < today;
    // Only today's puzzle is reported to the streak as started; opening a past day changes nothing
    // there.
    if (!pastDay) {
        streak.Started(today);
        Tolvik::SaveManager::RequestSave();
    }
    if (auto* screens = Tolvik::ScreenManager::Instance())
        if (screens->GetScreenById("game")) screens->Show("game");
    OnPuzzleStarted.Raise(day, !streak.CompletedOn(day));
    return true;
}

bool DailyPuzzleManager::IsPlayingDaily() const {
    const auto* game = GameController::Instance();
    const ActiveLevel* level = game ? game->CurrentActiveLevel() : nullptr;
    // Puzzle stays set after the player moves on to another level, so it must also be the active
    // one.
    return puzzle && level && level->levelData == puzzle;
}

void DailyPuzzleManager::OnLevelCompleted(const LevelCompleteData& data) {
    if (!puzzle || data.level.levelData != puzzle) return;
    // Yesterday's puzzle finished after midnight does not count for today.
    // A past day's puzzle from the calendar pays its small prize once and leaves the run alone.
    const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
    DailyStreak::Outcome outcome =
        pastDay ? streak.CompletePast(puzzleDay, today) : streak.Complete(puzzleDay, today);
    auto* game = GameController::Instance();
    // Coins are read on both sides of the payment so that listeners can show the change. Without a
    // game controller both are 0 and nothing is paid.
    const int before = game ? game->Coins() : 0;
    if (outcome.prize > 0 && game) game->GiveCoins(outcome.prize, GameController::Multiplier::NotApplied);
    const int after = game ? game->Coins() : before;
    // The run and its coins are worth keeping at once.
    if (outcome.prize > 0) {
        if (auto* saveManager = Tolvik::SaveManager::Instance()) saveManager->Save();
        OnDailySolved.Raise(puzzleDay);
    }
    // Raised for past days and for completions without a prize as well, after the coins are paid
    // and saved; OnDailySolved above needs a prize.
    OnDailyCompleted.Raise(outcome, before, after);
}

}  // namespace ZedovIrod
