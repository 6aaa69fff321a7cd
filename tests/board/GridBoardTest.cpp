// The grid board: cell size, placements, which positions get cells, coins and content errors.
#include <gtest/gtest.h>

#include "engine/Layout.h"
#include "tests/board/BoardTestScene.h"

namespace ZedovIrod {
namespace {

using Engine::Vector2;
using Testing::BoardScene;
using Testing::TestWord;

// The cell size is the smallest of three limits: the width left after the 10-unit gaps divided by
// the columns, the same for the height and the rows, and maxCellSize.
TEST(WordBoardGrid, CellsAreAsLargeAsTheBoardAllows) {
    struct Case {
        Vector2 board;
        int rows, cols;
        float cell;
        Vector2 container;
    };
    // For 5 x 8, the width gives (1000 - 70) / 8 = 116.25 and the height (800 - 40) / 5 = 152, so
    // the width wins and the container is 5 * 116.25 + 40 = 621.25 high. For 2 x 3 both limits
    // exceed 200, so the cap holds and the container is 3 * 200 + 20 = 620 wide.
    const Case cases[] = {
        {{1000, 800}, 5, 8, 116.25f, {1000, 621.25f}},  // the width decides
        {{1000, 800}, 8, 3, 91.25f, {293.75f, 800}},    // the height decides
        {{1000, 800}, 2, 3, 200.0f, {620, 410}},        // never above maxCellSize
    };
    for (const auto& c : cases) {
        BoardScene s(c.board);
        // One short word is enough, because the size comes from the row and column counts and not
        // from the cells in use.
        ActiveLevel level = s.GridLevel(c.rows, c.cols, {{"AB", false, 0, 0}});
        s.grid->Setup(level);
        s.runner.Step();
        std::string what = std::to_string(c.rows) + " x " + std::to_string(c.cols);
        EXPECT_FLOAT_EQ(s.grid->GridCellSize(), c.cell) << what;
        Vector2 size = s.grid->BoardContainer()->Rect().Size();
        EXPECT_NEAR(size.x, c.container.x, 1e-3f) << what;
        EXPECT_NEAR(size.y, c.container.y, 1e-3f) << what;
        // Centred on the board.
        EXPECT_NEAR(s.grid->BoardContainer()->Rect().LocalPosition().x, 0, 1e-3f) << what;
        EXPECT_NEAR(s.grid->BoardContainer()->Rect().LocalPosition().y, 0, 1e-3f) << what;
        // Each cell keeps the template's size and is scaled to one grid cell.
        WordBoardCell* cell = s.grid->WordBoardCells()[0][0];
        EXPECT_FLOAT_EQ(cell->Rect().Size().x, BoardScene::kCellSize);
        // For the first case this is 116.25 / 160, about 0.727. Scaling the whole cell shrinks its
        // letter and coin along with the tile.
        EXPECT_FLOAT_EQ(cell->Rect().LocalScale().x, c.cell / BoardScene::kCellSize) << what;
        EXPECT_FLOAT_EQ(cell->Rect().LocalScale().y, c.cell / BoardScene::kCellSize) << what;
    }
}

TEST(WordBoardGrid, AResizedBoardFitsItsGridAgain) {
    BoardScene s;
    ActiveLevel level = s.GridLevel(5, 8, {{"AB", false, 0, 0}});
    s.grid->Setup(level);
    s.runner.Step();
    // Setup is not called again; the frame that follows must pick up the new size. The width limit
    // falls to (600 - 70) / 8 = 66.25, still below the 152 the height allows.
    s.grid->Rect().SetSizeDelta({600, 800});
    s.runner.Step();
    EXPECT_FLOAT_EQ(s.grid->GridCellSize(), (600.0f - 70) / 8);
    EXPECT_NEAR(s.grid->BoardContainer()->Rect().Size().x, 600, 1e-3f);
    EXPECT_FLOAT_EQ(s.grid->WordBoardCells()[0][0]->Rect().LocalScale().x,
                    (600.0f - 70) / 8 / BoardScene::kCellSize);
}

TEST(WordBoardGrid, PlacementsAreNamedAndLaidOutRowByRow) {
    BoardScene s;
    ActiveLevel level = s.GridLevel(2, 3, {{"ABC", false, 0, 0}});
    s.grid->Setup(level);
    s.runner.Step();
    Engine::Object* container = s.grid->BoardContainer();
    ASSERT_EQ(container->ChildCount(), 6);
    const char* names[] = {"cell_0_0", "cell_0_1", "cell_0_2", "cell_1_0", "cell_1_1", "cell_1_2"};
    // Child order runs along a row before moving down, so child i stands at row i / 3, column i %
    // 3: child 4 is cell_1_1.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(container->GetChild(i)->Name(), names[i]);

    const auto& placements = s.grid->CellPlacements();
    auto centre = [&](int r, int c) {
        return placements[static_cast<size_t>(r)][static_cast<size_t>(c)]->Rect().Position();
    };
    // 200-unit cells, 10 apart: row 0 above row 1, column 0 left of column 1.
    EXPECT_NEAR(centre(0, 1).x - centre(0, 0).x, 210, 1e-3f);
    // The upper row has the larger y, so row 0 minus row 1 is positive: 200 for the cell plus 10
    // for the gap.
    EXPECT_NEAR(centre(0, 0).y - centre(1, 0).y, 210, 1e-3f);
    EXPECT_NEAR(centre(0, 0).x, centre(1, 0).x, 1e-3f);
}

// The two words have six letters but need five cells, as the T at row 0, column 2 belongs to both.
// Cells exist as soon as Setup returns, so no frame is run here.
TEST(WordBoardGrid, OnlyPositionsThatWordsCoverGetCellsAndCrossingsShareOne) {
    BoardScene s;
    ActiveLevel level = s.GridLevel(3, 3, {{"CAT", false, 0, 0}, {"TEN", true, 0, 2}});
    s.grid->Setup(level);
    const auto& cells = s.grid->WordBoardCells();
    const bool covered[3][3] = {{true, true, true}, {false, false, true}, {false, false, true}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cells[size_t(r)][size_t(c)] != nullptr, covered[r][c])
                << "row " << r << ", column " << c;
    EXPECT_EQ(s.grid->CellPlacements()[1][0]->ChildCount(), 0) << "an uncovered placement stays empty";

    auto cat = s.grid->GetWordGridCells(BoardScene::Word(level, "CAT"));
    auto ten = s.grid->GetWordGridCells(BoardScene::Word(level, "TEN"));
    // This compares pointers, so two separate cells that both show T would fail. Sharing matters
    // because finding either word has to reveal the same letter.
    EXPECT_EQ(cat[2], ten[0]);
    std::string letters;
    for (auto* cell : ten) letters += cell->letterText->GetText();
    EXPECT_EQ(letters, "TEN");
    EXPECT_EQ(ten[1]->Row(), 1);
    EXPECT_EQ(ten[1]->Col(), 2);
    EXPECT_EQ(ten[1]->letterBackground->GetColor(), s.pack.color);
    EXPECT_EQ(ten[1]->GameObject().Parent(), s.grid->CellPlacements()[1][2]);
}

// Index 0 of TEN and index 2 of CAT are the same cell. CAT lists no coin there, and that must not
// cancel the one TEN asks for, whichever word is placed first.
TEST(WordBoardGrid, CoinsFollowTheWordsCoinIndicesAndCrossingWordsAddTheirs) {
    BoardScene s;
    // Only the second word lists the shared T for a coin.
    ActiveLevel level = s.GridLevel(3, 3, {{"CAT", false, 0, 0, {0}}, {"TEN", true, 0, 2, {0}}});
    s.grid->Setup(level);
    const auto& cells = s.grid->WordBoardCells();
    EXPECT_TRUE(cells[0][0]->HasCoin());
    EXPECT_TRUE(cells[0][0]->coinObject->ActiveSelf());
    EXPECT_FALSE(cells[0][1]->HasCoin());
    EXPECT_FALSE(cells[0][1]->coinObject->ActiveSelf());
    EXPECT_TRUE(cells[0][2]->HasCoin()) << "the shared letter keeps the coin of the crossing word";
    EXPECT_TRUE(cells[0][2]->coinObject->ActiveSelf());
    EXPECT_FALSE(cells[1][2]->HasCoin());
}

TEST(WordBoardGrid, ClickingACellReportsItsRowAndColumn) {
    BoardScene s;
    ActiveLevel level = s.GridLevel(3, 3, {{"CAT", false, 0, 0}, {"TEN", true, 0, 2}});
    s.grid->Setup(level);
    s.runner.Step();
    // A frame has run by now, so the cells have been laid out before the taps aim at them. The
    // first tap hits the E of TEN, the second the C of CAT.
    s.runner.TapObject(s.grid->WordBoardCells()[1][2]->GameObject());
    s.runner.TapObject(s.grid->WordBoardCells()[0][0]->GameObject());
    EXPECT_EQ(s.clicks, (std::vector<std::pair<int, int>>{{1, 2}, {0, 0}}));
}

TEST(WordBoardGrid, AClickOnABoardWithoutSubscribersDoesNothing) {
    // The scene is told not to initialize, which also skips its click handlers, so the grid is
    // initialized by hand and its click event has no listener.
    BoardScene s({1000, 800}, false);
    s.grid->Initialize();
    ActiveLevel level = s.GridLevel(1, 3, {{"CAT", false, 0, 0}});
    s.grid->Setup(level);
    s.runner.Step();
    s.runner.TapObject(s.grid->WordBoardCells()[0][1]->GameObject());
    EXPECT_TRUE(s.clicks.empty());
}

// Cells go back to the pool in the middle of animations, so Setup has to stop those and reset the
// state, the letter's alpha and scale, and the position before a cell is used again.
TEST(WordBoardGrid, ConsecutiveLevelsReuseThePooledCellsAndPlacements) {
    BoardScene s;
    ActiveLevel first = s.GridLevel(3, 3, {{"CAT", false, 0, 0}, {"TEN", true, 0, 2}});
    s.grid->Setup(first);
    s.grid->ShowWord(BoardScene::Word(first, "CAT"));
    s.grid->ShakeWord(BoardScene::Word(first, "TEN"));
    // Few enough frames that the reveal of CAT and the shake of TEN are still running when the
    // next level arrives.
    s.runner.Step(3);  // mid-reveal and mid-shake
    WordBoardCell* reused = s.grid->WordBoardCells()[0][0];

    ActiveLevel second = s.GridLevel(2, 2, {{"AB", false, 0, 0}, {"BE", true, 0, 1}});
    s.grid->Setup(second);
    // Running on gives an animation left over from the first level time to disturb the new one
    // before the checks below.
    s.runner.RunFor(1);
    EXPECT_EQ(s.grid->BoardContainer()->ChildCount(), 4);
    EXPECT_EQ(s.grid->WordBoardCells()[0][0], reused) << "the first pooled cell is taken again";
    for (auto* cell :
         {s.grid->WordBoardCells()[0][0], s.grid->WordBoardCells()[0][1], s.grid->WordBoardCells()[1][1]}) {
        EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Blank);
        EXPECT_FLOAT_EQ(cell->letterText->GetColor().a, 0);
        EXPECT_FLOAT_EQ(cell->letterText->Rect().LocalScale().x, 1);
        EXPECT_EQ(cell->Rect().AnchoredPosition(), Vector2(0, 0));
    }
    // AB and BE cover three of the four positions. This one must be null even though the pool has
    // cells to spare.
    EXPECT_EQ(s.grid->WordBoardCells()[1][0], nullptr);

    s.grid->Clear();
    EXPECT_EQ(s.grid->BoardContainer()->ChildCount(), 0);
    EXPECT_TRUE(s.grid->WordBoardCells().empty());
}

// The two faults raise different exception types. The T of CAT would fall in column 2 of a
// two-column grid, which is out_of_range, while a grid with no rows is a runtime_error.
TEST(WordBoardGrid, ContentErrorsStopTheSetup) {
    BoardScene s;
    ActiveLevel outside = s.GridLevel(2, 2, {{"CAT", false, 0, 0}});
    EXPECT_THROW(s.grid->Setup(outside), std::out_of_range);
    ActiveLevel empty = s.GridLevel(0, 3, {});
    EXPECT_THROW(s.grid->Setup(empty), std::runtime_error);
}

}  // namespace
}  // namespace ZedovIrod
