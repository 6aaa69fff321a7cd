#include "tools/levelgen/Vocabulary.h"

#include <algorithm>
#include <thread>

#include "crossword/LetterSet.h"
#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/Inflection.h"

namespace LevelGen {

namespace {
// An explanation reads as a clue when its meaning (after an inflection's "past tense of x: ") has
// more than one word: "extremely" alone tells a player too little.
bool ReadsAsClue(const Definition& d) {
    std::string_view text = d.explain;
    size_t colon = text.find(": ");
    if (colon != std::string_view::npos && text.find(" of ") < colon) text.remove_prefix(colon + 2);
    return text.find(' ') != std::string_view::npos;
}

// A regular past of a verb whose irregular past is as common or more ("payed" beside paid, "hided" beside
// hid): a player would call it wrong, so it is never a target.
bool IsRareRegularPast(const std::string& word, const Definition& d, const WordNet& wordNet,
                       const WordList& words) {
    ClueText::Parts parts = ClueText::Split(d.explain);
    if (d.speech != "verb" || parts.lemma.empty() ||
        !Inflection::IsRegularForm(word, parts.lemma, "past tense"))
        return false;
    for (const std::string& form : wordNet.IrregularForms(WordNet::Pos::Verb, parts.lemma)) {
        if (form == word || form.ends_with("ing") || form.ends_with("s")) continue;
        int tier = words.Tier(form);
        if (tier != 0 && tier <= words.Tier(word)) return true;
    }
    return false;
}
}  // namespace

std::string Vocabulary::Signature(std::string_view word) {
    return Crosswords::LetterSet::Signature(word);
}

Vocabulary Vocabulary::Build(const WordList& words, const WordNet& wordNet, const OffensiveFilter& filter,
                             int threads, const DefinitionOverrides* overrides,
                             const ReasonList* neverAnswers) {
    std::vector<std::string> common = words.Words(WordList::kTargetTier);
    std::vector<std::string> valid = words.Words(WordList::kExtraTier);
    std::vector<std::optional<TargetWord>> found(common.size());
    std::vector<char> allowed(valid.size(), 0);
    // Looking up tens of thousands of definitions, and the filter's check of every valid word, are
    // the slow part; split them over threads, each writing only its own slots, so the result does
    // not depend on the thread count.
    threads = std::max(1, threads);
    std::vector<std::jthread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (size_t i = static_cast<size_t>(t); i < common.size(); i += static_cast<size_t>(threads)) {
                const std::string& w = common[i];
                if (!filter.MayBeTarget(w) || (neverAnswers && neverAnswers->Contains(w))) continue;
                auto definition = overrides ? overrides->Find(w) : std::nullopt;
                const bool overridden = definition.has_value();
                if (!definition) definition = wordNet.Define(w);
                if (!definition || !ReadsAsClue(*definition)) continue;
                // An explanation that speaks of killing or sex leaves the word out of the targets;
                // so does an example (the word is then explained without one).
                if (ClueText::SpeaksOfHarm(definition->explain)) continue;
                if (ClueText::SpeaksOfHarm(definition->example)) definition->example.clear();
                if (!overridden && IsRareRegularPast(w, *definition, wordNet, words)) continue;
                found[i] = TargetWord{w, words.Tier(w), std::move(*definition)};
            }
            for (size_t i = static_cast<size_t>(t); i < valid.size(); i += static_cast<size_t>(threads))
                allowed[i] = filter.MayBeExtra(valid[i]);
        });
    pool.clear();  // joins

    std::vector<TargetWord> targets;
    for (auto& f : found)
        if (f) targets.push_back(std::move(*f));
    std::vector<std::string> extras;
    for (size_t i = 0; i < valid.size(); ++i)
        if (allowed[i]) extras.push_back(std::move(valid[i]));
    return Vocabulary(std::move(targets), std::move(extras));
}

Vocabulary::Vocabulary(std::vector<TargetWord> targetWords, std::vector<std::string> extra)
    : targets(std::move(targetWords)), extraWords(std::move(extra)) {
    std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.word < b.word; });
    targets.erase(std::unique(targets.begin(), targets.end(),
                              [](const auto& a, const auto& b) { return a.word == b.word; }),
                  targets.end());
    // Adding the targets here guarantees that every target is also on the extra list, even if the
    // caller left it out. The sort and unique below remove the doubles.
    for (const auto& t : targets) extraWords.push_back(t.word);
    std::sort(extraWords.begin(), extraWords.end());
    extraWords.erase(std::unique(extraWords.begin(), extraWords.end()), extraWords.end());
    // Indexes are stored, so this has to come after the targets are sorted and thinned. Anagrams
    // such as "tea" and "eat" share the entry "aet".
    for (size_t i = 0; i < targets.size(); ++i) bySignature[Signature(targets[i].word)].push_back(i);
}

// Binary search by exact spelling, so the word must be in lower case like the targets; null when
// it is not a target.
const TargetWord* Vocabulary::Target(std::string_view word) const {
    auto it = std::lower_bound(targets.begin(), targets.end(), word,
                               [](const TargetWord& t, std::string_view w) { return t.word < w; });
    return it != targets.end() && it->word == word ? &*it : nullptr;
}

std::vector<const TargetWord*> Vocabulary::Spellable(std::string_view letters, int maxTier) const {
    // Walk every distinct sub-multiset of the letters (at most 2^8 for eight letters).
    std::string sorted = Signature(letters);
    std::vector<std::pair<char, int>> counts;
    for (char c : sorted) {
        if (!counts.empty() && counts.back().first == c)
            ++counts.back().second;
        else
            counts.push_back({c, 1});
    }
    std::vector<const TargetWord*> out;
    std::string current;
    auto walk = [&](auto&& self, size_t k) -> void {
        if (k == counts.size()) {
            if (current.size() < WordList::kMinLength) return;
            auto it = bySignature.find(current);
            if (it != bySignature.end())
                for (size_t i : it->second)
                    if (targets[i].tier <= maxTier) out.push_back(&targets[i]);
            return;
        }
        size_t mark = current.size();
        for (int n = 0; n <= counts[k].second; ++n) {
            if (n > 0) current.push_back(counts[k].first);
            self(self, k + 1);
        }
        current.resize(mark);
    };
    walk(walk, 0);
    std::sort(out.begin(), out.end(),
              [](const TargetWord* a, const TargetWord* b) { return a->word < b->word; });
    return out;
}

}  // namespace LevelGen
