#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/levelgen/Crossword.h"
#include "tools/levelgen/CrosswordLayout.h"

using namespace LevelGen;

namespace {

std::string Show(const Crossword& c) {
    std::string s;
    for (const auto& row : c.Grid()) s += row + "\n";
    return s;
}

// Everything a grid level must be, checked on one layout of the given words.
void ExpectSoundLayout(const Crossword& c, const std::vector<std::string>& words, const CrosswordLayout::Options& o) {
    SCOPED_TRACE(Show(c));
    EXPECT_TRUE(c.Faults().empty()) << (c.Faults().empty() ? "" : c.Faults()[0]);
    EXPECT_LE(c.rows, o.maxRows);
    EXPECT_LE(c.cols, o.maxCols);
    EXPECT_LE(c.rows, c.cols + o.maxRowsOverCols);
    ASSERT_FALSE(c.words.empty());
    EXPECT_EQ(c.words[0].word, words[0]);
    EXPECT_FALSE(c.words[0].vertical);
    std::set<std::string> seen;
    for (const auto& p : c.words) {
        EXPECT_TRUE(seen.insert(p.word).second) << p.word << " placed twice";
        EXPECT_NE(std::find(words.begin(), words.end(), p.word), words.end()) << p.word << " was not given";
    }
    // The grid is trimmed to the words: every edge row and column holds a letter.
    auto grid = c.Grid();
    EXPECT_NE(grid.front().find_first_not_of('.'), std::string::npos);
    EXPECT_NE(grid.back().find_first_not_of('.'), std::string::npos);
    bool left = false, right = false;
    for (const auto& row : grid) left |= row.front() != '.', right |= row.back() != '.';
    EXPECT_TRUE(left && right);
}

}  // namespace

TEST(CrosswordLayout, LaysOutSmallWordSetsSoundly) {
    const std::vector<std::vector<std::string>> sets = {
        {"tea", "ate", "eat"},
        {"star", "rat", "arts", "tar", "sat", "art"},
        {"planet", "plan", "lent", "pant", "net", "ten", "ant", "pet", "tap", "leap", "plate", "petal"},
        {"plywood", "woody", "wood", "wool", "loop", "plod", "polo", "low", "old", "ply", "pool", "wow"},
        {"strange", "anger", "range", "great", "grant", "stage", "agent", "rates", "tears", "gear", "sang", "rat"},
    };
    CrosswordLayout layout;
    for (const auto& words : sets) {
        Crossword c = layout.Layout(words, 7);
        ExpectSoundLayout(c, words, layout.Settings());
        if (words.size() <= 6) {
            EXPECT_EQ(c.words.size(), words.size()) << Show(c);
        }
        EXPECT_GE(c.words.size(), std::min<size_t>(words.size(), 8)) << Show(c);
    }
}

TEST(CrosswordLayout, SameWordsAndSeedGiveTheSameCrossword) {
    const std::vector<std::string> words = {"strange", "anger", "range", "great", "grant", "stage", "agent", "rates", "tears"};
    CrosswordLayout layout;
    EXPECT_EQ(layout.Layout(words, 8, 42), layout.Layout(words, 8, 42));
}

TEST(CrosswordLayout, StopsAtTheWantedCountAndLeavesOutWhatCannotCross) {
    CrosswordLayout layout;
    Crossword three = layout.Layout({"planet", "plan", "lent", "pant", "net", "ten", "ant"}, 3, 1);
    EXPECT_EQ(three.words.size(), 3u);
    EXPECT_TRUE(three.Faults().empty());

    // No shared letter: only the first word can be placed.
    Crossword apart = layout.Layout({"cat", "dog"}, 1);
    ASSERT_EQ(apart.words.size(), 1u);
    EXPECT_EQ(apart.words[0].word, "cat");
    EXPECT_EQ(apart.rows, 1);
    EXPECT_EQ(apart.cols, 3);

    // Repeats, non-letters and words longer than the grid are never placed.
    Crossword odd = layout.Layout({"cat", "cat", "CAT", "act", "c4t", "catastrophe"}, 1);
    ASSERT_EQ(odd.words.size(), 2u);
    EXPECT_EQ(odd.words[1].word, "act");

    EXPECT_TRUE(layout.Layout({}, 1).words.empty());
    EXPECT_TRUE(layout.Layout({"catastrophes", "cat"}, 1).words.empty());  // the first word must fit across
}

TEST(CrosswordLayout, KeepsWithinSmallerBounds) {
    CrosswordLayout::Options o;
    o.maxRows = 4;
    o.maxCols = 6;
    CrosswordLayout layout(o);
    const std::vector<std::string> words = {"planet", "plan", "lent", "pant", "net", "ten", "ant", "pet", "plate"};
    ExpectSoundLayout(layout.Layout(words, 3), words, o);
}

TEST(Crossword, FaultsNameEveryBrokenRule) {
    struct Case {
        const char* name;
        Crossword crossword;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"crossing disagrees", {3, 3, {{"TEA", 0, 0, false}, {"EAT", 0, 0, true}}}, "disagrees"},
        {"side by side", {3, 3, {{"CAT", 0, 0, false}, {"ODE", 1, 0, false}, {"TEN", 0, 2, true}}}, "down run CO"},
        {"end to end", {3, 6, {{"CAT", 0, 0, false}, {"DOG", 0, 3, false}, {"CAR", 0, 0, true}, {"DIG", 0, 3, true}}}, "run CATDOG"},
        {"disconnected", {3, 3, {{"CAT", 0, 0, false}, {"DOG", 2, 0, false}}}, "not connected"},
        {"leaves the grid", {1, 2, {{"CAT", 0, 0, false}}}, "leaves the 1x2 grid"},
        {"same cells twice", {1, 3, {{"CAT", 0, 0, false}, {"CAT", 0, 0, false}}}, "overlap"},
        {"no cells", {0, 0, {}}, "no cells"},
    };
    for (const auto& c : cases) {
        auto faults = c.crossword.Faults();
        bool named = std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
        EXPECT_TRUE(named) << c.name << ": " << (faults.empty() ? "no fault" : faults[0]);
    }
    Crossword good{3, 3, {{"TEA", 0, 0, false}, {"EAT", 0, 1, true}, {"ATE", 2, 0, false}}};
    EXPECT_TRUE(good.Faults().empty());
    EXPECT_EQ(good.Crossings(), 2);
    EXPECT_EQ(good.LetterCells(), 7);
    EXPECT_DOUBLE_EQ(good.Density(), 7.0 / 9.0);
}

#include "tools/levelgen/LevelPlanner.h"

TEST(LevelPlanner, TheScheduleGrowsLettersAndWordsAlongTheGame) {
    const int total = 5400;
    LevelSpec first = LevelPlanner::Spec(1, total);
    EXPECT_EQ(first.letters, 3);
    EXPECT_EQ(first.wantedWords, 3u);
    EXPECT_EQ(first.maxTier, 20);  // common words only at the start
    LevelSpec last = LevelPlanner::Spec(total, total);
    EXPECT_GE(last.letters, 7);
    EXPECT_GE(last.wantedWords, 10u);
    EXPECT_EQ(last.maxTier, 35);

    // Letter counts only grow (eight-letter levels come now and then late), and within each tenth
    // of the game the mean number of words grows too.
    int previousLetters = 3, eights = 0;
    double previousMean = 0;
    for (int part = 0; part < 10; ++part) {
        double words = 0;
        for (int n = part * total / 10 + 1; n <= (part + 1) * total / 10; ++n) {
            LevelSpec s = LevelPlanner::Spec(n, total);
            if (s.letters == 8) {
                ++eights;
                EXPECT_GT(n, total * 8 / 10) << n;
            } else {
                EXPECT_GE(s.letters, previousLetters) << n;
                previousLetters = s.letters;
            }
            EXPECT_GE(s.wantedWords, 3u);
            EXPECT_LE(s.wantedWords, 12u);
            words += double(s.wantedWords);
        }
        double mean = words / (total / 10);
        EXPECT_GT(mean, previousMean) << "tenth " << part;
        previousMean = mean;
    }
    EXPECT_GT(eights, 0);
    EXPECT_LT(eights, total / 20);  // a few
}

TEST(LevelPlanner, UsesEveryLetterSetOnceAndKeepsTheBaseWordFirst) {
    std::vector<TargetWord> targets;
    for (const char* w : {"tea", "eat", "ate", "east", "seat", "eats", "teas", "sat", "set", "tin", "nit", "ant", "tan",
                          "nat", "stain", "satin", "saint", "tins", "ants", "tans", "sit", "its", "tis", "sin", "ins"})
        targets.push_back({w, 10, {"noun", "a meaning", ""}});
    Vocabulary vocabulary(targets, {});
    LevelPlanner planner(vocabulary, 3);
    auto plans = planner.Plan(std::vector<bool>(40, false));
    ASSERT_FALSE(plans.empty());
    EXPECT_LT(plans.size(), 40u) << "the small vocabulary runs out";
    std::set<std::string> sets;
    for (const auto& p : plans) {
        EXPECT_TRUE(sets.insert(Vocabulary::Signature(p.base)).second) << p.base << " used twice";
        ASSERT_FALSE(p.candidates.empty());
        EXPECT_EQ(p.candidates[0], p.base);
        EXPECT_GE(p.candidates.size(), p.wantedWords);
        EXPECT_GE(p.wantedWords, 3u);
        for (const auto& c : p.candidates) {
            auto spelled = vocabulary.Spellable(p.base, 35);
            EXPECT_TRUE(std::any_of(spelled.begin(), spelled.end(), [&](const TargetWord* t) { return t->word == c; }))
                << c << " from " << p.base;
        }
    }
}
