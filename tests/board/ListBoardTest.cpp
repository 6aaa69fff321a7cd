// The list board: words over columns, the nested layout, fitting the board, clicks and coins.
#include <gtest/gtest.h>

#include "engine/Layout.h"
#include "tests/board/BoardTestScene.h"

namespace ZedovIrod {
namespace {

using Engine::Vector2;
using Testing::BoardScene;
using Testing::TestWord;

// n distinct three-letter words, already in the level's sorted order.
std::vector<TestWord> Words(int n, int length = 3) {
    std::vector<TestWord> words;
    for (int i = 0; i < n; ++i) {
        // The last two letters count in base 26, which keeps the words distinct and in
        // alphabetical order up to 676 of them: word 27 of length 3 is ABB. A length below 2 would
        // index before the start of the string.
        std::string w(static_cast<size_t>(length), 'A');
        w[w.size() - 2] = static_cast<char>('A' + i / 26);
        w[w.size() - 1] = static_cast<char>('A' + i % 26);
        words.push_back({w});
    }
    return words;
}

// Words are dealt out as evenly as possible, and the first columns take the remainder: 17 over
// three columns is 6, 6, 5, and 16 is 6, 5, 5. Seven words still stand in two columns, as 4 and 3.
TEST(WordBoardList, WordsRunDownUpToThreeColumns) {
    struct Case {
        int words;
        std::vector<int> columns;
    };
    const Case cases[] = {{4, {4}},        {6, {3, 3}},     {7, {4, 3}}, {10, {5, 5}},
                          {12, {4, 4, 4}}, {17, {6, 6, 5}}, {1, {1}},    {16, {6, 5, 5}}};
    for (const auto& c : cases) {
        BoardScene s;
        ActiveLevel level = s.ListLevel(Words(c.words));
        s.list->Setup(level);
        Engine::Object* board = s.list->BoardContainer();
        ASSERT_EQ(board->ChildCount(), static_cast<int>(c.columns.size())) << c.words << " words";
        // Carried on across the columns and never reset, so it follows the order of the words in
        // the level.
        int wordIndex = 0;
        for (size_t col = 0; col < c.columns.size(); ++col) {
            Engine::Object* column = board->GetChild(static_cast<int>(col));
            ASSERT_EQ(column->ChildCount(), c.columns[col]) << c.words << " words, column " << col;
            // Words run down the first column, then the second, in the level's order.
            for (int row = 0; row < column->ChildCount(); ++row, ++wordIndex) {
                // The path goes from column to word to the slot of its first letter to the cell in
                // that slot, so a change to the nesting breaks this line.
                auto* cell = column->GetChild(row)->GetChild(0)->GetChild(0)->GetComponent<WordBoardCell>();
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->Row(), wordIndex) << c.words << " words, column " << col << ", row " << row;
            }
        }
        EXPECT_EQ(s.list->WordBoardCells().size(), static_cast<size_t>(c.words));
    }
}

// Unlike a grid with no rows, a list with no words is accepted and leaves the container empty.
TEST(WordBoardList, NoWordsNoColumn) {
    BoardScene s;
    ActiveLevel level = s.ListLevel({});
    s.list->Setup(level);
    EXPECT_EQ(s.list->BoardContainer()->ChildCount(), 0);
}

TEST(WordBoardList, LettersSitInFixedSlotsRowsAndColumnsSpacedAsSet) {
    // Large enough that nothing is scaled: the list needs 2 * 655 + 20 = 1330 by 3 * 160 + 20 =
    // 500, so the distances below can be checked at full size.
    BoardScene s({2000, 2000});
    ActiveLevel level = s.ListLevel(Words(6, 4));  // two columns of three four-letter words
    s.list->Setup(level);
    s.runner.Step();
    const float cell = BoardScene::kCellSize;
    const float column = 4 * cell + 3 * 5;   // four slots, 5 apart
    const float height = 3 * cell + 2 * 10;  // three rows, 10 apart
    Vector2 size = s.list->BoardContainer()->Rect().Size();
    EXPECT_NEAR(size.x, 2 * column + 20, 1e-3f);
    EXPECT_NEAR(size.y, height, 1e-3f);
    EXPECT_FLOAT_EQ(s.list->BoardContainer()->Rect().LocalScale().x, 1) << "a list that fits keeps its size";

    // Word 4 is the second word of the second column, since words 0 to 2 fill the first.
    auto cells = s.list->GetWordGridCells(BoardScene::Word(level, Words(6, 4)[4].word));
    ASSERT_EQ(cells.size(), 4u);
    Vector2 a = cells[0]->Rect().Position();
    Vector2 b = cells[1]->Rect().Position();
    EXPECT_NEAR(b.x - a.x, cell + 5, 1e-3f);
    EXPECT_NEAR(b.y, a.y, 1e-3f);
}

// At full size, 17 six-letter words form columns of 6, 6 and 5, or 3 * 985 + 40 = 2995 by 6 * 160
// + 50 = 1010. The width asks for 900 / 2995, about 0.30, and the height for 700 / 1010, about
// 0.69, so the width sets the scale.
TEST(WordBoardList, ALargeListShrinksUniformlyToFitTheBoard) {
    BoardScene s({900, 700});
    ActiveLevel level = s.ListLevel(Words(17, 6));
    s.list->Setup(level);
    s.runner.Step(2);
    Engine::RectTransform& board = s.list->BoardContainer()->Rect();
    float scale = board.LocalScale().x;
    EXPECT_LT(scale, 1);
    EXPECT_FLOAT_EQ(board.LocalScale().y, scale);
    EXPECT_NEAR(std::max(board.Size().x * scale / 900, board.Size().y * scale / 700), 1, 1e-4f)
        << "the tighter side just fits";

    // A board made smaller shrinks the list further.
    s.list->Rect().SetSizeDelta({450, 700});
    s.runner.Step();
    // Halving the width halves the scale exactly, because the width was already the tighter side.
    EXPECT_NEAR(board.LocalScale().x, scale / 2, 1e-4f);

    // A short level is shown at full size again.
    s.list->Rect().SetSizeDelta({900, 700});
    // The same container is reused, so Setup must not leave the earlier shrink on it. Two words
    // need far less than the board and the scale returns to 1.
    ActiveLevel small = s.ListLevel(Words(2));
    s.list->Setup(small);
    s.runner.Step(2);
    EXPECT_FLOAT_EQ(board.LocalScale().x, 1);
}

TEST(WordBoardList, ClickingALetterReportsTheWordAndLetterIndex) {
    BoardScene s;
    ActiveLevel level = s.ListLevel(Words(4));
    s.list->Setup(level);
    s.runner.Step();
    // Words()[1] is the second word in the level's order, and its index there is what the click
    // must report.
    auto second = s.list->GetWordGridCells(level.levelData->Words()[1]);
    s.runner.TapObject(second[2]->GameObject());
    EXPECT_EQ(s.clicks, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// A coin is paid once per letter, when its cell is first revealed. The hint on S takes 50 to 51,
// and showing the whole word then pays for U and N alone, giving 53 and not 54.
TEST(WordBoardList, AWordWithCoinsCarriesOneOnEveryLetterAndPaysForTheBlankOnes) {
    BoardScene s;
    GameController* game = s.AddGameController(50);
    s.AddCoinController();
    ActiveLevel level = s.ListLevel({{"SUN", false, 0, 0, {}, true}, {"MOON"}});
    s.list->Setup(level);
    const WordData& sun = BoardScene::Word(level, "SUN");
    for (auto* cell : s.list->GetWordGridCells(sun)) {
        EXPECT_TRUE(cell->HasCoin());
        EXPECT_TRUE(cell->coinObject->ActiveSelf());
    }
    for (auto* cell : s.list->GetWordGridCells(BoardScene::Word(level, "MOON")))
        EXPECT_FALSE(cell->coinObject->ActiveSelf());

    s.list->ShowLetterForHint(sun, 0);
    EXPECT_EQ(game->Coins(), 51);
    s.list->ShowWord(sun);
    EXPECT_EQ(game->Coins(), 53);
}

TEST(WordBoardList, ReplayingShowsTheCoinsAgain) {
    BoardScene s;
    ActiveLevel level = s.ListLevel({{"SUN", false, 0, 0, {}, true}});
    s.list->Setup(level);
    s.list->ShowWord(BoardScene::Word(level, "SUN"));
    // A second level with its own save data, so nothing from the first play carries over. The
    // pooled cells had their coins collected and must show them again.
    ActiveLevel again = s.ListLevel({{"SUN", false, 0, 0, {}, true}});
    s.list->Setup(again);
    for (auto* cell : s.list->GetWordGridCells(BoardScene::Word(again, "SUN"))) {
        EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Blank);
        EXPECT_TRUE(cell->coinObject->ActiveSelf());
    }
}

// The first level needs 12 * 5 = 60 cells and the second 10 * 4 = 40, so going back to the first
// must be served from the pool without creating any.
TEST(WordBoardList, LevelsReuseThePools) {
    BoardScene s;
    ActiveLevel first = s.ListLevel(Words(12, 5));
    s.list->Setup(first);
    auto countAll = [&] {
        // Inactive cells are counted too, so cells put aside between levels are not missed.
        return s.list->GameObject().GetComponentsInChildren<WordBoardCell>(Engine::Inactive::Include).size();
    };
    size_t cells = countAll();
    ActiveLevel second = s.ListLevel(Words(10, 4));
    s.list->Setup(second);
    s.list->Setup(first);
    EXPECT_EQ(countAll(), cells) << "no new cells once the pool holds enough";
    s.list->Clear();
    EXPECT_EQ(s.list->BoardContainer()->ChildCount(), 0);
    EXPECT_TRUE(s.list->WordBoardCells().empty());
}

TEST(WordBoardList, TwoWordsWithTheSameTextAreAContentError) {
    BoardScene s;
    // Cells are looked up by word, so two entries with the same text could not be told apart.
    ActiveLevel level = s.ListLevel({{"SUN"}, {"SUN"}});
    EXPECT_THROW(s.list->Setup(level), std::runtime_error);
    ActiveLevel other = s.ListLevel({{"DOG"}});
    // The same list takes a valid level after the failed Setup. Asking it for a word of another
    // level then throws out_of_range and does not return an empty result.
    ActiveLevel fine = s.ListLevel({{"CAT"}});
    s.list->Setup(fine);
    EXPECT_THROW(s.list->GetWordGridCells(BoardScene::Word(other, "DOG")), std::out_of_range);
}

}  // namespace
}  // namespace ZedovIrod

namespace ZedovIrod {
namespace {

TEST(WordBoardList, FittedColumnsSplitTheWordsForTheLargestTiles) {
    // No scene and no Initialize: FitColumns works from these settings and its arguments alone.
    WordBoardList list;
    list.maxNumberOfColumns = 4;
    list.spaceBetweenLetters = 8;
    list.spaceBetweenRows = 16;
    list.spaceBetweenColumns = 84;
    const Engine::Vector2 tile{130, 130};
    struct Case {
        const char* what;
        std::vector<int> lengths;
        Engine::Vector2 board;
        std::vector<int> counts;
    };
    // Take the twelve words with each column as wide as its longest word. On 1000 x 660, two
    // columns need 1724 x 860 and fit at 0.58, against 0.43 for three. On 1400 x 420, the height
    // holds two columns to 0.49, while three need 2352 x 568 and reach 0.60. In the last case a
    // fifth column would give larger tiles, but the limit of 4 stops it.
    const std::vector<Case> cases{
        {"a few words stand in one column", {3, 3, 4}, {1000, 660}, {3}},
        {"twelve words of a wide board: two even columns",
         {3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 8},
         {1000, 660},
         {6, 6}},
        {"the same words on a wide, low board: more, shorter columns",
         {3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 8},
         {1400, 420},
         {4, 4, 4}},
        {"never more columns than allowed", std::vector<int>(20, 3), {4000, 300}, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        auto fit = list.FitColumns(c.lengths, c.board, tile);
        EXPECT_EQ(fit.counts, c.counts) << c.what;
        EXPECT_GT(fit.scale, 0) << c.what;
    }
}

}  // namespace
}  // namespace ZedovIrod

namespace ZedovIrod {
namespace {

TEST(WordBoardList, AFittedListSplitsAgainWhenTheBoardChangesShapeAndKeepsItsProgress) {
    BoardScene s({1000, 700});
    s.list->fitColumnsToBoard = true;
    s.list->maxNumberOfColumns = 4;
    ActiveLevel level = s.ListLevel(Words(12, 4));
    s.list->Setup(level);
    s.runner.Step(2);
    auto columns = [&] { return s.list->BoardContainer()->Children().size(); };
    // With four-letter words, two columns need 1330 x 1010 and fit 1000 x 700 at about 0.69; three
    // would drop to about 0.50.
    const size_t tall = columns();
    s.list->ShowWord(BoardScene::Word(level, level.levelData->Words()[3].Word()));
    // The find is also recorded in the save data by the test itself, as no game controller runs in
    // this scene. It is added after Setup, so the new split has to work from the current progress.
    level.levelSaveData->foundWords.push_back(level.levelData->Words()[3].Word());

    s.list->Rect().SetSizeDelta({1800, 400});  // a landscape band
    s.runner.Step(2);
    // At 1800 x 400 the height holds two columns to about 0.40, while four need 2680 x 500 and
    // reach about 0.67, so the words are split again.
    EXPECT_GT(columns(), tall);
    // Fetched after the new split and not kept from before it, since the words may have been given
    // other cells.
    auto cells = s.list->GetWordGridCells(level.levelData->Words()[3]);
    for (auto* cell : cells) EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Found);
    // A word that was not found must stay blank, which shows that the new split restores progress
    // and does not simply reveal everything.
    EXPECT_EQ(s.list->GetWordGridCells(level.levelData->Words()[0])[0]->CurrentState(),
              WordBoardCell::State::Blank);
}

}  // namespace
}  // namespace ZedovIrod
