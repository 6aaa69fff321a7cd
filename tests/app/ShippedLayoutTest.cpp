// Every shipped list level laid out on the game screen, in a portrait and a landscape window: no word
// leaves the board area and no two words touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/HeadlessGame.h"
#include "board/WordBoardList.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "game/GameController.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod {
namespace {

// The half unit of slack absorbs rounding: edges that meet or cross by no more than that do not
// overlap, and a box may stick out that far and still be inside. With a right edge at 100, a
// neighbour's left edge at 99.5 passes and one at 99 fails.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right - 0.5f && o.left < right - 0.5f && bottom < o.top - 0.5f &&
               o.bottom < top - 0.5f;
    }
    bool Inside(const Box& o) const {
        return left >= o.left - 0.5f && right <= o.right + 0.5f && bottom >= o.bottom - 0.5f &&
               top <= o.top + 0.5f;
    }
};

Box ScreenBox(const Engine::RectTransform& rect) {
    Engine::Vector2 corners[4];
    rect.GetWorldCorners(corners);
    // Starting inside out lets the first corner set all four sides, whatever order the corners
    // come in.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

std::vector<int> ListLevelNumbers(const GameController& game) {
    std::vector<int> numbers;
    int n = 0;
    for (const PackInfo& pack : game.PackInfos())
        for (const CategoryInfo& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas()) {
                // Counted before the type is looked at: StartLevel takes a level's place among all
                // levels, so those that fail to load or are not lists still use up a number.
                ++n;
                if (level->TryLoad() && level->LevelType() == LevelData::Type::List) numbers.push_back(n);
            }
    return numbers;
}

class ShippedLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShippedLayoutTest, EveryListLevelFitsTheBoardWithoutOverlap) {
    HeadlessGame::Options options;
    options.contentDir = WORDGAME_SHIPPED_CONTENT;
    // Rectangles are all that is read, so no pixels need drawing.
    options.softwareRenderer = false;
    options.width = GetParam().first;
    options.height = GetParam().second;
    HeadlessGame headless(options);
    GameScene& game = headless.Game();
    std::vector<int> levels = ListLevelNumbers(*game.managers.gameController);
    ASSERT_GT(levels.size(), 100u) << "the shipped content has list levels";

    float smallest = 1e9f;
    size_t checked = 0;
    for (int number : levels) {
        ASSERT_TRUE(Testing::Succeeded(headless.GetDriver().StartLevel(number)));
        headless.GetDriver().StepFrames(1);
        const Box board = ScreenBox(game.play.wordBoardList->Rect());
        std::vector<Box> words;
        for (const auto& [word, cells] : game.play.wordBoardList->WordBoardCells()) {
            // The first and last cells stand for the whole word, which holds as long as a word
            // lies in one row from left to right.
            Box box = ScreenBox(cells.front()->Rect());
            const Box last = ScreenBox(cells.back()->Rect());
            box.right = last.right;
            box.top = std::max(box.top, last.top);
            box.bottom = std::min(box.bottom, last.bottom);
            smallest = std::min(smallest, box.top - box.bottom);
            EXPECT_TRUE(box.Inside(board)) << "level " << number << ": " << word << " leaves the board";
            // Words side by side keep a clear gap between columns, not just a letter's spacing.
            const float tile = box.top - box.bottom;
            // Only the new box is widened, so the gap is asked for once per pair: with tiles 50
            // high a gap of 20 passes and 19 fails.
            Box padded{box.left - tile * 0.4f, box.bottom, box.right + tile * 0.4f, box.top};
            for (const Box& other : words)
                EXPECT_FALSE(padded.Overlaps(other))
                    << "level " << number << ": " << word << " runs into a word";
            words.push_back(box);
            ++checked;
        }
        // The rest of this level's words are still reported, but later levels are not tried, which
        // keeps a general layout fault from flooding the log.
        if (HasFailure()) break;
    }
    EXPECT_GT(checked, levels.size() * 3) << "every level's words were looked at";
    RecordProperty("smallestTile", std::to_string(smallest));
}

// Names the cases 540x960 and 1280x720; gtest allows letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Windows, ShippedLayoutTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}), [](const auto& test) {
                             return std::to_string(test.param.first) + "x" +
                                    std::to_string(test.param.second);
                         });

}  // namespace
}  // namespace ZedovIrod
