#pragma once
// A small word list and its definitions, for the maker's and the share code's tests: a few words that
// cross, a few that share no letter, a slur stand-in ("bleep", kept out of the list and marked so), a
// word with an offensive sense ("crud"), a word never an answer ("non") and thirteen words of one wheel.
#include <algorithm>
#include <string>
#include <vector>

#include "levels/WordDefinitions.h"
#include "maker/PuzzleMaker.h"
#include "rules/WordList.h"

namespace ZedovIrod::Testing {

inline WordList MakerWords() {
    return WordList{"act",   "arm",   "art", "arts",     "ate",       "cat",   "coat", "cot",   "crud",
                    "dog",   "east",  "eat", "elephant", "elephants", "fox",   "god",  "jumpy", "non",
                    "pig",   "quick", "rat", "rate",     "rats",      "rest",  "sat",  "seat",  "star",
                    "stare", "taco",  "tar", "tea",      "tear",      "tears", "tsar"};
}

// Every word of the list gets a line (the same explanation for all), then the marked ones.
inline std::string MakerDefinitionsText(const WordList& words, const std::string& crudKind = "o") {
    std::string text = std::string(WordDefinitions::kHeader) + "\n";
    std::vector<std::string> lines;
    for (std::string_view w : words) {
        std::string kind = "+";
        if (w == "crud") kind = crudKind;
        if (w == "non") kind = "n";
        if (w.size() >= 3 && w.size() <= 8)
            lines.push_back(std::string(w) + "\t" + kind + "\tn\ta word of the test: " + std::string(w) +
                            "\t");
    }
    lines.push_back("bleep\tx\t-\t\t");
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

struct MakerFixture {
    MakerFixture() = default;
    MakerFixture(const MakerFixture&) = delete;  // the maker holds the list and definitions by reference
    MakerFixture& operator=(const MakerFixture&) = delete;

    WordList words = MakerWords();
    WordDefinitions definitions = *WordDefinitions::FromText(MakerDefinitionsText(words));
    PuzzleMaker maker{words, definitions};
};

}  // namespace ZedovIrod::Testing
