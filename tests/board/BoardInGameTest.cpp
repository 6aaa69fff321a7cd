// The boards inside the game: levels started by the game controller from level files, words spelled on
// the wheel with real pointer events, coins paid through the controller, progress shown again when a
// level is resumed, and no coins on a completed level that is played again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/scene/GameScene.h"
#include "app/scene/GameSceneBuilder.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "framework/ScreenManager.h"
#include "screens/DailyGiftManager.h"
#include "tests/board/BoardTestScene.h"
#include "tests/support/WheelTestScene.h"

namespace ZedovIrod {
namespace {

namespace fs = std::filesystem;
using Testing::LevelJson;
using Testing::TestWord;

// The game's scene as the game builds it, over a content folder of two levels.
struct GameScreen {
    Engine::Scene scene;
    Engine::HeadlessRunner runner{&scene};
    GameScene parts;
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
};

class BoardInGameTest : public ::testing::Test {
protected:
    BoardInGameTest() {
        content =
            fs::temp_directory_path() / ("board_in_game_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(content / "LevelFiles_List/Test/Animals");
        // Level 1: CAT across and TEN down, a coin on C and on N.
        Write("stage1", LevelJson("1", LevelData::Type::Grid, "CATEN",
                                  {{"CAT", false, 0, 0, {0}}, {"TEN", true, 0, 2, {2}}}, 3, 3));
        // Level 2: a list level whose word SUN carries coins.
        Write("stage2",
              LevelJson("2", LevelData::Type::List, "SUNO", {{"SUN", false, 0, 0, {}, true}, {"ONUS"}}));
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(content.string());
        // A data folder of the test's own: nothing saved by another run is loaded.
        fs::create_directories(content / "data");
        Engine::Application::SetPersistentDataPath((content / "data").string());
        Engine::Prefs::Reload();

        GameSceneBuilder builder(s.scene);
        builder.Assemble();
        s.parts = builder.Result();
        s.grid = s.parts.play.wordBoardGrid;
        s.list = s.parts.play.wordBoardList;
        wheel = s.parts.play.letterWheel;
        Engine::Destroy(s.parts.daily.giftManager);  // no gift popup over the wheel

        game = s.parts.managers.gameController;
        game->settingsAsset.clear();
        game->coinsToStart = 40;
        PackInfo pack;
        pack.packName = "Test";
        pack.color = Engine::Color(0.4f, 0.7f, 0.5f);
        CategoryInfo animals;
        animals.displayName = "Animals";
        animals.levelFiles = 2;
        pack.categoryInfos.push_back(animals);
        game->packInfos.push_back(pack);
        builder.Activate();
        s.runner.Step();
        s.parts.managers.screenManager->Show("game", Tolvik::Screen::Direction::Forward,
                                             Tolvik::Screen::Animate::No);
    }
    ~BoardInGameTest() override {
        s.scene.Shutdown();
        Engine::Resources::SetRoot(previousRoot);
        std::error_code ignored;
        fs::remove_all(content, ignored);
    }

    void Write(const std::string& stage, const std::string& json) {
        std::ofstream(content / "LevelFiles_List/Test/Animals" / (stage + ".json")) << json;
    }
    void Spell(const std::string& word) { Testing::SpellOnWheel(s.runner, *wheel, word); }
    const WordData& Word(const std::string& text) {
        return *game->CurrentActiveLevel()->levelData->GetLevelWordData(text);
    }

    fs::path content;
    std::string previousRoot;
    GameScreen s;
    LetterWheel* wheel = nullptr;
    GameController* game = nullptr;
};

TEST_F(BoardInGameTest, SpelledWordsRevealTheirCellsAndPayTheirCoins) {
    game->StartLevel(1);
    ASSERT_NE(game->CurrentActiveLevel(), nullptr);
    EXPECT_EQ(game->Coins(), 40);
    EXPECT_TRUE(s.list->WordBoardCells().empty()) << "the other board is cleared";

    Spell("CAT");
    for (auto* cell : s.grid->GetWordGridCells(Word("CAT")))
        EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Found);
    EXPECT_EQ(game->Coins(), 41);

    Spell("TEN");  // the last word: completes the level
    EXPECT_EQ(game->Coins(), 42);
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);
    s.runner.RunFor(1);

    // Played again, the completed level shows no coins.
    game->StartLevel(1);
    for (const auto& row : s.grid->WordBoardCells())
        for (WordBoardCell* cell : row)
            if (cell) {
                EXPECT_FALSE(cell->HasCoin());
                EXPECT_FALSE(cell->coinObject->ActiveSelf());
                EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Blank);
            }
    Spell("CAT");
    EXPECT_EQ(game->Coins(), 42);
}

TEST_F(BoardInGameTest, AResumedLevelShowsItsProgressAtOnce) {
    game->StartLevel(2);
    Spell("SUN");
    EXPECT_EQ(game->Coins(), 43) << "three coin letters";
    game->StartLevel(1);
    EXPECT_TRUE(s.list->WordBoardCells().empty());
    game->StartLevel(2);
    for (auto* cell : s.list->GetWordGridCells(Word("SUN"))) {
        EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Found);
        EXPECT_FLOAT_EQ(cell->letterText->GetColor().a, 1) << "shown without animation";
        EXPECT_FALSE(cell->coinObject->ActiveSelf());
    }
    EXPECT_EQ(game->Coins(), 43) << "restoring pays nothing";
    for (auto* cell : s.list->GetWordGridCells(Word("ONUS")))
        EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Blank);
}

TEST_F(BoardInGameTest, AWordFoundAgainShakesOnTheBoard) {
    game->StartLevel(1);
    Spell("CAT");
    s.runner.RunFor(1);
    auto cells = s.grid->GetWordGridCells(Word("CAT"));
    Spell("CAT");
    float highest = 0, lowest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        float y = cells[0]->Rect().AnchoredPosition().y;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        s.runner.Step();
    }
    EXPECT_NEAR(highest, 10, 1e-3f);
    EXPECT_NEAR(lowest, -10, 1e-3f);
    EXPECT_NEAR(cells[0]->Rect().AnchoredPosition().y, 0, 1e-3f);
    EXPECT_EQ(game->Coins(), 41) << "nothing is paid again";
}

}  // namespace
}  // namespace ZedovIrod
