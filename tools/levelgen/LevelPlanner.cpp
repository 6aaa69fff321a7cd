#include "tools/levelgen/LevelPlanner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <thread>
#include <tuple>

#include "tools/levelgen/ParallelFor.h"
#include "tools/levelgen/SeedHash.h"

namespace LevelGen {

namespace {

constexpr size_t kScanLimit = 600;
// Where each letter count takes over as the usual one.
constexpr int kFourLettersFrom = 4, kFiveLettersFrom = 20, kSixLettersFrom = 150, kSevenLettersFrom = 600;
// The rhythm of a cycle of six levels: a breather, two steady ones, a step up, a steady one, a
// harder one. The breather of every other cycle has one letter fewer; the harder level of the
// other cycles one letter more.
constexpr int kCycleLength = 6;
constexpr int kWordBeat[kCycleLength] = {-1, 0, 0, 1, 0, 2};
// The most target words that a level of so many letters asks for.
constexpr size_t kMostWords[9] = {0, 0, 0, 3, 5, 7, 9, 13, 14};

// The usual number of target words at a level: three at the start, six by level 50, then slowly
// up to twelve at the end of the game.
double WordTrend(int n, int total) {
    if (n <= 50)
        return 3.0 +
               3.0 * static_cast<double>(n - kFourLettersFrom) / static_cast<double>(50 - kFourLettersFrom);
    if (n <= 600) return 6.0 + 2.0 * static_cast<double>(n - 50) / 550.0;
    if (n <= 2500) return 8.0 + 2.0 * static_cast<double>(n - 600) / 1900.0;
    return 10.0 + 2.0 * std::min(1.0, static_cast<double>(n - 2500) /
                                          static_cast<double>(std::max(1, total - 2500)));
}

// The late game, from kLateFrom on, changes from level to level: a cycle of twelve mixes seven
// letters with eight-letter levels of fewer words, six-letter ones and a five-letter breather, and
// the word count swings around the trend. Later on, more of the cycle has eight letters.
constexpr int kLateFrom = 1000, kLateCycle = 12;
constexpr int kLateLetters[kLateCycle] = {7, 6, 7, 8, 5, 7, 6, 8, 7, 6, 7, 8};
constexpr int kLateWords[kLateCycle] = {0, -1, 1, -2, -3, 2, 0, -2, 0, -1, 3, -2};
constexpr int kMoreEightFrom = 3000, kMostEightFrom = 4500;

}  // namespace

LevelSpec LevelPlanner::Spec(int n, int total) {
    LevelSpec spec;
    spec.maxTier = n < 300 ? 10 : n < 1500 ? 20 : 35;  // rarer words as the game goes on
    if (n < kFourLettersFrom) return spec;             // three letters, three words: the lesson
    if (n >= kLateFrom) {
        const int beat = (n - kLateFrom) % kLateCycle;
        int letters = kLateLetters[beat];
        if ((beat == 9 && n >= kMoreEightFrom) || (beat == 6 && n >= kMostEightFrom)) letters = 8;
        int words = static_cast<int>(std::lround(WordTrend(n, std::max(total, n)))) + kLateWords[beat];
        if (letters == 8 && kLateLetters[beat] != 8) words -= 2;
        spec.letters = letters;
        spec.wantedWords =
            std::clamp<size_t>(static_cast<size_t>(std::max(words, 3)), 3, kMostWords[letters]);
        return spec;
    }
    int letters = n < kFiveLettersFrom ? 4 : n < kSixLettersFrom ? 5 : n < kSevenLettersFrom ? 6 : 7;
    const int cycle = (n - kFourLettersFrom) / kCycleLength, beat = (n - kFourLettersFrom) % kCycleLength;
    int words = static_cast<int>(std::lround(WordTrend(n, std::max(total, n)))) + kWordBeat[beat];
    // Eight-letter levels come late: on the harder beat from about two fifths of the game, and on
    // the step up as well in its last quarter.
    const int eightFrom = std::max(1500, total * 2 / 5), moreEightFrom = std::max(2500, total * 3 / 4);
    bool spike = beat == kCycleLength - 1 && cycle % 2 == 1 && n >= 40 && (letters < 7 || n >= eightFrom);
    if (letters == 7 && beat == 3 && cycle % 2 == 0 && n >= moreEightFrom) spike = true;
    if (spike) {
        ++letters;
        --words;  // the extra letter is the step up
    } else if (beat == 0 && cycle % 2 == 0 && n >= kFiveLettersFrom) {
        --letters;
    }
    spec.letters = letters;
    spec.wantedWords = std::clamp<size_t>(static_cast<size_t>(std::max(words, 3)), 3, kMostWords[letters]);
    return spec;
}

LevelPlanner::LevelPlanner(const Vocabulary& vocab, uint64_t seedValue, int threads)
    : vocabulary(vocab), seed(seedValue) {
    const auto& targets = vocabulary.Targets();
    lastUses.assign(targets.size(), {0, 0});
    // One base per letter set: its most common spelling, then the first alphabetically.
    std::map<std::string, uint32_t> bySignature;
    for (uint32_t i = 0; i < targets.size(); ++i) {
        const TargetWord& t = targets[i];
        if (t.word.size() < 3 || t.word.size() > 8) continue;
        auto [it, inserted] = bySignature.emplace(Vocabulary::Signature(t.word), i);
        if (!inserted && t.tier < targets[it->second].tier) it->second = i;
    }
    std::vector<std::pair<std::string, uint32_t>> bases(bySignature.begin(), bySignature.end());
    // What each base spells, worked out once: the planner looks at a base many times.
    std::vector<BaseEntry> entries(bases.size());
    ParallelFor(bases.size(), std::max(1, threads), [&](size_t i) {
        const auto& [signature, word] = bases[i];
        auto spellable = vocabulary.Spellable(signature, WordList::kTargetTier);
        std::sort(spellable.begin(), spellable.end(), [](const TargetWord* a, const TargetWord* b) {
            return std::make_tuple(a->tier, -static_cast<int>(a->word.size()), a->word) <
                   std::make_tuple(b->tier, -static_cast<int>(b->word.size()), b->word);
        });
        entries[i].word = word;
        for (const TargetWord* t : spellable)
            if (t != &targets[word]) entries[i].spells.push_back(static_cast<uint32_t>(t - targets.data()));
    });
    for (auto& e : entries) pools[targets[e.word].word.size()].push_back(std::move(e));
    // Common bases first, shuffled by the seed within a tier: the rarity of the letter sets grows
    // along each stretch of the game.
    for (auto& pool : pools) {
        auto key = [&](const BaseEntry& e) {
            const TargetWord& t = targets[e.word];
            return std::make_tuple(t.tier, HashText(t.word, seed), e.word);
        };
        std::sort(pool.begin(), pool.end(),
                  [&](const BaseEntry& a, const BaseEntry& b) { return key(a) < key(b); });
    }
    for (size_t l = 0; l < std::size(pools); ++l) {
        nextFree[l].resize(pools[l].size());
        for (size_t i = 0; i < pools[l].size(); ++i) nextFree[l][i] = static_cast<uint32_t>(i);
    }
}

size_t LevelPlanner::NextFree(int letters, size_t i) {
    // The free base at or after i; the links of used bases are shortened on the way.
    auto& next = nextFree[letters];
    size_t at = i;
    while (at < next.size() && next[at] != at) at = next[at];
    while (i < at) {
        size_t following = next[i];
        next[i] = static_cast<uint32_t>(at);
        i = following;
    }
    return at;
}

bool LevelPlanner::Allowed(uint32_t word, int number, std::vector<int>& shared) const {
    const auto& uses = lastUses[word];
    int inWindow = 0;
    for (int use : uses) {
        if (use == 0) continue;
        inWindow += use > number - kRepeatWindow;
        if (use >= number - kOverlapWindow &&
            shared[static_cast<size_t>(number - use - 1)] >= kSharedInWindow)
            return false;
    }
    if (inWindow >= kRepeatsInWindow) return false;
    for (int use : uses)
        if (use != 0 && use >= number - kOverlapWindow) ++shared[static_cast<size_t>(number - use - 1)];
    return true;
}

void LevelPlanner::Record(const std::vector<uint32_t>& pool, int number) {
    for (uint32_t w : pool) lastUses[w] = {number, lastUses[w][0]};
}

bool LevelPlanner::TryPick(int number, int letters, size_t wanted, size_t keep, int maxTier, size_t rareCap,
                           PlannedLevel& out) {
    if (letters < 3 || letters > 8) return false;
    const auto& targets = vocabulary.Targets();
    auto& pool = pools[letters];
    size_t scanned = 0;
    std::vector<int> shared(kOverlapWindow);
    std::vector<uint32_t> chosen;
    // Only the bases still free are visited: late in a long catalogue most of a pool is used.
    for (size_t i = NextFree(letters, 0); i < pool.size() && scanned < kScanLimit;
         i = NextFree(letters, i + 1)) {
        BaseEntry& entry = pool[i];
        ++scanned;
        if (entry.spells.size() + 1 < wanted) continue;  // spells too few words, whatever the rules allow
        std::fill(shared.begin(), shared.end(), 0);
        chosen.clear();
        const bool rareBase = targets[entry.word].tier > kCommonTier;
        if (rareBase && rareCap == 0) continue;
        if (!Allowed(entry.word, number, shared)) continue;
        chosen.push_back(entry.word);
        size_t rare = rareBase;
        for (uint32_t w : entry.spells) {
            if (chosen.size() >= keep) break;
            const bool isRare = targets[w].tier > kCommonTier;
            if (targets[w].tier > maxTier || (isRare && rare >= rareCap)) continue;
            if (!Allowed(w, number, shared)) continue;
            chosen.push_back(w);
            rare += isRare;
        }
        if (chosen.size() < wanted) continue;
        allSlots += wanted;
        for (size_t k = 0; k < wanted; ++k) rareSlots += targets[chosen[k]].tier > kCommonTier;
        nextFree[letters][i] = static_cast<uint32_t>(i + 1);
        Record(chosen, number);
        out.base = targets[entry.word].word;
        out.candidates.clear();
        for (uint32_t w : chosen) out.candidates.push_back(targets[w].word);
        out.wantedWords = wanted;
        return true;
    }
    return false;
}

std::vector<PlannedLevel> LevelPlanner::Plan(const std::vector<bool>& isList) {
    std::vector<PlannedLevel> plans;
    Plan(isList, [&plans](PlannedLevel plan) { plans.push_back(std::move(plan)); });
    return plans;
}

void LevelPlanner::Plan(const std::vector<bool>& isList, const std::function<void(PlannedLevel)>& made) {
    int total = static_cast<int>(isList.size());
    for (int n = 1; n <= total; ++n) {
        LevelSpec spec = Spec(n, total);
        PlannedLevel level;
        level.number = n;
        level.list = isList[static_cast<size_t>(n - 1)];
        if (level.list) spec.wantedWords = std::min(spec.wantedWords, kMostListWords);
        // A list shows exactly its candidates; a grid may leave out words that do not cross.
        auto keep = [&](size_t wanted) { return level.list ? wanted : wanted + kGridSpare; };
        // Rare words are a spice: none in the first levels, and later a quarter of a level at most
        // while the catalogue's share stays under kRareShare; when a stretch runs short, a third.
        const bool spice =
            n > kNoRareUpTo && static_cast<double>(rareSlots) < kRareShare * static_cast<double>(allSlots);
        size_t rareCap = spice ? spec.wantedWords / 4 : 0;
        auto pick = [&](int letters, size_t wanted, int tier) {
            return TryPick(n, letters, wanted, keep(wanted), tier, rareCap, level);
        };
        // Relax step by step when a stretch runs short: rarer words, then a neighbouring letter
        // count, then fewer words (never fewer than three).
        bool found = pick(spec.letters, spec.wantedWords, spec.maxTier) ||
                     pick(spec.letters, spec.wantedWords, WordList::kTargetTier);
        rareCap = std::max(rareCap, spec.wantedWords / 3);
        found = found || pick(spec.letters, spec.wantedWords, WordList::kTargetTier) ||
                pick(spec.letters + 1, spec.wantedWords, WordList::kTargetTier) ||
                pick(spec.letters - 1, spec.wantedWords, WordList::kTargetTier);
        auto relax = [&] {
            for (size_t w = spec.wantedWords; !found && w-- > 3;)
                for (int l = spec.letters; !found && l <= 8; ++l) found = pick(l, w, WordList::kTargetTier);
            // Only a catalogue longer than the vocabulary's longer letter sets allow gets here: it goes
            // on with shorter letter sets rather than ending.
            for (int l = spec.letters - 1; !found && l >= 3; --l)
                for (size_t w = std::min(spec.wantedWords, kMostWords[l]) + 1; !found && w-- > 3;)
                    found = pick(l, w, WordList::kTargetTier);
        };
        relax();
        if (!found) {
            rareCap = keep(spec.wantedWords);  // a catalogue that long takes rare words as they come
            relax();
        }
        if (!found) break;  // the vocabulary is spent: the catalogue ends here
        made(std::move(level));
    }
}

}  // namespace LevelGen
