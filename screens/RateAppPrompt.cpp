#include "screens/RateAppPrompt.h"

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "framework/SoundManager.h"
#include "game/model/SoundIds.h"

namespace ZedovIrod {

namespace {
void PlayClick() {
    if (Tolvik::SoundManager::Exists()) Tolvik::SoundManager::Instance()->Play(SoundId::kButtonClick);
}
}  // namespace

std::unique_ptr<Engine::Component> RateAppPrompt::Clone() const {
    return Engine::CloneAs(*this);
}

void RateAppPrompt::RemapReferences(const Engine::CloneMap& map) {
    panel = map.Remap(panel);
}

void RateAppPrompt::Awake() {
    if (gameSubscriptions.Empty())
        if (auto* game = GameController::QuietInstance()) Follow(*game);
}

void RateAppPrompt::OnDestroy() {
    gameSubscriptions.Clear();
}

void RateAppPrompt::Follow(GameController& game) {
    gameSubscriptions.Clear();
    gameSubscriptions.Add(game, game.OnLevelCompleted, [this](const LevelCompleteData& completed) {
        if (Engine::Prefs::GetInt(kHasRateKey, 0) == 0 && completed.level.levelData &&
            completed.level.levelData->GameLevelNumber() % kAskEvery == 0)
            Open();
    });
}

RateAppPrompt* RateAppPrompt::Find() {
    auto* scene = Engine::Scene::Current();
    return scene ? scene->FindObjectOfType<RateAppPrompt>(true) : nullptr;
}

Engine::Object& RateAppPrompt::Panel() const {
    return panel ? *panel : GameObject();
}

void RateAppPrompt::Open() {
    isOpen = true;
    Panel().SetActive(true);
}

void RateAppPrompt::Close() {
    isOpen = false;
    Panel().SetActive(false);
}

void RateAppPrompt::OnRateClicked() {
    PlayClick();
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
