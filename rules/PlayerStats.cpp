/*
 * Keeps running totals and a per-day chart of words found, and carries them to and from the save.
 * A recorded word goes both to a total and, through Played, to its day's entry. Load replays the
 * saved days through the same Played and RecordDailySolved, so order, cap and uniqueness hold
 * whatever order the file lists them in. Both day lists stay sorted by their "yyyyMMdd" keys,
 * which the binary searches rely on.
 */
#include "rules/PlayerStats.h"

#include <algorithm>
#include <limits>

#include "engine/Json.h"
#include "levels/PackInfo.h"
#include "rules/GameModel.h"

namespace ZedovIrod {

namespace {

constexpr long long kMostCount = std::numeric_limits<int>::max();

// A negative addend counts as zero, so a total never falls, and the sum stops at the int maximum,
// which keeps the casts to int in Played lossless.
long long Add(long long total, long long more) {
    return std::clamp<long long>(total + std::max<long long>(more, 0), 0, kMostCount);
}

long long ReadCount(const Engine::JsonNode& node) {
    return std::clamp<long long>(node.AsInt(), 0, kMostCount);
}

}  // namespace

// Keys of fixed width compare as text in date order: "20270131" sorts before "20270201".
// daysPlayed rises only for a day without an entry; more words on a charted day just add to it.
void PlayerStats::Played(Tolvik::UtcDate day, int words) {
    const std::string key = day.Format();
    auto at = std::lower_bound(recentDays.begin(), recentDays.end(), key,
                               [](const DayWords& d, const std::string& k) { return d.day < k; });
    if (at != recentDays.end() && at->day == key) {
        at->words = static_cast<int>(Add(at->words, words));
        return;
    }
    // A day before the oldest one kept (the clock set back far) is counted but not charted.
    daysPlayed = Add(daysPlayed, 1);
    if (recentDays.size() >= kChartDays && at == recentDays.begin()) return;
    recentDays.insert(at, {key, static_cast<int>(Add(0, words))});
    // With 30 entries kept, a new day makes 31 and the oldest goes, also when the new one landed
    // in the middle.
    if (recentDays.size() > kChartDays) recentDays.erase(recentDays.begin());
}

void PlayerStats::RecordWords(int count, Tolvik::UtcDate day) {
    wordsFound = Add(wordsFound, count);
    Played(day, count);
}

// An extra word counts in the day's chart like a board word but stays out of wordsFound.
void PlayerStats::RecordExtraWord(Tolvik::UtcDate day) {
    extraWords = Add(extraWords, 1);
    Played(day, 1);
}

void PlayerStats::RecordHint(Hint kind) {
    // The enum's value indexes hints here and kHintKeys in Save and Load, so the two orders must
    // stay the same.
    auto& count = hints[static_cast<size_t>(kind)];
    count = Add(count, 1);
}

// A change of -50 adds 50 to coinsSpent; zero touches neither total.
void PlayerStats::RecordCoins(long long change) {
    if (change > 0) coinsEarned = Add(coinsEarned, change);
    if (change < 0) coinsSpent = Add(coinsSpent, -change);
}

void PlayerStats::RecordDailySolved(Tolvik::UtcDate puzzleDay) {
    const std::string key = puzzleDay.Format();
    auto at = std::lower_bound(solvedDays.begin(), solvedDays.end(), key);
    if (at != solvedDays.end() && *at == key) return;
    // Inserting at the lower bound keeps the list sorted, which the binary search in Solved needs.
    solvedDays.insert(at, key);
}

bool PlayerStats::Solved(Tolvik::UtcDate day) const {
    return std::binary_search(solvedDays.begin(), solvedDays.end(), day.Format());
}

// Entry 0 is 29 days before today and entry 29 is today. After a break recentDays can reach
// further back than this window; such days match no key and are left out.
std::vector<int> PlayerStats::WordsPerDay(Tolvik::UtcDate today) const {
    std::vector<int> words(kChartDays, 0);
    for (size_t i = 0; i < kChartDays; ++i) {
        const std::string key =
            today.AddDays(static_cast<int64_t>(i) - static_cast<int64_t>(kChartDays - 1)).Format();
        for (const DayWords& d : recentDays)
            if (d.day == key) words[i] = d.words;
    }
    return words;
}

Tolvik::SaveMap PlayerStats::Save() const {
    Tolvik::SaveMap block;
    block.Add("version", 1);
    block.Add("words_found", static_cast<int64_t>(wordsFound));
    block.Add("extra_words", static_cast<int64_t>(extraWords));
    Tolvik::SaveMap hintBlock;
    for (size_t i = 0; i < kHintKeys.size(); ++i) hintBlock.Add(kHintKeys[i], static_cast<int64_t>(hints[i]));
    block.Add("hints", std::move(hintBlock));
    block.Add("coins_earned", static_cast<int64_t>(coinsEarned));
    block.Add("coins_spent", static_cast<int64_t>(coinsSpent));
    block.Add("days_played", static_cast<int64_t>(daysPlayed));
    Tolvik::SaveList days;
    for (const DayWords& d : recentDays) {
        Tolvik::SaveMap entry;
        entry.Add("day", d.day);
        entry.Add("words", d.words);
        days.push_back(Tolvik::SaveValue(std::move(entry)));
    }
    block.Add("words_by_day", std::move(days));
    Tolvik::SaveList solved;
    for (const std::string& d : solvedDays) solved.push_back(Tolvik::SaveValue(d));
    block.Add("daily_solved", std::move(solved));
    return block;
}

// A day listed twice is merged and its words summed. The saved day count is raised to the number
// of charted days if lower: 3 with 5 charted days becomes 5.
void PlayerStats::Load(const Engine::JsonNode& block) {
    *this = PlayerStats();
    wordsFound = ReadCount(block["words_found"]);
    extraWords = ReadCount(block["extra_words"]);
    for (size_t i = 0; i < kHintKeys.size(); ++i) hints[i] = ReadCount(block["hints"][kHintKeys[i]]);
    coinsEarned = ReadCount(block["coins_earned"]);
    coinsSpent = ReadCount(block["coins_spent"]);
    for (const Engine::JsonNode& entry : block["words_by_day"].Elements())
        if (auto day = Tolvik::UtcDate::Parse(entry["day"].AsString()))
            Played(*day, static_cast<int>(ReadCount(entry["words"])));
    // Read after the chart, which counts its days as it goes.
    daysPlayed =
        std::max<long long>(ReadCount(block["days_played"]), static_cast<long long>(recentDays.size()));
    for (const Engine::JsonNode& entry : block["daily_solved"].Elements())
        if (auto day = Tolvik::UtcDate::Parse(entry.AsString())) RecordDailySolved(*day);
}

PlayerStats PlayerStats::Derive(const GameModel& model, const std::vector<PackInfo>& packInfos,
                                const std::vector<std::string>& dailyHistory) {
    PlayerStats stats;
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas())
                if (model.IsLevelCompleted(*level) && level->TryLoad())
                    stats.wordsFound = Add(stats.wordsFound, static_cast<long long>(level->Words().size()));
    for (const auto& [id, record] : model.LevelSaveDatas()) {
        const long long extras = static_cast<long long>(record->foundExtraWords.size());
        // The found words are taken to include the extra ones: 7 found with 2 extras give 5 board
        // words. A negative difference adds nothing.
        stats.wordsFound = Add(stats.wordsFound, static_cast<long long>(record->foundWords.size()) - extras);
        stats.extraWords = Add(stats.extraWords, std::max<long long>(record->extraWords, extras));
    }
    for (const std::string& day : dailyHistory)
        if (auto parsed = Tolvik::UtcDate::Parse(day)) stats.RecordDailySolved(*parsed);
    // Repeats in dailyHistory were dropped on insertion, so this counts distinct days. The chart,
    // hints and coins stay empty, as nothing here fills them.
    stats.daysPlayed = static_cast<long long>(stats.solvedDays.size());
    return stats;
}

}  // namespace ZedovIrod
