// The level progress record on its own: fresh records, progress, and its saved form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "framework/Utilities.h"
#include "rules/LevelSaveData.h"
#include "rules/LevelSaveDataMap.h"
#include "tests/support/LevelText.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {

// EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void. A text
// that does not parse is therefore reported and the test carries on with a default node, so the
// first failure printed is the one to look at.
Engine::JsonNode Json(const std::string& text) {
    auto node = Engine::JsonNode::Parse(text);
    EXPECT_TRUE(node) << text;
    return node.value_or(Engine::JsonNode());
}

// The saved form as the save file writes it.
std::string Written(const LevelSaveData& record) {
    // The false asks for text without spaces or line breaks, which the exact comparison in
    // TheSavedFormReadsBackAsItWas relies on.
    return Tolvik::Utilities::ConvertToJsonString(record.Save(), false);
}

}  // namespace

// The level lists TEN before AT, yet the record files AT first: the hint entries are sorted by
// word, not kept in the level's order. Each entry has one flag per letter, two for AT and three
// for TEN.
TEST(LevelSaveData, AFreshListRecordHasFlagsAndNoGrid) {
    auto level = LevelData::FromText(ListLevelText("3", "TENA", {{"TEN"}, {"AT"}}));
    LevelSaveData record(*level);
    EXPECT_TRUE(record.characterGrid.empty());
    // ASSERT, since the next lines index both entries and would read past the end of a shorter
    // list.
    ASSERT_EQ(record.hintIndicesUsed.size(), 2u);
    EXPECT_EQ(record.hintIndicesUsed[0], (LevelSaveData::HintEntry{"AT", {false, false}}));  // word order
    EXPECT_EQ(record.hintIndicesUsed[1], (LevelSaveData::HintEntry{"TEN", {false, false, false}}));
    EXPECT_FALSE(record.HasChanged());
    EXPECT_EQ(record.MismatchWith(*level), "");
}

// AT runs across from (0,0) and covers columns 0 and 1 of row 0. TEN runs down from (0,1) through
// rows 0 to 2, and NET runs across row 2 from column 1 to 3. The crossings at (0,1) and (2,1) are
// marked once like any other cell, and the cells no word touches hold kNoCell.
TEST(LevelSaveData, AFreshGridRecordMarksEveryWordCell) {
    auto level = LevelData::FromText(
        GridLevelText("1", "TENA", 3, 4, {{"AT", false, 0, 0}, {"TEN", true, 0, 1}, {"NET", false, 2, 1}}));
    LevelSaveData record(*level);
    const char16_t S = LevelSaveData::kHiddenLetter, O = LevelSaveData::kNoCell;
    EXPECT_EQ(record.characterGrid,
              (std::vector<std::vector<char16_t>>{{S, S, O, O}, {O, S, O, O}, {O, S, S, S}}));
}

// Each kind of progress gets a fresh record of its own, so a HasChanged that missed one of them
// could not pass on the strength of another.
TEST(LevelSaveData, AnyRevealedOrFoundWordIsProgress) {
    auto level = LevelData::FromText(ListLevelText("3", "TENA", {{"TEN"}, {"AT"}}));
    LevelSaveData hinted(*level);
    // HintIndices gives access to the record's own flags, not a copy: the write has to show in
    // HasChanged on the next line. Position 2 is the N of TEN.
    hinted.HintIndices("TEN")->at(2) = true;
    EXPECT_TRUE(hinted.HasChanged());
    LevelSaveData extra(*level);
    extra.extraWords = 1;
    EXPECT_TRUE(extra.HasChanged());
    LevelSaveData found(*level);
    found.foundWords.push_back("AT");
    EXPECT_TRUE(found.HasChanged());
    // The grid alone is not progress.
    LevelSaveData grid(*level);
    // A 1 x 1 grid with a letter showing, on a list level that has no grid at all, still leaves
    // HasChanged false.
    grid.characterGrid = {{u'A'}};
    EXPECT_FALSE(grid.HasChanged());
}

// The text is compared whole, so a renamed or reordered member fails here. That matters because
// files already saved are read by these names.
TEST(LevelSaveData, TheSavedFormReadsBackAsItWas) {
    auto level =
        LevelData::FromText(GridLevelText("2", "ATO", 2, 2, {{"AT", false, 0, 0}, {"TO", true, 0, 1}}));
    LevelSaveData record(*level);
    record.foundWords = {"AT", "TOT"};
    record.HintIndices("TO")->at(1) = true;
    // Cells are saved as character numbers: A is 65, T is 84, O is 79, and the 0 below the A
    // stands for a square no word covers.
    record.characterGrid = {{u'A', u'T'}, {0, u'O'}};
    record.extraWords = 1;
    record.foundExtraWords = {"TOT"};
    const std::string text = Written(record);
    EXPECT_EQ(text, R"({"found_words":["AT","TOT"],"hint_indices":[{"key":"AT","value":[false,false]},)"
                    R"({"key":"TO","value":[false,true]}],"character_grid":[[65,84],[0,79]],"extra_words":1,)"
                    R"("found_extra_words":["TOT"]})");
    LevelSaveData back(Json(text));
    ASSERT_TRUE(back.Valid());
    EXPECT_EQ(back.foundWords, record.foundWords);
    EXPECT_EQ(back.hintIndicesUsed, record.hintIndicesUsed);
    EXPECT_EQ(back.characterGrid, record.characterGrid);
    EXPECT_EQ(back.extraWords, 1);
    EXPECT_EQ(back.foundExtraWords, record.foundExtraWords);
    // Saving the record that was read must give the same text, which also catches a member the
    // comparisons above do not look at.
    EXPECT_EQ(Written(back), text);
    EXPECT_EQ(back.Cell(0, 0), u'A');
    // A saved 0 reads back as kNoCell. A position outside the 2 x 2 grid, such as (5,5), gives the
    // same answer, so callers need not check the bounds first.
    EXPECT_EQ(back.Cell(1, 0), LevelSaveData::kNoCell);
    EXPECT_EQ(back.Cell(5, 5), LevelSaveData::kNoCell);
}

// An absent member is not a fault: {} gives a valid record with nothing found. Only members that
// are present in the wrong shape make a record invalid, as the next test shows.
TEST(LevelSaveData, MissingMembersReadAsEmpty) {
    LevelSaveData record(Json("{}"));
    EXPECT_TRUE(record.Valid());
    EXPECT_TRUE(record.foundWords.empty());
    EXPECT_TRUE(record.hintIndicesUsed.empty());
    EXPECT_EQ(record.extraWords, 0);
}

// Valid() turning false goes together with a LoadError() text. A key given twice is refused rather
// than merged, since its two flag lists could disagree, as true and false do here.
TEST(LevelSaveData, SavedFormsOfTheWrongShapeAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"a grid row that is not an array", R"({"character_grid":[[65],"AB"]})"},
        {"a hint key given twice",
         R"({"hint_indices":[{"key":"AT","value":[true]},{"key":"AT","value":[false]}]})"},
    };
    for (const auto& [name, text] : cases) {
        LevelSaveData record(Json(text));
        EXPECT_FALSE(record.Valid()) << name;
        EXPECT_FALSE(record.LoadError().empty()) << name;
    }
}

// Fitting is checked in two stages. Loading looks only at the shape of the JSON, so these records
// are all Valid; MismatchWith then holds them against the level and returns a reason, or an empty
// text when they fit.
TEST(LevelSaveData, ARecordThatDoesNotFitItsLevelSaysWhy) {
    auto level =
        LevelData::FromText(GridLevelText("2", "ATO", 2, 2, {{"AT", false, 0, 0}, {"TO", true, 0, 1}}));
    // The level needs two rows of two cells and two flags each for AT and TO, and each case breaks
    // one of these. In "grid columns" only the second row is short. In "another word" the number
    // of entries is right, so counting them is not enough: the words themselves must match.
    const std::pair<const char*, const char*> cases[] = {
        {"grid rows",
         R"({"hint_indices":[{"key":"AT","value":[false,false]},{"key":"TO","value":[false,false]}],)"
         R"("character_grid":[[65,84]]})"},
        {"grid columns",
         R"({"hint_indices":[{"key":"AT","value":[false,false]},{"key":"TO","value":[false,false]}],)"
         R"("character_grid":[[65,84],[0]]})"},
        {"flag count", R"({"hint_indices":[{"key":"AT","value":[false]},{"key":"TO","value":[false,false]}],)"
                       R"("character_grid":[[65,84],[0,32]]})"},
        {"a missing word",
         R"({"hint_indices":[{"key":"AT","value":[false,false]}],"character_grid":[[65,84],[0,32]]})"},
        {"another word",
         R"({"hint_indices":[{"key":"AT","value":[false,false]},{"key":"OX","value":[false,false]}],)"
         R"("character_grid":[[65,84],[0,32]]})"},
    };
    for (const auto& [name, text] : cases) {
        LevelSaveData record(Json(text));
        ASSERT_TRUE(record.Valid()) << name;
        EXPECT_NE(record.MismatchWith(*level), "") << name;
    }
}

// The records keep the order their ids were first filed in through replacements and removals, and each
// id finds its own record afterwards.
TEST(LevelSaveDataMap, KeepsTheFilingOrderAndFindsEachIdAfterRemovals) {
    ZedovIrod::LevelSaveDataMap map;
    std::vector<std::shared_ptr<ZedovIrod::LevelSaveData>> records;
    for (int i = 0; i < 6; ++i) {
        // The records' contents play no part here. Six separate objects are enough, because shared
        // pointers compare equal only when they point to the same object.
        records.push_back(std::make_shared<ZedovIrod::LevelSaveData>(Engine::JsonNode()));
        map.Set(std::to_string(i), records.back());
    }
    auto replacement = std::make_shared<ZedovIrod::LevelSaveData>(Engine::JsonNode());
    // Setting an id already filed swaps the record and keeps its place, so 3 stays between 2 and 5
    // in the order checked below.
    map.Set("3", replacement);
    // Removing 1 and 4 leaves 0, 2, 3, 5. The records behind a removed one may move up, so the
    // lookups further down check that each id still leads to its own record. A second removal of 4
    // finds nothing and returns false.
    EXPECT_TRUE(map.Remove("1"));
    EXPECT_TRUE(map.Remove("4"));
    EXPECT_FALSE(map.Remove("4"));
    map.Set("1", records[1]);  // filed again: last
    std::vector<std::string> ids;
    for (const auto& [id, record] : map) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "2", "3", "5", "1"}));
    EXPECT_EQ(map.Find("3"), replacement);
    // Id 3 is left out because it now leads to the replacement, not to records[3].
    for (const char* id : {"0", "2", "5", "1"})
        EXPECT_EQ(map.Find(id), records[static_cast<size_t>(std::stoi(id))]) << id;
    EXPECT_EQ(map.Find("4"), nullptr);
    map.Clear();
    EXPECT_EQ(map.Find("0"), nullptr);
    EXPECT_TRUE(map.Empty());
}
