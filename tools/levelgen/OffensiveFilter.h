#pragma once
// Keeps slurs and obscenities out of the game. A word on the maintained list (each entry with its
// reason) is blocked with its inflections, by whole word: "spic" is blocked, "spicy" and "spices"
// stay words. A word the dictionary marks as a slur (every sense, or its most used one, marked
// offensive) is blocked too. A blocked word is neither a target nor a valid extra word; a word
// with any sense marked offensive is never a target.
#include <string>
#include <string_view>
#include <unordered_set>

#include "tools/levelgen/ReasonList.h"
#include "tools/levelgen/WordNet.h"

namespace LevelGen {

class OffensiveFilter {
public:
    // Reads the list ("word | reason" a line); throws std::runtime_error if unreadable or malformed.
    static OffensiveFilter Load(const std::string& blocklistPath, const WordNet* wordNet);
    OffensiveFilter(ReasonList listed, const WordNet* senses);

    // On the list, itself or as an inflection of a listed word (badgers, badgered, badgering).
    bool IsListed(std::string_view word) const;
    // Listed, or marked a slur by the dictionary.
    bool IsBlocked(std::string_view word) const;
    bool MayBeTarget(std::string_view word) const;
    bool MayBeExtra(std::string_view word) const { return !IsBlocked(word); }
    const ReasonList& List() const { return list; }
    // An entry whose reason starts so overrules the dictionary's slur mark: the word is innocent
    // in its everyday sense ("taco", "runt") and stays a word.
    static constexpr std::string_view kInnocentMark = "innocent:";

private:
    ReasonList list;
    std::unordered_set<std::string> forms;     // the listed words and their regular inflections
    std::unordered_set<std::string> innocent;  // words kept despite the dictionary's mark
    const WordNet* wordNet;                    // may be absent: then only the list decides
};

}  // namespace LevelGen
