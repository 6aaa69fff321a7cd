/*
 * Measures a catalogue in playing order, wholly in the constructor; the accessors and Json just
 * report the results. Bucket means and ranges come first. Then the answers, normalised to sorted,
 * lower-case, duplicate-free lists, feed both the repeat count and the comparison with recent
 * levels. Runs of equal sizes, letter sets and grid shapes are counted last, straight from the
 * summaries.
 */
#include "tools/levelgen/PacingStats.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace LevelGen {

namespace {

// Changes ASCII capitals alone; other bytes pass through.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

double Round2(double x) {
    return std::round(x * 100.0) / 100.0;
}
double Round3(double x) {
    return std::round(x * 1000.0) / 1000.0;
}

}  // namespace

// Takes the half-open index range [from, to) and reports it as level numbers: 100 and 200 become
// 101 to 200. The range must not be empty, since the means divide by its size.
PacingStats::Bucket PacingStats::Measure(const std::vector<LevelSummary>& levels, size_t from, size_t to) {
    Bucket b;
    b.first = static_cast<int>(from) + 1;
    b.last = static_cast<int>(to);
    // Starts above any real count so that the first level sets the minimum.
    b.fewestWords = b.fewestLetters = 1 << 30;
    for (size_t i = from; i < to; ++i) {
        int letters = static_cast<int>(levels[i].letters.size()),
            words = static_cast<int>(levels[i].words.size());
        b.meanLetters += letters;
        b.meanWords += words;
        b.fewestWords = std::min(b.fewestWords, words), b.mostWords = std::max(b.mostWords, words);
        b.fewestLetters = std::min(b.fewestLetters, letters),
        b.mostLetters = std::max(b.mostLetters, letters);
    }
    b.meanLetters /= static_cast<double>(to - from);
    b.meanWords /= static_cast<double>(to - from);
    return b;
}

PacingStats::PacingStats(const std::vector<LevelSummary>& levels) {
    const size_t n = levels.size();
    // The last bucket may be short: 250 levels end with 201 to 250.
    for (size_t from = 0; from < n; from += 100)
        hundreds.push_back(Measure(levels, from, std::min(n, from + 100)));
    for (size_t from = 0; from < std::min<size_t>(n, 100); from += 10)
        opening.push_back(Measure(levels, from, std::min(n, from + 10)));

    // Every level's answers, lower case, sorted, each once.
    std::vector<std::vector<std::string>> answers(n);
    std::unordered_map<std::string, std::vector<int>> seenAt;
    for (size_t i = 0; i < n; ++i) {
        for (const auto& w : levels[i].words) answers[i].push_back(Lower(w));
        std::sort(answers[i].begin(), answers[i].end());
        // A word repeated inside one level must count once, both as a use and as a shared answer.
        answers[i].erase(std::unique(answers[i].begin(), answers[i].end()), answers[i].end());
        // Levels are visited in order, so each word's list is ascending, which the sliding window
        // below relies on.
        for (const auto& w : answers[i]) seenAt[w].push_back(static_cast<int>(i));
    }
    for (const auto& [word, at] : seenAt) {
        int most = 0;
        // Slides a window over the word's levels: a moves up until at[a] to at[b] fits in 100
        // levels. Uses at 0, 50 and 100 peak at 2, as 0 drops out when 100 comes in; at 0, 50 and
        // 99 they peak at 3.
        for (size_t a = 0, b = 0; b < at.size(); ++b) {
            while (at[b] - at[a] >= kRepeatWindow) ++a;
            most = std::max(most, static_cast<int>(b - a + 1));
        }
        overRepeatLimit += most > kRepeatLimit;
        // The map has no fixed order, so ties go to the alphabetically first word to keep the
        // report stable.
        if (most > mostRepeats || (most == mostRepeats && word < mostRepeatedWord))
            mostRepeats = most, mostRepeatedWord = word;
    }
    std::vector<std::string> common;
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        // The test keeps the unsigned subtraction from wrapping in the first 20 levels; level
        // index 25 is compared with 5 to 24.
        for (size_t k = i >= kRecentLevels ? i - kRecentLevels : 0; k < i; ++k) {
            common.clear();
            // Needs both lists sorted, as done above.
            std::set_intersection(answers[i].begin(), answers[i].end(), answers[k].begin(), answers[k].end(),
                                  std::back_inserter(common));
            worst = std::max(worst, static_cast<int>(common.size()));
        }
        mostShared = std::max(mostShared, worst);
        // Counts the level once, however many earlier levels it shares too much with.
        sharingTooMuch += worst > kSharedLimit;
    }

    int run = 0;
    for (size_t i = 0; i < n; ++i) {
        // Compares the counts, not the letters or words themselves.
        bool same = i > 0 && levels[i].letters.size() == levels[i - 1].letters.size() &&
                    levels[i].words.size() == levels[i - 1].words.size();
        run = same ? run + 1 : 1;
        longestSame = std::max(longestSame, run);
    }
    std::set<std::string> sets;
    for (const auto& l : levels) {
        std::string s = Lower(l.letters);
        // Sorting makes the order on the wheel irrelevant: "tea" and "eat" both become "aet". A
        // set used three times adds 2.
        std::sort(s.begin(), s.end());
        repeatedSets += !sets.insert(s).second;
    }
    for (const auto& l : levels) {
        // Skipping grids without rows avoids a division by zero and leaves them out of the shares.
        if (!l.grid || l.rows <= 0) continue;
        ++gridLevels;
        // Bounds by example: 5 columns by 4 rows (1.25) and 8 by 5 (1.6) both count as
        // portraitFit.
        double shape = static_cast<double>(l.cols) / static_cast<double>(l.rows);
        if (shape < 1.0)
            ++taller;
        else if (shape < 1.25)
            ++square;
        else if (shape <= 1.6)
            ++portraitFit;
        else
            ++wide;
    }
}

nlohmann::ordered_json PacingStats::Json() const {
    auto curve = [](const std::vector<Bucket>& buckets) {
        auto out = nlohmann::ordered_json::array();
        for (const auto& b : buckets)
            out.push_back({{"levels", std::to_string(b.first) + "-" + std::to_string(b.last)},
                           {"meanLetters", Round2(b.meanLetters)},
                           {"letters", std::to_string(b.fewestLetters) + "-" + std::to_string(b.mostLetters)},
                           {"meanWords", Round2(b.meanWords)},
                           {"words", std::to_string(b.fewestWords) + "-" + std::to_string(b.mostWords)}});
        return out;
    };
    // The ordered type keeps keys as inserted, so the report's layout stays the same between runs.
    nlohmann::ordered_json out;
    out["opening"] = curve(opening);
    out["byHundreds"] = curve(hundreds);
    nlohmann::ordered_json repeats;
    repeats["mostOfOneWordIn100Levels"] = mostRepeats;
    repeats["word"] = mostRepeatedWord;
    repeats["wordsMoreThanTwiceIn100Levels"] = overRepeatLimit;
    repeats["mostSharedWithOneOf20Before"] = mostShared;
    repeats["levelsSharingMoreThanOne"] = sharingTooMuch;
    repeats["repeatedLetterSets"] = repeatedSets;
    out["repeats"] = repeats;
    out["longestStretchOfSameLettersAndWords"] = longestSame;
    // At least 1, so a catalogue without grids reports shares of 0; being a double, it also avoids
    // integer division.
    double grids = std::max(1, gridLevels);
    out["gridShapes"] = {{"tallerThanWide", Round3(taller / grids)},
                         {"nearSquare", Round3(square / grids)},
                         {"about4to3To3to2", Round3(portraitFit / grids)},
                         {"widerThan3to2", Round3(wide / grids)}};
    return out;
}

}  // namespace LevelGen
