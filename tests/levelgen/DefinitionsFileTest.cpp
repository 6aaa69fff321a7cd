/*
 * Makes a definitions text from a small vocabulary and word list, parses it back, and compares the
 * entries with what the dictionary and the clue maker give directly. The expected values are
 * worked out afresh for each word, so a loss in either writing or reading shows up. Without the
 * installed dictionary the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "levels/WordDefinitions.h"
#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/DefinitionsFile.h"

using namespace LevelGen;
using ZedovIrod::WordDefinitions;

namespace {

// The static initialiser runs once, so later calls reuse the loaded dictionary, or the null left
// by a missing index.noun; check for null before dereferencing.
const WordNet* Dictionary() {
    static const WordNet* net = [] {
        if (!std::filesystem::exists(std::string(LEVELGEN_DEFAULT_WORDNET) + "/index.noun"))
            return static_cast<WordNet*>(nullptr);
        return new WordNet(WordNet::Load(LEVELGEN_DEFAULT_WORDNET));
    }();
    return net;
}

}  // namespace

// The file shortens inflected forms; read back, every word reads as it was made: its kind, part of
// speech, explanation and clue.
TEST(DefinitionsFile, EveryWordReadsBackAsItWasWritten) {
    if (!Dictionary()) GTEST_SKIP() << "dictionary not installed at " LEVELGEN_DEFAULT_WORDNET;
    const WordNet& wordNet = *Dictionary();
    const std::vector<std::string> plain = {"cat",     "cats",  "eat",   "ate",   "eaten",    "run",  "ran",
                                            "running", "tree",  "trees", "weeps", "weep",     "bats", "bat",
                                            "coacted", "coact", "non",   "zzxq",  "elephants"};
    WordList words;
    for (const std::string& w : plain) words.Add(w, 10);
    // Kept out of plain because the loop below expects an Answer or NeverAnswer kind; this one is
    // checked on its own at the end.
    words.Add("spic", 10);
    const OffensiveFilter filter(ReasonList::Parse("spic | slur\n"), &wordNet);
    const ReasonList never = ReasonList::Parse("non | a prefix\n");
    // "cat" a target with an explanation of its own: the file keeps the target's.
    const Definition catDefinition{"noun", "a small domesticated feline", ""};
    Vocabulary vocabulary({TargetWord{"cat", 10, catDefinition}}, plain);

    const std::string text = DefinitionsFile::Make({vocabulary, words, wordNet, filter, nullptr, &never}, 2);
    const auto read = WordDefinitions::FromText(text);
    ASSERT_TRUE(read) << read.Error();
    // Without this the round trip would also pass if nothing had been shortened.
    EXPECT_NE(text.find(": ^\t^\n"), std::string::npos) << "no inflected form points at its base:\n" << text;

    for (const std::string& w : plain) {
        SCOPED_TRACE(w);
        const auto entry = read->Find(w);
        if (w.size() > DefinitionsFile::kLongest) {
            EXPECT_FALSE(entry);
            continue;
        }
        ASSERT_TRUE(entry);
        std::optional<Definition> d = w == "cat" ? catDefinition : wordNet.Define(w);
        EXPECT_EQ(entry->kind,
                  w == "non" ? WordDefinitions::Kind::NeverAnswer : WordDefinitions::Kind::Answer);
        // A word with no definition, such as zzxq, still has an entry, with its texts empty.
        if (!d) {
            EXPECT_EQ(entry->explain, "");
            EXPECT_EQ(entry->speech, "");
            continue;
        }
        EXPECT_EQ(entry->explain, d->explain);
        EXPECT_EQ(entry->speech, d->speech);
        // The expected clue is made as for a level holding this word alone, in capitals: cat
        // becomes CAT.
        LevelWord alone;
        alone.placement.word = w;
        for (char& c : alone.placement.word) c = static_cast<char>(c - 'a' + 'A');
        alone.definition = *d;
        EXPECT_EQ(entry->clue, ClueText::Make(*d, ClueText::Forbidden({alone})));
    }
    const auto slur = read->Find("spic");
    ASSERT_TRUE(slur);
    EXPECT_EQ(slur->kind, WordDefinitions::Kind::Blocked);
    EXPECT_EQ(slur->explain, "");
}
