// One frame of the game screen drawn headless through the software renderer: the board, the wheel and
// the pill are drawn where the scene puts them.
#include <gtest/gtest.h>

#include "app/driver/HeadlessGame.h"
#include "board/WordBoardCell.h"
#include "board/WordBoardGrid.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "tests/support/FixtureContent.h"
#include "tests/support/Succeeded.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"
#include "wheel/WheelPath.h"

using namespace ZedovIrod;
using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}
// The fixture's pack colour #4FA86B is clearly green.
bool IsPackGreen(Color c) {
    return c.g > c.r + 0.15f && c.g > c.b + 0.1f;
}

Vector2 ScreenCentre(const RectTransform& rect) {
    Vector2 corners[4];
    rect.GetWorldCorners(corners);
    return RectTransform::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
}

TEST(Render, BoardWheelAndPillAreDrawnWhereTheSceneHasThem) {
    Engine::Random::SetSeed(11);
    Testing::FixtureContent content;
    HeadlessGame::Options options;
    options.contentDir = content.Path();
    HeadlessGame game(options);
    if (!game.Canvas()) GTEST_SKIP() << "no software renderer on this machine";
    ASSERT_TRUE(Testing::Succeeded(game.GetDriver().StartLevel(1)));
    game.GetDriver().StepFrames(30);  // reveal and scramble animations settle

    // Hold a finger on one letter: it is selected and the pill shows it.
    LetterWheel& wheel = *game.Game().play.letterWheel;
    LetterUI* held = wheel.LetterUIs().at(0);
    Vector2 letterAt = WheelPath::ScreenPoint(*held);
    game.GetScene().Events().PointerDown(Driver::kPointerId, letterAt);
    game.GetDriver().StepFrames(2);
    ASSERT_TRUE(game.Draw());
    auto* canvas = game.Canvas();
    auto pixel = [&](Vector2 p) { return canvas->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); };

    // Board: a blank tile where a word passes, the background where none does.
    auto& cells = game.Game().play.wordBoardGrid->WordBoardCells();
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_NE(cells[0][0], nullptr);
    ASSERT_EQ(cells[1][0], nullptr);
    Vector2 tile = ScreenCentre(cells[0][0]->Rect());
    EXPECT_GT(Luminance(pixel(tile)), 0.8f) << "blank tile at " << tile.x << "," << tile.y;
    Vector2 empty = ScreenCentre(game.Game().play.wordBoardGrid->CellPlacements()[1][0]->Rect());
    EXPECT_LT(Luminance(pixel(empty)), 0.5f) << "no cell at " << empty.x << "," << empty.y;

    // Wheel: the disc at its centre; the held letter's indicator in the pack colour.
    Vector2 centre = WheelPath::CentreScreenPoint(wheel);
    EXPECT_GT(Luminance(pixel(centre)), 0.8f) << "wheel disc at " << centre.x << "," << centre.y;
    Vector2 rim = letterAt + Vector2{held->Rect().Size().x, -held->Rect().Size().y} * 0.22f *
                                 (static_cast<float>(canvas->Width()) / 1080.0f);
    EXPECT_TRUE(IsPackGreen(pixel(rim))) << "selected letter at " << rim.x << "," << rim.y;

    // Pill: its background in the pack colour, just inside its left end.
    auto& pill = game.Game().play.selectedLetters->container->Rect();
    Vector2 corners[4];
    pill.GetWorldCorners(corners);
    Vector2 left = RectTransform::WorldToScreenPoint(
        {corners[0].x + 0.25f * (corners[3].x - corners[0].x), (corners[0].y + corners[1].y) / 2});
    EXPECT_TRUE(IsPackGreen(pixel(left))) << "pill at " << left.x << "," << left.y;
    // Above the pill, between it and the board, there is only the background.
    Vector2 above = RectTransform::WorldToScreenPoint({(corners[0].x + corners[3].x) / 2, corners[1].y + 8});
    EXPECT_FALSE(IsPackGreen(pixel(above)));

    game.GetScene().Events().PointerUp(Driver::kPointerId, letterAt);
}

}  // namespace
