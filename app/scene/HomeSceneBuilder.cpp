/*
 * Makes the home screen in two stages, first the nodes and then their links to the running game.
 * Build hangs its nodes under the screen it creates first and leaves in game.home the pointers
 * that Wire reads later, so the order is Build, then any extra calls of AddHomeButton, then Wire.
 * AddHomeButton puts its pill in the column Build made and returns it without a click handler;
 * Wire supplies the handlers of the three buttons made here.
 */
#include "app/scene/HomeSceneBuilder.h"

#include "engine/Layout.h"
#include "framework/PopupManager.h"
#include "framework/Screen.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "screens/UIController.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Text;
using Engine::TextAnchor;

HomeSceneBuilder::HomeSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

// The look decides size, fill and ink, but the icon is a separate choice: an empty icon string
// drops the glyph and leaves the caption equal insets of 40.
Engine::Button* HomeSceneBuilder::AddHomeButton(const std::string& name, const std::string& caption,
                                                const std::string& icon, Look look) {
    const bool primary = look == Look::Primary;
    const float height = primary ? 190.f : 150.f;
    Object* o = kit.Node(game.home.buttonColumn, name, {0.5f, 1}, {primary ? 760.f : 640.f, height});
    // The column sets its children's width and height itself, so the size is repeated here as the
    // preferred one; the node's own size would not hold there.
    auto* element = o->AddComponent<Engine::LayoutElement>();
    element->preferredWidth = primary ? 760.f : 640.f;
    element->preferredHeight = height;
    // A radius of half the height gives fully round ends: 95 on the primary pill, 75 on the plain
    // one.
    auto* face = kit.AddImage(o, primary ? theme.popupButtonFace : theme.buttonFace, Image::Shape::Rounded,
                              height / 2);
    face->SetShadow({0, -10}, theme.panelShadow, 16);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    o->AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    const Color ink = primary ? Color::White() : theme.buttonIcon;
    // With an icon the left inset grows to make way for the glyph: a plain pill of 640 leaves its
    // caption 640 - 130 - 40 = 470 units, and a longer text shrinks by best fit.
    Object* captionObject = kit.FillNode(o, "caption", icon.empty() ? 40.f : 130.f, 0, 40, 0);
    auto* text = kit.AddText(captionObject, caption, theme.boldFont, primary ? 70.f : 56.f, ink);
    text->SetBestFit(true, 30);
    if (!icon.empty()) {
        Object* glyph = kit.Node(o, "icon", {0, 0.5f}, {110, 110}, {95, 0});
        Centre(glyph);
        kit.AddText(glyph, icon, theme.iconFont, 60, ink);
    }
    return button;
}

const HomeArea& HomeSceneBuilder::Build() {
    game.home.screen = areas.BuildScreen("main_screen", "main", Tolvik::Screen::TransitionInfo::Type::Fade);
    Object* screen = &game.home.screen->GameObject();

    Object* title = kit.Node(screen, "title", {0.5f, 1}, {980, 220}, {0, -330});
    Centre(title);
    // The home picture is a night sky: white ink, outlined so it also reads on a light band.
    auto* titleText = kit.AddText(title, theme.gameTitle, theme.boldFont, 150, Color::White());
    titleText->SetBestFit(true, 60);
    titleText->SetOutline(Color::FromBytes(0x2A, 0x23, 0x50), 6);  // reads on the light band of a wide window
    titleText->SetShadow(theme.textShadow, {0, -8});
    // On a soft band of its own: the picture's moon or a light sky never takes the words away.
    Object* taglineBand = kit.Node(screen, "tagline_band", {0.5f, 1}, {780, 84}, {0, -470});
    Centre(taglineBand);
    kit.AddImage(taglineBand, theme.coinPill, Image::Shape::Rounded, 42)->SetRaycastTarget(false);
    Object* tagline = kit.FillNode(taglineBand, "tagline", 30, 0, 30, 0);
    kit.AddText(tagline, "Spin the letters, find the words", theme.regularFont, 46, Color::White())
        ->SetShadow(theme.textShadow, {0, -3});

    // The player's game points and coins: a trophy and a coin, each with its number, in soft pills.
    Object* points = kit.Node(screen, "game_points", {0.5f, 1}, {400, 120}, {-215, -640});
    Centre(points);
    kit.AddImage(points, theme.coinPill, Image::Shape::Rounded, 60)->SetRaycastTarget(false);
    Object* trophy = kit.Node(points, "trophy", {0, 0.5f}, {100, 100}, {70, 0});
    Centre(trophy);
    kit.AddText(trophy, theme.iconTrophy, theme.iconFont, 60, theme.coinGold);
    Object* number = kit.FillNode(points, "game_points_text", 120, 0, 30, 0);
    game.home.gamePointsText = kit.AddText(number, "0", theme.boldFont, 64, Color::White());
    game.home.gamePointsText->SetBestFit(true, 30);
    // The twin of the points pill: centres at -215 and 215 with a width of 400 leave a gap of 30
    // between the two.
    Object* coins = kit.Node(screen, "home_coins", {0.5f, 1}, {400, 120}, {215, -640});
    Centre(coins);
    kit.AddImage(coins, theme.coinPill, Image::Shape::Rounded, 60)->SetRaycastTarget(false);
    game.home.coinIcon = kit.Coin(coins, "home_coin_icon", 84, {0, 0.5f}, {70, 0});
    Centre(game.home.coinIcon);
    Object* balance = kit.FillNode(coins, "home_coins_text", 120, 0, 30, 0);
    game.home.coinsText = kit.AddText(balance, "0", theme.boldFont, 64, theme.coinText);
    game.home.coinsText->SetBestFit(true, 30);

    // The buttons, top to bottom; see AddHomeButton.
    game.home.buttonColumn = kit.Node(screen, "home_buttons", {0.5f, 0}, {800, 700}, {0, 300});
    // With the pivot on its bottom edge the column stands 300 above the foot of the screen and
    // reaches upwards from there.
    game.home.buttonColumn->Rect().SetPivot({0.5f, 0});
    auto* column = game.home.buttonColumn->AddComponent<Engine::VerticalLayout>();
    // The two buttons made here take 190 + 44 + 150 = 384 of the column's 700 units; a third,
    // plain one brings that to 578, and a fourth, at 772, would outgrow it.
    column->spacing = 44;
    column->childAlignment = TextAnchor::UpperCenter;
    column->controlChildWidth = true;
    column->controlChildHeight = true;
    game.home.playButton = AddHomeButton("play_button", "PLAY LEVEL 1", "", Look::Primary);
    // Found by the name AddHomeButton gives its caption node, so the two must change together.
    game.home.playButtonText = game.home.playButton->GameObject().Find("caption")->GetComponent<Text>();
    game.home.levelsButton = AddHomeButton("levels_button", "LEVELS", theme.iconLevels, Look::Plain);

    game.home.settingsButton =
        kit.IconButton(screen, "settings_button", theme.iconSettings, 124, {1, 1}, {-100, -100});
    Centre(&game.home.settingsButton->GameObject());
    game.home.settingsButton->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    return game.home;
}

void HomeSceneBuilder::Wire(const ManagerParts& managers) {
    UIController* ui = managers.uiController;
    ui->gamePointsText = game.home.gamePointsText;
    ui->playButton = &game.home.playButton->GameObject();
    ui->playButtonText = game.home.playButtonText;
    // The scene owns these components for its whole life; the handlers keep plain pointers to them.
    Tolvik::ScreenManager* screens = managers.screenManager;
    Tolvik::PopupManager* popups = managers.popupManager;
    // Each subscription is kept by the object whose component the handler calls, not by the button
    // that raises the click.
    ui->GameObject().Keep(game.home.playButton->OnClick.Subscribe([ui] { ui->OnMainScreenPlayClicked(); }));
    screens->GameObject().Keep(
        game.home.levelsButton->OnClick.Subscribe([screens] { screens->Show(UIController::kPackScreenId); }));
    popups->GameObject().Keep(
        game.home.settingsButton->OnClick.Subscribe([popups] { popups->Show("settings"); }));
}

}  // namespace ZedovIrod
