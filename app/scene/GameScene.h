#pragma once
// Pointers into the built game scene: what the executable, the driver and the keyboard reach.
// The scene owns everything; these are plain non-owning pointers.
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
class DictionaryPopup;
class ExtraWords;
class ExtraWordsPopup;
class GameController;
class FirstRunCoach;
class HintPriceTags;
class AccessibilitySwitches;
class GameScreenLayout;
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

struct GameScene {
    Engine::Object* canvas = nullptr;
    Engine::Object* managers = nullptr;
    Engine::Object* templates = nullptr;  // inactive: the originals the pools clone
    Engine::Object* popupLayer = nullptr;
    Engine::Object* coinLayer = nullptr;    // coins in flight: over the screens, under the popups
    Engine::Object* flyingLayer = nullptr;  // coins and letters in flight, above everything
    Engine::Object* topBar = nullptr;       // over every screen: the back button, pack and category
    Engine::Object* noticeLayer = nullptr;  // short notices, over the popups

    // Managers.
    Tolvik::SaveManager* saveManager = nullptr;
    Tolvik::SoundManager* soundManager = nullptr;
    Tolvik::PopupManager* popupManager = nullptr;
    Tolvik::ScreenManager* screenManager = nullptr;
    GameController* gameController = nullptr;
    UIController* uiController = nullptr;
    CoinController* coinController = nullptr;
    DailyGiftManager* dailyGiftManager = nullptr;
    MobileAdsManager* mobileAdsManager = nullptr;
    AdSdk::HouseAdSdk* houseAdSdk = nullptr;  // our advert SDK, drawing on advertLayer
    Engine::Object* advertLayer = nullptr;    // over everything, the popups included
    RewardAdButton* rewardAdButton = nullptr;
    DailyPuzzleManager* dailyPuzzleManager = nullptr;
    Engine::Button* dailyButton = nullptr;

    // The background under every screen, and the shared top bar.
    Engine::Image* background = nullptr;
    Engine::Button* backButton = nullptr;
    Engine::Text* topBarPackText = nullptr;
    Engine::Text* topBarCategoryText = nullptr;
    Engine::Text* noticeText = nullptr;

    // Home.
    Tolvik::Screen* homeScreen = nullptr;
    Engine::Text* gamePointsText = nullptr;
    Engine::Object* homeButtonColumn = nullptr;  // the home screen's buttons, top to bottom
    Engine::Button* playButton = nullptr;
    Engine::Text* playButtonText = nullptr;
    Engine::Button* levelsButton = nullptr;
    Engine::Button* settingsButton = nullptr;

    // The pack list and the level list.
    Tolvik::Screen* packScreen = nullptr;
    Engine::Object* packListContent = nullptr;
    Tolvik::Screen* levelScreen = nullptr;
    Engine::Object* levelListContent = nullptr;

    // The game screen.
    Tolvik::Screen* gameScreen = nullptr;
    Engine::Button* gameSettingsButton = nullptr;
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
    Engine::Button* hintButton = nullptr;
    Engine::Button* multiHintButton = nullptr;
    Engine::Button* targetHintButton = nullptr;
    Engine::Button* shuffleButton = nullptr;
    Engine::Button* dictionaryButton = nullptr;
    Engine::Button* extraWordsButton = nullptr;
    Engine::Object* hintSelectOverlay = nullptr;
    HintPriceTags* hintPriceTags = nullptr;
    FirstRunCoach* firstRunCoach = nullptr;
    GameScreenLayout* gameScreenLayout = nullptr;
    KeyboardShortcuts* keyboardShortcuts = nullptr;
    AccessibilitySwitches* accessibilitySwitches = nullptr;
    Tolvik::ToggleSlider* largerTextToggle = nullptr;
    Tolvik::ToggleSlider* reducedMotionToggle = nullptr;
    KeyboardPlay* keyboardPlay = nullptr;
    PointerWording* pointerWording = nullptr;  // "Tap" or "Click", after the pointer in use

    // Templates.
    WordBoardCell* gridCellTemplate = nullptr;
    WordBoardCell* listCellTemplate = nullptr;
    LetterUI* letterTemplate = nullptr;
    Engine::Object* coinTemplate = nullptr;
    PackItemUI* packItemTemplate = nullptr;
    CategoryItemUI* categoryItemTemplate = nullptr;
    LevelItemUI* levelItemTemplate = nullptr;

    // Popups.
    LevelCompletePopup* levelCompletePopup = nullptr;
    SettingsPopup* settingsPopup = nullptr;
    Tolvik::Popup* ratePopup = nullptr;
    RateAppPrompt* ratePrompt = nullptr;
    Tolvik::Popup* notEnoughCoinsPopup = nullptr;
    Tolvik::Popup* quitPopup = nullptr;
    DictionaryPopup* dictionaryPopup = nullptr;
    ExtraWordsPopup* extraWordsPopup = nullptr;
    DailyGiftPopup* dailyGiftPopup = nullptr;
    Tolvik::Popup* consentPopup = nullptr;
    RewardAdGrantedPopup* rewardPopup = nullptr;

    // What the managers are given: every screen and popup an area builder made, and the home screen.
    std::vector<Tolvik::Screen*> screens;
    std::vector<std::pair<std::string, Tolvik::Popup*>> popups;
    std::string homeScreenId = "main";
};

}  // namespace ZedovIrod
