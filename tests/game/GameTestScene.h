#pragma once
// The game screen in a headless scene, built as the game builds it, over a content folder (the fixture
// one by default) and a data folder of its own. Popups are plain popups that remember what they were
// shown with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/scene/GameScene.h"
#include "app/scene/GameSceneBuilder.h"
#include "board/WordBoardCell.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/Popup.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/Screen.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/game/PopupIds.h"
#include "framework/game/SoundIds.h"
#include "game/GameController.h"
#include "screens/CoinController.h"
#include "screens/DailyGiftManager.h"
#include "screens/RateAppPrompt.h"
#include "screens/UIController.h"
#include "tests/support/TempFolder.h"
#include "wheel/ExtraWords.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"
#include "wheel/UILine.h"

namespace ZedovIrod::Testing {

inline std::string FixtureContent() {
    return std::string(WORDGAME_TEST_FIXTURES) + "/game/content";
}

// A content folder of a test's own: a copy of the fixture one, or an empty one, to add files to.
class ContentFolder : public TempFolder {
public:
    explicit ContentFolder(const std::string& name, bool copyFixture = true)
        : TempFolder("game-content-" + name) {
        if (copyFixture)
            std::filesystem::copy(FixtureContent(), path, std::filesystem::copy_options::recursive);
    }
};

// A popup that keeps the input of every showing.
class RecordingPopup : public Tolvik::Popup {
public:
    std::vector<Tolvik::PopupData> shown;
    void OnShowing(const Tolvik::PopupData& inData) override { shown.push_back(inData); }
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
};

// The game's scene as the game builds it, with recording popups in place of the ones the game controller
// opens, started on the game screen.
struct GameTestScene {
    static constexpr auto& kSounds = SoundId::kEffects;
    static constexpr auto& kPopups = PopupId::kGamePopups;

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    Engine::HeadlessRunner runner{scene.get()};
    ZedovIrod::GameScene parts;  // what the builder made
    Engine::Object* canvas = nullptr;
    GameController* game = nullptr;
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
    LetterWheel* wheel = nullptr;
    SelectedLetters* pill = nullptr;
    ExtraWords* extraWords = nullptr;
    CoinController* coinController = nullptr;
    UIController* ui = nullptr;
    Tolvik::SaveManager* saveManager = nullptr;
    Tolvik::SoundManager* sounds = nullptr;
    Tolvik::PopupManager* popups = nullptr;
    Tolvik::ScreenManager* screens = nullptr;
    RateAppPrompt* ratePrompt = nullptr;
    std::map<std::string, RecordingPopup*> popup;
    std::vector<std::string> log;
    Engine::Subscription logMessages;

    // The scene; the game controller reads its settings from game.json, unless configure is given, which
    // may change the controller's settings before it wakes. The game screen is the current screen.
    explicit GameTestScene(const std::string& content = FixtureContent(),
                           const std::function<void(GameController&)>& configure = {},
                           bool firstFrame = true) {
        Engine::Resources::SetRoot(content);
        Engine::Random::SetSeed(7);
        logMessages = Engine::Log::OnMessage().Subscribe(
            [this](const std::string& text, const std::string&, Engine::Log::Type) { log.push_back(text); });
        GameSceneBuilder builder(*scene);
        builder.Assemble();
        parts = builder.Result();
        canvas = parts.canvas.root;
        game = parts.managers.gameController;
        grid = parts.play.wordBoardGrid;
        list = parts.play.wordBoardList;
        wheel = parts.play.letterWheel;
        pill = parts.play.selectedLetters;
        extraWords = parts.play.extraWords;
        coinController = parts.play.coinController;
        ui = parts.managers.uiController;
        saveManager = parts.managers.saveManager;
        sounds = parts.managers.soundManager;
        popups = parts.managers.popupManager;
        screens = parts.managers.screenManager;
        ratePrompt = parts.popups.ratePrompt;
        RecordGamePopups();
        // The daily gift has tests of its own: here it neither opens nor writes its block to the save file.
        Engine::Destroy(parts.daily.giftManager);
        // Only the game's own sounds, played the same way.
        sounds->soundInfos.clear();
        for (const char* id : kSounds) sounds->soundInfos.push_back({id, id});
        // Some tests spell while a targeted hint waits for its cell, which the overlay over the wheel
        // keeps a player from doing: here it lets the pointer through.
        for (auto* graphic : parts.play.hintSelectOverlay->GetComponentsInChildren<Engine::Graphic>(
                 Engine::Inactive::Include))
            graphic->SetRaycastTarget(false);
        if (configure) {
            // Settings given here win over the asset's.
            game->settingsAsset.clear();
            if (auto text = Engine::Resources::LoadText("game.json")) game->ApplySettings(*text);
            configure(*game);
        }
        builder.Activate();
        if (firstFrame) {
            runner.Step();
            screens->Show("game", Tolvik::Screen::Direction::Forward, Tolvik::Screen::Animate::No);
        }
    }

    // The popups the game controller opens, and the rate prompt's, become plain popups that remember what
    // they were shown with and keep no pointer from the wheel.
    void RecordGamePopups() {
        Engine::Object* layer = scene->CreateObject("recording_popups", canvas);
        layer->Rect().Stretch();
        std::vector<std::string> ids(std::begin(kPopups), std::end(kPopups));
        ids.push_back(ratePrompt->popupId);
        for (const std::string& id : ids) {
            Engine::Object* popupObject = scene->CreateObject("popup_" + id, layer);
            popupObject->Rect().Stretch();
            auto* p = popupObject->AddComponent<RecordingPopup>();
            popup[id] = p;
            bool replaced = false;
            for (auto& info : popups->popupInfos)
                if (info.popupId == id) {
                    info.popup = p;
                    replaced = true;
                }
            if (!replaced) popups->popupInfos.push_back({id, p});
        }
    }

    // Frames until the word list has been taken over: it loads on its own thread, in real time.
    void WaitForWordList() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!game->IsWordListLoaded() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runner.Step();
        }
        ASSERT_TRUE(game->IsWordListLoaded());
    }

    ~GameTestScene() {
        logMessages.Reset();
        scene->Shutdown();
    }

    // --- playing --------------------------------------------------------------------------------

    const ActiveLevel& Level() const { return *game->CurrentActiveLevel(); }
    LevelSaveData& Record() const { return *game->CurrentActiveLevel()->levelSaveData; }

    LetterUI* Letter(char c) const {
        for (auto* letter : wheel->LetterUIs())
            if (letter->letterText->GetText() == std::string(1, c)) return letter;
        return nullptr;
    }
    // A point on the letter a little towards the wheel's centre (the letters sit on the wheel's rim).
    Engine::Vector2 ScreenOf(const LetterUI* letter) const {
        const Engine::Vector2 onLetter = letter->Rect().AnchoredPosition() * 0.9f;
        return Engine::RectTransform::WorldToScreenPoint(wheel->Rect().LocalToWorld(onLetter));
    }
    // Spells a word on the wheel: down on its first letter, a move onto each next one, up on the last.
    void Spell(const std::string& word) {
        std::vector<Engine::Vector2> points;
        for (char c : word) {
            const LetterUI* letter = Letter(c);
            ASSERT_NE(letter, nullptr) << "no letter " << c << " on the wheel for " << word;
            points.push_back(ScreenOf(letter));
        }
        runner.PointerDown(points.front());
        runner.Step();
        for (size_t i = 1; i < points.size(); ++i) {
            runner.PointerMove(points[i]);
            runner.Step();
        }
        runner.PointerUp(points.back());
        runner.Step();
    }

    std::vector<std::string> SoundsPlayed() { return runner.Audio().Played(); }
    void ClearSounds() { runner.Audio().ClearPlayed(); }
    // The sounds played since the last clear, without the wheel's and the coins' own.
    std::vector<std::string> GameSounds() {
        std::vector<std::string> out;
        for (const auto& id : runner.Audio().Played())
            if (id != "letter-selected" && id != "coins-awarded") out.push_back(id);
        return out;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // A tap on a board cell, once the layout has placed it.
    void Tap(WordBoardCell* cell) {
        runner.Step();
        runner.TapObject(cell->GameObject());
    }
    void TapGrid(int row, int col) { Tap(GridCell(row, col)); }
    // Closes a popup that the game showed, as its close button would.
    void ClosePopup(const std::string& id) {
        popup[id]->Hide(Tolvik::Popup::Cancelled::Yes);
        runner.RunFor(0.5f);
    }

    WordBoardCell* GridCell(int row, int col) const {
        return grid->WordBoardCells()[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }
    const WordData& Word(const std::string& text) const { return *Level().levelData->GetLevelWordData(text); }

    // Writes the save file as the application does when it goes to the background.
    void Pause() {
        scene->Pause(true);
        scene->Pause(false);
    }
    std::string SaveFileText() const {
        return ReadFile(Engine::Application::PersistentDataPath() + "/save.json");
    }
};

}  // namespace ZedovIrod::Testing

namespace ZedovIrod::Testing {

inline std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "_" + info->name();
}

}  // namespace ZedovIrod::Testing

namespace ZedovIrod::Testing {

// A test of the game scene: a data folder of its own, named after the test, and the scene over it,
// built by the first call of Scene() with the scene's arguments, so that a test may write a save file
// or a content folder (Content()) first. The scene ends before the folders go.
class SceneTest : public ::testing::Test {
protected:
    template <class... Args>
    GameTestScene& Scene(Args&&... args) {
        if (!gameScene) gameScene.emplace(std::forward<Args>(args)...);
        return *gameScene;
    }
    // A content folder of the test's own (see ContentFolder), named after the test.
    ContentFolder& Content(bool copyFixture = true) {
        if (!contentFolder) contentFolder.emplace(TestName(), copyFixture);
        return *contentFolder;
    }

    DataFolder data{TestName()};

private:
    std::optional<ContentFolder> contentFolder;
    std::optional<GameTestScene> gameScene;
};

}  // namespace ZedovIrod::Testing
