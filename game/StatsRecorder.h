#pragma once
// Keeps the player's statistics (rules/PlayerStats) as they play: the controller's words and hints, every
// change of the balance, the daily puzzles solved. The counters live in the save block "player_stats";
// a save without it starts from what its records show.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "framework/ISaveable.h"
#include "framework/RuntimeState.h"
#include "framework/game/SingletonComponent.h"
#include "rules/PlayerStats.h"

namespace ZedovIrod {

class DailyPuzzleManager;
class GameController;

class StatsRecorder : public SingletonComponent<StatsRecorder>, public Tolvik::ISaveable {
public:
    GameController* gameController = nullptr;
    DailyPuzzleManager* dailyPuzzles = nullptr;

    // What the statistics show, worked out when asked.
    struct PackFigure {
        std::string name;
        Engine::Color color;
        int completed = 0;
        int total = 0;
    };
    struct Figures {
        int levelsCompleted = 0;
        int levelsTotal = 0;
        std::vector<PackFigure> packs;
        long long wordsFound = 0;
        long long extraWords = 0;
        std::array<long long, 3> hints{};  // by PlayerStats::Hint
        long long coinsEarned = 0;
        long long coinsSpent = 0;
        int streak = 0;
        int bestStreak = 0;
        long long daysPlayed = 0;
        std::vector<int> wordsPerDay;         // the last PlayerStats::kChartDays days, oldest first
        std::vector<std::string> solvedDays;  // daily puzzles solved, "yyyyMMdd", sorted
    };
    Figures Current(Tolvik::UtcDate today) const;

    const PlayerStats& Stats() const { return stats; }

    std::string SaveId() const override { return PlayerStats::kSaveId; }
    Tolvik::SaveMap Save() override { return stats.Save(); }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FollowCoins();

    PlayerStats stats;
    bool loaded = false;             // the save had the block
    std::optional<int> lastBalance;  // the balance last seen; nothing before the first look
    Tolvik::RuntimeState<Engine::Subscriptions> subscriptions;
};

}  // namespace ZedovIrod
