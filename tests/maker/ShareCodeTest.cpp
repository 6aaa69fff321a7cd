/*
 * Turns made puzzles into share codes and back, and checks that a whole code gives an equal puzzle
 * while a damaged or foreign one is refused with a fitting message. The helpers at the top make a
 * puzzle, encode it, and read or replace the version field inside a finished code. Encoding and
 * decoding both take a PuzzleMaker, because a code depends on the word list and definitions behind
 * it; the refusal tests use this by encoding with one maker and decoding with another. Other tests
 * edit a valid puzzle or its code first, so that the decoder meets one chosen fault.
 */
#include <gtest/gtest.h>

#include "maker/CodeNumber.h"
#include "maker/ShareCode.h"
#include "tests/maker/MakerFixture.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {

// Makes a puzzle that the test expects to succeed. It uses EXPECT because the ASSERT macros return
// without a value and so cannot stand in a function that returns one; after a failure the caller
// goes on with an empty puzzle and the test is already marked as failed.
MadePuzzle Made(const PuzzleMaker& maker, const std::string& name, const std::vector<std::string>& words) {
    Engine::Expected<MadePuzzle> made = maker.Make(name, words);
    EXPECT_TRUE(made) << made.Error();
    return made ? *made : MadePuzzle{};
}

// Encodes with the given maker and, like Made, records a failure and goes on, here with an empty
// string.
std::string Code(const MadePuzzle& puzzle, const PuzzleMaker& maker) {
    Engine::Expected<std::string> code = EncodeShareCode(puzzle, maker);
    EXPECT_TRUE(code) << code.Error();
    return code ? *code : std::string();
}

// The code's number with its lowest field (the version) replaced.
std::string WithVersion(const std::string& code, int version) {
    // The dashes only group the characters for reading and carry no digit, so they are dropped
    // before the rest is read as a number.
    std::string digits;
    for (char c : code)
        if (c != '-') digits += c;
    CodeNumber number = *CodeNumber::FromDigits(digits, ShareCode::kAlphabet);
    // Popping and pushing with the same range of 16 exchanges the lowest field and leaves the
    // others as they were: 16q + 1 becomes q and then 16q + 3 for version 3. The check inside the
    // code is not worked out again, which is what the callers want.
    number.Pop(16);
    number.Push(static_cast<CodeField>(version), 16);
    // The result has no dashes, and the decoder must read it all the same.
    return number.Digits(ShareCode::kAlphabet);
}

// Reads the lowest field of the code's number, a value from 0 to 15, without looking at the check
// or the rest.
int VersionOf(const std::string& code) {
    std::string digits;
    for (char c : code)
        if (c != '-') digits += c;
    return static_cast<int>(CodeNumber::FromDigits(digits, ShareCode::kAlphabet)->Pop(16));
}

}  // namespace

TEST(ShareCode, ANameOfLettersBeyondAsciiTakesTheSecondVersionAndOnlyIt) {
    MakerFixture f;
    const std::vector<std::string> words = {"cat", "act", "coat", "taco"};
    // The same words under a plain name are the counterpart to the loop below: the name alone
    // decides which version is written.
    const std::string plain = Code(Made(f.maker, "Zoe", words), f.maker);
    EXPECT_EQ(VersionOf(plain), ShareCode::kVersion) << "a game that knows only the first version opens it";
    // Zoë's, Jürgen's and Łukasz's: each of the Latin letters, the first, the last and those next to the
    // two signs that are left out (× and ÷).
    for (const std::string name : {"Zo\xc3\xab", "J\xc3\xbcrgen & \xc5\x81ukasz", "\xc3\x80\xc5\xbf",
                                   "\xc3\x96\xc3\x98\xc3\xb6\xc3\xb8"}) {
        // The last two names hold the edges of the range: U+00C0 and U+017F are its ends, and
        // U+00D6, U+00D8, U+00F6 and U+00F8 are the neighbours of the signs U+00D7 and U+00F7. A
        // mapping that forgot to skip a sign would be off by one from there on and give back
        // another name.
        const MadePuzzle puzzle = Made(f.maker, name, words);
        const std::string code = Code(puzzle, f.maker);
        EXPECT_EQ(VersionOf(code), ShareCode::kLatinNameVersion) << name;
        const Engine::Expected<MadePuzzle> back = DecodeShareCode(code, f.maker);
        ASSERT_TRUE(back) << name << ": " << back.Error();
        EXPECT_EQ(back->name, name);
        EXPECT_EQ(*back, puzzle);
        // The length counts the dashes too.
        EXPECT_LE(code.size(), 60u) << code;
        EXPECT_FALSE(DecodeShareCode(WithVersion(code, ShareCode::kVersion), f.maker))
            << "the version is in the check";
    }
}

TEST(ShareCode, MadePuzzlesComeBackWhole) {
    MakerFixture f;
    // The three cover an unnamed grid, a named list and the largest input by count: a name of
    // exactly sixteen characters with twelve words.
    const std::vector<MadePuzzle> puzzles = {
        Made(f.maker, "", {"cat", "act", "coat", "taco"}),
        Made(f.maker, "Mia's words!", {"cat", "dog", "pig"}),
        Made(f.maker, "Sixteen letters.",
             {"art", "rat", "tar", "star", "rats", "arts", "tsar", "sat", "tea", "eat", "ate", "seat"}),
    };
    for (const MadePuzzle& puzzle : puzzles) {
        const std::string code = Code(puzzle, f.maker);
        SCOPED_TRACE(code);
        for (char c : code)
            EXPECT_TRUE(c == '-' || ShareCode::kAlphabet.find(c) != std::string_view::npos) << c;
        const Engine::Expected<MadePuzzle> back = DecodeShareCode(code, f.maker);
        ASSERT_TRUE(back) << back.Error();
        // Compares the whole puzzle, so the order of the words and the place of each one in the
        // grid must survive as well as the name and letters.
        EXPECT_EQ(*back, puzzle);
        // Read aloud and typed back: lower case, spaces for dashes.
        std::string typed = code;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold.
        for (char& c : typed)
            c = c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const Engine::Expected<MadePuzzle> retyped = DecodeShareCode(" " + typed + "\n", f.maker);
        ASSERT_TRUE(retyped) << retyped.Error();
        EXPECT_EQ(*retyped, puzzle);
    }
}

TEST(ShareCode, ABadCodeIsRefusedWithItsReason) {
    MakerFixture f;
    const MadePuzzle puzzle = Made(f.maker, "Tea", {"tea", "eat", "seat", "east", "ate"});
    const std::string code = Code(puzzle, f.maker);
    std::string mistyped = code;
    // Puts a character there that surely differs from the present one: B where an A stands,
    // otherwise A. Writing a fixed letter could leave the code as it was.
    mistyped[3] = mistyped[3] == 'A' ? 'B' : 'A';
    // The doubled character is the one at index 4: the first piece ends with it and the second
    // begins with it. A leading "2" is the digit zero, which would leave the number unchanged, so
    // it has to be refused by its own rule and not by the check. Putting version 1 back into the
    // mistyped code leaves the check as the reason for refusal.
    const struct {
        const char* what;
        std::string code;
        const char* error;
    } cases[] = {
        {"a character mistyped", mistyped, "mistyped"},
        {"the last character left off", code.substr(0, code.size() - 1), "mistyped"},
        {"the last group left off", code.substr(0, code.rfind('-')), "mistyped"},
        {"a character twice", code.substr(0, 5) + code.substr(4), "mistyped"},
        {"a newer version", WithVersion(code, 3), "or made by a newer version of the game"},
        {"no version", WithVersion(code, 0), "or made by a newer version of the game"},
        {"the version right, the rest mistyped", WithVersion(mistyped, 1), "its check does not match"},
        {"a look-alike", "O" + code.substr(1), "codes have no 0, O, 1, I or L"},
        {"a stray character", code + "#", "\"#\" is not a character of a code"},
        {"a leading zero digit", "2" + code, "never starts with"},
        {"nothing", " - ", "type or paste a code"},
        {"far too long", std::string(300, 'A'), "at most 200 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::Expected<MadePuzzle> read = DecodeShareCode(c.code, f.maker);
        // Without an error there is nothing to search, so an accepted bad code ends the test here,
        // with the case named by the trace.
        ASSERT_FALSE(read);
        EXPECT_NE(read.Error().find(c.error), std::string::npos) << read.Error();
    }
}

TEST(ShareCode, ACodeOfAnotherListOrWithARefusedWordIsRefused) {
    // Made where "crud" may be an answer, read where it may not: the words check out, the word does not.
    MakerFixture f;
    const WordList words = MakerWords();
    // The same words with other definitions: the word list agrees on both sides, and only the
    // permission for "crud" differs.
    const WordDefinitions lenient = *WordDefinitions::FromText(MakerDefinitionsText(words, "+"));
    const PuzzleMaker elsewhere(words, lenient);
    const Engine::Expected<MadePuzzle> made = elsewhere.Make("", {"crud", "cat", "act"});
    ASSERT_TRUE(made) << made.Error();
    // Encoded with the lenient maker and decoded with the fixture's, as when two players have
    // different definitions. The decoder must judge each word anew and not rely on the sender
    // having done so.
    const Engine::Expected<MadePuzzle> read = DecodeShareCode(Code(*made, elsewhere), f.maker);
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("\"crud\" is not allowed"), std::string::npos) << read.Error();

    // Made with a word list that holds "tact", read with one that does not: the ranks would name
    // other words, and the check says so.
    WordList longer{"act", "cat", "coat", "cot", "taco", "tact"};
    // The definitions are built from the longer list, so that "tact" is accepted where the puzzle
    // is made and the failure comes only when the code is read.
    const WordDefinitions longerDefinitions = *WordDefinitions::FromText(MakerDefinitionsText(longer));
    const PuzzleMaker withTact(longer, longerDefinitions);
    const Engine::Expected<MadePuzzle> tact = withTact.Make("", {"tact", "cat", "act"});
    ASSERT_TRUE(tact) << tact.Error();
    const Engine::Expected<MadePuzzle> lost = DecodeShareCode(Code(*tact, withTact), f.maker);
    ASSERT_FALSE(lost);
    EXPECT_NE(lost.Error().find("with another word list"), std::string::npos) << lost.Error();
}

TEST(ShareCode, AGridThatBreaksTheRulesIsRefused) {
    MakerFixture f;
    MadePuzzle puzzle = Made(f.maker, "", {"cat", "act", "coat", "taco"});
    // The edits below change placements in the grid, and a list has none to change.
    ASSERT_FALSE(puzzle.IsList());
    // One word laid over another in the same direction.
    MadePuzzle overlapping = puzzle;
    // The words are stored as act, cat, coat, taco, so this puts cat on the cells of act, where
    // the first cell would have to be both an a and a c. The encoder accepts such a grid without
    // complaint; it is the decoder that has to find the fault.
    overlapping.grid.words[1].row = overlapping.grid.words[0].row;
    overlapping.grid.words[1].col = overlapping.grid.words[0].col;
    overlapping.grid.words[1].vertical = overlapping.grid.words[0].vertical;
    const Engine::Expected<MadePuzzle> read = DecodeShareCode(Code(overlapping, f.maker), f.maker);
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("grid is not sound: words"), std::string::npos) << read.Error();

    // Sound, but in a corner of a grid larger than its words.
    MadePuzzle roomy = puzzle;
    // The words keep their places, so the two new rows at the bottom and the new column at the
    // right stay empty.
    roomy.grid.rows += 2;
    roomy.grid.cols += 1;
    const Engine::Expected<MadePuzzle> padded = DecodeShareCode(Code(roomy, f.maker), f.maker);
    ASSERT_FALSE(padded);
    EXPECT_NE(padded.Error().find("empty row or column"), std::string::npos) << padded.Error();

    // A word moved off its crossing: the grid's words no longer connect.
    MadePuzzle apart = puzzle;
    // In a grid of 30 columns, a word of three letters that starts in column 27 covers columns 27
    // to 29 and just fits. The fault is therefore the lost crossing and not a word that runs over
    // the edge.
    apart.grid.rows = 30;
    apart.grid.cols = 30;
    apart.grid.words[0].row = 27;
    apart.grid.words[0].col = 27;
    apart.grid.words[0].vertical = false;
    const Engine::Expected<MadePuzzle> loose = DecodeShareCode(Code(apart, f.maker), f.maker);
    ASSERT_FALSE(loose);
    EXPECT_NE(loose.Error().find("grid is not sound"), std::string::npos) << loose.Error();
}
