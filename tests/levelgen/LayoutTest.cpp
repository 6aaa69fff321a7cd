#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tools/levelgen/LevelPlanner.h"
#include "tools/levelgen/PacingStats.h"

using namespace LevelGen;

TEST(LevelPlanner, TheScheduleTeachesThenGrowsWithARhythm) {
    const int total = 5400;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(LevelPlanner::Spec(n, total).letters, 3) << n;
        EXPECT_EQ(LevelPlanner::Spec(n, total).wantedWords, 3u) << n;
    }
    EXPECT_EQ(LevelPlanner::Spec(4, total).letters, 4);
    EXPECT_EQ(LevelPlanner::Spec(1, total).maxTier, 10);  // common words only at the start
    EXPECT_EQ(LevelPlanner::Spec(total, total).maxTier, 35);

    // The usual letter count of each stretch, by the share of its levels that have it.
    struct Stretch {
        int from, to, letters;
    };
    const Stretch stretches[] = {{4, 19, 4}, {20, 149, 5}, {150, 599, 6}, {600, 999, 7}};
    for (const auto& st : stretches) {
        int usual = 0;
        for (int n = st.from; n <= st.to; ++n) usual += LevelPlanner::Spec(n, total).letters == st.letters;
        EXPECT_GE(double(usual) / (st.to - st.from + 1), 0.7) << st.letters << " letters";
    }
    // The late game mixes letter counts, none of them most of the time, and its eight-letter levels
    // ask for fewer words than its seven-letter ones; later on, more levels have eight letters.
    std::map<int, int> lateLetters;
    std::map<int, std::pair<double, int>> wordsByLetters;
    int eightsEarlier = 0, eightsLater = 0;
    for (int n = 1000; n <= total; ++n) {
        LevelSpec s = LevelPlanner::Spec(n, total);
        ++lateLetters[s.letters];
        wordsByLetters[s.letters].first += static_cast<double>(s.wantedWords);
        ++wordsByLetters[s.letters].second;
        if (s.letters == 8) ++(n < 3000 ? eightsEarlier : eightsLater);
    }
    for (int letters = 5; letters <= 8; ++letters) EXPECT_GT(lateLetters[letters], 0) << letters;
    for (auto [letters, n] : lateLetters) EXPECT_LT(n, (total - 999) / 2) << letters << " letters";
    EXPECT_LT(wordsByLetters[8].first / wordsByLetters[8].second,
              wordsByLetters[7].first / wordsByLetters[7].second);
    EXPECT_GT(double(eightsLater) / (total - 2999), double(eightsEarlier) / 2000);
    int eights = 0, longest = 0, run = 0;
    double opening = 0, late = 0;
    for (int n = 1; n <= total; ++n) {
        LevelSpec s = LevelPlanner::Spec(n, total);
        EXPECT_GE(s.wantedWords, 3u);
        EXPECT_LE(s.wantedWords, 14u);
        if (s.letters == 8) {
            ++eights;
            EXPECT_GE(n, 600) << "eight letters only late";
        }
        if (n > 1) {
            LevelSpec p = LevelPlanner::Spec(n - 1, total);
            run = p.letters == s.letters && p.wantedWords == s.wantedWords ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        if (n > 40 && n <= 50) opening += static_cast<double>(s.wantedWords) / 10;
        if (n > total - 100) late += static_cast<double>(s.wantedWords) / 100;
    }
    EXPECT_GT(eights, total / 50);
    EXPECT_LE(longest, 3) << "levels vary from one to the next";
    EXPECT_GE(opening, 5.5) << "about six words a level by level 50";
    EXPECT_GE(late, 10.0);
}

// A vocabulary in which many letter sets spell the same short words, so that the repeat rules bite.
TEST(LevelPlanner, NoWordComesBackTooOftenAndRecentLevelsShareAtMostOne) {
    std::vector<TargetWord> targets;
    const std::string alphabet = "abcdefg";
    std::set<std::string> made;
    // Every arrangement of three, four or five different letters of the alphabet is a word.
    for (int mask = 0; mask < (1 << 7); ++mask) {
        std::string letters;
        for (int b = 0; b < 7; ++b)
            if (mask & (1 << b)) letters += alphabet[static_cast<size_t>(b)];
        if (letters.size() < 3 || letters.size() > 5) continue;
        std::string word = letters;
        int kept = 0;
        do {
            if (made.insert(word).second && kept++ < 6)
                targets.push_back({word, 10, {"noun", "a made-up word", ""}});
        } while (std::next_permutation(word.begin(), word.end()));
    }
    Vocabulary vocabulary(targets, {});
    LevelPlanner planner(vocabulary, 5, 3);
    std::vector<bool> isList(60, false);
    for (size_t i = 4; i < isList.size(); i += 6) isList[i] = true;
    auto plans = planner.Plan(isList);
    ASSERT_GE(plans.size(), 30u);
    // Whatever the layout keeps of each level's candidates, the rules hold: check them on all of them.
    std::vector<LevelSummary> levels;
    for (const auto& p : plans) {
        levels.push_back({p.base, p.candidates, !p.list, 0, 0});
        if (p.list) {
            EXPECT_LE(p.candidates.size(), LevelPlanner::kMostListWords);
        }
    }
    PacingStats pacing(levels);
    EXPECT_LE(pacing.MostRepeatsInWindow(), 2) << pacing.MostRepeatedWord();
    EXPECT_LE(pacing.MostSharedWithRecent(), 1);
    EXPECT_EQ(pacing.RepeatedLetterSets(), 0);

    // The same planner over two threads or one: the same plans.
    LevelPlanner single(vocabulary, 5, 1);
    auto again = single.Plan(isList);
    ASSERT_EQ(again.size(), plans.size());
    for (size_t i = 0; i < plans.size(); ++i) EXPECT_EQ(again[i].candidates, plans[i].candidates) << i;
}

TEST(PacingStats, FindsRepeatsOverlapsStretchesAndShapes) {
    auto level = [](std::string letters, std::vector<std::string> words, int rows = 0, int cols = 0) {
        return LevelSummary{std::move(letters), std::move(words), rows > 0, rows, cols};
    };
    std::vector<LevelSummary> levels;
    levels.push_back(level("tea", {"TEA", "EAT", "ATE"}, 3, 3));
    levels.push_back(level("net", {"net", "ten"}, 3, 4));
    for (int i = 0; i < 19; ++i)
        levels.push_back(
            level(std::string("x") + static_cast<char>('a' + i), {"w" + std::to_string(i)}, 2, 4));
    levels.push_back(
        level("eta", {"eat", "ate"}, 2, 5));  // level 22: shares two with level 1, 21 levels back
    PacingStats fine(levels);
    EXPECT_EQ(fine.MostSharedWithRecent(), 0);
    EXPECT_EQ(fine.LevelsSharingTooMuch(), 0);
    EXPECT_EQ(fine.MostRepeatsInWindow(), 2);
    EXPECT_EQ(fine.WordsOverRepeatLimit(), 0);
    EXPECT_EQ(fine.RepeatedLetterSets(), 1);   // eta is tea's letters again
    EXPECT_EQ(fine.LongestSameStretch(), 19);  // the nineteen one-word levels of two letters
    auto shapes = fine.Json()["gridShapes"];
    EXPECT_NEAR(shapes["widerThan3to2"].get<double>(), 20.0 / 22.0, 1e-3);

    levels.push_back(
        level("tae", {"ate", "eat"}));  // level 23: a third ate and eat within 100, two shared with 22
    PacingStats broken(levels);
    EXPECT_EQ(broken.MostRepeatsInWindow(), 3);
    EXPECT_EQ(broken.MostRepeatedWord(), "ate");
    EXPECT_EQ(broken.WordsOverRepeatLimit(), 2);
    EXPECT_EQ(broken.MostSharedWithRecent(), 2);
    EXPECT_EQ(broken.LevelsSharingTooMuch(), 1);
    ASSERT_EQ(broken.ByHundreds().size(), 1u);
    EXPECT_EQ(broken.ByHundreds()[0].last, 23);
    EXPECT_EQ(broken.Opening().size(), 3u);
}

TEST(LevelPlanner, UsesEveryLetterSetOnceAndKeepsTheBaseWordFirst) {
    std::vector<TargetWord> targets;
    for (const char* w :
         {"tea", "eat",   "ate",   "east",  "seat", "eats", "teas", "sat", "set", "tin", "nit", "ant", "tan",
          "nat", "stain", "satin", "saint", "tins", "ants", "tans", "sit", "its", "tis", "sin", "ins"})
        targets.push_back({w, 10, {"noun", "a meaning", ""}});
    Vocabulary vocabulary(targets, {});
    LevelPlanner planner(vocabulary, 3);
    // The 25 words have only 11 different letter sets, and a set may be used once, so forty levels
    // cannot be filled and the plan has to end early.
    auto plans = planner.Plan(std::vector<bool>(40, false));
    ASSERT_FALSE(plans.empty());
    EXPECT_LT(plans.size(), 40u) << "the small vocabulary runs out";
    std::set<std::string> sets;
    for (const auto& p : plans) {
        // Words of the same letters share a signature: after a level based on "tea", one based on
        // "eat" would fail here.
        EXPECT_TRUE(sets.insert(Vocabulary::Signature(p.base)).second) << p.base << " used twice";
        ASSERT_FALSE(p.candidates.empty());
        EXPECT_EQ(p.candidates[0], p.base);
        // There may be more candidates than wanted words, which lets the layout pass over those
        // that do not cross.
        EXPECT_GE(p.candidates.size(), p.wantedWords);
        EXPECT_GE(p.wantedWords, 3u);
        for (const auto& c : p.candidates) {
            auto spelled = vocabulary.Spellable(p.base, 35);
            EXPECT_TRUE(std::any_of(spelled.begin(), spelled.end(),
                                    [&](const TargetWord* t) { return t->word == c; }))
                << c << " from " << p.base;
        }
    }
}

// Letter sets of three to five letters only, and a catalogue that asks for far more and longer levels:
// once the sets that fit the schedule are spent, it goes on with shorter ones until every set that
// spells enough words is used, and the repeat rules still hold.
TEST(LevelPlanner, ALongCatalogueGoesOnWithShorterLetterSetsOnceTheLongerAreSpent) {
    std::vector<TargetWord> targets;
    std::set<std::string> made;
    const std::string alphabet = "abcdefghijklmnop";
    uint64_t x = 11;
    while (targets.size() < 3000) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        std::string word;
        size_t length = 3 + static_cast<size_t>(x >> 60) % 3;
        for (size_t k = 0; k < length; ++k)
            word += alphabet[static_cast<size_t>(x >> (8 + 4 * k)) % alphabet.size()];
        if (made.insert(word).second) targets.push_back({word, 10, {"noun", "a made-up word", ""}});
    }
    Vocabulary vocabulary(targets, {});
    LevelPlanner planner(vocabulary, 7, 2);
    auto plans = planner.Plan(std::vector<bool>(3000, false));
    ASSERT_GT(plans.size(), 600u);
    int lateShort = 0;
    std::vector<LevelSummary> levels;
    for (const auto& p : plans) {
        levels.push_back({p.base, p.candidates, true, 0, 0});
        lateShort += p.number >= 600 && p.base.size() < 5;
    }
    EXPECT_GT(lateShort, 0) << "shorter letter sets fill the late levels";
    PacingStats pacing(levels);
    EXPECT_LE(pacing.MostRepeatsInWindow(), 2) << pacing.MostRepeatedWord();
    EXPECT_LE(pacing.MostSharedWithRecent(), 1);
    EXPECT_EQ(pacing.RepeatedLetterSets(), 0);
}
