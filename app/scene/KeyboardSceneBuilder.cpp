#include "app/scene/KeyboardSceneBuilder.h"

#include "app/scene/ButtonNames.h"
#include "engine/FocusRing.h"
#include "screens/KeyboardFocus.h"

namespace ZedovIrod {

KeyboardSceneBuilder::KeyboardSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

void KeyboardSceneBuilder::Build() {
    Engine::Object* ring = kit.FillNode(game.canvas.root, "focus_ring");
    auto* graphic = ring->AddComponent<Engine::FocusRing>();
    graphic->SetColor(theme.focusRing);
    graphic->halo = theme.focusRingHalo;
    game.keyboard.ring = ring;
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
                           "rate_later_button",
                           ButtonName::kAdClose};
    focus->escapeNames = {ButtonName::kConsentNonPersonalized};
    game.keyboard.focus = focus;
}

}  // namespace ZedovIrod
