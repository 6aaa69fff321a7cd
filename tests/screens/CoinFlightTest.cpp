// Coins paid on the board fly over the game screen into the counter's coin icon, the counter stepping up
// as each one lands.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "app/driver/HeadlessGame.h"
#include "board/WordBoardCell.h"
#include "board/WordBoardGrid.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "framework/Screen.h"
#include "framework/game/ObjectPool.h"
#include "game/GameController.h"
#include "screens/CoinController.h"
#include "tests/support/HeadlessGameTest.h"
#include "tests/support/Succeeded.h"

using namespace ZedovIrod;

namespace {

// Transforms the middle of the local rectangle instead of taking the object's position, so two
// objects whose pivots differ can still be compared centre to centre.
Engine::Vector2 WorldCentre(const Engine::RectTransform& rect) {
    return rect.LocalToWorld(rect.GetRect().Center());
}

// The world size of a rectangle (its scale included).
Engine::Vector2 WorldSize(const Engine::RectTransform& rect) {
    Engine::Vector2 c[4];
    rect.GetWorldCorners(c);
    // Width is the edge from corner 1 to corner 2 and height the edge from corner 0 to corner 1.
    // Taking each edge's length keeps the result right for a turned rectangle, where plain x and y
    // differences would not be.
    return {std::hypot(c[2].x - c[1].x, c[2].y - c[1].y), std::hypot(c[1].x - c[0].x, c[1].y - c[0].y)};
}

// Starts level 1 before each test, so the board, the counter and the coin controller are there to
// read. Whether a coin is in the air is judged by its object being active under the coin layer.
class CoinFlightTest : public Testing::HeadlessGameTest {
protected:
    CoinFlightTest() : HeadlessGameTest(3) {}
    void SetUp() override {
        HeadlessGameTest::SetUp();
        Start(1);
    }
    CoinController& Coins() { return *game->Game().play.coinController; }
    Engine::Object& Layer() { return *game->Game().canvas.coinLayer; }
    const Engine::RectTransform& Icon() { return game->Game().play.coinIcon->Rect(); }
    // Coins under the layer that are shown (the pool's free ones are hidden there too).
    std::vector<Engine::Object*> Flying() {
        // The list is a snapshot. Tests keep its pointers after a landing and ask ActiveSelf()
        // again, which works because a landed coin is hidden in the pool, not destroyed.
        std::vector<Engine::Object*> shown;
        for (Engine::Object* child : Layer().Children())
            if (child->ActiveSelf()) shown.push_back(child);
        return shown;
    }
    Engine::RectTransform& CellCoin(int row, int col) {
        // Row comes first, both counted from zero. The cell's coinObject is dereferenced
        // unchecked, so the indices must name a cell that has one.
        return game->Game()
            .play.wordBoardGrid->WordBoardCells()[static_cast<size_t>(row)][static_cast<size_t>(col)]
            ->coinObject->Rect();
    }
    std::string CounterText() { return game->Game().play.coinsText->GetText(); }
};

TEST_F(CoinFlightTest, SceneWiresTheCoinsBetweenScreenAndPopups) {
    CoinController& coins = Coins();
    EXPECT_EQ(coins.animateTo, &Icon());
    EXPECT_EQ(coins.animationContainer, &Layer().Rect());
    EXPECT_EQ(coins.coinTemplate, &game->Game().canvas.coinTemplate->Rect());
    ASSERT_NE(coins.CoinPool(), nullptr) << "the pool is made when the controller first runs";
    EXPECT_EQ(coins.CoinPool()->InstantiatedObjects().size(), 1u);
    EXPECT_TRUE(Flying().empty());
    Engine::Object* canvas = game->Game().canvas.root;
    // Sibling indices only order children of one parent, so the layer's parent is settled before
    // its index is compared.
    EXPECT_EQ(Layer().Parent(), canvas);
    EXPECT_GT(Layer().SiblingIndex(), game->Game().play.screen->GameObject().SiblingIndex())
        << "coins fly over the board and the wheel";
    EXPECT_LT(Layer().SiblingIndex(), game->Game().popups.layer->SiblingIndex()) << "and under the popups";
}

TEST_F(CoinFlightTest, SpelledWordSendsItsCoinFromTheCellToTheCounter) {
    // CAT's coin sits on the T at row 0, column 2.
    const Engine::Vector2 cellCentre = WorldCentre(CellCoin(0, 2));
    const int before = game->Game().managers.gameController->Coins();
    ASSERT_TRUE(Testing::Succeeded(D().Spell("CAT")));
    // The balance rises as soon as the word is taken, while the coin is still flying. This is
    // therefore the amount the counter must show at the end, not yet now.
    const int after = game->Game().managers.gameController->Coins();
    ASSERT_GT(after, before);

    std::vector<Engine::Object*> flying = Flying();
    ASSERT_EQ(flying.size(), 1u) << "one coin per coin cell";
    Engine::Object* coin = flying[0];
    // Frames may have passed while the word was taken; the coin has only just set off.
    const Engine::Vector2 start = WorldCentre(coin->Rect());
    const Engine::Vector2 iconCentre = WorldCentre(Icon());
    EXPECT_LT(Engine::Vector2::Distance(start, cellCentre), Engine::Vector2::Distance(start, iconCentre))
        << "the coin leaves from its cell";

    float lastDistance = Engine::Vector2::Distance(start, iconCentre);
    for (int frame = 0; frame < 20; ++frame) {
        D().StepFrames(1);
        // A landed coin is hidden and its place means nothing any more, so lastDistance keeps the
        // last value measured in the air for the check after the loop.
        if (!coin->ActiveSelf()) break;
        const float distance = Engine::Vector2::Distance(WorldCentre(coin->Rect()), iconCentre);
        // Each frame is compared with the one before, so a detour fails even if the coin arrives
        // in the end.
        EXPECT_LE(distance, lastDistance + 0.01f) << "frame " << frame << ": the coin heads for the counter";
        lastDistance = distance;
    }
    EXPECT_LT(lastDistance, Engine::Vector2::Distance(start, iconCentre) * 0.5f);

    D().StepFrames(40);
    EXPECT_FALSE(coin->ActiveSelf()) << "a landed coin goes back to the pool";
    EXPECT_EQ(coin->Parent(), &Layer());
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(CounterText(), std::to_string(after));
}

TEST_F(CoinFlightTest, CounterReadsEachCoinsShareAsItLands) {
    CoinController& coins = Coins();
    struct Case {
        int from, to, rects;
        std::vector<int> readings;
    };
    // For 100 to 107 with three coins the readings are 100 + 7/3 = 102, 100 + 14/3 = 104 and then
    // 107. Adding a truncated share of 2 three times would end at 106, so the last coin has to
    // show the end amount itself.
    const std::vector<Case> cases = {
        {100, 150, 5, {110, 120, 130, 140, 150}},
        {100, 107, 3, {102, 104, 107}},  // shares are truncated; the last coin shows the end amount
        {40, 65, 1, {65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        coins.SetCoinsText(c.from);
        // The same cell is repeated because only the number of rectangles matters here: it sets
        // how many coins share the amount.
        std::vector<Engine::RectTransform*> rects(static_cast<size_t>(c.rects), &CellCoin(0, 0));
        coins.AnimateCoins(c.from, c.to, rects);
        // All the coins are out before a frame has run; only their landings are spread over time.
        ASSERT_EQ(Flying().size(), size_t(c.rects));

        std::vector<int> readings;
        std::vector<float> landedAt;
        float seconds = 0;
        for (int frame = 0; frame < 120; ++frame) {
            D().StepFrames(1);
            seconds += Driver::kFrameSeconds;
            // Records a reading only when the text changes, so a number that stands for many
            // frames counts once. The empty() test must come first, as back() needs an element.
            if (readings.empty() || std::to_string(readings.back()) != CounterText()) {
                readings.push_back(std::stoi(CounterText()));
                landedAt.push_back(seconds);
            }
        }
        // The first reading is usually the starting amount, seen before any coin lands. It is
        // dropped from both lists so that their indices still match.
        if (!readings.empty() && readings.front() == c.from) {
            readings.erase(readings.begin());
            landedAt.erase(landedAt.begin());
        }
        EXPECT_EQ(readings, c.readings);
        // Landings are noticed only at frame ends, so a gap can be off by about a frame, hence the
        // tolerance of one and a half. A single coin has no gap to check.
        for (size_t i = 1; i < landedAt.size(); ++i)
            EXPECT_NEAR(landedAt[i] - landedAt[i - 1], coins.delayBetweenCoins, 1.5f * Driver::kFrameSeconds);
        if (!landedAt.empty()) {
            EXPECT_NEAR(landedAt[0], coins.animationDuration, 1.5f * Driver::kFrameSeconds)
                << "the first coin lands after one flight";
        }
        EXPECT_TRUE(Flying().empty());
        // The largest case needs five coins at once; without reuse the three cases would have made
        // up to 5 + 3 + 1 = 9.
        EXPECT_LE(coins.CoinPool()->InstantiatedObjects().size(), 5u) << "coins are reused, not made anew";
    }
}

TEST_F(CoinFlightTest, CoinsLandOnTheIconWithItsSize) {
    CoinController& coins = Coins();
    coins.animationDuration = 10;  // long enough to stop just before the landing
    coins.AnimateCoins(100, 103, {&CellCoin(0, 2), &CellCoin(2, 0), &CellCoin(0, 2)});
    std::vector<Engine::Object*> flying = Flying();
    ASSERT_EQ(flying.size(), 3u) << "a rectangle may repeat: one coin each time";
    // Relies on the layer's children standing in the order of the rectangles passed in, so index 1
    // is the coin of cell (2, 0).
    EXPECT_NEAR(Engine::Vector2::Distance(WorldCentre(flying[1]->Rect()), WorldCentre(CellCoin(2, 0))), 0,
                0.5f)
        << "each coin starts over its own rectangle";
    const Engine::Vector2 cellSize = WorldSize(CellCoin(2, 0));
    EXPECT_NEAR(WorldSize(flying[1]->Rect()).x, cellSize.x, 0.5f);
    EXPECT_NEAR(WorldSize(flying[1]->Rect()).y, cellSize.y, 0.5f);

    // The flight ends in the last frames: step to just past the end of the last coin.
    const int frames =
        static_cast<int>(std::ceil((10 + coins.delayBetweenCoins * 2) / Driver::kFrameSeconds)) - 1;
    // The third coin lands two delays after the first, so the last flight ends at 10 + 2 *
    // delayBetweenCoins seconds. Rounding up and taking one off stops a frame short, while that
    // coin should still be measurable.
    D().StepFrames(frames);
    for (Engine::Object* coin : flying) {
        if (!coin->ActiveSelf()) continue;  // already home
        EXPECT_NEAR(Engine::Vector2::Distance(WorldCentre(coin->Rect()), WorldCentre(Icon())), 0, 1.0f);
        EXPECT_NEAR(WorldSize(coin->Rect()).x, WorldSize(Icon()).x, 1.0f);
        EXPECT_NEAR(WorldSize(coin->Rect()).y, WorldSize(Icon()).y, 1.0f);
    }
    D().StepFrames(4);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(CounterText(), "103");
}

TEST_F(CoinFlightTest, BalanceSetWhileCoinsFlyIsWhereTheCounterEnds) {
    // In play: a hint bought while the word's coin is still on its way.
    ASSERT_TRUE(Testing::Succeeded(D().Spell("CAT")));
    // The hint must be bought with a coin still in the air, or the rest of this part would prove
    // nothing.
    ASSERT_FALSE(Flying().empty());
    const int balance = game->Game().managers.gameController->Coins();
    ASSERT_TRUE(Testing::Succeeded(D().Press("hint_button")));
    ASSERT_LT(game->Game().managers.gameController->Coins(), balance) << "the hint is paid for";
    D().StepFrames(90);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(CounterText(), std::to_string(game->Game().managers.gameController->Coins()));

    // Straight on the controller: the coins still on their way move by what the balance moved.
    CoinController& coins = Coins();
    coins.SetCoinsText(100);
    coins.AnimateCoins(100, 150, std::vector<Engine::RectTransform*>(5, &CellCoin(0, 0)));
    std::vector<int> readings;
    bool spent = false;
    for (int frame = 0; frame < 120; ++frame) {
        D().StepFrames(1);
        if (readings.empty() || std::to_string(readings.back()) != CounterText())
            readings.push_back(std::stoi(CounterText()));
        // The counter passes 120 twice, before the spending and again after it, so the flag keeps
        // the balance from being set a second time.
        if (!spent && CounterText() == "120") {
            coins.SetCoinsText(140);  // 10 of the 150 spent
            // Noted by hand because the text changes between two frames, and a landing in the very
            // next frame would hide it.
            readings.push_back(140);
            spent = true;
        }
    }
    // Three coins were left, due to read 130, 140 and 150. The end moved from 150 to 140, so each
    // reads 10 less: 120, 130, 140.
    EXPECT_EQ(readings, (std::vector<int>{100, 110, 120, 140, 120, 130, 140}));
}

TEST_F(CoinFlightTest, NoRectanglesMovesNothing) {
    CoinController& coins = Coins();
    coins.SetCoinsText(77);
    // The end amount is shown by a landing coin, so with no coins the counter stays at 77 and
    // never reaches 90.
    coins.AnimateCoins(77, 90, {});
    D().StepFrames(90);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(CounterText(), "77");
}

// Totals at the ends of the range (reached through the coin settings): the counter steps between the
// two balances and never shows a number outside them.
TEST_F(CoinFlightTest, TotalsAtTheEndsOfTheRangeStepWithinThem) {
    struct Case {
        int from, to, spentTo;
    } cases[] = {
        {2147483600, 2147483647, 2147483647},
        {0, 2147483647, 2147483640},
        {2147483647, 2147483647, 0},
        {2147483647, 0, 2147483647},
    };
    CoinController& coins = Coins();
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.from) + " to " + std::to_string(c.to);
        coins.SetCoinsText(c.from);
        coins.AnimateCoins(c.from, c.to, std::vector<Engine::RectTransform*>(5, &CellCoin(0, 0)));
        // The bounds take in spentTo as well, since it can lie outside the first two amounts: the
        // third case starts and ends at 2147483647 but is then set to 0.
        const long long low = std::min({c.from, c.to, c.spentTo}), high = std::max({c.from, c.to, c.spentTo});
        for (int frame = 0; frame < 120; ++frame) {
            D().StepFrames(1);
            if (frame == 20) coins.SetCoinsText(c.spentTo);
            // Parsed as long long so that a number just outside the int range fails the checks
            // below with its case and frame, where stoi would throw.
            const long long shown = std::stoll(CounterText());
            ASSERT_GE(shown, low) << name << ", frame " << frame;
            ASSERT_LE(shown, high) << name << ", frame " << frame;
        }
        EXPECT_EQ(CounterText(), std::to_string(c.spentTo)) << name;
    }
}

}  // namespace
