// Words of letters beyond ASCII (a game developer's French level): a word's length, its cells on the grid,
// its hint flags, the letters the grid records and the level's points all count characters, not the
// bytes of their UTF-8 form.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "rules/GameModel.h"
#include "tests/support/LevelText.h"
#include "tests/support/TwoLevelModel.h"

namespace ZedovIrod {
namespace {

using Testing::GridLevelText;
using Testing::ListLevelText;
using Kind = GameModel::WordOutcome::Kind;
using Result = GameModel::HintOutcome::Result;

const std::string kCafe = "CAF\xC3\x89";       // CAFÉ: four letters, five bytes
const std::string kEte = "\xC3\x89T\xC3\x89";  // ÉTÉ: three letters, five bytes

// Level 1 (grid, 3 x 4): CAFÉ across from (0,0), ÉTÉ down from its É. Level 2 (list): the same words.
//   C A F É
//   . . . T
//   . . . É
PackInfo EtePack() {
    PackInfo pack;
    pack.packName = "\xC3\x89t\xC3\xA9";
    return pack;
}
CategoryInfo ForestCategory() {
    CategoryInfo category;
    category.displayName = "For\xC3\xAAt";
    return category;
}

class LettersBeyondAsciiTest : public Testing::TwoLevelModel {
protected:
    LettersBeyondAsciiTest()
        : TwoLevelModel(
              EtePack(), ForestCategory(),
              GridLevelText("1", "CAF\xC3\x89T\xC3\x89", 3, 4, {{kCafe, false, 0, 0}, {kEte, true, 0, 3}}),
              ListLevelText("2", "CAF\xC3\x89T\xC3\x89", {{kCafe}, {kEte}})) {}
};

TEST_F(LettersBeyondAsciiTest, AGridWordTakesACellPerLetter) {
    Start(1);
    EXPECT_EQ(Word(kCafe).BoardColEndIndex(), 3);
    EXPECT_EQ(Word(kEte).BoardRowEndIndex(), 2);
    ASSERT_TRUE(Record().HintIndices(kEte));
    EXPECT_EQ(Record().HintIndices(kEte)->size(), 3u);
    EXPECT_EQ(Record().MismatchWith(*model.CurrentActiveLevel()->levelData), "");

    ASSERT_EQ(model.CheckWord(kCafe)->kind, Kind::Target);
    EXPECT_EQ(Record().Cell(0, 0), u'C');
    EXPECT_EQ(Record().Cell(0, 3), u'\u00C9') << "the crossing's É, whole";
    EXPECT_EQ(Record().Cell(1, 3), LevelSaveData::kHiddenLetter);

    // ÉTÉ's first letter shows already: the hint gives its second, the T, and no position past the word.
    const auto hint = model.ShowHint(10);
    ASSERT_EQ(hint.result, Result::Shown);
    ASSERT_EQ(hint.reveals.size(), 1u);
    EXPECT_EQ(hint.reveals[0].word->Word(), kEte);
    EXPECT_EQ(hint.reveals[0].letterIndex, 1);
    EXPECT_EQ(Record().Cell(1, 3), u'T');
    EXPECT_TRUE(model.CheckWord(kEte)->boardComplete);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// Words are compared in small letters, accented ones too: a target spelled in another case is found, and
// the word list's "thé" is an extra word when the wheel spells THÉ.
TEST_F(LettersBeyondAsciiTest, WordsMatchInAnyCaseOfTheirLetters) {
    Start(1);
    model.SetWordList({"caf\xC3\xA9", "\xC3\xA9t\xC3\xA9", "t\xC3\xA9"});
    EXPECT_EQ(model.CheckWord("caf\xC3\xA9")->kind, Kind::Target);
    EXPECT_EQ(model.CheckWord("T\xC3\x89")->kind, Kind::Extra);
    EXPECT_EQ(model.CheckWord("CAF\xC3\x89")->kind, Kind::AlreadyFound);
}

TEST_F(LettersBeyondAsciiTest, ListHintsRevealEachLetterOnceAndPointsCountLetters) {
    Start(2);
    std::set<std::pair<std::string, int>> revealed;
    for (int n = 0; n < 20; ++n) {
        const auto hint = model.ShowHint(0);
        if (hint.result != Result::Shown) break;
        for (const auto& reveal : hint.reveals) revealed.emplace(reveal.word->Word(), reveal.letterIndex);
    }
    const std::set<std::pair<std::string, int>> letters{{kCafe, 0}, {kCafe, 1}, {kCafe, 2}, {kCafe, 3},
                                                        {kEte, 0},  {kEte, 1},  {kEte, 2}};
    EXPECT_EQ(revealed, letters);
    EXPECT_EQ(Record().foundWords.size(), 2u);
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(GameModel::CalculateGamePointsAwardedForLevel(*model.CurrentActiveLevel()->levelData),
              6 * static_cast<int>(std::lround(std::sqrt(2.0f))))
        << "six letters on the wheel";
}

}  // namespace
}  // namespace ZedovIrod
