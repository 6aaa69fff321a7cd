/*
 * Feeds the player's counters from three sources: play events, solved daily puzzles and changes in
 * the coin balance. Awake loads the saved counters; Start derives them from the game's records if
 * there were none, and then subscribes; Update compares the balance on each frame. Each recorded
 * change asks for a save. Current only reads: it counts the levels afresh from the controller and
 * adds the counters and the daily streak.
 */
#include "game/StatsRecorder.h"

#include <algorithm>

#include "framework/SaveManager.h"
#include "framework/UtcClock.h"
#include "game/DailyPuzzleManager.h"
#include "game/GameController.h"

namespace ZedovIrod {

void StatsRecorder::Awake() {
    SingletonComponent<StatsRecorder>::Awake();
    if (auto* saveManager = Tolvik::SaveManager::Instance()) {
        const Engine::JsonNode block = saveManager->LoadSave(PlayerStats::kSaveId);
        // Tells Start whether the counters came from a save or still have to be derived.
        loaded = !block.IsNull();
        if (loaded) stats.Load(block);
        saveManager->Register(this);
    }
}

void StatsRecorder::Start() {
    // A reference that is already set is kept; the singleton only fills a gap.
    if (!gameController) gameController = GameController::Instance();
    if (!dailyPuzzles) dailyPuzzles = DailyPuzzleManager::Instance();
    // Every other component has read its block by now: an older save's figures come from its records.
    if (!loaded && gameController) {
        stats =
            PlayerStats::Derive(gameController->Model(), gameController->PackInfos(),
                                dailyPuzzles ? dailyPuzzles->Streak().History() : std::vector<std::string>{});
        loaded = true;  // saved with the next write: until then the same records give the same figures
    }
    // Subscribed after the deriving above, which replaces stats as a whole and would wipe out
    // anything recorded earlier.
    if (gameController) {
        *subscriptions += gameController->OnPlayed.Subscribe([this](GameController::Play play, int count) {
            // Taken anew for each event, so play that runs past midnight UTC is counted on the new
            // day.
            const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
            switch (play) {
                case GameController::Play::Words:
                    // Only this case uses the count; the others record one for each event.
                    stats.RecordWords(count, today);
                    break;
                case GameController::Play::ExtraWord:
                    stats.RecordExtraWord(today);
                    break;
                case GameController::Play::Hint:
                    stats.RecordHint(PlayerStats::Hint::Letter);
                    break;
                case GameController::Play::MultiHint:
                    stats.RecordHint(PlayerStats::Hint::Multi);
                    break;
                case GameController::Play::TargetHint:
                    stats.RecordHint(PlayerStats::Hint::Target);
                    break;
            }
            Tolvik::SaveManager::RequestSave();
        });
    }
    if (dailyPuzzles)
        *subscriptions += dailyPuzzles->OnDailySolved.Subscribe([this](Tolvik::UtcDate day) {
            stats.RecordDailySolved(day);
            Tolvik::SaveManager::RequestSave();
        });
    FollowCoins();
}

void StatsRecorder::Update() {
    FollowCoins();
}

// Coins move by many paths (the board, hints, prizes, gifts, rewards); the balance tells them all.
void StatsRecorder::FollowCoins() {
    if (!gameController || gameController->StartFailed()) return;
    const int balance = gameController->Coins();
    // The first reading only sets the baseline, so the coins a player starts with are not counted
    // as earned. After that, going from 500 to 490 records -10. Moves between two readings are
    // netted: 20 gained and 10 spent within one frame record +10.
    if (lastBalance && *lastBalance != balance) {
        // Widened before the subtraction, so the difference of two int balances cannot overflow.
        stats.RecordCoins(static_cast<long long>(balance) - *lastBalance);
        Tolvik::SaveManager::RequestSave();
    }
    lastBalance = balance;
}

StatsRecorder::Figures StatsRecorder::Current(Tolvik::UtcDate today) const {
    Figures f;
    if (gameController) {
        for (const PackInfo& pack : gameController->PackInfos()) {
            PackFigure figure{pack.packName, pack.color, 0, 0};
            for (const CategoryInfo& category : pack.categoryInfos)
                for (const auto& level : category.LevelDatas()) {
                    // Each level counts towards the total, completed or not; the pack's two sums
                    // are then added to the overall ones.
                    ++figure.total;
                    if (gameController->IsLevelCompleted(*level)) ++figure.completed;
                }
            f.levelsCompleted += figure.completed;
            f.levelsTotal += figure.total;
            f.packs.push_back(std::move(figure));
        }
    }
    f.wordsFound = stats.WordsFound();
    f.extraWords = stats.ExtraWords();
    // The index is cast straight to a Hint, so the slots of f.hints follow the order of that enum.
    for (size_t i = 0; i < f.hints.size(); ++i)
        f.hints[i] = stats.HintsUsed(static_cast<PlayerStats::Hint>(i));
    f.coinsEarned = stats.CoinsEarned();
    f.coinsSpent = stats.CoinsSpent();
    f.daysPlayed = stats.DaysPlayed();
    f.wordsPerDay = stats.WordsPerDay(today);
    // Must come sorted, since the merge below uses binary search. Inserting at lower_bound keeps
    // the order and skips days already there: with a and c held, b goes between them and a second
    // a is left out.
    f.solvedDays = stats.SolvedDays();
    if (dailyPuzzles) {
        const DailyStreak& streak = dailyPuzzles->Streak();
        f.streak = streak.StreakOn(today);
        f.bestStreak = streak.Best();
        // The streak's own record of days, for days solved before the counters were kept.
        for (const std::string& day : streak.History())
            if (!std::binary_search(f.solvedDays.begin(), f.solvedDays.end(), day))
                f.solvedDays.insert(std::lower_bound(f.solvedDays.begin(), f.solvedDays.end(), day), day);
    }
    return f;
}

void StatsRecorder::OnDestroy() {
    // The handlers capture this, so they are dropped before the component goes.
    subscriptions->Clear();
    Tolvik::SaveManager::Unregister(this);
}

}  // namespace ZedovIrod
