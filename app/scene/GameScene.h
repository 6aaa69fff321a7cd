#pragma once
// Pointers into the built game scene, grouped by the area that built them: what the executable, the
// driver and the tests reach. The scene owns everything; these are plain non-owning pointers.
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace Tolvik {
class Popup;
class PopupManager;
class SaveManager;
class Screen;
class ScreenManager;
class SoundManager;
class ToggleSlider;
}  // namespace Tolvik

namespace ZedovIrod {

class CategoryItemUI;
class CoinController;
class DailyGiftManager;
class MobileAdsManager;
class RewardAdButton;
class RewardAdGrantedPopup;
namespace AdSdk {
class HouseAdSdk;
}
class DailyGiftPopup;
class LevelCompletePopup;
class LevelItemUI;
class PackItemUI;
class RateAppPrompt;
class SettingsPopup;
class DailyPuzzleManager;
class MakerScreen;
class MyPuzzlesManager;
class MyPuzzlesPopup;
class StatsPopup;
class DailyCalendarPopup;
class StatsRecorder;
class DictionaryPopup;
class ExtraWords;
class ExtraWordsPopup;
class GameController;
class FirstRunCoach;
class HintPriceTags;
class AccessibilitySwitches;
class GameScreenLayout;
class HintTooltips;
class KeyboardFocus;
class KeyboardShortcuts;
class PointerWording;
class KeyboardPlay;
class LetterUI;
class LevelCaption;
class LetterWheel;
class SelectedLetters;
class UIController;
class UILine;
class WordBoardCell;
class WordBoardGrid;
class WordBoardList;

// The canvas with its layers, the background under every screen, the top bar over them, the notice, and
// the templates the pools clone (CanvasSceneBuilder).
struct CanvasArea {
    Engine::Object* root = nullptr;
    Engine::Object* templates = nullptr;    // inactive: the originals the pools clone
    Engine::Object* coinLayer = nullptr;    // coins in flight: over the screens, under the popups
    Engine::Object* flyingLayer = nullptr;  // coins and letters in flight, above everything
    Engine::Object* topBar = nullptr;       // over every screen: the back button, pack and category
    Engine::Object* noticeLayer = nullptr;  // short notices, over the popups
    Engine::Image* background = nullptr;
    Engine::Button* backButton = nullptr;
    Engine::Text* topBarPackText = nullptr;
    Engine::Text* topBarCategoryText = nullptr;
    Engine::Text* noticeText = nullptr;
    Engine::Object* coinTemplate = nullptr;
};

// The managers every area is wired to (GameSceneBuilder::BuildManagers).
struct ManagerParts {
    Engine::Object* root = nullptr;
    Tolvik::SaveManager* saveManager = nullptr;
    Tolvik::SoundManager* soundManager = nullptr;
    Tolvik::PopupManager* popupManager = nullptr;
    Tolvik::ScreenManager* screenManager = nullptr;
    UIController* uiController = nullptr;
    GameController* gameController = nullptr;
};

// The home screen (HomeSceneBuilder).
struct HomeArea {
    Tolvik::Screen* screen = nullptr;
    Engine::Text* gamePointsText = nullptr;
    Engine::Text* coinsText = nullptr;       // the balance, beside the points
    Engine::Object* coinIcon = nullptr;      // where coins won at home land
    Engine::Object* buttonColumn = nullptr;  // the home screen's buttons, top to bottom
    Engine::Button* playButton = nullptr;
    Engine::Text* playButtonText = nullptr;
    Engine::Button* levelsButton = nullptr;
    Engine::Button* settingsButton = nullptr;
};

// The pack list and the level list, with the templates of their entries (ListsSceneBuilder).
struct ListsArea {
    Tolvik::Screen* packScreen = nullptr;
    Engine::Object* packListContent = nullptr;
    Tolvik::Screen* levelScreen = nullptr;
    Engine::Object* levelListContent = nullptr;
    PackItemUI* packItemTemplate = nullptr;
    CategoryItemUI* categoryItemTemplate = nullptr;
    LevelItemUI* levelItemTemplate = nullptr;
};

// The game screen: the board, the wheel, the pill, the buttons beside them, and the components that
// follow the play (PlaySceneBuilder).
struct PlayArea {
    Tolvik::Screen* screen = nullptr;
    Engine::Button* settingsButton = nullptr;
    Engine::Text* levelTitle = nullptr;
    LevelCaption* levelCaption = nullptr;
    Engine::Object* boardArea = nullptr;
    WordBoardGrid* wordBoardGrid = nullptr;
    WordBoardList* wordBoardList = nullptr;
    LetterWheel* letterWheel = nullptr;
    UILine* uiLine = nullptr;
    SelectedLetters* selectedLetters = nullptr;
    ExtraWords* extraWords = nullptr;
    Engine::Text* coinsText = nullptr;
    Engine::Object* coinIcon = nullptr;
    CoinController* coinController = nullptr;
    Engine::Button* hintButton = nullptr;
    Engine::Button* multiHintButton = nullptr;
    Engine::Button* targetHintButton = nullptr;
    Engine::Button* shuffleButton = nullptr;
    Engine::Button* dictionaryButton = nullptr;
    Engine::Button* extraWordsButton = nullptr;
    Engine::Object* hintSelectOverlay = nullptr;
    HintPriceTags* hintPriceTags = nullptr;
    FirstRunCoach* firstRunCoach = nullptr;
    GameScreenLayout* layout = nullptr;
    KeyboardPlay* keyboardPlay = nullptr;
    KeyboardShortcuts* keyboardShortcuts = nullptr;
    AccessibilitySwitches* accessibilitySwitches = nullptr;
    PointerWording* pointerWording = nullptr;  // "Tap" or "Click", after the pointer in use
    WordBoardCell* gridCellTemplate = nullptr;
    WordBoardCell* listCellTemplate = nullptr;
    LetterUI* letterTemplate = nullptr;
};

// The popups of the game and of the screens around it, and the rate prompt (PopupsSceneBuilder).
struct PopupsArea {
    Engine::Object* layer = nullptr;
    LevelCompletePopup* levelCompletePopup = nullptr;
    Tolvik::Popup* notEnoughCoinsPopup = nullptr;
    DictionaryPopup* dictionaryPopup = nullptr;
    ExtraWordsPopup* extraWordsPopup = nullptr;
    SettingsPopup* settingsPopup = nullptr;
    Tolvik::ToggleSlider* largerTextToggle = nullptr;
    Tolvik::ToggleSlider* reducedMotionToggle = nullptr;
    Tolvik::Popup* ratePopup = nullptr;
    RateAppPrompt* ratePrompt = nullptr;
    Tolvik::Popup* quitPopup = nullptr;
};

// The daily gift and the daily puzzle (DailySceneBuilder).
struct DailyArea {
    Engine::Button* button = nullptr;  // "Daily puzzle" on the home screen
    DailyGiftPopup* giftPopup = nullptr;
    DailyGiftManager* giftManager = nullptr;
    DailyPuzzleManager* puzzleManager = nullptr;
};

// The player's record: statistics and the daily calendar (RecordSceneBuilder).
struct RecordArea {
    Engine::Button* statsButton = nullptr;  // "Statistics" on the home screen
    StatsPopup* statsPopup = nullptr;
    StatsRecorder* statsRecorder = nullptr;
    Engine::Button* calendarButton = nullptr;  // "Calendar" on the home screen
    DailyCalendarPopup* calendarPopup = nullptr;
    Engine::Button* exportButton = nullptr;  // "Export progress" in the settings
    Engine::Button* importButton = nullptr;  // "Import progress" in the settings
};

// The player's own puzzles: the maker screen, My puzzles, their home buttons (MakerSceneBuilder).
struct MakerArea {
    Engine::Button* makerButton = nullptr;      // home: opens the maker screen
    Engine::Button* myPuzzlesButton = nullptr;  // home: opens My puzzles
    Tolvik::Screen* screen = nullptr;
    MakerScreen* makerScreen = nullptr;
    MyPuzzlesPopup* myPuzzlesPopup = nullptr;
    MyPuzzlesManager* manager = nullptr;
};

// The adverts (AdsSceneBuilder).
struct AdsArea {
    Engine::Object* layer = nullptr;   // over everything, the popups included
    AdSdk::HouseAdSdk* sdk = nullptr;  // our advert SDK, drawing on the layer
    MobileAdsManager* manager = nullptr;
    RewardAdButton* rewardButton = nullptr;
    RewardAdGrantedPopup* rewardPopup = nullptr;
    Tolvik::Popup* consentPopup = nullptr;
};

// The keyboard's way round every screen and popup, and its ring (KeyboardSceneBuilder).
struct KeyboardArea {
    KeyboardFocus* focus = nullptr;
    Engine::Object* ring = nullptr;  // over everything
    HintTooltips* hintTooltips = nullptr;
};

// What the managers are given: every screen and popup an area builder made, and the home screen.
struct SceneRegistry {
    std::vector<Tolvik::Screen*> screens;
    std::vector<std::pair<std::string, Tolvik::Popup*>> popups;
    std::string homeScreenId = "main";
};

struct GameScene {
    CanvasArea canvas;
    ManagerParts managers;
    HomeArea home;
    ListsArea lists;
    PlayArea play;
    PopupsArea popups;
    DailyArea daily;
    RecordArea record;
    MakerArea maker;
    AdsArea ads;
    KeyboardArea keyboard;
    SceneRegistry registry;
};

}  // namespace ZedovIrod
