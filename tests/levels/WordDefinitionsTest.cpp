/*
 * Checks the reader of the word definitions text: a header line, then one line for each word with
 * five tab-separated fields (word, kind, part of speech, explanation, clue). FromText gives either
 * the whole list or an error, and Find looks a word up in that list. Words have to stand in
 * ascending order without repeats.
 */
#include <gtest/gtest.h>

#include "levels/WordDefinitions.h"

using namespace ZedovIrod;

namespace {
const std::string kText = std::string(WordDefinitions::kHeader) +
                          "\n"
                          "act\t+\tv\tperform an action\t\n"
                          "bleep\tx\t-\t\t\n"
                          "cat\t+\tn\tfeline mammal\t\n"
                          "cats\t+\tn\tplural of cat: feline mammal\tplural \xc2\xb7 feline mammal\n"
                          "crud\to\tn\ta dirty substance\t\n"
                          "non\tn\t-\t\t\n"
                          "zoo\t+\tn\tthe place where animals are kept\t\n";
}  // namespace

TEST(WordDefinitions, FindsEveryWordAndNothingElse) {
    const Engine::Expected<WordDefinitions> read = WordDefinitions::FromText(kText);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->size(), 7u);
    for (const char* word : {"act", "bleep", "cat", "cats", "crud", "non", "zoo"})
        EXPECT_TRUE(read->Find(word)) << word;
    // The misses lie before the first entry (ab), after the last (zzz) and in between, as prefixes
    // or extensions of real words. In the raw text a tab follows zoo, so "zoo\t" catches a lookup
    // that compares past the end of the word field.
    for (const char* word : {"", "a", "ab", "acts", "ca", "catz", "zzz", "\t", "zoo\t"})
        EXPECT_FALSE(read->Find(word)) << word;

    // The kind marks read + as Answer, x as Blocked, o as Offensive and n as NeverAnswer; a part
    // of speech of - reads as empty.
    const auto cats = read->Find("cats");
    EXPECT_EQ(cats->kind, WordDefinitions::Kind::Answer);
    EXPECT_EQ(cats->speech, "noun");
    EXPECT_EQ(cats->explain, "plural of cat: feline mammal");
    EXPECT_EQ(cats->clue, "plural \xc2\xb7 feline mammal");
    EXPECT_EQ(read->Find("cat")->clue, "feline mammal") << "an empty clue is the explanation";
    EXPECT_EQ(read->Find("act")->speech, "verb");
    EXPECT_EQ(read->Find("bleep")->kind, WordDefinitions::Kind::Blocked);
    EXPECT_EQ(read->Find("crud")->kind, WordDefinitions::Kind::Offensive);
    EXPECT_EQ(read->Find("non")->kind, WordDefinitions::Kind::NeverAnswer);
    EXPECT_EQ(read->Find("non")->speech, "");
}

TEST(WordDefinitions, ABrokenFileIsRefusedWithTheLineThatBreaksIt) {
    const std::string header = std::string(WordDefinitions::kHeader) + "\n";
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"no header", "cat\t+\tn\tfeline\t\n", "does not start with"},
        {"four fields", header + "cat\t+\tn\tfeline\n", "line 2 does not have five fields"},
        {"six fields", header + "cat\t+\tn\tfeline\t\t\n", "line 2 does not have five fields"},
        {"out of order", header + "dog\t+\tn\tx\t\ncat\t+\tn\tx\t\n", "line 3 is out of order"},
        {"twice", header + "cat\t+\tn\tx\t\ncat\t+\tn\tx\t\n", "line 3 is out of order"},
        {"upper case", header + "Cat\t+\tn\tx\t\n", "a word of a-z"},
        {"unknown kind", header + "cat\t?\tn\tx\t\n", "unknown kind"},
        {"unknown speech", header + "cat\t+\tq\tx\t\n", "unknown part of speech"},
        {"no last line break", header + "cat\t+\tn\tx\t", "no line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::Expected<WordDefinitions> read = WordDefinitions::FromText(c.text);
        ASSERT_FALSE(read);
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << read.Error();
    }
    EXPECT_TRUE(WordDefinitions::FromText(header)) << "no words is an empty list";
}
