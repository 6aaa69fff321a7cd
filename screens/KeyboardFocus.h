#pragma once
// The keyboard's way round every screen and popup. Its scope is what the player can reach now: a
// full-screen advert over everything, else the top popup, else the current screen with the bar over it.
// Tab and Shift+Tab step through the scope's controls in reading order and the arrows to the nearest
// one that way (both show the focus ring and scroll a list to the control); Enter or Space presses the
// focused control while its ring shows, else the scope's default (the button a popup or the home screen
// offers first), so that after the mouse hid the ring Enter does what a fresh scope would. Each scope keeps
// its own focus, so closing a popup gives back the control that opened it. Escape on a popup that cannot be
// closed answers it with its escape button. Letters and Backspace on the game screen are spelling: they hide
// the ring and drop its focus, so that Enter submits the word again.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FocusNavigator.h"
#include "engine/Input.h"

namespace Engine {
class Object;
struct IFocusable;
}  // namespace Engine
namespace Tolvik {
class PopupManager;
class ScreenManager;
}  // namespace Tolvik

namespace ZedovIrod {

class KeyboardFocus : public Engine::Component {
public:
    Tolvik::PopupManager* popupManager = nullptr;
    Tolvik::ScreenManager* screenManager = nullptr;
    // Reached with the current screen (the bar over every screen, the coin counter's reward button).
    std::vector<Engine::Object*> screenExtras;
    // Layers over everything; an active child covering the whole layer (a full-screen advert) is the scope.
    std::vector<Engine::Object*> modalLayers;
    std::string gameScreenId = "game";
    // The control a scope offers first, by name, in order of preference.
    std::vector<std::string> defaultNames;
    // What Escape presses on a popup the back key may not close.
    std::vector<std::string> escapeNames;
    Engine::Object* ring = nullptr;  // the focus ring's object, kept drawn over everything

    // Takes the keys it handles (the event system's key filter calls it); false lets others have it.
    bool OnKey(const Engine::KeyEvent& key);
    // The controls the keyboard reaches now.
    std::vector<Engine::Object*> Candidates() const;
    // The control Enter presses now: the focused one while its ring shows, else the scope's default.
    Engine::Object* ActiveFocus() const;
    // The scope's default control, or nothing.
    Engine::Object* DefaultControl() const;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Object*> ScopeRoots() const;
    void FollowScope();
    bool MoveFocus(Engine::FocusNavigator::Move move);
    bool SubmitFocused(bool repeat);
    bool EscapeUnclosable();
    bool OnGameScreen() const;
    static Engine::IFocusable* FocusableOf(Engine::Object* object);
    Engine::Object* FindByName(const std::vector<std::string>& names) const;
    bool IsCandidate(Engine::Object* object) const;

    Engine::Object* scopeKey = nullptr;
    // The focus each scope had when it was left, by the scope's first root.
    std::map<Engine::Object*, Engine::Object*> remembered;
};

}  // namespace ZedovIrod
