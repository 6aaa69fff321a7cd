#pragma once
// The words of an explanation and the clue made of it. An explanation of an inflected form reads
// "past tense of eat: take in solid food"; its clue, shown while the word is unfound, is
// "past tense · take in solid food": the form as a label, the base's meaning, and no word that names
// the answer, its base or another answer of the level (such words are masked, letter by letter).
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/LevelFile.h"
#include "tools/levelgen/WordNet.h"

namespace LevelGen::ClueText {

// An explanation taken apart: "past tense of eat: take in solid food" gives "past tense", "eat" and
// "take in solid food"; a lemma's explanation is all meaning.
struct Parts {
    std::string inflection;
    std::string lemma;
    std::string meaning;
};
Parts Split(std::string_view explain);

// The lower-case runs of letters of a text.
std::vector<std::string> Tokens(std::string_view text);
// True when the token is the word, one of its regular inflections or a plain derivation of it
// ("charred" for char, "sameness" for same, "making" for make).
bool TokenNames(std::string_view token, std::string_view word);
bool Names(std::string_view text, std::string_view word);
// True when the text speaks of killing, war crimes or sex: such a sense never explains an answer.
bool SpeaksOfHarm(std::string_view text);

// The clue of an answer: its label and meaning, every token naming one of the forbidden words
// (the answer, its base, the level's other answers and their bases) masked with '?'.
std::string Make(const Definition& definition, const std::vector<std::string>& forbidden);
// The words no clue of the level may name: every answer and the base word of its explanation.
std::vector<std::string> Forbidden(const std::vector<LevelWord>& words);
// Gives every word of a level its clue.
void Fill(std::vector<LevelWord>& words);
// Whether a clue still names one of the forbidden words.
bool Leaks(std::string_view clue, const std::vector<std::string>& forbidden);

}  // namespace LevelGen::ClueText
