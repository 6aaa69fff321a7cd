#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/levelgen/DefinitionOverrides.h"
#include "tools/levelgen/OffensiveFilter.h"
#include "tools/levelgen/Vocabulary.h"
#include "tools/levelgen/WordList.h"
#include "tools/levelgen/WordNet.h"

using namespace LevelGen;

namespace {

// The installed dictionary is an input of the build; one load serves every test here.
const WordNet* Dictionary() {
    static const WordNet* net = [] {
        if (!std::filesystem::exists(std::string(LEVELGEN_DEFAULT_WORDNET) + "/index.noun"))
            return static_cast<WordNet*>(nullptr);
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
        {"cats", "noun", "plural of cat: feline mammal"},    // detachment: -s
        {"boxes", "noun", "plural of box: "},                // detachment: -xes
        {"mice", "noun", "plural of mouse: "},               // exception list
        {"children", "noun", "plural of child: "},           // exception list
        {"walked", "verb", "past tense of walk: "},          // detachment: -ed
        {"running", "verb", "present participle of run: "},  // exception list (doubled n)
        {"ran", "verb", "past tense of run: "},              // exception list
        {"written", "verb", "past participle of write: "},   // exception list
        {"happier", "adjective", "comparative of happy: "},  // exception list
        {"best", "adjective", "superlative of good: "},      // exception list
        // Irregular present forms are never past tenses; participles are named as participles.
        {"are", "verb", "present tense of be: "},
        {"am", "verb", "present tense of be: "},
        {"is", "verb", "present tense of be: "},
        {"has", "verb", "present tense of have: "},
        {"does", "verb", "present tense of do: "},  // not the plural of doe
        {"was", "verb", "past tense of be: "},
        {"been", "verb", "past participle of be: "},
        {"torn", "verb", "past participle of tear: "},
        {"being", "noun", "the state or fact of existing"},  // a lemma of its own, most used as a noun
        {"sat", "verb", "past tense of sit: "},
        {"quickly", "adverb", "with rapid movements"},
    };
    for (const auto& c : cases) {
        auto d = Dictionary()->Define(c.word);
        ASSERT_TRUE(d) << c.word;
        EXPECT_EQ(d->speech, c.speech) << c.word;
        EXPECT_EQ(d->explain.rfind(c.explainStart, 0), 0u) << c.word << ": " << d->explain;
        EXPECT_EQ(d->explain.find('"'), std::string::npos)
            << "examples stay out of the explanation: " << d->explain;
    }
}

TEST(WordNet, ChoosesThePlainSenseOfThePartOfSpeechMostUsed) {
    NEED_DICTIONARY();
    struct Case {
        const char* word;
        const char* speech;
        const char* explainStart;
        const char* mustNotContain;
    };
    const Case cases[] = {
        {"ail", "verb", "be ill or unwell", "garlic"},     // no tag counts: the verb has more senses
        {"now", "adverb", "in these times", "narration"},  // the narration sense is a narrow usage
        {"net", "adjective", "remaining after all deductions", ""},  // the most tagged part of speech
        {"top", "noun", "the upper part of anything", ""},
        {"saw", "verb", "past tense of see: ", ""},  // see outweighs the tool
        {"tea", "noun", "a beverage made by steeping tea leaves in water", ""},
    };
    for (const auto& c : cases) {
        auto d = Dictionary()->Define(c.word);
        ASSERT_TRUE(d) << c.word;
        EXPECT_EQ(d->speech, c.speech) << c.word << ": " << d->explain;
        EXPECT_EQ(d->explain.rfind(c.explainStart, 0), 0u) << c.word << ": " << d->explain;
        if (*c.mustNotContain) {
            EXPECT_EQ(d->explain.find(c.mustNotContain), std::string::npos) << d->explain;
        }
    }
}

TEST(DefinitionOverrides, ReplaceTheDictionaryAndRefuseMalformedLines) {
    auto table = DefinitionOverrides::Parse(
        "# word | speech | explanation | example | why\n"
        "\n"
        "bear | noun | a large heavy mammal with shaggy fur | a brown bear | the animal is what players "
        "think of\n");
    ASSERT_EQ(table.Size(), 1u);
    auto bear = table.Find("bear");
    ASSERT_TRUE(bear);
    EXPECT_EQ(*bear, (Definition{"noun", "a large heavy mammal with shaggy fur", "a brown bear"}));
    EXPECT_FALSE(table.Find("cat"));

    const char* broken[] = {
        "bear | noun | a large mammal | an example\n",                       // no reason
        "bear | noun | a large mammal | | \n",                               // empty reason
        "bear | thing | a large mammal | | why\n",                           // unknown part of speech
        "bear | noun | mammal | | one word is no clue\n",                    // one-word explanation
        "bear | noun | a mammal | | why\nbear | verb | to carry | | why\n",  // listed twice
    };
    for (const char* text : broken)
        EXPECT_THROW(DefinitionOverrides::Parse(text), std::runtime_error) << text;
    try {
        DefinitionOverrides::Parse("# comment\nbear | noun\n", "table.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("table.txt:2"), std::string::npos) << e.what();
    }

    // The shipped table parses, and it is what the build explains bear with.
    auto shipped = DefinitionOverrides::Load(LEVELGEN_DEFAULT_DEFINITIONS);
    ASSERT_TRUE(shipped.Find("bear"));
    EXPECT_EQ(shipped.Find("bear")->speech, "noun");
    EXPECT_THROW(DefinitionOverrides::Load("/nonexistent/definitions.txt"), std::runtime_error);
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
    auto filter =
        OffensiveFilter::Load(std::string(WORDGAME_TEST_FIXTURES) + "/levelgen/blocklist.txt", Dictionary());
    struct Case {
        const char* word;
        bool target, extra;
    };
    const Case cases[] = {
        {"cat", true, true},
        {"badger", false, false},   // on the blocklist
        {"badgers", false, false},  // and its inflections
        {"badgered", false, false},
        {"badgering", false, false},
        {"bad", true, true},           // a shorter word is not blocked with it
        {"rabble", false, true},       // a sense glossed as a disparaging term
        {"boy", false, true},          // one sense of many marked as an ethnic slur is enough
        {"obscenity", true, true},     // the word for the domain is not itself marked
        {"suit", false, true},         // a sense with the usage mark of disparagement
        {"blackamoor", false, false},  // a usage mark on one word of a sense marks that word only,
        {"black", true, true},         // not the others it shares the sense with
        // Slurs the dictionary marks in every sense are no words of the game, yet words that merely
        // contain or resemble a listed one are: the list blocks whole words and their inflections.
        {"kike", false, false},
        {"spicy", true, true},
        {"spices", true, true},
        {"titter", true, true},
        {"cocky", true, true},
        {"queen", false, true},  // one sense of many is marked: never a target, still a word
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
    for (const char* w : {"cat", "cats", "act", "the", "rabble", "badger", "tea", "eat", "ate"})
        words.Add(w, 10);
    words.Add("tee", 35);
    words.Add("eta", 70);  // a rare word: valid extra, never a target
    auto filter =
        OffensiveFilter::Load(std::string(WORDGAME_TEST_FIXTURES) + "/levelgen/blocklist.txt", Dictionary());
    auto overrides =
        DefinitionOverrides::Parse("eat | verb | take in solid food | she eats an apple | test entry\n");
    words.Add("again", 10);  // explained by one word only ("anew"): no clue, so never a target
    Vocabulary v = Vocabulary::Build(words, *Dictionary(), filter, 3, &overrides);
    EXPECT_TRUE(v.Target("cats"));
    ASSERT_TRUE(v.Target("eat"));
    EXPECT_EQ(v.Target("eat")->definition.explain, "take in solid food");
    EXPECT_FALSE(v.Target("again"));
    EXPECT_FALSE(v.Target("the"));     // no definition
    EXPECT_FALSE(v.Target("rabble"));  // marked
    EXPECT_FALSE(v.Target("eta"));     // too rare
    const auto& extras = v.ExtraWords();
    auto has = [&](const char* w) {
        return std::binary_search(extras.begin(), extras.end(), std::string(w));
    };
    EXPECT_TRUE(has("the") && has("rabble") && has("eta") && has("cats") && has("again"));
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
    auto dir =
        std::filesystem::temp_directory_path() / ("levelgen_wordlist_test_" + std::to_string(::getpid()));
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
