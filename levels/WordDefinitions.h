#pragma once
// The definitions the content ships for every word a made puzzle may hold: every word of the word list
// of 3 to 8 letters, and the slurs of that length the word list leaves out, so that the puzzle maker
// can say why it refuses them. One line a word, sorted by word, after the header line:
//
//   # word definitions 1
//   word <tab> kind <tab> speech <tab> explanation <tab> clue
//
// kind: '+' may be an answer; 'o' has an offensive sense (a valid word, never an answer); 'n' never an
// answer; 'x' a slur or obscenity, never a word of the game. speech: n, v, a, r (noun, verb, adjective,
// adverb) or '-' when the dictionary has no sense. An empty clue is the explanation itself.
//
// Inflected forms are most of the repetition, so two marks stand for it: an explanation
// "plural of cat: ^" is "plural of cat: " and the explanation of cat, and a clue "^" is the form and
// the meaning, "plural · feline mammal", with the word and its base masked as Masked masks them. The reader
// keeps the text as it is and finds a word by bisecting its lines: no index and no map, a lookup touches a
// few dozen lines.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Expected.h"

namespace ZedovIrod {

class WordDefinitions {
public:
    static constexpr std::string_view kHeader = "# word definitions 1";
    static constexpr const char* kResourcePath = "definitions";  // beside "words" in the content folder

    enum class Kind { Answer, Offensive, NeverAnswer, Blocked };
    struct Entry {
        std::string word;
        Kind kind = Kind::Answer;
        std::string speech;   // "noun", "verb", "adjective", "adverb" or empty
        std::string explain;  // empty when the dictionary has no sense
        std::string clue;     // the explanation when the file gives none of its own
    };
    static constexpr std::string_view kSameAsBase = "^";  // see above

    WordDefinitions() = default;
    // Checks the whole text once (header, five fields a line, a known kind and speech, words in
    // strictly increasing order), so that a lookup can trust it.
    static Engine::Expected<WordDefinitions> FromText(std::string text);
    // The content folder's file (kResourcePath), read and checked.
    static Engine::Expected<WordDefinitions> Load();

    std::optional<Entry> Find(std::string_view word) const;
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    size_t Bytes() const { return text.size(); }

    // The text with every run of letters that names one of the words (the word itself, or it with
    // -s, -es, -d, -ed, -ing, -er, -ers) masked letter by letter with '?', so that a clue gives no
    // answer away.
    static std::string Masked(std::string_view text, const std::vector<std::string_view>& words);

    static char KindMark(Kind kind);
    static char SpeechMark(std::string_view speech);

private:
    Entry Read(size_t lineStart) const;
    std::optional<size_t> LineOf(std::string_view word) const;

    std::string text;
    size_t body = 0;  // where the first word's line starts
    size_t count = 0;
};

}  // namespace ZedovIrod
