// Both boards give a word one cell per character, each showing that character whole: accented letters
// of two bytes, a letter of three, an emoji of four.
#include <gtest/gtest.h>

#include "tests/board/BoardTestScene.h"

namespace ZedovIrod {
namespace {

using Testing::BoardScene;

const std::string kCafe = "CAF\xC3\x89";       // CAFÉ
const std::string kEte = "\xC3\x89T\xC3\x89";  // ÉTÉ
const std::string kMixed =
    "\xE2\x82\xAC\xF0\x9F\x98\x80"
    "A";  // €, an emoji, A

std::vector<std::string> Letters(const std::vector<WordBoardCell*>& cells) {
    std::vector<std::string> letters;
    for (const WordBoardCell* cell : cells) letters.push_back(cell->letterText->GetText());
    return letters;
}

TEST(BoardLetters, AGridWordTakesOneCellPerCharacter) {
    BoardScene s;
    // C A F É
    // . . . T
    // . . . É
    ActiveLevel level = s.GridLevel(3, 4, {{kCafe, false, 0, 0}, {kEte, true, 0, 3}});
    s.grid->Setup(level);
    s.runner.Step();
    const auto cafe = s.grid->GetWordGridCells(BoardScene::Word(level, kCafe));
    const auto ete = s.grid->GetWordGridCells(BoardScene::Word(level, kEte));
    EXPECT_EQ(Letters(cafe), (std::vector<std::string>{"C", "A", "F", "\xC3\x89"}));
    EXPECT_EQ(Letters(ete), (std::vector<std::string>{"\xC3\x89", "T", "\xC3\x89"}));
    ASSERT_EQ(ete.size(), 3u);
    EXPECT_EQ(cafe.back(), ete.front()) << "the crossing shares its cell";
    EXPECT_EQ(ete.back()->Row(), 2);
}

TEST(BoardLetters, AListWordTakesOneCellPerCharacter) {
    BoardScene s;
    ActiveLevel level = s.ListLevel({{kMixed}, {kCafe}});
    s.list->Setup(level);
    s.runner.Step();
    EXPECT_EQ(Letters(s.list->GetWordGridCells(BoardScene::Word(level, kMixed))),
              (std::vector<std::string>{"\xE2\x82\xAC", "\xF0\x9F\x98\x80", "A"}));
    const auto cafe = s.list->GetWordGridCells(BoardScene::Word(level, kCafe));
    EXPECT_EQ(Letters(cafe), (std::vector<std::string>{"C", "A", "F", "\xC3\x89"}));
    s.runner.TapObject(cafe[3]->GameObject());
    ASSERT_EQ(s.clicks.size(), 1u);
    EXPECT_EQ(s.clicks[0].second, 3) << "the letter's index counts characters";
}

}  // namespace
}  // namespace ZedovIrod
