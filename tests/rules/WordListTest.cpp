// The compact word list: what the file reader keeps, lookups, and stopping early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/WordList.h"

using namespace ZedovIrod;

TEST(WordList, ReadsTheFileAsTheSetOfItsNormalisedLines) {
    const WordList list = WordList::FromText("  Pear\r\nbanana\nBANANA\n\tcherry  \nap\rple\napple\n\nzed");
    EXPECT_EQ(list, (WordList{"", "apple", "banana", "cherry", "pear", "zed"}));
    EXPECT_EQ(list.size(), 6u);
    // Sorted, each word once, the blank line as the empty word.
    std::vector<std::string_view> words(list.begin(), list.end());
    EXPECT_EQ(words, (std::vector<std::string_view>{"", "apple", "banana", "cherry", "pear", "zed"}));
}

TEST(WordList, FindsEveryWordAndNothingElse) {
    // Unsorted input, neighbours that share prefixes, and words around every probe.
    const WordList list = WordList::FromText("tea\nte\nteal\nten\na\nzzz\ntean\n");
    for (std::string_view w : {"tea", "te", "teal", "ten", "a", "zzz", "tean", ""})
        EXPECT_TRUE(list.Contains(w)) << w;
    for (std::string_view w : {"t", "teak", "tenn", "b", "zzzz", "Tea", " tea", "aa"})
        EXPECT_FALSE(list.Contains(w)) << w;
    EXPECT_EQ(list.count("teal"), 1u);
    EXPECT_EQ(list.count("teak"), 0u);

    const WordList none;
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.Contains(""));
    EXPECT_EQ(WordList::FromText(""), WordList{""}) << "an empty text is one blank line";
}

TEST(WordList, StopsSoonAfterItIsAskedTo) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "word" + std::to_string(i) + "\n";
    int asked = 0;
    const WordList partial = WordList::FromText(text, [&] { return ++asked >= 2; });
    EXPECT_EQ(asked, 2);
    EXPECT_GT(partial.size(), 0u);
    EXPECT_LT(partial.size(), 10000u) << "it stopped within a few thousand lines";
    EXPECT_TRUE(partial.Contains("word0"));
    EXPECT_EQ(WordList::FromText(text).size(), 100001u);  // and the empty text after the last line feed
}

TEST(WordList, IsSmall) {
    // Words of the lengths the game's list has: the text and a 4-byte index entry each.
    std::string text;
    for (int i = 0; i < 50000; ++i) text += "w" + std::to_string(1000000 + i) + "\n";
    const WordList list = WordList::FromText(text);
    EXPECT_LE(list.MemoryBytes(), static_cast<size_t>(50001) * (8 + 4) + 64);
}
