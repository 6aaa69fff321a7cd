/*
 * Creates the focus ring and the hint tooltips, then the component that steers the focus. Build
 * makes what can be seen and stores it in game.keyboard; it needs the canvas and the game screen
 * with its three hint buttons to be there already. Wire reads the ring and the tooltips back from
 * game.keyboard, so it must follow Build, and joins them to the managers.
 */
#include "app/scene/KeyboardSceneBuilder.h"

#include "app/scene/ButtonNames.h"
#include "engine/FocusRing.h"
#include "framework/Screen.h"
#include "screens/HintTooltips.h"
#include "screens/KeyboardFocus.h"

namespace ZedovIrod {

KeyboardSceneBuilder::KeyboardSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

void KeyboardSceneBuilder::Build() {
    // A child of the canvas root, not of a screen, so one ring serves the screens, the popups and
    // the advert layer alike.
    Engine::Object* ring = kit.FillNode(game.canvas.root, "focus_ring");
    auto* graphic = ring->AddComponent<Engine::FocusRing>();
    graphic->SetColor(theme.focusRing);
    graphic->halo = theme.focusRingHalo;
    game.keyboard.ring = ring;

    // The hint buttons' tooltips, over the game screen's buttons.
    Engine::Object* layer = kit.FillNode(&game.play.screen->GameObject(), "hint_tooltips");
    Engine::Object* pill = kit.Node(layer, "hint_tooltip", {0.5f, 0.5f}, {600, 160});
    // Without raycasts the pill cannot take the pointer from the buttons it lies over.
    kit.AddImage(pill, theme.noticeBackground, Engine::Image::Shape::Rounded, 36)->SetRaycastTarget(false);
    // The words' box leaves 30 units free on each side of the pill: 600 - 540 across and 160 - 100
    // down, both halved.
    Engine::Object* words = kit.Node(pill, "text", {0.5f, 0.5f}, {540, 100});
    auto* text =
        kit.AddText(words, "", theme.regularFont, 38, theme.coinText, Engine::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    text->SetLineSpacing(1.1f);
    // Hidden at first; the component sits on the layer, which stays active, and not on the pill it
    // is given.
    pill->SetActive(false);
    auto* tips = layer->AddComponent<HintTooltips>();
    tips->pill = pill;
    tips->text = text;
    // The pointers are copied here, so hint buttons created after this point would not be picked
    // up.
    tips->entries = {{game.play.hintButton, HintTooltips::Hint::Single},
                     {game.play.multiHintButton, HintTooltips::Hint::Multi},
                     {game.play.targetHintButton, HintTooltips::Hint::Target}};
    game.keyboard.hintTooltips = tips;
}

void KeyboardSceneBuilder::Wire(const ManagerParts& managers) {
    Engine::Object* holder = managers.root->GetScene().CreateObject("keyboard_focus", managers.root);
    auto* focus = holder->AddComponent<KeyboardFocus>();
    focus->popupManager = managers.popupManager;
    focus->screenManager = managers.screenManager;
    focus->screenExtras = {game.canvas.topBar};
    focus->modalLayers = {game.ads.layer};
    focus->ring = game.keyboard.ring;
    // What a player most likely wants first: the next level, the popup's way on, the question's answer
    // that shares nothing.
    focus->defaultNames = {"play_button",
                           ButtonName::kNext,
                           ButtonName::kOk,
                           ButtonName::kRewardClaim,
                           ButtonName::kConsentNonPersonalized,
                           "stay_button",
                           ButtonName::kDictionaryClose,
                           ButtonName::kExtraWordsClose,
                           ButtonName::kDailyGiftClose,
                           "settings_close_button",
                           ButtonName::kStatsClose,
                           ButtonName::kCalendarClose,
                           "rate_later_button",
                           ButtonName::kAdClose,
                           ButtonName::kWordField,
                           ButtonName::kMyPuzzlesClose};
    focus->escapeNames = {ButtonName::kConsentNonPersonalized};
    game.keyboard.focus = focus;
    // Set here and not in Build, because the game controller comes with the managers.
    game.keyboard.hintTooltips->gameController = managers.gameController;
}

}  // namespace ZedovIrod
