/*
 * Judges words by a hand-kept list joined with the dictionary's marks. The constructor splits the
 * list into blocked forms and innocent words; IsListed looks there, then at dictionary base forms,
 * and the other checks build on it. The dictionary is a borrowed pointer and must outlive the
 * filter.
 */
#include "tools/levelgen/OffensiveFilter.h"

#include "tools/levelgen/Inflection.h"

namespace LevelGen {

OffensiveFilter OffensiveFilter::Load(const std::string& blocklistPath, const WordNet* wordNet) {
    return OffensiveFilter(ReasonList::Load(blocklistPath), wordNet);
}

OffensiveFilter::OffensiveFilter(ReasonList listed, const WordNet* senses)
    : list(std::move(listed)), wordNet(senses) {
    for (const auto& [word, reason] : list.Entries()) {
        if (reason.starts_with(kInnocentMark)) {
            innocent.insert(word);
            continue;
        }
        forms.insert(word);
        for (const char* inflection : {"plural", "past tense", "present participle"})
            for (auto& form : Inflection::RegularForms(word, inflection)) forms.insert(std::move(form));
    }
}

bool OffensiveFilter::IsListed(std::string_view word) const {
    // Blocked forms win: an innocent word that is also a regular inflection of a listed one still
    // counts as listed.
    if (forms.count(std::string(word))) return true;
    if (innocent.count(std::string(word))) return false;
    // Irregular forms through the exception lists.
    if (wordNet)
        for (const auto& base : wordNet->BaseForms(word))
            if (list.Contains(base.lemma) && !innocent.count(base.lemma)) return true;
    return false;
}

bool OffensiveFilter::IsBlocked(std::string_view word) const {
    if (IsListed(word)) return true;
    if (!wordNet || !wordNet->IsSlur(word)) return false;
    // An innocent base form clears its inflections of the slur mark too.
    for (const auto& base : wordNet->BaseForms(word))
        if (innocent.count(base.lemma)) return false;
    return !innocent.count(std::string(word));
}

bool OffensiveFilter::MayBeTarget(std::string_view word) const {
    if (IsListed(word)) return false;
    return !wordNet || !wordNet->IsOffensive(word);
}

}  // namespace LevelGen
