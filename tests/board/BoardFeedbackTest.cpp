// What the board says without words: a word found again flashes (and shakes), and the last word found
// sends a wave over the solved board; none of it leaves a tile grown or tinted.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/game/MotionSettings.h"
#include "tests/board/BoardTestScene.h"

namespace ZedovIrod {
namespace {

using State = WordBoardCell::State;
using Testing::BoardScene;
using Testing::TestWord;

// CAT runs across row 0 and TEN down column 2, so they share the T at row 0, column 2, and the
// board has five cells for six letters.
std::vector<TestWord> Crossing() {
    return {{"CAT", false, 0, 0}, {"TEN", true, 0, 2}};
}

// Each test gets a new fixture and so a new scene, which means tiles tinted or grown by one test
// cannot reach the next.
class BoardFeedbackTest : public ::testing::Test {
protected:
    // The reduced-motion setting is static and outlives the scene. Resetting it in the destructor
    // also covers a test that stopped early, so the setting cannot silence the animations of later
    // tests.
    ~BoardFeedbackTest() override { MotionSettings::SetReducedMotion(false); }

    // The cells come in the order of the word's letters, so index 0 is the C of CAT and index 1
    // the A.
    std::vector<WordBoardCell*> Cells(WordBoard& board, const ActiveLevel& level, const std::string& word) {
        return board.GetWordGridCells(BoardScene::Word(level, word));
    }
    static float ScaleX(WordBoardCell* cell) { return cell->Rect().LocalScale().x; }

    BoardScene s;
};

TEST_F(BoardFeedbackTest, AWordFoundAgainLightsUpAndSettlesBackOnItsPackColour) {
    ActiveLevel level = s.GridLevel(3, 3, Crossing());
    // The word is entered as found before Setup, so the board shows it as saved progress and
    // ShakeWord then acts on a word that is already open.
    level.levelSaveData->foundWords = {"CAT"};
    s.grid->Setup(level);
    s.runner.Step();
    auto cat = Cells(*s.grid, level, "CAT");
    // The scale is read after one step, once the grid is laid out. A 3 x 3 grid here has 200-unit
    // cells, so a tile of 160 rests at 1.25 and not at 1.
    const float rest = ScaleX(cat[0]);

    s.grid->ShakeWord(BoardScene::Word(level, "CAT"));
    s.runner.Step();
    Engine::Color lit = cat[1]->letterBackground->GetColor();
    // The pack's red is 0.35, so a lit tile must show more than 0.55.
    EXPECT_GT(lit.r, s.pack.color.r + 0.2f) << "the tile lights up towards white";
    s.runner.RunFor(0.05f);
    // The shake goes both up and down, so only the distance from rest is tested.
    EXPECT_GT(std::fabs(cat[1]->Rect().AnchoredPosition().y), 1) << "and shakes, so it is not colour alone";
    EXPECT_NEAR(ScaleX(cat[1]), rest, 1e-4f) << "at its size: its letters need no new drawing";

    // The step and the 0.05 s already run come on top of the full duration, so the flash is over
    // when the rest values are compared.
    s.runner.RunFor(s.grid->flashDuration);
    for (auto* cell : cat) {
        EXPECT_EQ(cell->letterBackground->GetColor(), s.pack.color);
        EXPECT_NEAR(ScaleX(cell), rest, 1e-4f) << "back at the grid's own scale";
        EXPECT_NEAR(cell->Rect().AnchoredPosition().y, 0, 1e-3f);
    }
}

TEST_F(BoardFeedbackTest, AFlashDuringAFlashSettlesOnTheTrueRestValues) {
    ActiveLevel level = s.GridLevel(3, 3, Crossing());
    level.levelSaveData->foundWords = {"CAT"};
    s.grid->Setup(level);
    s.runner.Step();
    auto cat = Cells(*s.grid, level, "CAT");
    const float rest = ScaleX(cat[0]);
    // Each new flash starts 0.1 s after the one before. If a flash took the tile's current colour
    // as its rest value, the later ones would settle on a tint. This needs a flashDuration above
    // 0.1 s.
    for (int i = 0; i < 3; ++i) {
        s.grid->ShakeWord(BoardScene::Word(level, "CAT"));
        s.runner.RunFor(0.1f);
    }
    s.runner.RunFor(1);
    EXPECT_EQ(cat[0]->letterBackground->GetColor(), s.pack.color);
    EXPECT_NEAR(ScaleX(cat[0]), rest, 1e-4f);
}

TEST_F(BoardFeedbackTest, OnlyTheWordThatSolvesTheBoardStartsTheWave) {
    for (bool list : {false, true}) {
        SCOPED_TRACE(list ? "list board" : "grid board");
        // A scene of its own for each pass keeps the grid board's words and animations out of the
        // list board's pass.
        BoardScene scene;
        WordBoard& board = list ? static_cast<WordBoard&>(*scene.list) : *scene.grid;
        ActiveLevel level = list ? scene.ListLevel({{"CAT"}, {"TEN"}}) : scene.GridLevel(3, 3, Crossing());
        if (list)
            scene.list->Setup(level);
        else
            scene.grid->Setup(level);
        scene.runner.Step();
        auto all = board.AllCells();
        // The list board gives each word its own row of cells, 3 + 3 = 6, while the grid shares
        // the T and has 5. The assertion also guards all[0] below.
        ASSERT_EQ(all.size(), list ? 6u : 5u);
        const float rest = ScaleX(all[0]);

        board.ShowWord(BoardScene::Word(level, "CAT"));
        EXPECT_FALSE(board.IsCelebrating()) << "a word is left";
        board.ShowWord(BoardScene::Word(level, "TEN"));
        EXPECT_TRUE(board.IsCelebrating());
        scene.runner.RunFor(0.3f);
        int grown = 0;
        // A tile counts as grown only when it is more than 2% above its rest scale, so rounding
        // cannot pass for the wave.
        for (auto* cell : all) grown += ScaleX(cell) > rest * 1.02f ? 1 : 0;
        EXPECT_GT(grown, 0) << "the wave is over the tiles";
        // This makes 0.8 s since the last word, by which time the wave must have ended and each
        // tile must be back at rest.
        scene.runner.RunFor(0.5f);
        EXPECT_FALSE(board.IsCelebrating()) << "over before the level-complete popup has zoomed in";
        for (auto* cell : all) EXPECT_NEAR(ScaleX(cell), rest, 1e-4f);

        // Showing a word of the solved board again reveals nothing and does not celebrate again.
        board.ShowWord(BoardScene::Word(level, "CAT"));
        EXPECT_FALSE(board.IsCelebrating());
    }
}

TEST_F(BoardFeedbackTest, RestoringASolvedBoardOrRevealingWithoutAnimationDoesNotCelebrate) {
    ActiveLevel level = s.GridLevel(3, 3, Crossing());
    level.levelSaveData->foundWords = {"CAT", "TEN"};
    s.grid->Setup(level);
    EXPECT_FALSE(s.grid->IsCelebrating());

    // GridLevel creates new save data, so this level has no found words although its layout is the
    // same.
    ActiveLevel fresh = s.GridLevel(3, 3, Crossing());
    s.grid->Setup(fresh);
    s.grid->ShowWord(BoardScene::Word(fresh, "CAT"), WordBoard::Animate::No, WordBoard::PayCoins::No);
    // TEN completes the board here, so it is the missing animation that keeps the wave from
    // starting.
    s.grid->ShowWord(BoardScene::Word(fresh, "TEN"), WordBoard::Animate::No, WordBoard::PayCoins::No);
    EXPECT_FALSE(s.grid->IsCelebrating());
}

TEST_F(BoardFeedbackTest, ReducedMotionKeepsTheFlashButNoTileMoves) {
    // The setting is switched on before the board is set up and before any animation starts.
    MotionSettings::SetReducedMotion(true);
    ActiveLevel level = s.GridLevel(3, 3, Crossing());
    level.levelSaveData->foundWords = {"CAT"};
    s.grid->Setup(level);
    s.runner.Step();
    auto cat = Cells(*s.grid, level, "CAT");
    const float rest = ScaleX(cat[0]);
    s.grid->ShakeWord(BoardScene::Word(level, "CAT"));
    s.runner.Step();
    EXPECT_GT(cat[1]->letterBackground->GetColor().r, s.pack.color.r + 0.2f);
    s.runner.RunFor(0.12f);
    EXPECT_NEAR(ScaleX(cat[1]), rest, 1e-4f);
    EXPECT_NEAR(cat[1]->Rect().AnchoredPosition().y, 0, 1e-3f);

    // CAT is already in the save data, so TEN alone solves the board.
    s.grid->ShowWord(BoardScene::Word(level, "TEN"));
    EXPECT_TRUE(s.grid->IsCelebrating()) << "the pause before the popup stays";
    s.runner.RunFor(0.2f);
    for (auto* cell : s.grid->AllCells()) EXPECT_NEAR(ScaleX(cell), rest, 1e-4f);
}

}  // namespace
}  // namespace ZedovIrod
