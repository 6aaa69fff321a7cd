/*
 * Runs the puzzle maker over typed word lists and names, and checks what comes out: a crossing
 * grid, a plain list, or a refusal whose message gives the reason. Each test builds its own
 * MakerFixture, so no state passes from one test to the next. Results come back as Expected
 * values, which are tested for success before their content or error is read wherever the outcome
 * itself is in question. The last test carries a made puzzle on into a LevelData, to show that the
 * game can load it like its other levels.
 */
#include <gtest/gtest.h>

#include "crossword/LetterSet.h"
#include "levels/LevelData.h"
#include "maker/PuzzleMaker.h"
#include "tests/maker/MakerFixture.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {

// The three outcomes that a list of words can have: Grid and List are both successes and differ in
// IsList(), while Refused means that Make returned an error and no puzzle.
enum class Shape { Grid, List, Refused };

// One row of the table below. The text in what labels failures through SCOPED_TRACE, and error is
// looked at only when shape is Refused, so the successful rows leave it empty.
struct MakeCase {
    const char* what;
    std::vector<std::string> words;
    Shape shape;
    const char* error = "";  // a part of the refusal's message
};

}  // namespace

TEST(PuzzleMaker, MakesAGridAListOrSaysWhyNot) {
    // The wheel row can be counted by hand: fox, jumpy and quick share only the u, so they need 3
    // + 5 + 5 - 1 = 12 different letters. Without jumpy, fox and quick need exactly the 8 that a
    // wheel may have. The twelve-word row sits on the limit of the word count, and the
    // thirteen-word row adds "east" to the same words to step over it.
    const MakeCase cases[] = {
        {"words that cross", {"cat", "act", "coat", "taco"}, Shape::Grid},
        {"typed loosely", {" Cat", "ACT ", "coat"}, Shape::Grid},
        {"words that share no letter", {"cat", "dog", "pig"}, Shape::List},
        {"twelve words of one wheel",
         {"art", "rat", "tar", "star", "rats", "arts", "tsar", "sat", "tea", "eat", "ate", "seat"},
         Shape::Grid},
        {"a word too long",
         {"cat", "act", "elephants"},
         Shape::Refused,
         "\"elephants\" is too long: words have 3 to 8 letters"},
        {"a word too short", {"cat", "act", "at"}, Shape::Refused, "\"at\" is too short"},
        {"a slur", {"cat", "act", "bleep"}, Shape::Refused, "\"bleep\" is not allowed: it is a slur"},
        {"a word with an offensive sense", {"cat", "act", "crud"}, Shape::Refused, "offensive sense"},
        {"a word never an answer", {"cat", "act", "non"}, Shape::Refused, "\"non\" is never an answer"},
        {"a non-word", {"cat", "act", "xqz"}, Shape::Refused, "\"xqz\" is not in the game's word list"},
        {"not letters", {"cat", "act", "c4t"}, Shape::Refused, "more than the letters a to z"},
        {"thirteen words",
         {"art", "rat", "tar", "star", "rats", "arts", "tsar", "sat", "tea", "eat", "ate", "seat", "east"},
         Shape::Refused,
         "at most 12 words, not 13"},
        {"two words", {"cat", "act"}, Shape::Refused, "at least 3 words"},
        {"a word twice", {"cat", "act", "Cat"}, Shape::Refused, "\"cat\" is in the list already"},
        {"no wheel of eight letters",
         {"fox", "jumpy", "quick"},
         Shape::Refused,
         "need 12 letters and a wheel has at most 8: drop \"jumpy\" (the rest need 8)"},
    };
    MakerFixture f;
    for (const MakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty name is accepted, so a refusal here comes from the words.
        const Engine::Expected<MadePuzzle> made = f.maker.Make("", c.words);
        if (c.shape == Shape::Refused) {
            // The error may be read only once the result is known to be a failure. ASSERT leaves
            // the whole test, so the rows after a wrong success are not run.
            ASSERT_FALSE(made);
            EXPECT_NE(made.Error().find(c.error), std::string::npos) << made.Error();
            continue;
        }
        ASSERT_TRUE(made) << made.Error();
        EXPECT_EQ(made->IsList(), c.shape == Shape::List);
        ASSERT_EQ(made->words.size(), c.words.size());
        // The wheel is the smallest that spells every word, shuffled.
        EXPECT_EQ(Crosswords::LetterSet::Signature(made->letters), PuzzleMaker::SmallestWheel(made->words));
        // Spelling each word separately is enough, because a wheel letter can be used again for
        // the next word; only repeats within one word need more copies of a letter.
        for (const std::string& w : made->words)
            EXPECT_TRUE(Crosswords::LetterSet::Spells(made->letters, w)) << w;
        if (c.shape == Shape::Grid) {
            // The message with Faults()[0] is built only when the expectation fails, so the index
            // is not evaluated on an empty list of faults.
            EXPECT_TRUE(made->grid.Faults().empty()) << made->grid.Faults()[0];
            // The sizes must agree before the loop below uses one index for both lists. The
            // pairing itself is a rule too: grid word i is the placement of word i.
            ASSERT_EQ(made->grid.words.size(), made->words.size());
            for (size_t i = 0; i < made->words.size(); ++i)
                EXPECT_EQ(made->grid.words[i].word, made->words[i]);
        }
    }
}

TEST(PuzzleMaker, TheSameWordsInAnyOrderMakeTheSamePuzzle) {
    MakerFixture f;
    // Both lists hold the same five words, in another order and partly in capitals, and the second
    // name has spaces around it. Equality of the whole puzzles covers the shuffled wheel and the
    // grid as well, so neither may depend on the order of typing or on a fresh random number.
    const auto one = f.maker.Make("Tea time", {"tea", "eat", "seat", "east", "ate"});
    const auto other = f.maker.Make(" Tea time ", {"EAST", "ate", "tea", "seat", "eat"});
    ASSERT_TRUE(one && other);
    EXPECT_EQ(*one, *other);
    EXPECT_EQ(one->name, "Tea time");
    // The stored order is by length first and then by alphabet: the three words of three letters
    // come before "east" and "seat".
    EXPECT_EQ(one->words, (std::vector<std::string>{"ate", "eat", "tea", "east", "seat"}));
}

TEST(PuzzleMaker, ChecksEachWordAsTypedAgainstTheListSoFar) {
    MakerFixture f;
    // Surrounding blanks, including the line break, are cut off and capitals are lowered before
    // the word is returned.
    EXPECT_EQ(*f.maker.CheckWord("  Coat\n"), "coat");
    EXPECT_NE(f.maker.CheckWord("coat", {"coat"}).Error().find("in the list already"), std::string::npos);
    EXPECT_NE(f.maker.CheckWord("").Error().find("type a word"), std::string::npos);
    // The entries are no valid words themselves. The expected message is still the one about the
    // count, so the full list is what refuses "coat".
    const std::vector<std::string> twelve(12, "x");
    EXPECT_NE(f.maker.CheckWord("coat", twelve).Error().find("at most 12 words"), std::string::npos);
}

TEST(PuzzleMaker, NamesAreShortAndOfLettersDigitsAndAFewMarks) {
    EXPECT_EQ(*PuzzleMaker::CheckName("  Mia's words!  "), "Mia's words!");
    EXPECT_EQ(*PuzzleMaker::CheckName(""), "");
    // Counted in characters: sixteen of them, and more bytes.
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"Zo\xc3\xab", true},  // Zoë
        {"Stra\xc3\x9f"
         "e \xc3\xbc"
         "ber Flu\xc3\x9f",
         true},  // Straße über Fluß: 16, 19 bytes
        {"\xc5\x81\xc3\xb3"
         "d\xc5\xba, \xc5\x91sz & \xc3\x89t\xc3\xa9",
         true},  // Łódź, ősz & Été
        {"seventeen letters", false},
        {"Stra\xc3\x9f"
         "e \xc3\xbc"
         "ber Flu\xc3\x9f!",
         false},  // 17 characters
        {"tab\there", false},
        {"2\xc3\x97"
         "3",
         false},                       // × is a sign, not a letter
        {"\xce\xb1\xce\xb2", false},   // Greek: beyond what a code holds
        {"\xe2\x98\x95 time", false},  // a cup of tea
        {"broken \xc3", false},        // half a character
    };
    for (const auto& c : cases) EXPECT_EQ(PuzzleMaker::CheckName(c.name).Ok(), c.ok) << c.name;
    MakerFixture f;
    // The three words would make a puzzle, so the refusal can only come from the name: Make
    // applies the name rules too.
    EXPECT_NE(f.maker.Make("no <b>", {"cat", "act", "coat"}).Error().find("a name has"), std::string::npos);
}

TEST(PuzzleMaker, ThePuzzlePlaysAsALevelWithTheShippedDefinitions) {
    MakerFixture f;
    const auto made = f.maker.Make("", {"cat", "act", "coat", "taco"});
    ASSERT_TRUE(made);
    const std::shared_ptr<LevelData> level = made->ToLevelData("made-test", f.definitions);
    ASSERT_TRUE(level->TryLoad()) << level->LoadError();
    EXPECT_EQ(level->Id(), "made-test");
    EXPECT_EQ(level->LevelType(), LevelData::Type::Grid);
    EXPECT_EQ(level->BoardRows(), made->grid.rows);
    EXPECT_EQ(level->BoardCols(), made->grid.cols);
    std::string upper = made->letters;
    // A made puzzle keeps its letters in lower case and the level gives them in capitals, so "a"
    // becomes "A" before the comparison.
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(level->Letters(), upper);
    ASSERT_EQ(level->Words().size(), 4u);
    for (const WordData& w : level->Words()) {
        EXPECT_EQ(w.speech, "noun");
        EXPECT_NE(w.explain.find("a word of the test"), std::string::npos);
        // The clue names no word of the puzzle: "cat" is masked in the clue of "act" and of "cat".
        EXPECT_EQ(w.clue.find("cat"), std::string::npos) << w.clue;
        EXPECT_EQ(w.clue.find("taco"), std::string::npos) << w.clue;
    }
    // These words need exactly eight letters, since dog and pig share the g: 3 + 3 + 2. The list
    // form must load as a level as well, with its own level type.
    const auto list = f.maker.Make("", {"cat", "dog", "pig"});
    ASSERT_TRUE(list);
    const auto listLevel = list->ToLevelData("made-list", f.definitions);
    ASSERT_TRUE(listLevel->TryLoad()) << listLevel->LoadError();
    EXPECT_EQ(listLevel->LevelType(), LevelData::Type::List);
}
