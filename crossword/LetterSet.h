#pragma once
// A level's letters: the wheel a level's words are spelled from.
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Crosswords::LetterSet {

// The letters sorted: two words of the same letters share it.
std::string Signature(std::string_view word);
// The wheel of a base word: its letters shuffled, never left spelling it.
std::string Shuffled(std::string_view base, std::mt19937_64& rng);
// Whether the letters spell the word, each letter used no more often than the letters hold it.
bool Spells(std::string_view letters, std::string_view word);
// The fewest letters that spell every word: each letter as often as the word using it most holds it,
// in alphabetical order.
std::string Union(const std::vector<std::string>& words);

}  // namespace Crosswords::LetterSet
