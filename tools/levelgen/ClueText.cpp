/*
 * Takes an explanation apart into label, base word and meaning, and joins label and meaning again
 * as a clue with the answers hidden. Fill drives the work on a level: it gathers the forbidden
 * words of the whole level first, then builds each clue against that one list. Masking and the
 * leak check both break text into runs of ASCII letters and both ask TokenNames, so they agree on
 * what counts as naming a word.
 */
#include "tools/levelgen/ClueText.h"

#include <algorithm>
#include <unordered_set>

#include "tools/levelgen/Inflection.h"

namespace LevelGen::ClueText {

namespace {

constexpr std::string_view kInflections[] = {"plural",          "present tense",      "past tense",
                                             "past participle", "present participle", "comparative",
                                             "superlative"};

// Endings that make a plain derivation of a word: the word is still named by it.
constexpr std::string_view kDerivations[] = {"",    "s",  "es",   "d", "ed",  "ing",  "er",  "ers",
                                             "est", "ly", "ness", "y", "ful", "less", "ish", "ment"};

// Words of killing, war crimes and sex: a gloss or example holding one is not shown as a clue.
const std::unordered_set<std::string>& HarmWords() {
    static const std::unordered_set<std::string> words = {
        "kill",        "kills",        "killed",      "killing",      "killer",        "murder",
        "murdered",    "murderer",     "murdering",   "genocide",     "massacre",      "massacred",
        "slaughter",   "slaughtered",  "exterminate", "exterminated", "extermination", "behead",
        "beheaded",    "lynch",        "lynched",     "assassinate",  "assassinated",  "strangle",
        "strangled",   "torture",      "tortured",    "rape",         "raped",         "rapist",
        "holocaust",   "atrocity",     "atrocities",  "suicide",      "nazi",          "nazis",
        "sex",         "sexual",       "sexually",    "intercourse",  "copulate",      "copulation",
        "coitus",      "fornicate",    "fornication", "prostitute",   "prostitutes",   "prostitution",
        "whore",       "brothel",      "pimp",        "erotic",       "orgasm",        "genital",
        "genitals",    "genitalia",    "penis",       "vagina",       "masturbate",    "masturbation",
        "pornography", "pornographic", "seduce",      "seduced",      "adultery",      "adulterer",
        "adulteress",  "lust",         "lustful"};
    return words;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

}  // namespace

Parts Split(std::string_view explain) {
    for (std::string_view inflection : kInflections) {
        // The " of " must follow the label directly, so a meaning that merely opens with "plural"
        // stays a meaning. StartsWith comes first because substr throws when its start lies past
        // the end.
        if (!StartsWith(explain, inflection) || explain.substr(inflection.size(), 4) != " of ") continue;
        // In "past tense of eat: take in solid food" the label is 10 long, the search starts at 14
        // and the colon is found at 17: the base is the 17 - 10 - 4 = 3 letters from 14, and the
        // meaning starts at 19.
        size_t colon = explain.find(": ", inflection.size() + 4);
        if (colon == std::string_view::npos) break;
        return {std::string(inflection),
                std::string(explain.substr(inflection.size() + 4, colon - inflection.size() - 4)),
                std::string(explain.substr(colon + 2))};
    }
    return {"", "", std::string(explain)};
}

std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z') {
            current += c;
        } else if (!current.empty()) {
            // A moved-from string has an unspecified value; the clear after it makes it surely
            // empty for the next run.
            out.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

bool TokenNames(std::string_view token, std::string_view word) {
    // A one-letter word would name too much: "as" is a plus the ending s.
    if (word.size() < 2 || token.size() < word.size() - 1) return false;
    if (StartsWith(token, word)) {
        std::string_view rest = token.substr(word.size());
        if (std::find(std::begin(kDerivations), std::end(kDerivations), rest) != std::end(kDerivations))
            return true;
    }
    // A final e dropped before the ending: "making" for make, "cuter" for cute.
    if (word.back() == 'e' && StartsWith(token, word.substr(0, word.size() - 1))) {
        std::string_view rest = token.substr(word.size() - 1);
        for (std::string_view ending : {"ing", "er", "ers", "est", "ation", "y"})
            if (rest == ending) return true;
    }
    // "charred" leaves "red" after char, which is no listed ending, so doubled letters depend on
    // the inflection rules. Each label is tried because a token does not tell its form.
    for (std::string_view inflection : kInflections)
        if (Inflection::IsRegularForm(token, word, inflection)) return true;
    return false;
}

bool Names(std::string_view text, std::string_view word) {
    for (const std::string& token : Tokens(text))
        if (TokenNames(token, word)) return true;
    return false;
}

bool SpeaksOfHarm(std::string_view text) {
    const auto& harm = HarmWords();
    for (const std::string& token : Tokens(text))
        if (harm.count(token)) return true;
    return false;
}

std::string Make(const Definition& definition, const std::vector<std::string>& forbidden) {
    Parts parts = Split(definition.explain);
    // The base is hidden by leaving parts.lemma out. The separator is a middle dot in UTF-8; the
    // loop below copies its two bytes as non-letters.
    std::string text =
        parts.inflection.empty() ? parts.meaning : parts.inflection + " \xc2\xb7 " + parts.meaning;
    // Mask every run of letters that names a forbidden word, keeping its length.
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        if (!isLetter(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && isLetter(text[end])) ++end;
        std::string_view run(text.data() + i, end - i);
        // The run is not empty and holds letters only, so Tokens gives exactly one token and
        // front() is valid.
        std::string lower = Tokens(run).front();
        bool named = std::any_of(forbidden.begin(), forbidden.end(),
                                 [&](const std::string& f) { return TokenNames(lower, f); });
        out += named ? std::string(run.size(), '?') : std::string(run);
        i = end;
    }
    return out;
}

std::vector<std::string> Forbidden(const std::vector<LevelWord>& words) {
    std::vector<std::string> out;
    for (const LevelWord& w : words) {
        out.push_back(Tokens(w.placement.word).empty() ? std::string() : Tokens(w.placement.word).front());
        // The base is needed beside the answer because an irregular form need not resemble it:
        // "ate" does not begin with "eat".
        std::string lemma = Split(w.definition.explain).lemma;
        // A base of several words is forbidden word by word: "give up" adds "give" and "up".
        for (std::string& token : Tokens(lemma)) out.push_back(std::move(token));
    }
    std::erase_if(out, [](const std::string& s) { return s.size() < 2; });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Fill(std::vector<LevelWord>& words) {
    const std::vector<std::string> forbidden = Forbidden(words);
    for (LevelWord& w : words)
        if (!w.definition.explain.empty()) w.clue = Make(w.definition, forbidden);
}

// A text made by Make from the same list passes: a masked run has no letters left, and the others
// were tested with the same TokenNames.
bool Leaks(std::string_view clue, const std::vector<std::string>& forbidden) {
    for (const std::string& token : Tokens(clue))
        for (const std::string& f : forbidden)
            if (TokenNames(token, f)) return true;
    return false;
}

}  // namespace LevelGen::ClueText
