#pragma once
// The player's counters for the statistics: words and extra words found, hints used by kind, coins
// earned and spent, the days played and the words found on each of the last days. Kept in the save
// block "player_stats"; a save made before the counters were kept starts from what its records show
// (Derive).
#include <array>
#include <string>
#include <vector>

#include "framework/SaveValue.h"
#include "framework/UtcClock.h"

namespace Engine {
class JsonNode;
}

namespace ZedovIrod {

class GameModel;
struct PackInfo;

class PlayerStats {
public:
    static constexpr const char* kSaveId = "player_stats";
    static constexpr size_t kChartDays = 30;  // words per day are kept this long

    enum class Hint { Letter, Multi, Target };
    static constexpr std::array<const char*, 3> kHintKeys{"letter", "multi", "target"};

    struct DayWords {
        std::string day;  // "yyyyMMdd"
        int words = 0;
    };

    // Words of the board found (by the player or by a hint), or an extra word, on the day.
    void RecordWords(int count, Tolvik::UtcDate day);
    void RecordExtraWord(Tolvik::UtcDate day);
    void RecordHint(Hint kind);
    // A change of the balance: a gain is earned, a loss spent.
    void RecordCoins(long long change);
    // The day's daily puzzle was solved (on its day or later from the calendar).
    void RecordDailySolved(Tolvik::UtcDate puzzleDay);

    long long WordsFound() const { return wordsFound; }
    long long ExtraWords() const { return extraWords; }
    long long HintsUsed(Hint kind) const { return hints[static_cast<size_t>(kind)]; }
    long long CoinsEarned() const { return coinsEarned; }
    long long CoinsSpent() const { return coinsSpent; }
    long long DaysPlayed() const { return daysPlayed; }
    // Words found on each of the kChartDays days up to today, oldest first (0 for a day not played).
    std::vector<int> WordsPerDay(Tolvik::UtcDate today) const;
    const std::vector<std::string>& SolvedDays() const { return solvedDays; }
    bool Solved(Tolvik::UtcDate day) const;

    Tolvik::SaveMap Save() const;
    // A block of the wrong shape reads as far as it makes sense: a bad count reads 0, a bad day is dropped.
    void Load(const Engine::JsonNode& block);
    // The figures the records of a save made before the counters hold: the words of the completed levels
    // and those found in open ones, their extra words, and the daily days solved.
    static PlayerStats Derive(const GameModel& model, const std::vector<PackInfo>& packInfos,
                              const std::vector<std::string>& dailyHistory);

private:
    void Played(Tolvik::UtcDate day, int words);

    long long wordsFound = 0;
    long long extraWords = 0;
    std::array<long long, 3> hints{};
    long long coinsEarned = 0;
    long long coinsSpent = 0;
    long long daysPlayed = 0;
    std::vector<DayWords> recentDays;     // oldest first, at most kChartDays
    std::vector<std::string> solvedDays;  // sorted; every one is kept (a day pays once)
};

}  // namespace ZedovIrod
