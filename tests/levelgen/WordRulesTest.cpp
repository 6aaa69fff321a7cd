// The rules that decide what a player reads: the spelling rules of inflections and the base words
// they lead to, the slur list by whole word, the never-an-answer list and the clues.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/Inflection.h"
#include "tools/levelgen/LineReader.h"
#include "tools/levelgen/OffensiveFilter.h"
#include "tools/levelgen/ReasonList.h"
#include "tools/levelgen/Vocabulary.h"
#include "tools/levelgen/WordNet.h"

using namespace LevelGen;

namespace {

// Loads the WordNet dictionary once, on the first call, and shares it with later ones. The result
// is null when the folder has no index.noun, and that answer is kept too. The object is never
// deleted, so a pointer handed to a filter stays valid for the whole run.
const WordNet* Dictionary() {
    static const WordNet* net = [] {
        if (!std::filesystem::exists(std::string(LEVELGEN_DEFAULT_WORDNET) + "/index.noun"))
            return static_cast<WordNet*>(nullptr);
        return new WordNet(WordNet::Load(LEVELGEN_DEFAULT_WORDNET));
    }();
    return net;
}

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper, and the test would go on to use a null dictionary.
#define NEED_DICTIONARY() \
    if (!Dictionary()) GTEST_SKIP() << "dictionary not installed at " LEVELGEN_DEFAULT_WORDNET

}  // namespace

TEST(Inflection, SpellsRegularFormsByDoublingDroppingEAndTurningYToI) {
    struct Case {
        const char* lemma;
        const char* inflection;
        const char* form;
        bool spells;
    };
    // Near pairs keep the rules apart: cuter spells from cute by dropping the e, but from cut it
    // would need a doubled t, so the same form is accepted for one lemma and refused for the
    // other. Man to men and panic to panicked count as regular here.
    const Case cases[] = {
        {"stop", "past tense", "stopped", true},
        {"stop", "past tense", "stoped", false},
        {"tap", "present tense", "taps", true},
        {"tap", "present tense", "tapes", false},
        {"tape", "present tense", "tapes", true},
        {"cut", "comparative", "cuter", false},
        {"cute", "comparative", "cuter", true},
        {"can", "past tense", "caned", false},
        {"cane", "past tense", "caned", true},
        {"rob", "present participle", "robing", false},
        {"robe", "present participle", "robing", true},
        {"mop", "past tense", "moped", false},
        {"try", "past tense", "tried", true},
        {"lie", "present participle", "lying", true},
        {"happy", "comparative", "happier", true},
        {"box", "plural", "boxes", true},
        {"play", "past tense", "played", true},
        {"visit", "past tense", "visited", true},
        {"quit", "present participle", "quitting", true},
        {"see", "present participle", "seeing", true},
        {"man", "plural", "men", true},
        {"panic", "past tense", "panicked", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Inflection::IsRegularForm(c.form, c.lemma, c.inflection), c.spells)
            << c.lemma << " / " << c.inflection << " / " << c.form;
}

TEST(WordNet, TracesFormsToTheBaseWordThatSpellsThem) {
    NEED_DICTIONARY();
    struct Case {
        const char* word;
        const char* explainStart;  // "" when the word must be explained as itself
        const char* wrongBase;     // never named
    };
    const Case cases[] = {
        {"tapes", "", "of tap:"},
        {"sites", "", "of sit:"},
        {"cuter", "comparative of cute: ", "of cut:"},
        {"caned", "past tense of cane: ", "of can:"},
        {"robing", "", "of rob:"},
        {"moped", "", "of mop:"},
        {"owner", "", "comparative"},
        {"archer", "", "comparative"},
        {"opener", "", "comparative"},
        {"primer", "", "comparative"},
        {"insider", "", "comparative"},
        {"stopped", "past tense of stop: ", "of stoop"},
        {"hoped", "past tense of hope: ", "of hop:"},
        {"tried", "past tense of try: ", ""},
    };
    for (const auto& c : cases) {
        auto d = Dictionary()->Define(c.word);
        ASSERT_TRUE(d) << c.word;
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix: the text for stopped has to open with "past tense of stop: ", not merely contain
        // it.
        if (*c.explainStart) {
            EXPECT_EQ(d->explain.rfind(c.explainStart, 0), 0u) << c.word << ": " << d->explain;
        }
        // Empty text is found at position 0 of any string, so without this guard an entry that
        // names no wrong base would fail.
        if (*c.wrongBase) {
            EXPECT_EQ(d->explain.find(c.wrongBase), std::string::npos) << c.word << ": " << d->explain;
        }
    }
}

TEST(Vocabulary, NeverAnswersTheRareRegularPastOfAnIrregularVerbNorAListedNonWord) {
    NEED_DICTIONARY();
    WordList words;
    // The regular pasts payed and hided go in with 35 while paid and hid go in with 10, and both
    // regular forms are refused as answers. Learned is regular as well, but it stands in the 10
    // group with learnt in the 35 group, and it stays an answer.
    for (const char* w : {"paid", "pay", "learned", "learn", "hid", "hide"}) words.Add(w, 10);
    for (const char* w : {"payed", "hided", "learnt", "non"}) words.Add(w, 35);
    OffensiveFilter filter(ReasonList::Parse(""), Dictionary());
    auto never = ReasonList::Parse("non | a prefix, not a word\n");
    Vocabulary v = Vocabulary::Build(words, *Dictionary(), filter, 2, nullptr, &never);
    EXPECT_TRUE(v.Target("paid"));
    EXPECT_FALSE(v.Target("payed"));
    EXPECT_FALSE(v.Target("hided"));
    EXPECT_TRUE(v.Target("learned"));  // as common as learnt: both stay
    EXPECT_FALSE(v.Target("non"));
    // Refusing a word as an answer does not drop it: it is still found among the extras.
    // binary_search needs sorted input, so these checks also rely on ExtraWords being in ascending
    // order.
    const auto& extras = v.ExtraWords();
    EXPECT_TRUE(std::binary_search(extras.begin(), extras.end(), std::string("non")));
    EXPECT_TRUE(std::binary_search(extras.begin(), extras.end(), std::string("payed")));
}

TEST(OffensiveFilter, TheShippedListBlocksSlursByWholeWordAndKeepsTheirInnocentNeighbours) {
    NEED_DICTIONARY();
    auto filter = OffensiveFilter::Load(LEVELGEN_DEFAULT_BLOCKLIST, Dictionary());
    for (const char* slur : {"spic", "spics", "dyke", "dykes", "faggots", "fucking", "nigger", "kike",
                             "chink", "coon", "wop", "dago", "gook", "retard", "retarded"})
        EXPECT_TRUE(filter.IsBlocked(slur)) << slur;
    // Some of these hold a slur's letters, as spicy holds spic, so matching by substring would
    // refuse them. On a failure the message tells whether the word is in the list itself or was
    // kept out by a mark.
    for (const char* innocent : {"spicy", "spices", "titter", "cocky", "pricked", "pricking", "scrap",
                                 "dickens", "document", "classic", "therapist", "grape", "shitake"})
        EXPECT_TRUE(filter.MayBeExtra(innocent))
            << innocent << (filter.IsListed(innocent) ? " listed" : " marked");
    // Every entry of the shipped list gives its reason.
    for (const auto& [word, reason] : filter.List().Entries()) EXPECT_FALSE(reason.empty()) << word;
}

// The lists' shared reader: Windows line ends, tabs and a last line without its end; comments and blank
// lines skipped but counted, so that a message names the line the editor shows.
TEST(LineReader, TrimsLinesSkipsCommentsAndCountsEveryLine) {
    std::vector<std::pair<std::string, int>> seen;
    LineReader::ForEachEntry("a | x\r\n\t# note\n\n  b | y \t\nc",
                             [&](std::string_view line, int number) { seen.emplace_back(line, number); });
    const std::vector<std::pair<std::string, int>> expected{{"a | x", 1}, {"b | y", 4}, {"c", 5}};
    EXPECT_EQ(seen, expected);
    try {
        LineReader::ReadFile("/nonexistent/list.txt");
        // Reached only when nothing was thrown. A try block stands here in place of EXPECT_THROW
        // because the message is compared as well.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot read /nonexistent/list.txt");
    }
}

TEST(ReasonList, ReadsWordsWithReasonsAndRefusesMalformedLines) {
    auto list = ReasonList::Parse("# comment\n\nnon | a prefix\n");
    EXPECT_TRUE(list.Contains("non"));
    EXPECT_EQ(list.Entries().at("non"), "a prefix");
    // In turn: no separator, a reason of blanks only, a capital letter, the same word twice, and
    // two words before the separator.
    for (const char* broken :
         {"non\n", "non |  \n", "Non | capital\n", "non | a\nnon | b\n", "two words | x\n"})
        EXPECT_THROW(ReasonList::Parse(broken), std::runtime_error) << broken;
    try {
        ReasonList::Parse("# one\nnon\n", "list.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("list.txt:2"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(ReasonList::Load(LEVELGEN_DEFAULT_NEVER_ANSWERS));
}

TEST(ClueText, CluesNameNeitherTheAnswerItsBaseNorAnotherAnswer) {
    struct Case {
        const char* explain;
        std::vector<std::string> forbidden;
        const char* clue;
    };
    const Case cases[] = {
        // The form as a label, the base's meaning; the base word is not named.
        {"past tense of eat: take in solid food",
         {"ate", "eat", "tea"},
         "past tense \xc2\xb7 take in solid food"},
        {"plural of cat: feline mammal", {"cats", "cat"}, "plural \xc2\xb7 feline mammal"},
        // The answer or another answer inside the meaning is masked, inflected or derived too.
        {"a charred substance", {"char"}, "a ??????? substance"},
        {"same in identity", {"same"}, "???? in identity"},
        {"a beverage made by steeping tea leaves in water",
         {"tea", "eat", "ate"},
         "a beverage made by steeping ??? leaves in water"},
        {"the act of making something", {"make"}, "the act of ?????? something"},
        // Words that merely begin with an answer's letters stay.
        {"a team of horses", {"tea"}, "a team of horses"},
    };
    for (const auto& c : cases) {
        // Masking puts one question mark for each letter, so charred becomes seven of them and
        // making six. An inflected form keeps its label but loses "of eat", and a middle dot (c2
        // b7 in UTF-8) joins the label to the meaning.
        std::string clue = ClueText::Make(Definition{"noun", c.explain, ""}, c.forbidden);
        EXPECT_EQ(clue, c.clue) << c.explain;
        EXPECT_FALSE(ClueText::Leaks(clue, c.forbidden)) << clue;
    }
    // The unprocessed explanation names eat, so it leaks. This shows that Leaks can answer true,
    // which the loop above never asks of it.
    EXPECT_TRUE(ClueText::Leaks("past tense of eat: take in solid food", {"eat"}));
    EXPECT_EQ(ClueText::Split("past participle of write: put down in writing").lemma, "write");
    EXPECT_TRUE(ClueText::SpeaksOfHarm("The Turks erased the Armenians: kill in large numbers"));
    EXPECT_FALSE(ClueText::SpeaksOfHarm("a small sweet pastry"));
}
