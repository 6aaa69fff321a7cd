/*
 * Turns key presses and the screen manager's back key into game actions. Awake subscribes
 * OnKeyDown to the scene's key event, while Start hangs PeelGameLayer and AskToQuit on the screen
 * manager, and OnDestroy undoes both. OnKeyDown relies on InPlay and OnWheel to tell a shortcut
 * letter from one meant for spelling. It keeps no play state of its own and asks the other
 * components on every key.
 */
#include "screens/KeyboardShortcuts.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "framework/Popup.h"
#include "framework/PopupManager.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "game/GameController.h"
#include "wheel/KeyboardPlay.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"

namespace ZedovIrod {

using Engine::Key;

void KeyboardShortcuts::RemapReferences(const Engine::CloneMap& map) {
    gameController = map.Remap(gameController);
    keyboardPlay = map.Remap(keyboardPlay);
    letterWheel = map.Remap(letterWheel);
    selectedLetters = map.Remap(selectedLetters);
    popupManager = map.Remap(popupManager);
    screenManager = map.Remap(screenManager);
    soundManager = map.Remap(soundManager);
}

void KeyboardShortcuts::Awake() {
    *keys = GameObject().GetScene().Events().OnKeyDown.Subscribe([this](const Engine::KeyEvent& key) {
        if (IsActiveAndEnabled()) OnKeyDown(key);
    });
}

void KeyboardShortcuts::Start() {
    if (!screenManager) return;
    // Returning true tells the screen manager that the back key was used up here. Both callbacks
    // capture this, so they must be cleared before the component goes away.
    screenManager->beforeBackKey = [this] { return IsActiveAndEnabled() && PeelGameLayer(); };
    screenManager->backKeyAtHome = [this] { AskToQuit(); };
}

void KeyboardShortcuts::OnDestroy() {
    keys->Reset();
    if (screenManager) {
        screenManager->beforeBackKey = nullptr;
        screenManager->backKeyAtHome = nullptr;
    }
}

bool KeyboardShortcuts::PeelGameLayer() {
    // These calls do the cancelling and also report whether there was anything to cancel, so their
    // order is the order of the layers and each press stops at the first hit.
    if (keyboardPlay && keyboardPlay->CancelSpelling()) return true;
    if (letterWheel && letterWheel->CancelSelection()) {
        if (selectedLetters) selectedLetters->FadeOutContainer();
        return true;
    }
    if (gameController && gameController->PlayerSelectingHint() &&
        !(popupManager && !popupManager->ActivePopups().empty())) {
        gameController->EndPlayerSelectingHint();
        return true;
    }
    return false;
}

void KeyboardShortcuts::AskToQuit() {
    // Without a dialog to ask with, quitting happens at once.
    if (!popupManager || !popupManager->GetPopupById(kQuitPopupId)) {
        Engine::Application::Quit();
        return;
    }
    popupManager->Show(kQuitPopupId, {}, [](bool cancelled, const Tolvik::PopupData& out) {
        // Only an uncancelled answer with exactly one value can quit. The pointer form of any_cast
        // gives null for another type instead of throwing, so the popup must send a std::string; a
        // bare literal would be stored as a const char* and ignored.
        if (cancelled || out.size() != 1) return;
        if (const auto* action = std::any_cast<std::string>(&out[0]); action && *action == kQuitAction)
            Engine::Application::Quit();
    });
}

Engine::Button* KeyboardShortcuts::DefaultButton() const {
    if (!popupManager || popupManager->ActivePopups().empty()) return nullptr;
    Tolvik::Popup* top = popupManager->ActivePopups().back();
    // Only the topmost popup is considered: while it is not showing, no button is offered, even if
    // another popup lies beneath.
    if (!top || !top->IsShowing()) return nullptr;
    std::vector<Engine::Button*> buttons;
    for (Engine::Button* b : GameObject().GetScene().ActiveButtons())
        if (b->GameObject().IsChildOf(&top->GameObject()) && b->IsInteractableInHierarchy())
            buttons.push_back(b);
    for (const std::string& name : defaultButtonNames)
        for (Engine::Button* b : buttons)
            if (b->GameObject().Name() == name) return b;
    return nullptr;
}

void KeyboardShortcuts::ToggleMute() {
    if (!soundManager) return;
    using Type = Tolvik::SoundManager::SoundType;
    // Sound comes on only if both kinds were off. With effects on and music off, the first press
    // turns both off and the next turns both on, so the earlier mix is not restored.
    const bool on = !(soundManager->IsSoundEffectsOn() || soundManager->IsMusicOn());
    soundManager->SetSoundTypeOnOff(Type::SoundEffect, on);
    soundManager->SetSoundTypeOnOff(Type::Music, on);
}

bool KeyboardShortcuts::OnWheel(char letter) const {
    if (!letterWheel) return false;
    for (const LetterUI* l : letterWheel->LetterUIs())
        if (l->letterText && !l->letterText->GetText().empty() &&
            std::tolower(static_cast<unsigned char>(l->letterText->GetText()[0])) == letter)
            return true;
    return false;
}

bool KeyboardShortcuts::InPlay() const {
    // True only when the game screen is at rest: no popup, no word being typed and no drag on the
    // wheel.
    return screenManager && screenManager->CurrentScreenId() == gameScreenId && popupManager &&
           popupManager->ActivePopups().empty() && !(keyboardPlay && keyboardPlay->IsSpelling()) &&
           !(letterWheel && letterWheel->CurrentState() == LetterWheel::State::Selecting);
}

bool KeyboardShortcuts::OnKeyDown(const Engine::KeyEvent& key) {
    // A held key acts once, otherwise holding M would flip the sound back and forth.
    if (key.repeat) return false;
    switch (key.key) {
        case Key::Enter:
        case Key::Space:
            if (Engine::Button* b = DefaultButton()) {
                b->Press();
                return true;
            }
            return false;
        case Key::Letter:
            // With an M on the wheel and the game at rest the letter is left for spelling. Once a
            // word is begun InPlay turns false, so the spelling check inside is what keeps a typed
            // M from muting. On other screens M mutes whatever the wheel holds.
            if (key.letter == 'm' && !(InPlay() && OnWheel('m'))) {
                if (keyboardPlay && keyboardPlay->IsSpelling()) return false;
                ToggleMute();
                return true;
            }
            // Unlike M, H needs InPlay, because a hint makes sense only during a level.
            if (key.letter == 'h' && InPlay() && !OnWheel('h') && gameController) {
                gameController->ShowHint();
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace ZedovIrod
