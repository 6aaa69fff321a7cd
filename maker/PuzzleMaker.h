#pragma once
// Makes a puzzle of a player's words: checks each word as it is typed, chooses the smallest wheel that
// spells them all, and lays them out as a crossword (the level tool's own layout) or, when they do not
// connect, as a list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Expected.h"
#include "maker/MadePuzzle.h"

namespace ZedovIrod {

class WordList;
class WordDefinitions;

class PuzzleMaker {
public:
    static constexpr size_t kShortestWord = 3, kLongestWord = 8;
    static constexpr size_t kFewestWords = 3, kMostWords = 12;
    static constexpr size_t kMostLetters = 8;          // the wheel
    static constexpr size_t kMostNameCharacters = 16;  // characters (not bytes) IsNameCharacter allows
    static constexpr int kLargestGrid = 12;            // rows or columns of a made crossword

    // Both are held, not copied: they live as long as the maker.
    PuzzleMaker(const WordList& words, const WordDefinitions& definitions);

    // One word as typed, against the words entered so far: the word as the puzzle keeps it (trimmed,
    // lower case), or why it cannot be one ("\"xq\" is too short: words have 3 to 8 letters").
    Engine::Expected<std::string> CheckWord(std::string_view typed,
                                            const std::vector<std::string>& sofar = {}) const;
    // The name as the puzzle keeps it (trimmed), or why it cannot be one.
    static Engine::Expected<std::string> CheckName(std::string_view typed);
    // The characters a name may hold besides letters, digits and spaces.
    static constexpr std::string_view NameMarks() { return "'!?-.,&"; }
    // The letters beyond ASCII a name may hold: the Latin letters of European languages (U+00C0 to
    // U+017F: "é", "ß", "ü", "ł", "ő"...), less the signs × and ÷.
    static constexpr char32_t kFirstLatinLetter = 0xC0, kLastLatinLetter = 0x17F;
    static bool IsLatinLetter(char32_t c) {
        return c >= kFirstLatinLetter && c <= kLastLatinLetter && c != 0xD7 && c != 0xF7;
    }
    // What a name may hold: a to z, A to Z, digits, spaces, NameMarks() and IsLatinLetter.
    static bool IsNameCharacter(char32_t c);

    // A puzzle of 3 to 12 words, each as CheckWord accepts it. Same name and words, same puzzle.
    Engine::Expected<MadePuzzle> Make(std::string_view name, const std::vector<std::string>& words) const;

    // Why a word cannot be an answer of a puzzle (not in the word list, a slur, never an answer), or
    // nothing when it can; for words already lower case and of a-z.
    Engine::Expected<void> MayBeAnswer(std::string_view word) const;
    // Every word of the word list of 3 to 8 letters that the letters spell (each letter used no more
    // often than the letters hold it), in the word list's order.
    std::vector<std::string_view> Spellable(std::string_view letters) const;
    // The fewest letters that spell every word: each letter as often as the word using it most holds it,
    // alphabetical.
    static std::string SmallestWheel(const std::vector<std::string>& words);

    const WordList& Words() const { return words; }
    const WordDefinitions& Definitions() const { return definitions; }

private:
    // A word of 3 to 8 letters of the list, by index, with the set of letters it uses: a wheel spells
    // it only if it holds them all, which rules most words out without counting.
    struct Candidate {
        uint32_t index;
        uint32_t letters;
    };

    const WordList& words;
    const WordDefinitions& definitions;
    std::vector<Candidate> candidates;
};

}  // namespace ZedovIrod
