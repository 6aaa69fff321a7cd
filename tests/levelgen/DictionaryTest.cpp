#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/levelgen/OffensiveFilter.h"
#include "tools/levelgen/Vocabulary.h"
#include "tools/levelgen/WordList.h"
#include "tools/levelgen/WordNet.h"

using namespace LevelGen;

namespace {

// The installed dictionary is an input of the build; one load serves every test here.
const WordNet* Dictionary() {
    static const WordNet* net = [] {
        if (!std::filesystem::exists(std::string(LEVELGEN_DEFAULT_WORDNET) + "/index.noun")) return (WordNet*)nullptr;
        return new WordNet(WordNet::Load(LEVELGEN_DEFAULT_WORDNET));
    }();
    return net;
}

#define NEED_DICTIONARY() \
    if (!Dictionary()) GTEST_SKIP() << "dictionary not installed at " LEVELGEN_DEFAULT_WORDNET

}  // namespace

TEST(WordNet, DefinesLemmasAndInflectedFormsThroughTheirLemma) {
    NEED_DICTIONARY();
    struct Case {
        const char* word;
        const char* speech;
        const char* explainStart;
    };
    const Case cases[] = {
        {"cat", "noun", "feline mammal"},
        {"cats", "noun", "plural of cat: feline mammal"},       // detachment: -s
        {"boxes", "noun", "plural of box: "},                   // detachment: -xes
        {"mice", "noun", "plural of mouse: "},                  // exception list
        {"children", "noun", "plural of child: "},              // exception list
        {"walked", "verb", "past tense of walk: "},             // detachment: -ed
        {"running", "verb", "present participle of run: "},     // exception list (doubled n)
        {"ran", "verb", "past tense of run: "},                 // exception list
        {"written", "verb", "past participle of write: "},      // exception list
        {"happier", "adjective", "comparative of happy: "},     // exception list
        {"quickly", "adverb", "with rapid movements"},
    };
    for (const auto& c : cases) {
        auto d = Dictionary()->Define(c.word);
        ASSERT_TRUE(d) << c.word;
        EXPECT_EQ(d->speech, c.speech) << c.word;
        EXPECT_EQ(d->explain.rfind(c.explainStart, 0), 0u) << c.word << ": " << d->explain;
        EXPECT_EQ(d->explain.find('"'), std::string::npos) << "examples stay out of the explanation: " << d->explain;
    }
}

TEST(WordNet, TakesTheExampleOfTheChosenSenseAndSkipsNames) {
    NEED_DICTIONARY();
    auto tea = Dictionary()->Define("tea");
    ASSERT_TRUE(tea);
    EXPECT_EQ(tea->explain, "a beverage made by steeping tea leaves in water");
    EXPECT_EQ(tea->example, "iced tea is a cooling drink");
    // Function words have no entry, so they can never be targets.
    EXPECT_FALSE(Dictionary()->Define("the"));
    EXPECT_FALSE(Dictionary()->Define("zzxq"));
    // "May" the month is a name; the common word is explained by a lower-case sense.
    auto may = Dictionary()->Define("may");
    ASSERT_TRUE(may);
    EXPECT_EQ(may->explain.find("month"), std::string::npos) << may->explain;
}

TEST(OffensiveFilter, KeepsMarkedWordsFromTargetsAndBlockedWordsFromBoth) {
    NEED_DICTIONARY();
    auto filter = OffensiveFilter::Load(std::string(WORDGAME_TEST_FIXTURES) + "/levelgen/blocklist.txt", Dictionary());
    struct Case {
        const char* word;
        bool target, extra;
    };
    const Case cases[] = {
        {"cat", true, true},
        {"badger", false, false},     // on the blocklist
        {"badgers", false, false},    // and its inflections
        {"badgered", false, false},
        {"badgering", false, false},
        {"bad", true, true},          // a shorter word is not blocked with it
        {"rabble", false, true},      // a sense glossed as a disparaging term
        {"boy", false, true},         // one sense of many marked as an ethnic slur is enough
        {"obscenity", true, true},    // the word for the domain is not itself marked
        {"suit", false, true},        // a sense with the usage mark of disparagement
        {"blackamoor", false, true},  // a usage mark on one word of a sense marks that word only,
        {"black", true, true},        // not the others it shares the sense with
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filter.MayBeTarget(c.word), c.target) << c.word;
        EXPECT_EQ(filter.MayBeExtra(c.word), c.extra) << c.word;
    }
    EXPECT_THROW(OffensiveFilter::Load("/nonexistent/blocklist.txt", nullptr), std::runtime_error);
}

TEST(Vocabulary, TargetsAreDefinedUnmarkedCommonWordsAndEveryTargetIsAValidWord) {
    NEED_DICTIONARY();
    WordList words;
    for (const char* w : {"cat", "cats", "act", "the", "rabble", "badger", "tea", "eat", "ate"}) words.Add(w, 10);
    words.Add("tee", 35);
    words.Add("eta", 70);  // a rare word: valid extra, never a target
    auto filter = OffensiveFilter::Load(std::string(WORDGAME_TEST_FIXTURES) + "/levelgen/blocklist.txt", Dictionary());
    Vocabulary v = Vocabulary::Build(words, *Dictionary(), filter, 3);
    EXPECT_TRUE(v.Target("cats"));
    EXPECT_FALSE(v.Target("the"));     // no definition
    EXPECT_FALSE(v.Target("rabble"));  // marked
    EXPECT_FALSE(v.Target("eta"));     // too rare
    const auto& extras = v.ExtraWords();
    auto has = [&](const char* w) { return std::binary_search(extras.begin(), extras.end(), std::string(w)); };
    EXPECT_TRUE(has("the") && has("rabble") && has("eta") && has("cats"));
    EXPECT_FALSE(has("badger"));
    EXPECT_TRUE(std::is_sorted(extras.begin(), extras.end()));

    // Each letter no more often than the wheel holds it: "tea" spells eat and ate, not tee.
    std::vector<std::string> spelled;
    for (const auto* t : v.Spellable("tea", 35)) spelled.push_back(t->word);
    EXPECT_EQ(spelled, (std::vector<std::string>{"ate", "eat", "tea"}));
    std::vector<std::string> common;
    for (const auto* t : v.Spellable("teea", 10)) common.push_back(t->word);
    EXPECT_EQ(common, (std::vector<std::string>{"ate", "eat", "tea"}));  // tee is rarer than asked
}

TEST(WordList, ReadsOnlyPlainWordsWithTheirCommonestTier) {
    auto dir = std::filesystem::temp_directory_path() / "levelgen_wordlist_test";
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "english-words.10") << "cat\nCat\ncat's\nox\ndon't\ncafé\ndog\r\n";
        std::ofstream(dir / "american-words.35") << "color\ndog\n";
        std::ofstream(dir / "english-words.70") << "zymurgy\n";
    }
    WordList list = WordList::Load(dir.string(), 35);
    EXPECT_EQ(list.Tier("cat"), 10);
    EXPECT_EQ(list.Tier("dog"), 10);
    EXPECT_EQ(list.Tier("color"), 35);
    EXPECT_EQ(list.Size(), 3u);  // no names, possessives, contractions, accents or two-letter words
    EXPECT_FALSE(list.Contains("zymurgy"));  // beyond the asked size
    EXPECT_THROW(WordList::Load((dir / "none").string()), std::runtime_error);
    std::filesystem::remove_all(dir);
}
