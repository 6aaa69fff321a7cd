#include "tools/levelgen/LevelPlanner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace LevelGen {

namespace {

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t HashText(const std::string& s, uint64_t seed) {
    uint64_t h = Mix(seed);
    for (char c : s) h = Mix(h ^ static_cast<uint8_t>(c));
    return h;
}

// Where each letter count's stretch of the game starts and ends (as a share of the catalogue) and
// how many target words its levels ask for at its start and its end.
struct Stretch {
    int letters;
    double from, to;
    int fewest, most;
};
constexpr Stretch Stretches[] = {
    {4, 0.00, 0.06, 3, 4}, {5, 0.06, 0.22, 4, 6}, {6, 0.22, 0.47, 5, 8}, {7, 0.47, 1.00, 7, 11}, {8, 0.88, 1.00, 10, 12}};
constexpr int FirstThreeLetterLevels = 4;
constexpr size_t ScanLimit = 600;

}  // namespace

LevelSpec LevelPlanner::Spec(int number, int totalLevels) {
    LevelSpec spec;
    double t = totalLevels > 1 ? double(number - 1) / double(totalLevels - 1) : 0.0;
    spec.maxTier = t < 0.12 ? 20 : 35;
    if (number <= FirstThreeLetterLevels) {
        spec.letters = 3;
        spec.wantedWords = 3;
        return spec;
    }
    const Stretch* s = &Stretches[0];
    for (const Stretch& candidate : Stretches)
        if (t >= candidate.from && (t < candidate.to || candidate.to >= 1.0) && candidate.letters <= 7) s = &candidate;
    if (t >= Stretches[4].from && number % 4 == 0) s = &Stretches[4];  // a few eight-letter levels late
    double progress = std::clamp((t - s->from) / (s->to - s->from), 0.0, 1.0);
    int wanted = s->fewest + int(std::lround(progress * (s->most - s->fewest)));
    if (number % 5 == 3 && wanted > s->fewest) --wanted;  // an easier breather now and then
    spec.letters = s->letters;
    spec.wantedWords = size_t(wanted);
    return spec;
}

LevelPlanner::LevelPlanner(const Vocabulary& vocab, uint64_t seedValue) : vocabulary(vocab), seed(seedValue) {
    // One base per letter set: its most common spelling, then the first alphabetically.
    std::map<std::string, const TargetWord*> bySignature;
    for (const TargetWord& t : vocabulary.Targets()) {
        if (t.word.size() < 3 || t.word.size() > 8) continue;
        auto sig = Vocabulary::Signature(t.word);
        auto [it, inserted] = bySignature.emplace(sig, &t);
        if (!inserted && t.tier < it->second->tier) it->second = &t;
    }
    for (const auto& [sig, t] : bySignature) pools[sig.size()].push_back({sig, t->word, t->tier});
    // Common bases first, shuffled by the seed within a tier: the rarity of the letter sets grows
    // along each stretch of the game.
    for (auto& pool : pools)
        std::sort(pool.begin(), pool.end(), [&](const BaseEntry& a, const BaseEntry& b) {
            return std::make_tuple(a.tier, HashText(a.signature, seed), a.signature) <
                   std::make_tuple(b.tier, HashText(b.signature, seed), b.signature);
        });
}

std::vector<std::string> LevelPlanner::Candidates(const BaseEntry& entry, int maxTier) const {
    auto spellable = vocabulary.Spellable(entry.signature, std::max(maxTier, entry.tier));
    std::sort(spellable.begin(), spellable.end(), [](const TargetWord* a, const TargetWord* b) {
        return std::make_tuple(a->tier, -int(a->word.size()), a->word) <
               std::make_tuple(b->tier, -int(b->word.size()), b->word);
    });
    std::vector<std::string> out{entry.word};
    for (const TargetWord* t : spellable)
        if (t->word != entry.word) out.push_back(t->word);
    return out;
}

bool LevelPlanner::TryPick(int letters, size_t wanted, int maxTier, PlannedLevel& out) {
    if (letters < 3 || letters > 8) return false;
    auto& pool = pools[letters];
    size_t& first = cursor[letters];
    while (first < pool.size() && pool[first].used) ++first;
    size_t scanned = 0;
    for (size_t i = first; i < pool.size() && scanned < ScanLimit; ++i) {
        if (pool[i].used) continue;
        ++scanned;
        auto candidates = Candidates(pool[i], maxTier);
        if (candidates.size() < wanted) continue;
        pool[i].used = true;
        out.base = pool[i].word;
        out.candidates = std::move(candidates);
        out.wantedWords = wanted;
        return true;
    }
    return false;
}

std::vector<PlannedLevel> LevelPlanner::Plan(const std::vector<bool>& isList) {
    std::vector<PlannedLevel> plans;
    int total = int(isList.size());
    for (int n = 1; n <= total; ++n) {
        LevelSpec spec = Spec(n, total);
        PlannedLevel level;
        level.number = n;
        level.list = isList[size_t(n - 1)];
        // Relax step by step when a stretch runs short: rarer words, then a neighbouring letter
        // count, then fewer words (never fewer than three).
        bool found = TryPick(spec.letters, spec.wantedWords, spec.maxTier, level) ||
                     TryPick(spec.letters, spec.wantedWords, 35, level) ||
                     TryPick(spec.letters + 1, spec.wantedWords, 35, level) ||
                     TryPick(spec.letters - 1, spec.wantedWords, 35, level);
        for (size_t w = spec.wantedWords; !found && w-- > 3;)
            for (int l = spec.letters; !found && l <= 8; ++l) found = TryPick(l, w, 35, level);
        if (!found) break;  // the vocabulary is spent: the catalogue ends here
        level.wantedWords = std::min(level.wantedWords, level.candidates.size());
        plans.push_back(std::move(level));
    }
    return plans;
}

}  // namespace LevelGen
