/*
 * Makes the parts that several scene areas share: screens, popup cards, their buttons, and the
 * half-width home buttons. BuildScreen adds its screen to the scene's registry, while popups are
 * only built here. A popup goes through a fixed sequence: BuildPopupCard, then its content, then a
 * popup component on the card's root, then FinishPopup, which sets the animation and hides it.
 * BuildMessagePopup runs that whole sequence for the plain case.
 */
#include "app/scene/AreaKit.h"

#include "app/scene/CardFit.h"
#include "app/scene/GameScene.h"
#include "engine/AnimationCurve.h"
#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "framework/Popup.h"
#include "framework/Screen.h"
#include "framework/SoundManager.h"
#include "framework/game/SoundIds.h"
#include "framework/game/UIAnimation.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Vector2;

namespace {

// A soft overshoot for popups popping in.
Engine::AnimationCurve Overshoot() {
    // Climbs past full size to 1.06 at 0.7 of the time, then settles at 1. With FinishPopup's 0.35
    // seconds the peak comes at about 0.245.
    return Engine::AnimationCurve({{0, 0, 0, 3.2f}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
}

}  // namespace

// The size is given twice: once for the node, once as the preferred size that a layout on the
// column can read.
Object* AreaKit::AddHomeRow(const std::string& name) {
    Object* row = kit.Node(game.home.buttonColumn, name, {0.5f, 1}, {640, 150});
    auto* element = row->AddComponent<Engine::LayoutElement>();
    element->preferredWidth = 640;
    element->preferredHeight = 150;
    return row;
}

// Two of these fill a row of 640 when x is -165 and 165: each reaches 155 either side of its
// centre, so they end at the row's edges with 20 between them.
Engine::Button* AreaKit::AddHalfHomeButton(Object* row, const std::string& name, const std::string& caption,
                                           const std::string& icon, float x) {
    Object* o = kit.Node(row, name, {0.5f, 0.5f}, {310, 150}, {x, 0});
    Centre(o);
    auto* face = kit.AddImage(o, theme.buttonFace, Image::Shape::Rounded, 75);
    face->SetShadow({0, -10}, theme.panelShadow, 16);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    o->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    // Centred 62 from the left and 80 wide, the icon spans 22 to 102, about where the caption area
    // starts at 100. That leaves the caption 310 - 100 - 24 = 186, hence the best fit below.
    Object* glyph = kit.Node(o, "icon", {0, 0.5f}, {80, 80}, {62, 0});
    Centre(glyph);
    kit.AddText(glyph, icon, theme.iconFont, 50, theme.buttonIcon);
    Engine::Text* text = kit.Label(kit.FillNode(o, "caption_area", 100, 0, 24, 0), "caption", caption,
                                   theme.boldFont, 44, theme.buttonIcon);
    text->SetBestFit(true, 24);
    return button;
}

// Needs the canvas root, and the new screen goes on top of the children already there.
Tolvik::Screen* AreaKit::BuildScreen(const std::string& name, const std::string& id,
                                     Tolvik::Screen::TransitionInfo::Type transition) {
    const bool swipe = transition == Tolvik::Screen::TransitionInfo::Type::Swipe;
    Object* o = kit.FillNode(game.canvas.root, name);
    auto* screen = o->AddComponent<Tolvik::Screen>();
    screen->id = id;
    // Showing and hiding share one look; a swipe runs a little longer than the other transitions.
    for (auto* t : {&screen->showTransition, &screen->hideTransition}) {
        t->animate = true;
        t->animationType = transition;
        t->animationDuration = swipe ? 0.32f : 0.25f;
        t->animationStyle = Tolvik::UIAnimation::Style::EaseOut;
    }
    game.registry.screens.push_back(screen);
    return screen;
}

// Returns the card without a popup component, which the caller adds to the root. The backdrop is
// made before the panel so that it lies behind it.
PopupCard AreaKit::BuildPopupCard(const std::string& name, Vector2 size, const std::string& title) {
    PopupCard card;
    card.root = kit.FillNode(game.popups.layer, name);
    Object* backdrop = kit.FillNode(card.root, "backdrop");
    kit.AddImage(backdrop, theme.popupBackdrop);  // takes the pointer: nothing below is touched
    card.panel = kit.Node(card.root, "panel", {0.5f, 0.5f}, size);
    auto* panelImage = kit.AddImage(card.panel, theme.popupPanel, Image::Shape::Rounded, theme.popupCorner);
    panelImage->SetShadow({0, -16}, theme.panelShadow, 28);
    // The title keeps 40 free on each side: a card 820 wide gives it 740. A longer title shrinks,
    // down to 40.
    Object* titleObject = kit.Node(card.panel, "title", {0.5f, 1}, {size.x - 80, 140}, {0, -95});
    card.title = kit.AddText(titleObject, title, theme.boldFont, theme.popupTitleSize, theme.popupTitle);
    card.title->SetBestFit(true, 40);
    return card;
}

// Every button lands in the same spot, 70 above the foot, so a card with two of them must move
// one, as the consent popup does.
Engine::Button* AreaKit::BuildPopupButton(Object* panel, const std::string& name,
                                          const std::string& caption) {
    Object* buttonObject = kit.Node(panel, name, {0.5f, 0}, {520, theme.popupButtonHeight}, {0, 70});
    auto* face =
        kit.AddImage(buttonObject, theme.popupButtonFace, Image::Shape::Rounded, theme.popupButtonHeight / 2);
    face->SetShadow({0, -8}, theme.panelShadow, 12);
    auto* button = buttonObject->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    buttonObject->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    kit.Label(buttonObject, "caption", caption, theme.boldFont, 60, Color::White());
    return button;
}

void AreaKit::CloseOnBackdropTap(Tolvik::Popup* popup, const PopupCard& card) {
    // Found by the name BuildPopupCard gives it; if the two names differ, the tap is silently not
    // wired up.
    Engine::Object* backdrop = card.root->Find("backdrop");
    if (!backdrop) return;
    auto* button = backdrop->AddComponent<Engine::Button>();
    button->pressedScale = 1;  // the shade stays put under the finger
    button->WithoutHoverLook();
    popup->GameObject().Keep(
        button->OnClick.Subscribe([popup] { popup->Hide(Tolvik::Popup::Cancelled::Yes); }));
}

void AreaKit::CloseOnButtonAndBackdrop(Tolvik::Popup* popup, Engine::Button* close, const PopupCard& card) {
    popup->GameObject().Keep(
        close->OnClick.Subscribe([popup] { popup->Hide(Tolvik::Popup::Cancelled::No); }));
    CloseOnBackdropTap(popup, card);
}

// The panel's height becomes `fixedHeight` plus the text's height, rounded up and never under
// kLeastMessageHeight. The height given to BuildPopupCard therefore holds only until the first
// layout.
void AreaKit::FitCardToText(const PopupCard& card, Engine::Text* text, float fixedHeight) {
    auto* fit = card.panel->AddComponent<CardFit>();
    fit->text = text;
    fit->fixedHeight = fixedHeight;
    fit->leastTextHeight = kLeastMessageHeight;
}

// Overwrites the animation settings and the back-button flag, so a popup that wants other values
// sets them after this call.
void AreaKit::FinishPopup(Tolvik::Popup* popup, const PopupCard& card) {
    popup->animType = Tolvik::Popup::AnimType::Zoom;
    popup->animDuration = 0.35f;
    popup->animCurve = Overshoot();
    // Only the panel zooms; the backdrop is its sibling and keeps covering the screen.
    popup->animContainer = &card.panel->Rect();
    popup->canAndroidBackClosePopup = true;
    card.root->SetActive(false);
}

Tolvik::Popup* AreaKit::BuildMessagePopup(const std::string& name, const std::string& title,
                                          const std::string& message, const std::string& buttonName,
                                          const std::string& buttonCaption, const std::string& action) {
    PopupCard card = BuildPopupCard(name, {860, 700}, title);
    Object* messageObject = kit.Node(card.panel, "message", {0.5f, 1}, {760, 200}, {0, -kMessageTop});
    auto* messageText = kit.AddText(messageObject, message, theme.regularFont, 48, theme.popupText);
    messageText->SetWrap(true);
    // The fixed part is 240 + 50 + 220 = 510. A text 300 high makes a card of 810, and the
    // shortest card is 570.
    FitCardToText(card, messageText, kMessageTop + kMessageGap + kButtonRoom);
    auto* button = BuildPopupButton(card.panel, buttonName, buttonCaption);

    auto* popup = card.root->AddComponent<Tolvik::Popup>();
    // The action is captured by value because the parameter is a reference and the click comes
    // long after this method has returned.
    popup->GameObject().Keep(button->OnClick.Subscribe([popup, action] { popup->HideWithAction(action); }));
    FinishPopup(popup, card);
    return popup;
}

}  // namespace ZedovIrod
