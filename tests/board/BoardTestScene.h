/*
 * Gives the board tests a level and a place to show it without building the full game scene. Test
 * words go through LevelJson into level file text, MakeLevel parses that text and pairs it with
 * fresh save data, and the test hands the result to a board's Setup. BoardScene wires the cell
 * template before it initializes the boards; both boards share that template and report clicks
 * into one list. A level points at the scene's pack, so the scene must outlive the levels made
 * from it.
 */
#pragma once
// Headless scenes for the word boards: a cell template like the game's (a blank tile that takes clicks,
// the found-letter tile, the letter and a coin), both boards, and levels written in the level file
// format with enciphered words.
#include <memory>
#include <string>
#include <vector>

#include "board/WordBoardCell.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/game/UIAnimation.h"
#include "game/GameController.h"
#include "levels/LevelData.h"
#include "levels/LevelKey.h"
#include "levels/XXTEA.h"
#include "rules/ActiveLevel.h"
#include "rules/LevelSaveData.h"
#include "screens/CoinController.h"

namespace ZedovIrod::Testing {

// The tests fill this by position, so the order of the fields matters: {"TEN", true, 0, 2, {0}} is
// TEN running down from row 0, column 2, with a coin on its T.
struct TestWord {
    std::string word;
    bool vertical = false;
    int row = 0;
    int col = 0;
    // Zero-based letter indices within the word, not positions on the board.
    std::vector<int> coins;
    // In the list tests this puts a coin on each letter of the word, without any indices in coins.
    bool awardCoins = false;
};

// Base64 text holds no quotes or backslashes, so the result can stand between JSON quotes without
// escaping.
inline std::string Enciphered(const std::string& text) {
    return XXTEA::EncryptToBase64String(text, LevelKey());
}

// The text of a level file.
inline std::string LevelJson(const std::string& id, LevelData::Type type, const std::string& letters,
                             const std::vector<TestWord>& words, int rows = 0, int cols = 0) {
    // The id is written as it stands, so it must not need JSON escaping. In these raw strings the
    // quote just before the closing bracket belongs to the JSON: id 1 begins the text with
    // {"id":"1","type":.
    std::string json = R"({"id":")" + id + R"(","type":)" + std::to_string(static_cast<int>(type)) +
                       R"(,"letters":")" + Enciphered(letters) + R"(","rowCount":)" + std::to_string(rows) +
                       R"(,"colCount":)" + std::to_string(cols) + R"(,"words":[)";
    for (size_t i = 0; i < words.size(); ++i) {
        const TestWord& w = words[i];
        // The comma goes before each word but the first, because JSON allows none after the last
        // element.
        if (i > 0) json += ",";
        json += R"({"word":")" + Enciphered(w.word) +
                R"(","speech":"n","explain":"","example":"","awardCoins":)" +
                (w.awardCoins ? "true" : "false") + R"(,"vertical":)" + (w.vertical ? "true" : "false") +
                R"(,"rowIndex":)" + std::to_string(w.row) + R"(,"colIndex":)" + std::to_string(w.col) +
                R"(,"coinIndices":[)";
        for (size_t k = 0; k < w.coins.size(); ++k) json += (k ? "," : "") + std::to_string(w.coins[k]);
        json += "]}";
    }
    return json + "]}";
}

// The runner keeps the scene's address and the click handlers capture this, so a BoardScene has to
// stay where it was built. Members are destroyed in reverse order: subscriptions goes first, while
// the click list and the scene still exist.
struct BoardScene {
    Engine::Scene scene;
    Engine::HeadlessRunner runner{&scene};
    Engine::Object* canvas = nullptr;
    WordBoardCell* cellTemplate = nullptr;
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
    PackInfo pack;
    std::vector<std::pair<int, int>> clicks;
    Engine::Subscriptions subscriptions;

    static constexpr float kCellSize = 160;

    // Passing false for initialize leaves both boards uninitialized and without click handlers,
    // for tests that do those steps themselves.
    explicit BoardScene(Engine::Vector2 boardSize = {1000, 800}, bool initialize = true) {
        canvas = scene.CreateCanvas();
        pack.packName = "Test";
        pack.color = Engine::Color(0.35f, 0.55f, 0.95f);
        cellTemplate = BuildCellTemplate();

        Engine::Object* gridObject = scene.CreateObject("word_board_grid", canvas);
        gridObject->Rect().Place({0.5f, 0.5f}, boardSize);
        grid = gridObject->AddComponent<WordBoardGrid>();
        grid->wordBoardCellTemplate = cellTemplate;

        Engine::Object* listObject = scene.CreateObject("word_board_list", canvas);
        listObject->Rect().Place({0.5f, 0.5f}, boardSize);
        list = listObject->AddComponent<WordBoardList>();
        list->wordBoardCellTemplate = cellTemplate;

        if (initialize) {
            grid->Initialize();
            list->Initialize();
            // The pair means row and column on the grid; the list board reports word index and
            // letter index through the same two numbers.
            subscriptions += grid->OnWordBoardCellClicked.Subscribe([this](int r, int c) {
                clicks.push_back({r, c});
            });
            subscriptions += list->OnWordBoardCellClicked.Subscribe([this](int r, int c) {
                clicks.push_back({r, c});
            });
        }
    }

    // The root's image is the click target. The images and text above it are taken out of
    // raycasts, so a tap on the letter or the coin still reaches the cell.
    WordBoardCell* BuildCellTemplate() {
        Engine::Object* root = scene.CreateObject("cell_template_scene", canvas);
        root->Rect().Place({0.5f, 0.5f}, {kCellSize, kCellSize});
        root->AddComponent<Engine::Image>()->SetShape(Engine::Image::Shape::Rounded);  // the blank tile
        auto* cell = root->AddComponent<WordBoardCell>();
        Engine::Object* background = scene.CreateObject("background", root);
        background->Rect().Stretch();
        cell->letterBackground = background->AddComponent<Engine::Image>();
        cell->letterBackground->SetRaycastTarget(false);
        Engine::Object* letter = scene.CreateObject("letter", root);
        letter->Rect().Stretch();
        cell->letterText = letter->AddComponent<Engine::Text>();
        cell->letterText->SetRaycastTarget(false);
        Engine::Object* coin = scene.CreateObject("coin", root);
        coin->Rect().Place({0.85f, 0.85f}, {40, 40});
        coin->AddComponent<Engine::Image>()->SetRaycastTarget(false);
        cell->coinObject = coin;
        cell->normalTextColor = Engine::Color(0.2f, 0.2f, 0.4f, 1);
        cell->foundTextColor = Engine::Color::White();
        // Switched off once its parts are wired: it sits in the middle of the canvas, where an
        // active template would show among the boards' own cells.
        root->SetActive(false);
        return cell;
    }

    // Each call creates new save data, so two levels made from the same text are separate plays
    // and neither sees the other's progress.
    ActiveLevel MakeLevel(const std::string& json) {
        ActiveLevel level;
        level.packInfo = &pack;
        level.levelData = LevelData::FromText(json);
        level.levelSaveData = std::make_shared<LevelSaveData>(*level.levelData);
        return level;
    }
    // The wheel letters are a fixed ABC whatever the words are, since these scenes have no wheel
    // to spell on.
    ActiveLevel GridLevel(int rows, int cols, const std::vector<TestWord>& words) {
        return MakeLevel(LevelJson("1", LevelData::Type::Grid, "ABC", words, rows, cols));
    }
    ActiveLevel ListLevel(const std::vector<TestWord>& words) {
        return MakeLevel(LevelJson("1", LevelData::Type::List, "ABC", words));
    }

    // A game controller that pays coins (no views, no settings asset), and optionally the coin counter.
    GameController* AddGameController(int coins = 100, int multiplier = 1) {
        Engine::Object* object = scene.CreateObject("game_controller", canvas);
        // The object is off while the fields are set, so the controller is switched on with its
        // coin values already in place.
        object->SetActive(false);
        auto* game = object->AddComponent<GameController>();
        game->settingsAsset.clear();
        game->coinsToStart = coins;
        game->coinsMultiplier = multiplier;
        object->SetActive(true);
        // The boards here are set up by the tests themselves; only their coins go to the controller.
        for (WordBoard* board : {static_cast<WordBoard*>(grid), static_cast<WordBoard*>(list)})
            game->GameObject().Keep(
                board->OnCoinsCollected.Subscribe([game](const std::vector<Engine::RectTransform*>& rects) {
                    game->OnBoardCoinsCollected(rects);
                }));
        return game;
    }
    CoinController* AddCoinController() {
        Engine::Object* object = scene.CreateObject("coins", canvas);
        object->Rect().Place({0.9f, 0.95f}, {200, 80});
        auto* coins = object->AddComponent<CoinController>();
        coins->coinsText = object->AddComponent<Engine::Text>();
        return coins;
    }

    // The lookup result is dereferenced unchecked, so text must be a word of this level. The
    // reference points into the level's data and must not outlive it.
    static const WordData& Word(const ActiveLevel& level, const std::string& text) {
        return *level.levelData->GetLevelWordData(text);
    }
    static UIAnimation* Animation(Engine::Graphic* graphic, UIAnimation::Type type) {
        return UIAnimation::GetAnimation(&graphic->GameObject(), type);
    }
};

}  // namespace ZedovIrod::Testing
