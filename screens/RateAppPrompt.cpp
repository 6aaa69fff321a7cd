/*
 * Turns level completions into a delayed request for the rating popup. The handler set up by
 * Follow calls Open, which only sets the pending flag; Update shows the popup once no other is
 * active. The rate and never buttons store the preference that the handler checks, while the later
 * button leaves it alone.
 */
#include "screens/RateAppPrompt.h"

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "framework/game/SoundIds.h"

namespace ZedovIrod {

namespace {
void PlayClick() {
    if (Tolvik::SoundManager::Exists()) Tolvik::SoundManager::Instance()->Play(SoundId::kButtonClick);
}
}  // namespace

std::unique_ptr<Engine::Component> RateAppPrompt::Clone() const {
    return Engine::CloneAs(*this);
}

void RateAppPrompt::Awake() {
    // When Follow has already been called, its subscription is kept and not replaced by one to the
    // global game.
    if (gameSubscriptions->Empty())
        if (auto* game = GameController::QuietInstance()) Follow(*game);
}

void RateAppPrompt::OnDestroy() {
    gameSubscriptions->Clear();
}

// Clearing first means that a second call replaces the subscription and does not double it. With
// kAskEvery at 30, level 60 asks and level 45 does not.
void RateAppPrompt::Follow(GameController& game) {
    gameSubscriptions->Clear();
    *gameSubscriptions += game.OnLevelCompleted.Subscribe([this](const LevelCompleteData& completed) {
        // Only numbered levels count: a level outside the catalogue (the daily puzzle) has number 0.
        if (Engine::Prefs::GetInt(kHasRateKey, 0) == 0 && completed.level.levelData &&
            completed.level.levelData->GameLevelNumber() > 0 &&
            completed.level.levelData->GameLevelNumber() % kAskEvery == 0)
            Open();
    });
}

RateAppPrompt* RateAppPrompt::Find() {
    auto* scene = Engine::Scene::Current();
    return scene ? scene->FindObjectOfType<RateAppPrompt>(Engine::Inactive::Include) : nullptr;
}

void RateAppPrompt::Open() {
    pending = true;
}

bool RateAppPrompt::IsOpen() const {
    if (pending) return true;
    Tolvik::PopupManager* popups = Tolvik::PopupManager::QuietInstance();
    return popups && popups->IsPopupActive(popupId);
}

void RateAppPrompt::Update() {
    if (!pending) return;
    Tolvik::PopupManager* popups = Tolvik::PopupManager::QuietInstance();
    // The request stays pending while there is no popup manager or another popup is up, and is
    // tried again on the next update.
    if (!popups || !popups->ActivePopups().empty()) return;
    pending = false;
    popups->Show(popupId);
}

void RateAppPrompt::Close() {
    // Also withdraws a request that has not been shown yet.
    pending = false;
    if (Tolvik::PopupManager* popups = Tolvik::PopupManager::QuietInstance())
        if (Tolvik::Popup* popup = popups->GetPopupById(popupId)) popup->Hide(Tolvik::Popup::Cancelled::No);
}

void RateAppPrompt::OnRateClicked() {
    PlayClick();
    // Stored before the store page opens, so the answer is already set if the player does not come
    // back.
    Engine::Prefs::SetInt(kHasRateKey, 1);
    if (!storeUrl.empty()) Engine::Application::OpenURL(storeUrl);
    Close();
}

void RateAppPrompt::OnLaterClicked() {
    PlayClick();
    Close();
}

void RateAppPrompt::OnNeverClicked() {
    PlayClick();
    Engine::Prefs::SetInt(kHasRateKey, 1);
    Close();
}

}  // namespace ZedovIrod
