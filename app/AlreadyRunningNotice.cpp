/*
 * Builds a small stand-alone screen, a message card with one button on its own canvas, styled from
 * the theme; pressing the button quits the application.
 */
#include "app/AlreadyRunningNotice.h"

#include "app/scene/Theme.h"
#include "app/scene/UiKit.h"
#include "engine/Application.h"
#include "engine/Canvas.h"

namespace ZedovIrod {

// Returns the canvas, the root of everything built here.
Engine::Object* AlreadyRunningNotice::Build(Engine::Scene& scene, const Theme& theme) {
    UiKit kit(scene, theme);
    Engine::Object* canvas = scene.CreateCanvas("notice_canvas");
    if (auto* c = canvas->GetComponent<Engine::Canvas>()) c->SetClearColor(theme.screenBackground);

    Engine::Object* panel = kit.Node(canvas, "notice", {0.5f, 0.5f}, {900, 560});
    auto* face = kit.AddImage(panel, theme.popupPanel, Engine::Image::Shape::Rounded, theme.popupCorner);
    face->SetShadow({0, -16}, theme.panelShadow, 28);
    Engine::Object* message = kit.Node(panel, "message", {0.5f, 0.5f}, {800, 200}, {0, 100});
    auto* text = kit.AddText(message, kMessage, theme.boldFont, theme.popupTitleSize, theme.popupTitle);
    text->SetBestFit(true, 40);

    Engine::Object* buttonObject =
        kit.Node(panel, kButtonName, {0.5f, 0.5f}, {420, theme.popupButtonHeight}, {0, -130});
    // A corner radius of half the height rounds the ends fully: a button 120 high gets a radius of
    // 60.
    auto* buttonFace = kit.AddImage(buttonObject, theme.popupButtonFace, Engine::Image::Shape::Rounded,
                                    theme.popupButtonHeight / 2);
    auto* button = buttonObject->AddComponent<Engine::Button>();
    button->targetGraphic = buttonFace;
    kit.Label(buttonObject, "caption", "OK", theme.boldFont, 60, Engine::Color::White());
    // The button's own object keeps the subscription, so the handler stays connected while the
    // button exists and the caller has nothing to hold.
    button->GameObject().Keep(button->OnClick.Subscribe([] { Engine::Application::Quit(); }));
    return canvas;
}

}  // namespace ZedovIrod
