#pragma once
// What a designer watches over a catalogue played in order: the letter-count and word-count curves,
// how often a word comes back within 100 levels, how many answers a level shares with the 20 before
// it, stretches of look-alike levels, repeated letter sets and the spread of grid shapes.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace LevelGen {

struct LevelSummary {
    std::string letters;             // the wheel's letters
    std::vector<std::string> words;  // the answers, upper or lower case alike
    bool grid = false;
    int rows = 0, cols = 0;
};

class PacingStats {
public:
    struct Bucket {
        int first = 0, last = 0;  // level numbers, from 1
        double meanLetters = 0, meanWords = 0;
        int fewestWords = 0, mostWords = 0, fewestLetters = 0, mostLetters = 0;
    };

    explicit PacingStats(const std::vector<LevelSummary>& levels);

    const std::vector<Bucket>& ByHundreds() const { return hundreds; }
    const std::vector<Bucket>& Opening() const { return opening; }  // levels 1-100 by tens
    int MostRepeatsInWindow() const { return mostRepeats; }         // of one word, any 100 levels in a row
    const std::string& MostRepeatedWord() const { return mostRepeatedWord; }
    int WordsOverRepeatLimit() const { return overRepeatLimit; }  // words seen more than twice in 100
    int MostSharedWithRecent() const { return mostShared; }       // answers shared with one of the 20 before
    int LevelsSharingTooMuch() const { return sharingTooMuch; }   // levels sharing more than one
    int LongestSameStretch() const { return longestSame; }  // levels in a row of equal letters and words
    int RepeatedLetterSets() const { return repeatedSets; }
    nlohmann::ordered_json Json() const;

    static constexpr int kRepeatWindow = 100, kRepeatLimit = 2, kRecentLevels = 20, kSharedLimit = 1;

private:
    static Bucket Measure(const std::vector<LevelSummary>& levels, size_t from, size_t to);

    std::vector<Bucket> hundreds, opening;
    int mostRepeats = 0, overRepeatLimit = 0, mostShared = 0, sharingTooMuch = 0, longestSame = 0,
        repeatedSets = 0;
    std::string mostRepeatedWord;
    int gridLevels = 0;
    // Grids by width over height: taller than wide, near square, about 4:3 to 3:2, wider still.
    int taller = 0, square = 0, portraitFit = 0, wide = 0;
};

}  // namespace LevelGen
