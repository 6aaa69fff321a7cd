// What both boards share: cell states, reveal animations, coin cells, restored progress and the shake.
// Driven on the grid board, whose cells are easy to name by position.
#include <gtest/gtest.h>

#include "tests/board/BoardTestScene.h"

namespace ZedovIrod {
namespace {

using State = WordBoardCell::State;
using Testing::BoardScene;
using Testing::TestWord;
using Type = UIAnimation::Type;

// A 3 x 3 grid: CAT across row 0 and TEN down column 2, crossing at the T.
std::vector<TestWord> Crossing(std::vector<int> catCoins = {}, std::vector<int> tenCoins = {}) {
    // The fields after the text are whether the word runs down, its row, its column and the letter
    // indices that carry coins. The shared T is index 2 of CAT and index 0 of TEN, so a coin can
    // be put on that one cell from either word.
    return {{"CAT", false, 0, 0, catCoins}, {"TEN", true, 0, 2, tenCoins}};
}

// Gives each test its own scene and a short way from a word's text to its cells. The cells come
// back in letter order and can be asked for once the grid has been set up with that level.
class WordBoardTest : public ::testing::Test {
protected:
    BoardScene s;
    std::vector<WordBoardCell*> Cells(const ActiveLevel& level, const std::string& word) {
        return s.grid->GetWordGridCells(BoardScene::Word(level, word));
    }
};

TEST_F(WordBoardTest, ARevealedWordRipplesFromItsFirstLetter) {
    ActiveLevel level = s.GridLevel(1, 4, {{"WORD", false, 0, 0}});
    s.grid->Setup(level);
    s.runner.Step();
    s.grid->ShowWord(BoardScene::Word(level, "WORD"));

    auto cells = Cells(level, "WORD");
    for (size_t i = 0; i < cells.size(); ++i) {
        WordBoardCell& cell = *cells[i];
        EXPECT_EQ(cell.CurrentState(), State::Found);
        // A blank letter that is found both fades in and unfolds in width, so both animations must
        // be running on its text.
        for (Type type : {Type::Color, Type::ScaleX}) {
            UIAnimation* a = BoardScene::Animation(cell.letterText, type);
            ASSERT_NE(a, nullptr) << "letter " << i;
            // Each letter starts 0.01 s after the one before: letter 0 at once, letter 3 of WORD
            // at 0.03 s.
            EXPECT_FLOAT_EQ(a->startDelay, 0.01f * static_cast<float>(i)) << "letter " << i;
            EXPECT_FLOAT_EQ(a->duration, 0.5f);
            EXPECT_EQ(a->style, UIAnimation::Style::Custom);
        }
        ASSERT_NE(BoardScene::Animation(cell.letterBackground, Type::Color), nullptr);
        // The start values show at once, before the delay.
        EXPECT_FLOAT_EQ(cell.letterText->GetColor().a, 0) << "letter " << i;
        // Without start values applied at once, the later letters would flash at full size until
        // their delay ran out.
        EXPECT_FLOAT_EQ(cell.letterText->Rect().LocalScale().x, 0) << "letter " << i;
        EXPECT_TRUE(cell.letterBackground->Enabled());
    }

    // One duration, plus the delay of the last letter, plus a margin of 0.05 s, so that the
    // slowest letter is finished too.
    s.runner.RunFor(0.5f + 0.03f + 0.05f);
    for (auto* cell : cells) {
        EXPECT_FLOAT_EQ(cell->letterText->GetColor().a, 1);
        EXPECT_FLOAT_EQ(cell->letterText->Rect().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(cell->letterBackground->GetColor().a, 1);
        EXPECT_EQ(cell->letterText->GetColor(), cell->foundTextColor);
        // A finished animation is removed, and several tests below rely on that when they read a
        // null as "nothing was started".
        EXPECT_EQ(BoardScene::Animation(cell->letterText, Type::Color), nullptr) << "finished animations go";
    }
}

TEST_F(WordBoardTest, CellStatesShowTheLetterTheTileAndTheCoin) {
    ActiveLevel level = s.GridLevel(1, 3, {{"CAT", false, 0, 0, {0, 1, 2}}});
    // With animation off each state shows its final look at once, so the checks need no frames in
    // between.
    s.grid->animateInCells = false;
    s.grid->Setup(level);
    auto cells = Cells(level, "CAT");
    WordBoardCell& c = *cells[0];
    EXPECT_EQ(c.CurrentState(), State::Blank);
    // A blank cell hides its letter through a transparent colour and its tile by disabling the
    // image.
    EXPECT_FLOAT_EQ(c.letterText->GetColor().a, 0);
    EXPECT_FALSE(c.letterBackground->Enabled());
    EXPECT_TRUE(c.coinObject->ActiveSelf());

    s.grid->ShowLetterForHint(BoardScene::Word(level, "CAT"), 0);
    EXPECT_EQ(c.CurrentState(), State::Hint);
    EXPECT_EQ(c.letterText->GetColor(), c.normalTextColor);
    // A hint uncovers the letter alone. The tile is what tells a found cell from a hinted one.
    EXPECT_FALSE(c.letterBackground->Enabled());
    EXPECT_FALSE(c.coinObject->ActiveSelf());
    EXPECT_TRUE(c.HasCoin()) << "the flag stays for the setup";

    s.grid->ShowWord(BoardScene::Word(level, "CAT"));
    EXPECT_EQ(c.CurrentState(), State::Found);
    EXPECT_EQ(c.letterText->GetColor(), c.foundTextColor);
    EXPECT_TRUE(c.letterBackground->Enabled());
    // The word's reveal hides the coins of all three letters, including the one the hint had
    // already hidden.
    for (auto* cell : cells) EXPECT_FALSE(cell->coinObject->ActiveSelf());
}

TEST_F(WordBoardTest, CoinCellsPayThroughTheGameControllerOnlyOnce) {
    GameController* game = s.AddGameController(100);
    CoinController* counter = s.AddCoinController();
    ActiveLevel level = s.GridLevel(1, 3, {{"CAT", false, 0, 0, {0, 1, 2}}});
    s.grid->Setup(level);
    EXPECT_EQ(game->Coins(), 100) << "setting up pays nothing";

    const WordData& cat = BoardScene::Word(level, "CAT");
    s.grid->ShowLetterForHint(cat, 1);
    // The coin is paid on the change from blank to hinted, 100 + 1.
    EXPECT_EQ(game->Coins(), 101) << "a hint collects the coin of its letter";
    s.grid->ShowLetterForHint(cat, 1);
    // The cell is no longer blank, so repeating the hint changes nothing.
    EXPECT_EQ(game->Coins(), 101) << "a second hint on the letter pays nothing";
    s.grid->ShowWord(cat);
    // Letters 0 and 2 were blank and letter 1 was hinted: 101 + 2 = 103. Paying for each found
    // letter would give 104.
    EXPECT_EQ(game->Coins(), 103) << "the word pays its two cells that were still blank";
    s.grid->ShowWord(cat);
    EXPECT_EQ(game->Coins(), 103) << "found cells never pay again";

    // The balance changes at once but the counter shows it with a delay, so time has to pass
    // before the two are compared.
    s.runner.RunFor(3);
    EXPECT_EQ(counter->ShownCoins(), 103) << "the counter ends on the new balance";
}

TEST_F(WordBoardTest, CoinsUseTheGameMultiplier) {
    // The second argument is the multiplier. Three coins at 2 each on a balance of 10 make 16.
    GameController* game = s.AddGameController(10, 2);
    s.AddCoinController();
    ActiveLevel level = s.GridLevel(1, 3, {{"CAT", false, 0, 0, {0, 1, 2}}});
    s.grid->Setup(level);
    s.grid->ShowWord(BoardScene::Word(level, "CAT"));
    EXPECT_EQ(game->Coins(), 16);
}

TEST_F(WordBoardTest, LettersPayOnlyWhileTheCoinCounterExists) {
    // No coin controller is added here, which is the whole point of the test: the balance stays at
    // 100 although a game controller exists.
    GameController* game = s.AddGameController(100);
    ActiveLevel level = s.GridLevel(1, 3, {{"CAT", false, 0, 0, {0, 1, 2}}});
    s.grid->Setup(level);
    s.grid->ShowWord(BoardScene::Word(level, "CAT"));
    EXPECT_EQ(game->Coins(), 100);
    EXPECT_FALSE(Cells(level, "CAT")[0]->coinObject->ActiveSelf()) << "the coin still goes with its letter";
}

TEST_F(WordBoardTest, ACrossingCellKeepsItsFirstReveal) {
    GameController* game = s.AddGameController(100);
    s.AddCoinController();
    // The coin lies on index 2 of CAT, the T that TEN shares.
    ActiveLevel level = s.GridLevel(3, 3, Crossing({2}));
    s.grid->Setup(level);
    s.grid->ShowWord(BoardScene::Word(level, "CAT"));
    EXPECT_EQ(game->Coins(), 101);
    // Lets the animations of CAT end and be removed. Otherwise the null check on the T below would
    // find the old animation and fail.
    s.runner.RunFor(1);

    WordBoardCell* t = Cells(level, "TEN")[0];
    // The words hold the same cell object, not two cells at one place, so state and coin are
    // shared without any copying.
    ASSERT_EQ(t, Cells(level, "CAT")[2]) << "crossing words share the cell";
    s.grid->ShowWord(BoardScene::Word(level, "TEN"));
    EXPECT_EQ(game->Coins(), 101) << "the shared coin is not paid again";
    EXPECT_EQ(BoardScene::Animation(t->letterText, Type::Color), nullptr)
        << "the shared letter is not animated again";
    // The E was still blank, so TEN does animate it: the reveal skips single cells, not the whole
    // word.
    EXPECT_NE(BoardScene::Animation(Cells(level, "TEN")[1]->letterText, Type::Color), nullptr);
}

TEST_F(WordBoardTest, AHintedLetterThatIsFoundFadesItsTileAndChangesColourWithoutUnfolding) {
    ActiveLevel level = s.GridLevel(1, 3, {{"CAT", false, 0, 0}});
    s.grid->Setup(level);
    const WordData& cat = BoardScene::Word(level, "CAT");
    s.grid->ShowLetterForHint(cat, 0);
    WordBoardCell* c = Cells(level, "CAT")[0];
    EXPECT_NE(BoardScene::Animation(c->letterText, Type::ScaleX), nullptr) << "a hint unfolds the letter";
    EXPECT_EQ(BoardScene::Animation(c->letterBackground, Type::Color), nullptr) << "and shows no tile";
    // The hint's own unfolding must be over first, or the check below for a missing ScaleX
    // animation would see that one.
    s.runner.RunFor(1);

    s.grid->ShowWord(cat);
    UIAnimation* colour = BoardScene::Animation(c->letterText, Type::Color);
    ASSERT_NE(colour, nullptr);
    // The letter is already visible, so its colour runs from the hint colour to the found colour
    // instead of from transparent.
    EXPECT_EQ(colour->fromColor, c->normalTextColor);
    EXPECT_EQ(colour->toColor, c->foundTextColor);
    EXPECT_NE(BoardScene::Animation(c->letterBackground, Type::Color), nullptr);
    EXPECT_EQ(BoardScene::Animation(c->letterText, Type::ScaleX), nullptr);
    // The width stays at 1 through the second reveal. Folding it again would make a readable
    // letter vanish for a moment.
    EXPECT_FLOAT_EQ(c->letterText->Rect().LocalScale().x, 1);
}

TEST_F(WordBoardTest, WithoutAnimationCellsChangeAtOnceAndStillPay) {
    GameController* game = s.AddGameController(100);
    s.AddCoinController();
    // Coins and states must not depend on the animation path: letters 0 and 2 pay as they would
    // with it, 100 + 2.
    s.grid->animateInCells = false;
    ActiveLevel level = s.GridLevel(1, 3, {{"CAT", false, 0, 0, {0, 2}}});
    s.grid->Setup(level);
    s.grid->ShowWord(BoardScene::Word(level, "CAT"));
    EXPECT_EQ(game->Coins(), 102);
    for (auto* cell : Cells(level, "CAT")) {
        EXPECT_EQ(cell->CurrentState(), State::Found);
        EXPECT_FLOAT_EQ(cell->letterText->GetColor().a, 1);
        EXPECT_EQ(BoardScene::Animation(cell->letterText, Type::Color), nullptr);
        EXPECT_EQ(BoardScene::Animation(cell->letterText, Type::ScaleX), nullptr);
    }
}

TEST_F(WordBoardTest, SetupShowsSavedProgressAtOnceWithoutPaying) {
    GameController* game = s.AddGameController(100);
    s.AddCoinController();
    // Both words name the T as a coin letter, which still makes one coin on one cell.
    ActiveLevel level = s.GridLevel(3, 3, Crossing({0, 1, 2}, {0, 1, 2}));
    // Progress has to be in the save data before Setup runs, since Setup is what restores it.
    level.levelSaveData->foundWords = {"CAT"};
    (*level.levelSaveData->HintIndices("TEN"))[2] = true;
    s.grid->Setup(level);

    for (auto* cell : Cells(level, "CAT")) EXPECT_EQ(cell->CurrentState(), State::Found);
    auto ten = Cells(level, "TEN");
    // TEN itself is not found, yet its T is, because CAT was. The N keeps the hint saved for it
    // and the E has neither.
    EXPECT_EQ(ten[0]->CurrentState(), State::Found);
    EXPECT_EQ(ten[1]->CurrentState(), State::Blank);
    EXPECT_EQ(ten[2]->CurrentState(), State::Hint);
    // Coins of restored cells were paid when the letters were first uncovered, so restoring must
    // not pay them again.
    EXPECT_EQ(game->Coins(), 100);
    for (auto* cell : {ten[0], ten[1], ten[2]}) {
        // Reopening a level shows its end state directly. An animation here would replay old
        // reveals.
        EXPECT_EQ(BoardScene::Animation(cell->letterText, Type::Color), nullptr);
        EXPECT_EQ(BoardScene::Animation(cell->letterText, Type::ScaleX), nullptr);
    }
    EXPECT_FLOAT_EQ(ten[2]->letterText->GetColor().a, 1);
    EXPECT_TRUE(ten[1]->coinObject->ActiveSelf()) << "a coin not yet collected still shows";
    EXPECT_FALSE(ten[2]->coinObject->ActiveSelf());
}

TEST_F(WordBoardTest, ShakeMovesNeighboursApartForFivePassesAndReturns) {
    ActiveLevel level = s.GridLevel(3, 3, Crossing());
    s.grid->Setup(level);
    // The cells need their resting places before the shake moves them, so a frame runs first.
    s.runner.Step();
    auto cat = Cells(level, "CAT");
    s.grid->ShakeWord(BoardScene::Word(level, "CAT"));

    // One row for each pass, one column for each letter. Even letters start upwards and odd ones
    // downwards, each pass turns them around, and the fifth brings all of them back to 0.
    const float expected[5][3] = {{10, -10, 10}, {-10, 10, -10}, {10, -10, 10}, {-10, 10, -10}, {0, 0, 0}};
    for (int pass = 0; pass < 5; ++pass) {
        // shakeSpeed is the length of one pass in seconds, so each run stops exactly where a pass
        // ends and the offset is at its full 10.
        s.runner.RunFor(WordBoard::shakeSpeed);
        for (size_t j = 0; j < 3; ++j) {
            EXPECT_NEAR(cat[j]->Rect().AnchoredPosition().y, expected[pass][j], 1e-3f)
                << "pass " << pass << ", letter " << j;
            EXPECT_FLOAT_EQ(cat[j]->Rect().AnchoredPosition().x, 0) << "a word across shakes up and down";
        }
    }

    // A word running down shakes sideways.
    auto ten = Cells(level, "TEN");
    s.grid->ShakeWord(BoardScene::Word(level, "TEN"));
    s.runner.RunFor(WordBoard::shakeSpeed);
    // Letter 1 is odd and so starts in the negative direction, now along x because the word runs
    // down.
    EXPECT_NEAR(ten[1]->Rect().AnchoredPosition().x, -10, 1e-3f);
    EXPECT_FLOAT_EQ(ten[1]->Rect().AnchoredPosition().y, 0);
    // Four passes remain after the first, so five pass lengths are enough to finish with one to
    // spare.
    s.runner.RunFor(5 * WordBoard::shakeSpeed);
    for (auto* cell : ten) EXPECT_NEAR(cell->Rect().AnchoredPosition().x, 0, 1e-3f);
}

TEST_F(WordBoardTest, AWordNotOnTheBoardIsAnError) {
    ActiveLevel level = s.GridLevel(3, 3, Crossing());
    // DOG exists in a level of its own, but the grid is set up with the crossing, so its lookup
    // has no entry for it.
    ActiveLevel other = s.GridLevel(3, 3, {{"DOG", false, 2, 0}});
    s.grid->Setup(level);
    EXPECT_THROW(s.grid->ShowWord(BoardScene::Word(other, "DOG")), std::out_of_range);
}

TEST_F(WordBoardTest, AClonedBoardTakesEverySettingAndNoneOfTheCellsBuilt) {
    s.grid->maxCellSize = 90;
    s.grid->cellSpacing = 3;
    s.list->fitColumnsToBoard = true;
    s.list->maxNumberOfColumns = 2;
    s.list->spaceBetweenRows = 7;
    ActiveLevel grid = s.GridLevel(3, 3, Crossing());
    ActiveLevel list = s.ListLevel({{"CAT"}, {"TEN"}});
    // Both boards are built before they are cloned. Without cells on the originals, the empty
    // copies below would prove nothing.
    s.grid->Setup(grid);
    s.list->Setup(list);

    auto* gridCopy = Engine::Instantiate(s.grid->GameObject(), s.canvas)->GetComponent<WordBoardGrid>();
    auto* listCopy = Engine::Instantiate(s.list->GameObject(), s.canvas)->GetComponent<WordBoardList>();
    // Stops here if a component is missing on either copy, since the lines below use both
    // pointers.
    ASSERT_TRUE(gridCopy && listCopy);
    EXPECT_EQ(gridCopy->maxCellSize, 90);
    EXPECT_EQ(gridCopy->cellSpacing, 3);
    // A reference to an object outside the cloned tree must keep pointing at that same object, or
    // the copy could not build cells.
    EXPECT_EQ(gridCopy->wordBoardCellTemplate, s.cellTemplate) << "the template lies outside the board";
    EXPECT_TRUE(listCopy->fitColumnsToBoard);
    EXPECT_EQ(listCopy->maxNumberOfColumns, 2);
    EXPECT_EQ(listCopy->spaceBetweenRows, 7);
    // The built board stays with the original: the copy builds its own when it is initialised.
    EXPECT_TRUE(gridCopy->WordBoardCells().empty());
    // A copied pointer would still lead to the original's container, and two boards would then
    // work on the same cells.
    EXPECT_EQ(gridCopy->BoardContainer(), nullptr);
    EXPECT_EQ(gridCopy->GridCellSize(), 0);
    EXPECT_TRUE(listCopy->WordBoardCells().empty());
    EXPECT_EQ(listCopy->BoardContainer(), nullptr);
    // Subscribers belong to the original. If they came along, a click on the copy would reach
    // listeners that never asked for it.
    EXPECT_FALSE(listCopy->OnWordBoardCellClicked.HasSubscribers());
}

}  // namespace
}  // namespace ZedovIrod
