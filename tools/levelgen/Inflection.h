#pragma once
// English spelling rules of the regular inflections: which forms a lemma takes for an inflection
// ("stop" -> "stopped", "hope" -> "hoped", "try" -> "tried"), so that a form is traced only to a lemma
// that really spells it ("taped" to tape, never to tap; "cuter" to cute, never to cut).
#include <string>
#include <string_view>
#include <vector>

namespace LevelGen::Inflection {

// The regular spellings of lemma for an inflection named as the explanations name it: "plural",
// "present tense", "past tense", "past participle", "present participle", "comparative",
// "superlative". Empty for another name.
std::vector<std::string> RegularForms(std::string_view lemma, std::string_view inflection);
bool IsRegularForm(std::string_view word, std::string_view lemma, std::string_view inflection);

// A one-syllable word ending in a single vowel and a single consonant ("stop", "cut", "quit"),
// whose last letter doubles before an ending that starts with a vowel.
bool DoublesLastLetter(std::string_view lemma);
// A longer word ending so ("travel", "admit"): whether it doubles depends on its stress, so both
// spellings are taken.
bool MayDoubleLastLetter(std::string_view lemma);

}  // namespace LevelGen::Inflection
