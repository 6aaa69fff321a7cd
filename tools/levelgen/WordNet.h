#pragma once
// Definitions from the WordNet database files (index.*, data.*, *.exc, cntlist.rev): a word's most
// common plain sense in the part of speech it is most used in, with its gloss and example, found
// through the word itself or, for an inflected form, through its lemma; and whether any sense of the
// word is marked offensive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace LevelGen {

struct Definition {
    std::string speech;   // "noun", "verb", "adjective" or "adverb"
    std::string explain;  // the gloss without its examples; "plural of cat: ..." for inflected forms
    std::string example;  // the sense's first quoted example, or empty

    bool operator==(const Definition&) const = default;
};

class WordNet {
public:
    enum class Pos { Noun, Verb, Adjective, Adverb };
    static constexpr int kPosCount = 4;

    // A lemma a word can stand for, and how the word is formed from it (empty for the lemma itself).
    struct BaseForm {
        Pos pos;
        std::string lemma;
        std::string inflection;  // "plural", "past tense", "comparative", ... or ""
        bool operator==(const BaseForm&) const = default;
    };

    // Reads the database folder; throws std::runtime_error when a file is missing.
    static WordNet Load(const std::string& folder);

    std::optional<Definition> Define(std::string_view word) const;
    // True when any sense of the word, or of a lemma it is an inflection of, carries a usage mark of
    // disparagement, ethnic slur or obscenity, or a gloss that calls the term offensive or vulgar.
    bool IsOffensive(std::string_view word) const;
    // True when every sense of the word is marked so, or its most used one (half of them when none
    // is tagged): a slur, never a word
    // of the game, where a word with one marked sense among common innocent ones stays valid.
    bool IsSlur(std::string_view word) const;
    // The word itself where it is a lemma, then the lemmas the exception lists and the detachment
    // rules lead to, for every part of speech.
    std::vector<BaseForm> BaseForms(std::string_view word) const;

    // The forms the exception lists give a lemma ("paid" for the verb pay); empty for a regular one.
    std::vector<std::string> IrregularForms(Pos pos, std::string_view lemma) const;

    static const char* SpeechName(Pos pos);

private:
    struct Synset {
        std::vector<std::string_view> words;  // as written in the synset (case kept, underscores)
        // Targets of ";u" pointers, with the number (from 1) of the word they mark, 0 for all words.
        std::vector<std::pair<uint32_t, int>> usageDomains;
        std::string_view gloss;
    };
    struct PosData {
        std::unordered_map<std::string, std::vector<uint32_t>> index;  // lemma -> synset offsets
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
        std::unordered_map<std::string, std::vector<std::string>> irregular;  // lemma -> its listed forms
        std::string data;  // the whole data file; offsets are byte offsets into it
    };

    bool HasLemma(Pos pos, const std::string& lemma) const;
    Synset ReadSynset(Pos pos, uint32_t offset) const;
    int TagCount(Pos pos, const std::string& lemma, int senseNumber) const;
    bool IsOffensiveSynset(const Synset& synset, const std::string& lemma) const;
    // A rare or narrow usage: old, regional, slang, a brand, or a narration sense.
    bool IsNarrowSynset(const Synset& synset, const std::string& lemma) const;

    PosData pos[kPosCount];
    std::unordered_map<std::string, int> tagCounts;  // "lemma|ssType|senseNumber" -> count
    std::vector<uint32_t> offensiveDomains;          // noun synsets that mark offensive usage
    std::vector<uint32_t> narrowDomains;             // noun synsets that mark rare or narrow usage
};

}  // namespace LevelGen
