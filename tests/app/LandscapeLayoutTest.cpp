// The game screen in windows of every shape: landscape puts the board beside the wheel, portrait above
// it; nothing runs off the window; a resize switches the arrangement live and play goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/HeadlessGame.h"
#include "app/scene/GameScreenLayout.h"
#include "board/WordBoardGrid.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "game/GameController.h"
#include "tests/support/FixtureContent.h"
#include "tests/support/Succeeded.h"
#include "wheel/LetterWheel.h"

namespace ZedovIrod {
namespace {

// Starts level 1 in a headless game at a chosen window size and measures where things land on
// screen. Open replaces the fixture's game, Screen turns an object's world corners into a Box, and
// ExpectTidy compares those boxes with the window and the board. G and Disc dereference the game,
// so a test must call Open first. The last test keeps one game through two resizes, stepping
// frames before it measures again.
struct Box {
    float left, bottom, right, top;
    // Each comparison gives way by half a pixel, so boxes that share an edge or cross by a
    // rounding error do not count as overlapping. With this box ending at 100, one starting at
    // 99.5 is clear of it (99.5 < 99.5 is false), while one starting at 99.4 overlaps.
    bool Overlaps(const Box& o) const {
        return left < o.right - 0.5f && o.left < right - 0.5f && bottom < o.top - 0.5f &&
               o.bottom < top - 0.5f;
    }
    bool InsideWindow(float w, float h) const {
        return left >= -0.5f && bottom >= -0.5f && right <= w + 0.5f && top <= h + 0.5f;
    }
};

// The rectangle on screen in window pixels (y up from the bottom is enough to compare).
Box Screen(const Engine::Object* o) {
    Engine::Vector2 c[4];
    o->Rect().GetWorldCorners(c);
    // The box starts inside out, so the first corner sets all four sides and the result does not
    // depend on the order of the corners.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto p : c) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

class LandscapeLayoutTest : public ::testing::Test {
protected:
    void Open(int w, int h) {
        HeadlessGame::Options options;
        options.contentDir = content.Path();
        options.softwareRenderer = false;
        options.width = w;
        options.height = h;
        // The new game is built before the old one is destroyed, so for a moment a loop that
        // reopens has two.
        game = std::make_unique<HeadlessGame>(options);
        // A failed ASSERT leaves only Open; the test that called it carries on.
        ASSERT_TRUE(Testing::Succeeded(game->GetDriver().StartLevel(1)));
        game->GetDriver().StepFrames(30);
    }
    GameScene& G() { return game->Game(); }
    Engine::Object* Disc() { return G().play.letterWheel->GameObject().Find("wheel_disc"); }

    // Everything the player needs on the game screen, inside the window and clear of each other.
    void ExpectTidy(float w, float h) {
        const Box board = Screen(G().play.boardArea);
        const Box wheel = Screen(Disc());
        EXPECT_TRUE(board.InsideWindow(w, h));
        EXPECT_TRUE(wheel.InsideWindow(w, h))
            << wheel.left << " " << wheel.bottom << " " << wheel.right << " " << wheel.top;
        EXPECT_FALSE(board.Overlaps(wheel)) << "the board and the wheel";
        // The coin counter is measured by the parent of its text, so the whole holder has to fit,
        // not just the digits.
        std::vector<Engine::Object*> parts{G().play.coinsText->GameObject().Parent()};
        for (Engine::Button* b :
             {G().play.shuffleButton, G().play.dictionaryButton, G().play.extraWordsButton,
              G().play.hintButton, G().play.multiHintButton, G().play.targetHintButton})
            parts.push_back(&b->GameObject());
        for (Engine::Object* part : parts) {
            const Box box = Screen(part);
            EXPECT_TRUE(box.InsideWindow(w, h)) << part->Name() << " runs off the window";
            EXPECT_FALSE(box.Overlaps(board)) << part->Name() << " lies on the board";
        }
    }

    Testing::FixtureContent content;
    // Declared after content so that it is destroyed first: the game was given content's path.
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(LandscapeLayoutTest, LandscapeWindowsPutTheBoardBesideTheWheel) {
    for (auto [w, h] : {std::pair{960, 600}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Open(w, h);
        EXPECT_TRUE(G().play.layout->Current().landscape);
        const Box board = Screen(G().play.boardArea);
        const Box wheel = Screen(Disc());
        // Compared without the half pixel of slack that Overlaps allows, and it also fixes the
        // order: board on the left, wheel on the right.
        EXPECT_LE(board.right, wheel.left) << "side by side";
        // At 960x600 the board must be taller than 360 pixels, at 1280x720 taller than 432.
        EXPECT_GT(board.top - board.bottom, static_cast<float>(h) * 0.6f) << "the board takes the height";
        ExpectTidy(static_cast<float>(w), static_cast<float>(h));
        EXPECT_TRUE(Testing::Succeeded(game->GetDriver().Spell("CAT")));  // the grown wheel still spells
        // Exactly one, because Open made a new game for this size and CAT is the only word spelled
        // in it.
        EXPECT_EQ(G().managers.gameController->CurrentActiveLevel()->levelSaveData->foundWords.size(), 1u);
    }
}

TEST_F(LandscapeLayoutTest, PortraitAndSmallWindowsKeepEverythingOnScreen) {
    // A tall window, a square one and one wider than tall. Only tidiness is checked here, so the
    // test does not say which arrangement each size gets.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{480, 480}, std::pair{1080, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Open(w, h);
        ExpectTidy(static_cast<float>(w), static_cast<float>(h));
    }
}

TEST_F(LandscapeLayoutTest, AResizeSwitchesTheArrangementLive) {
    Open(540, 960);
    EXPECT_FALSE(G().play.layout->Current().landscape);
    game->Runner().Resize(1280, 720);
    game->GetDriver().StepFrames(3);
    EXPECT_TRUE(G().play.layout->Current().landscape);
    ExpectTidy(1280, 720);
    game->Runner().Resize(540, 960);
    game->GetDriver().StepFrames(3);
    EXPECT_FALSE(G().play.layout->Current().landscape);
    // Catches a wheel that keeps its landscape scale after the window turns back.
    EXPECT_FLOAT_EQ(G().play.letterWheel->Rect().LocalScale().x, 1) << "back to the portrait size";
    ExpectTidy(540, 960);
}

}  // namespace
}  // namespace ZedovIrod
