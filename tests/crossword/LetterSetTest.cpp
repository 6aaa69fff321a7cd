/*
 * Checks letter sets by spelling: the letters a group of words needs together, whether given
 * letters can spell a word, and a shuffle that hides its base word.
 */
#include <gtest/gtest.h>

#include "crossword/LetterSet.h"

using namespace Crosswords;

TEST(LetterSet, TheUnionHoldsEachLetterAsOftenAsTheWordUsingItMost) {
    const struct {
        std::vector<std::string> words;
        std::string letters;
    } cases[] = {
        {{"cat", "act", "taco"}, "acot"},
        {{"see", "sea", "ease"}, "aees"},  // two e (see, ease), one s, one a
        {{"noon", "no"}, "nnoo"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LetterSet::Union(c.words), c.letters);
}

TEST(LetterSet, SpellsUsesEachLetterNoMoreOftenThanTheLettersHoldIt) {
    EXPECT_TRUE(LetterSet::Spells("tacos", "coat"));
    EXPECT_TRUE(LetterSet::Spells("noon", "no"));
    EXPECT_FALSE(LetterSet::Spells("nop", "noon"));
    EXPECT_FALSE(LetterSet::Spells("cat", "cab"));
}

TEST(LetterSet, AShuffledWheelNeverSpellsItsBaseWord) {
    // Three letters have six orders, so a plain shuffle would give "ant" on about one seed in six;
    // 200 seeds leave such a shuffle no room to pass.
    for (uint64_t seed = 0; seed < 200; ++seed) {
        std::mt19937_64 rng(seed);
        const std::string wheel = LetterSet::Shuffled("ant", rng);
        EXPECT_NE(wheel, "ant");
        EXPECT_EQ(LetterSet::Signature(wheel), "ant");
    }
}
