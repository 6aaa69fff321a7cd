#pragma once
// The content's definitions file (levels/WordDefinitions reads it): every word of the word list of 3 to 8
// letters with its kind, part of speech, explanation and clue, and the slurs of that length the word
// list leaves out. A word that may be a target is explained as a target is; any other word by the
// hand-kept overrides or the dictionary, through the same clue writer. Same inputs, same bytes.
#include <string>

#include "tools/levelgen/DefinitionOverrides.h"
#include "tools/levelgen/OffensiveFilter.h"
#include "tools/levelgen/ReasonList.h"
#include "tools/levelgen/Vocabulary.h"
#include "tools/levelgen/WordList.h"
#include "tools/levelgen/WordNet.h"

namespace LevelGen {

class DefinitionsFile {
public:
    static constexpr const char* kFileName = "definitions.txt";
    static constexpr size_t kShortest = 3, kLongest = 8;  // the words a wheel of at most 8 letters spells

    struct Sources {
        const Vocabulary& vocabulary;
        const WordList& words;
        const WordNet& wordNet;
        const OffensiveFilter& filter;
        const DefinitionOverrides* overrides = nullptr;
        const ReasonList* neverAnswers = nullptr;
    };

    // The file's text.
    static std::string Make(const Sources& sources, int threads);
    // Writes it into the content folder; throws std::runtime_error when it cannot.
    static void Write(const std::string& text, const std::string& outDir);
};

}  // namespace LevelGen
