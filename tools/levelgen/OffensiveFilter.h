#pragma once
// Keeps offensive words out of the levels: a blocked word is never a target nor a valid extra word;
// a word only the dictionary marks offensive is still accepted as an extra word, never a target.
#include <string>
#include <string_view>
#include <unordered_set>

#include "tools/levelgen/WordNet.h"

namespace LevelGen {

class OffensiveFilter {
public:
    // Reads a blocklist file (one word a line, '#' comments); throws std::runtime_error if unreadable.
    static OffensiveFilter Load(const std::string& blocklistPath, const WordNet* wordNet);
    OffensiveFilter(std::unordered_set<std::string> blockedWords, const WordNet* senses)
        : blocked(std::move(blockedWords)), wordNet(senses) {}

    // On the blocklist, itself or as a simple inflection (cats, dogged, barking) of a listed word.
    bool IsBlocked(std::string_view word) const;
    bool MayBeTarget(std::string_view word) const;
    bool MayBeExtra(std::string_view word) const { return !IsBlocked(word); }

private:
    std::unordered_set<std::string> blocked;
    const WordNet* wordNet;  // may be absent: then only the blocklist decides
};

}  // namespace LevelGen
