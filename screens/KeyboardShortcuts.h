#pragma once
// The keys beyond spelling: Escape peels one layer at a time (the letters being typed, then a hint
// being aimed; the screen manager goes on with the top popup, then the previous screen, and on the home
// screen asks before quitting), Enter or Space presses the top popup's default button, H buys a hint
// and M mutes, each only when that letter is not on the wheel (typing it spells first).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "framework/RuntimeState.h"

namespace Engine {
class Button;
}
namespace Tolvik {
class Popup;
class PopupManager;
class ScreenManager;
class SoundManager;
}  // namespace Tolvik

namespace ZedovIrod {

class GameController;
class KeyboardPlay;
class LetterWheel;
class SelectedLetters;

class KeyboardShortcuts : public Engine::Component {
public:
    static constexpr const char* kQuitPopupId = "quit_confirm";
    static constexpr const char* kQuitAction = "quit";
    // What the legend lists, one key a line.
    // The key legend of the settings card: the keys, and beside them what each does, line by line.
    static constexpr const char* kLegendKeys =
        "Letters\nBackspace\nEnter\nSpace\nTab, arrows\nH\nM\nF11\nEsc";
    static constexpr const char* kLegendActions =
        "spell on the wheel\ntake a letter back\nsubmit the word\nshuffle the letters\nmove between buttons\n"
        "buy a hint\nsound on or off\nfull screen\nback one step";

    GameController* gameController = nullptr;
    KeyboardPlay* keyboardPlay = nullptr;
    LetterWheel* letterWheel = nullptr;
    SelectedLetters* selectedLetters = nullptr;  // faded when a drag is called off
    Tolvik::PopupManager* popupManager = nullptr;
    Tolvik::ScreenManager* screenManager = nullptr;
    Tolvik::SoundManager* soundManager = nullptr;
    std::string gameScreenId = "game";
    // The buttons Enter presses, in order of preference, by name.
    std::vector<std::string> defaultButtonNames;

    bool OnKeyDown(const Engine::KeyEvent& key);
    // The first layer Escape peels off before popups and screens; true when there was one.
    bool PeelGameLayer();
    void AskToQuit();
    // The top popup's button that Enter and Space press; nothing without a popup.
    Engine::Button* DefaultButton() const;
    void ToggleMute();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool OnWheel(char letter) const;
    bool InPlay() const;
    Tolvik::RuntimeState<Engine::Subscription> keys;
};

}  // namespace ZedovIrod
