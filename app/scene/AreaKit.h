#pragma once
// The pieces several areas of the scene make the same way: a full-size screen registered for the screen
// manager, and a popup's card, button and animation, registered for the popup manager by its area.
#include <string>

#include "app/scene/GameScene.h"
#include "app/scene/UiKit.h"
#include "framework/Screen.h"

namespace Tolvik {
class Popup;
class Screen;
}  // namespace Tolvik

namespace ZedovIrod {

// The parts every popup shares: a dimmed backdrop taking the pointer, and a rounded card with a title at
// its top. The popup's root starts inactive once FinishPopup has set up its animation.
struct PopupCard {
    Engine::Object* root = nullptr;
    Engine::Object* panel = nullptr;
    Engine::Text* title = nullptr;
};

class AreaKit {
public:
    AreaKit(UiKit& uiKit, GameScene& scene) : kit(uiKit), theme(uiKit.GetTheme()), game(scene) {}

    UiKit& Kit() { return kit; }
    const Theme& GetTheme() const { return theme; }

    // A full-size screen under the canvas with its transitions (a fade, or a swipe for the lists), added
    // to the screens the manager gets.
    Tolvik::Screen* BuildScreen(const std::string& name, const std::string& id,
                                Tolvik::Screen::TransitionInfo::Type transition);
    // A popup card on the popup layer.
    PopupCard BuildPopupCard(const std::string& name, Engine::Vector2 size, const std::string& title);
    // A wide button at the bottom of the card.
    Engine::Button* BuildPopupButton(Engine::Object* panel, const std::string& name,
                                     const std::string& caption);
    void FinishPopup(Tolvik::Popup* popup, const PopupCard& card);
    // A row of the home screen's button column holding two buttons, each half as wide as a home
    // button, in the same look; x is a half button's centre from the row's middle.
    Engine::Object* AddHomeRow(const std::string& name);
    Engine::Button* AddHalfHomeButton(Engine::Object* row, const std::string& name,
                                      const std::string& caption, const std::string& icon, float x);
    // The card's height follows its text: `fixedHeight` is the room of everything else on it.
    static void FitCardToText(const PopupCard& card, Engine::Text* text, float fixedHeight);

    // A message card: its text starts under the title, a gap above the wide button at the foot.
    static constexpr float kMessageTop = 240;
    static constexpr float kMessageGap = 50;
    static constexpr float kButtonRoom = 220;  // the button's height and its margin under it
    static constexpr float kLeastMessageHeight = 60;
    // A tap beside the card closes a popup that only shows something.
    static void CloseOnBackdropTap(Tolvik::Popup* popup, const PopupCard& card);
    // The close button hides the popup as done, a tap on the backdrop beside the card as cancelled.
    static void CloseOnButtonAndBackdrop(Tolvik::Popup* popup, Engine::Button* close, const PopupCard& card);
    // A plain popup: a dimmed backdrop, a rounded panel with a title, a message and one wide button.
    Tolvik::Popup* BuildMessagePopup(const std::string& name, const std::string& title,
                                     const std::string& message, const std::string& buttonName,
                                     const std::string& buttonCaption, const std::string& action);

private:
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
