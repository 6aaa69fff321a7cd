/*
 * Lists the spellings a regular inflection of a lemma can have, and accepts a word as a form when
 * it is in that list. RegularForms chooses by the inflection's name between the -s rules and the
 * rules for endings that start with a vowel; the latter decide on doubling from the shape of the
 * word's end and a rough syllable count. Where spelling alone cannot settle the form, several
 * candidates are returned. Letters are compared in lower case only.
 */
#include "tools/levelgen/Inflection.h"

#include <algorithm>

namespace LevelGen::Inflection {

namespace {

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Groups of vowels, "qu" and a final silent e not counted: a rough syllable count.
int Syllables(std::string_view w) {
    int groups = 0;
    bool inGroup = false;
    for (size_t i = 0; i < w.size(); ++i) {
        // A leading y is a consonant, as in "yes"; elsewhere it counts as a vowel, as in "try".
        bool vowel = IsVowel(w[i]) || (w[i] == 'y' && i > 0);
        if (w[i] == 'u' && i > 0 && w[i - 1] == 'q') vowel = false;
        if (vowel && !inGroup) ++groups;
        inGroup = vowel;
    }
    // "hope" has two groups and drops to one. "free" keeps its count because a vowel precedes the
    // e, and "the" because a word keeps at least one group.
    if (w.size() > 2 && w.back() == 'e' && !IsVowel(w[w.size() - 2]) && groups > 1) --groups;
    return groups;
}

// Ends consonant, single vowel, consonant (not w, x or y): "stop", "admit", "quit".
bool EndsShortClosed(std::string_view w) {
    if (w.size() < 2) return false;
    char last = w[w.size() - 1], vowel = w[w.size() - 2];
    // y needs its own test because IsVowel does not include it. These endings do not double:
    // "fixed", "played", "showed".
    if (IsVowel(last) || last == 'w' || last == 'x' || last == 'y' || !IsVowel(vowel)) return false;
    if (w.size() == 2) return true;
    char before = w[w.size() - 3];
    // Two vowels in a row block doubling ("rain", "rained"), but the u of "qu" acts as a
    // consonant, so "quit" qualifies.
    return !IsVowel(before) || (before == 'u' && w.size() > 3 && w[w.size() - 4] == 'q');
}

bool EndsConsonantY(std::string_view w) {
    return w.size() >= 2 && w.back() == 'y' && !IsVowel(w[w.size() - 2]);
}

// The spellings of lemma + an ending that starts with a vowel ("ed", "ing", "er", "est").
std::vector<std::string> WithVowelEnding(std::string_view lemma, std::string_view ending) {
    std::string w(lemma);
    std::vector<std::string> out;
    // Keeps y before "ing": "try" gives "tried" but "trying".
    const bool startsE = ending.front() == 'e';
    if (ending == "ing") {
        // Comes before the general rule for a final e, which would turn "die" into "diing".
        if (EndsWith(w, "ie")) return {w.substr(0, w.size() - 2) + "ying"};
        // "make" gives "making", while "see", "dye" and "hoe" keep their e.
        if (w.back() == 'e' && !EndsWith(w, "ee") && !EndsWith(w, "ye") && !EndsWith(w, "oe"))
            return {w.substr(0, w.size() - 1) + "ing"};
    } else if (w.back() == 'e') {
        return {w + std::string(ending.substr(1))};  // hope -> hoped, cute -> cuter
    } else if (startsE && EndsConsonantY(w)) {
        return {w.substr(0, w.size() - 1) + "i" + std::string(ending)};  // try -> tried
    }
    // The doubled spelling is the only one returned, so "stoped" is not accepted for "stop".
    if (DoublesLastLetter(w)) return {w + w.back() + std::string(ending)};
    out.push_back(w + std::string(ending));
    // Stress is not visible in the spelling, so "travel" yields both "traveled" and "travelled".
    if (MayDoubleLastLetter(w)) out.push_back(w + w.back() + std::string(ending));
    if (w.back() == 'c') out.push_back(w + "k" + std::string(ending));  // panic -> panicked
    return out;
}

// Plural nouns and present-tense verbs: -es after a hissing sound, y -> ies after a consonant.
std::vector<std::string> WithS(std::string_view lemma) {
    std::string w(lemma);
    // "city" gives "cities"; "day" has a vowel before its y and falls through to "days".
    if (EndsConsonantY(w)) return {w.substr(0, w.size() - 1) + "ies"};
    for (std::string_view hiss : {"s", "x", "z", "ch", "sh"})
        if (EndsWith(w, hiss)) {
            std::vector<std::string> out{w + "es"};
            if (w.back() == 's' || w.back() == 'z') out.push_back(w + w.back() + "es");  // bus -> busses
            return out;
        }
    // Both spellings are offered after a consonant, "heroes" and "heros"; "radio" takes only the
    // plain s.
    if (w.back() == 'o' && w.size() > 1 && !IsVowel(w[w.size() - 2])) return {w + "es", w + "s"};
    std::vector<std::string> out{w + "s"};
    // Added beside the plain form, not in its place: "woman" needs "women", but "human" needs
    // "humans".
    if (EndsWith(w, "man")) out.push_back(w.substr(0, w.size() - 3) + "men");
    return out;
}

}  // namespace

bool DoublesLastLetter(std::string_view lemma) {
    // The syllable test keeps this apart from MayDoubleLastLetter: no lemma satisfies both.
    return EndsShortClosed(lemma) && Syllables(lemma) == 1;
}

bool MayDoubleLastLetter(std::string_view lemma) {
    return EndsShortClosed(lemma) && Syllables(lemma) > 1;
}

std::vector<std::string> RegularForms(std::string_view lemma, std::string_view inflection) {
    // The helpers call back() on the lemma, which must not be empty.
    if (lemma.empty()) return {};
    if (inflection == "plural" || inflection == "present tense") return WithS(lemma);
    if (inflection == "past tense" || inflection == "past participle") return WithVowelEnding(lemma, "ed");
    if (inflection == "present participle") return WithVowelEnding(lemma, "ing");
    if (inflection == "comparative") return WithVowelEnding(lemma, "er");
    if (inflection == "superlative") return WithVowelEnding(lemma, "est");
    // An unknown name gives no forms, so IsRegularForm answers false for it.
    return {};
}

bool IsRegularForm(std::string_view word, std::string_view lemma, std::string_view inflection) {
    auto forms = RegularForms(lemma, inflection);
    return std::find(forms.begin(), forms.end(), word) != forms.end();
}

}  // namespace LevelGen::Inflection
