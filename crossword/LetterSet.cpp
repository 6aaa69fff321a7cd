/*
 * Works on raw bytes, so case matters: sorting gives a word's signature, and one counter per byte
 * value settles both spelling checks and the smallest shared wheel.
 */
#include "crossword/LetterSet.h"

#include <algorithm>
#include <array>

namespace Crosswords::LetterSet {

namespace {
constexpr size_t kAlphabet = 256;
}  // namespace

std::string Signature(std::string_view word) {
    std::string s(word);
    std::sort(s.begin(), s.end());
    return s;
}

std::string Shuffled(std::string_view base, std::mt19937_64& rng) {
    std::string letters(base);
    const std::string original = letters;
    std::shuffle(letters.begin(), letters.end(), rng);
    if (letters == original) std::rotate(letters.begin(), letters.begin() + 1, letters.end());
    return letters;
}

bool Spells(std::string_view letters, std::string_view word) {
    std::array<int, kAlphabet> have{};
    // Plain char may be signed; the cast keeps the index within 0-255.
    for (char c : letters) ++have[static_cast<unsigned char>(c)];
    // With letters "tea" and word "teat", the second t takes its count from 0 to -1 and fails.
    for (char c : word)
        if (--have[static_cast<unsigned char>(c)] < 0) return false;
    return true;
}

std::string Union(const std::vector<std::string>& words) {
    std::array<int, kAlphabet> most{};
    for (const std::string& word : words) {
        std::array<int, kAlphabet> counts{};
        for (char c : word) {
            const size_t at = static_cast<unsigned char>(c);
            // The maximum over the words, not their sum: "eel" and "tell" need e twice, l twice
            // and t once, giving "eellt".
            most[at] = std::max(most[at], ++counts[at]);
        }
    }
    std::string out;
    for (size_t c = 0; c < kAlphabet; ++c) out.append(static_cast<size_t>(most[c]), static_cast<char>(c));
    return out;
}

}  // namespace Crosswords::LetterSet
