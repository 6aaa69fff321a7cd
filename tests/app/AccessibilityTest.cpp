// The settings popup's larger-text and reduced-motion switches: they take effect at once, reach the
// letters of the next level too, and are kept in the preferences.
#include <gtest/gtest.h>

#include "HeadlessGameTest.h"
#include "app/AccessibilitySwitches.h"
#include "board/WordBoardGrid.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "framework/ToggleSlider.h"
#include "framework/game/MotionSettings.h"
#include "game/GameController.h"
#include "wheel/SelectedLetters.h"

namespace ZedovIrod {
namespace {

using Testing::HeadlessGameTest;

class AccessibilityTest : public HeadlessGameTest {
protected:
    ~AccessibilityTest() override { MotionSettings::SetReducedMotion(false); }
    const GameScene& G() { return game->Game(); }
    float CellLetterSize() { return G().wordBoardGrid->AllCells().front()->letterText->FontSize(); }
};

TEST_F(AccessibilityTest, LargerTextGrowsTheBoardAndPillLettersAndIsKept) {
    Start(1);
    D().StepFrames(2);
    const float cell = CellLetterSize();
    const float pill = G().selectedLetters->selectedLettersText->FontSize();
    G().largerTextToggle->Toggle();
    D().StepFrames(2);
    EXPECT_GT(CellLetterSize(), cell * 1.1f);
    EXPECT_GT(G().selectedLetters->selectedLettersText->FontSize(), pill * 1.1f);
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kLargerTextKey), 1);

    Start(2);  // cells taken from the pools get the larger letters too
    D().StepFrames(2);
    EXPECT_GT(CellLetterSize(), cell * 1.1f);

    G().largerTextToggle->Toggle();
    D().StepFrames(2);
    EXPECT_NEAR(CellLetterSize(), cell, 0.01f);
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kLargerTextKey), 0);
}

TEST_F(AccessibilityTest, ReducedMotionIsAppliedAndKept) {
    EXPECT_FALSE(MotionSettings::ReducedMotion());
    G().reducedMotionToggle->Toggle();
    EXPECT_TRUE(MotionSettings::ReducedMotion());
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kReducedMotionKey), 1);
}

}  // namespace
}  // namespace ZedovIrod
