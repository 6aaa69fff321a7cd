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
}  // namespace Tolvik

namespace ZedovIrod {

class CoinController;
class DailyGiftManager;
class DailyGiftPopup;
class DictionaryPopup;
class ExtraWords;
class ExtraWordsPopup;
class GameController;
class HintPriceTags;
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

    // Managers.
    Tolvik::SaveManager* saveManager = nullptr;
    Tolvik::SoundManager* soundManager = nullptr;
    Tolvik::PopupManager* popupManager = nullptr;
    Tolvik::ScreenManager* screenManager = nullptr;
    GameController* gameController = nullptr;
    UIController* uiController = nullptr;
    CoinController* coinController = nullptr;
    DailyGiftManager* dailyGiftManager = nullptr;

    // The game screen.
    Tolvik::Screen* gameScreen = nullptr;
    Engine::Image* background = nullptr;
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
    KeyboardPlay* keyboardPlay = nullptr;

    // Templates.
    WordBoardCell* gridCellTemplate = nullptr;
    WordBoardCell* listCellTemplate = nullptr;
    LetterUI* letterTemplate = nullptr;
    Engine::Object* coinTemplate = nullptr;

    // Popups.
    Tolvik::Popup* levelCompletePopup = nullptr;
    Tolvik::Popup* notEnoughCoinsPopup = nullptr;
    DictionaryPopup* dictionaryPopup = nullptr;
    ExtraWordsPopup* extraWordsPopup = nullptr;
    DailyGiftPopup* dailyGiftPopup = nullptr;

    // What the managers are given: every screen and popup an area builder made, and the home screen.
    std::vector<Tolvik::Screen*> screens;
    std::vector<std::pair<std::string, Tolvik::Popup*>> popups;
    std::string homeScreenId = "game";  // the only screen so far
};

}  // namespace ZedovIrod
