// The settings popup's larger-text and reduced-motion switches: they take effect at once, reach the
// letters of the next level too, and are kept in the preferences.
#include <gtest/gtest.h>

#include "HeadlessGameTest.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "framework/ToggleSlider.h"
#include "framework/game/MotionSettings.h"
#include "game/GameController.h"
#include "screens/AccessibilitySwitches.h"
#include "wheel/SelectedLetters.h"

namespace ZedovIrod {
namespace {

using Testing::HeadlessGameTest;

class AccessibilityTest : public HeadlessGameTest {
protected:
    ~AccessibilityTest() override { MotionSettings::SetReducedMotion(false); }
    const GameScene& G() { return game->Game(); }
    float CellLetterSize() {
        auto cells = G().play.wordBoardGrid->AllCells();
        if (cells.empty()) cells = G().play.wordBoardList->AllCells();
        // Letters are sized by their tile (grid and list tiles differ): the size per unit of tile.
        return cells.empty() ? 0.0f
                             : cells.front()->letterText->FontSize() / cells.front()->Rect().SizeDelta().y;
    }
};

TEST_F(AccessibilityTest, LargerTextGrowsTheBoardAndPillLettersAndIsKept) {
    ASSERT_NE(G().popups.largerTextToggle, nullptr);
    Start(1);
    D().StepFrames(2);
    const float cell = CellLetterSize();
    ASSERT_GT(cell, 0);
    const float pill = G().play.selectedLetters->selectedLettersText->FontSize();
    G().popups.largerTextToggle->Toggle();
    D().StepFrames(2);
    EXPECT_GT(CellLetterSize(), cell * 1.1f);
    EXPECT_GT(G().play.selectedLetters->selectedLettersText->FontSize(), pill * 1.1f);
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kLargerTextKey), 1);

    Start(2);  // cells taken from the pools get the larger letters too
    D().StepFrames(2);
    EXPECT_GT(CellLetterSize(), cell * 1.1f);

    G().popups.largerTextToggle->Toggle();
    D().StepFrames(2);
    EXPECT_NEAR(CellLetterSize(), cell, 1e-4f);
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kLargerTextKey), 0);
}

TEST_F(AccessibilityTest, ReducedMotionIsAppliedAndKept) {
    ASSERT_NE(G().popups.reducedMotionToggle, nullptr);
    EXPECT_FALSE(MotionSettings::ReducedMotion());
    G().popups.reducedMotionToggle->Toggle();
    EXPECT_TRUE(MotionSettings::ReducedMotion());
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kReducedMotionKey), 1);
}

}  // namespace
}  // namespace ZedovIrod
