/*
 * Decides which words may appear, from a blocklist and, if given, WordNet. IsBlocked tries the
 * word itself, then its stems, then its dictionary base forms, and stops at the first hit;
 * MayBeTarget adds the dictionary's own offensive mark. `wordNet` is kept as a plain pointer, so
 * the dictionary must outlive the filter.
 */
#include "tools/levelgen/OffensiveFilter.h"

#include <fstream>
#include <stdexcept>

namespace LevelGen {

OffensiveFilter OffensiveFilter::Load(const std::string& blocklistPath, const WordNet* wordNet) {
    std::ifstream in(blocklistPath);
    if (!in) throw std::runtime_error("cannot read the blocklist " + blocklistPath);
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        words.insert(line);
    }
    return OffensiveFilter(std::move(words), wordNet);
}

bool OffensiveFilter::IsBlocked(std::string_view word) const {
    std::string w(word);
    if (blocked.count(w)) return true;
    // The regular endings, with a doubled last consonant too ("shitty", "fagging").
    for (std::string_view ending : {"s", "es", "ed", "ing", "er", "ers", "y", "ty", "ies"}) {
        // At least two letters must remain as the stem, so short words are not cut to a single
        // letter.
        if (w.size() <= ending.size() + 1 || w.compare(w.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        std::string stem = w.substr(0, w.size() - ending.size());
        if (blocked.count(stem)) return true;
        // "dogged" loses "ed" to leave "dogg", and dropping the doubled letter gives "dog".
        if (stem.size() >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2] &&
            blocked.count(stem.substr(0, stem.size() - 1)))
            return true;
    }
    if (wordNet)
        for (const auto& base : wordNet->BaseForms(word))
            if (blocked.count(base.lemma)) return true;
    return false;
}

bool OffensiveFilter::MayBeTarget(std::string_view word) const {
    if (IsBlocked(word)) return false;
    return !wordNet || !wordNet->IsOffensive(word);
}

}  // namespace LevelGen
