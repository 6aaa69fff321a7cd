/*
 * Checks the shipped word list, definitions and levels against the puzzle maker and the share
 * code. The suite loads the word list and definitions once and shares them between its tests,
 * which only read them. One test looks up the words of puzzle length in the definitions. The other
 * turns the level files into puzzles, sends each through encoding and decoding, and compares the
 * result and the explanations with the level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Resources.h"
#include "levels/LevelData.h"
#include "levels/WordDefinitions.h"
#include "maker/PuzzleMaker.h"
#include "maker/ShareCode.h"
#include "rules/WordList.h"

using namespace ZedovIrod;

namespace {

namespace fs = std::filesystem;

// Opens in binary mode so that line ends arrive unchanged on each platform. A file that cannot be
// opened gives an empty string and no error, so a missing file shows up only in what the caller
// does with the text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lowers the letters A to Z only and leaves the other bytes alone, so text in UTF-8 stays intact
// and the locale has no influence.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A shipped level as a made puzzle: its letters, words and grid, as the level file has them.
MadePuzzle AsPuzzle(const LevelData& level) {
    // The name stays empty, as a level has none to give here. The words keep the order of the
    // level file and are not sorted as the maker sorts its own.
    MadePuzzle puzzle;
    puzzle.letters = Lower(level.Letters());
    const bool grid = level.LevelType() == LevelData::Type::Grid;
    if (grid) {
        puzzle.grid.rows = level.BoardRows();
        puzzle.grid.cols = level.BoardCols();
    }
    for (const WordData& w : level.Words()) {
        puzzle.words.push_back(Lower(w.Word()));
        // Added in the same step as the word, so that grid word i belongs to word i. For a list
        // the grid stays as it was constructed.
        if (grid)
            puzzle.grid.words.push_back(
                {Lower(w.Word()), w.BoardRowStartIndex(), w.BoardColStartIndex(), w.IsVerticalOnBoard()});
    }
    return puzzle;
}

// Holds the content in static pointers because loading it for each test would repeat the work. The
// set-up and tear-down functions run once around the whole suite.
class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path root = WORDGAME_SHIPPED_CONTENT;
        words = new WordList(WordList::FromText(ReadFile(root / "words.txt")));
        // The root must be set before WordDefinitions::Load, which takes no path and finds its
        // text through Resources.
        Engine::Resources::SetRoot(root.string());
        auto read = WordDefinitions::Load();
        // On failure this leaves definitions null; deleting a null pointer in the tear-down does
        // no harm.
        ASSERT_TRUE(read) << read.Error();
        definitions = new WordDefinitions(std::move(*read));
    }
    static void TearDownTestSuite() {
        delete definitions;
        delete words;
    }
    static WordList* words;
    static WordDefinitions* definitions;
};
WordList* ShippedContent::words = nullptr;
WordDefinitions* ShippedContent::definitions = nullptr;

}  // namespace

TEST_F(ShippedContent, EveryWordAPuzzleMayHoldIsDefined) {
    // The two counts are compared as whole numbers without a division: of 1000 eligible words, 801
    // with an explanation pass and 800 do not.
    size_t defined = 0, eligible = 0;
    for (std::string_view w : *words) {
        // Only words of 3 to 8 letters can be in a puzzle, so the others need no definition.
        if (w.size() < 3 || w.size() > 8) continue;
        ++eligible;
        const auto entry = definitions->Find(w);
        ASSERT_TRUE(entry) << w;
        EXPECT_NE(entry->kind, WordDefinitions::Kind::Blocked) << w << " is in the word list";
        defined += !entry->explain.empty();
    }
    // Most words have an explanation; the rare ones the dictionary does not know (abacist, abba) stay
    // without, some 17 % of the list.
    EXPECT_GT(defined * 100, eligible * 80) << defined << " of " << eligible;
}

TEST_F(ShippedContent, EveryLevelOfTheCatalogueComesBackFromItsCode) {
    const PuzzleMaker maker(*words, *definitions);
    const fs::path root = WORDGAME_SHIPPED_CONTENT;
    size_t levels = 0, longest = 0;
    std::string longestCode;
    for (const fs::path& folder : {root / "LevelFiles_List", root / "Daily"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // Takes only the level files: names starting with "day" under Daily and with "stage"
            // under the other folder. Anything else lying there is passed over.
            if (!entry.is_regular_file() ||
                !entry.path().filename().string().starts_with(folder.filename() == "Daily" ? "day" : "stage"))
                continue;
            const auto level = LevelData::FromText(ReadFile(entry.path()));
            ASSERT_TRUE(level->TryLoad()) << entry.path() << ": " << level->LoadError();
            const MadePuzzle puzzle = AsPuzzle(*level);
            // Encodes the level's own grid directly, without Make, which would lay out a new one.
            const Engine::Expected<std::string> code = EncodeShareCode(puzzle, maker);
            ASSERT_TRUE(code) << entry.path() << ": " << code.Error();
            const Engine::Expected<MadePuzzle> back = DecodeShareCode(*code, maker);
            ASSERT_TRUE(back) << entry.path() << " " << *code << ": " << back.Error();
            EXPECT_EQ(back->letters, puzzle.letters) << entry.path();
            EXPECT_EQ(back->words, puzzle.words) << entry.path();
            EXPECT_EQ(back->grid, puzzle.grid) << entry.path();
            // Every answer is explained in the definitions as its level explains it (inflected forms
            // through their base word's line).
            for (const WordData& w : level->Words()) {
                // The definitions are looked up in lower case, while the level may hold its words
                // in capitals.
                const auto defined = definitions->Find(Lower(w.Word()));
                ASSERT_TRUE(defined) << w.Word();
                EXPECT_EQ(defined->kind, WordDefinitions::Kind::Answer) << w.Word();
                EXPECT_EQ(defined->explain, w.explain) << w.Word();
                EXPECT_EQ(defined->speech, w.speech) << w.Word();
            }
            ++levels;
            // Strictly greater, so the first of several equally long codes is kept.
            if (code->size() > longest) {
                longest = code->size();
                longestCode = *code;
            }
        }
    }
    // Guards against a run that finds few or no files, in which the loop would pass without having
    // checked anything.
    EXPECT_GT(levels, 5000u);
    RecordProperty("levels", static_cast<int>(levels));
    RecordProperty("longest_code", longestCode);
    std::cout << levels << " levels, the longest code " << longest << " characters: " << longestCode << "\n";
}
