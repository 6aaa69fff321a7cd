#pragma once
// The words a level may use: the common words that may be targets, each with its definition and
// commonness tier, and the wider list of valid extra words the game ships as its word list.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/levelgen/DefinitionOverrides.h"
#include "tools/levelgen/OffensiveFilter.h"
#include "tools/levelgen/ReasonList.h"
#include "tools/levelgen/WordList.h"
#include "tools/levelgen/WordNet.h"

namespace LevelGen {

struct TargetWord {
    std::string word;  // lower case
    int tier = 0;      // commonness: 10 most common, then 20, then 35
    Definition definition;
};

class Vocabulary {
public:
    // Targets: plain words of the target tiers that the filter allows and the dictionary explains in
    // more than one word.
    // Extra words: plain words up to the extra tier that are not blocked, and every target. The
    // hand-kept overrides, when given, replace the dictionary's explanation of the words they list.
    // Never a target: a word of the never-an-answer list, one whose explanation speaks of killing or
    // sex, and a regular past of a verb whose irregular past is more common (payed).
    static Vocabulary Build(const WordList& words, const WordNet& wordNet, const OffensiveFilter& filter,
                            int threads = 1, const DefinitionOverrides* overrides = nullptr,
                            const ReasonList* neverAnswers = nullptr);
    Vocabulary(std::vector<TargetWord> targets, std::vector<std::string> extraWords);

    const TargetWord* Target(std::string_view word) const;
    const std::vector<TargetWord>& Targets() const { return targets; }
    // The game's word list: sorted, lower case, each word once.
    const std::vector<std::string>& ExtraWords() const { return extraWords; }

    // Every target of at most maxTier that the letters spell, each letter used no more often than
    // the letters hold it.
    std::vector<const TargetWord*> Spellable(std::string_view letters, int maxTier) const;

    static std::string Signature(std::string_view word);  // the letters sorted

private:
    std::vector<TargetWord> targets;  // sorted by word
    std::vector<std::string> extraWords;
    std::unordered_map<std::string, std::vector<size_t>> bySignature;
};

}  // namespace LevelGen
