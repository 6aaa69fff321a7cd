#include "screens/UIController.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"

namespace ZedovIrod {

std::unique_ptr<Engine::Component> UIController::Clone() const {
    return Engine::CloneAs(*this);
}

void UIController::RemapReferences(const Engine::CloneMap& map) {
    gamePointsText = map.Remap(gamePointsText);
    playButton = map.Remap(playButton);
    playButtonText = map.Remap(playButtonText);
    backgroundImage = map.Remap(backgroundImage);
    coinsPerHintText = map.Remap(coinsPerHintText);
    coinsPerMultiHintText = map.Remap(coinsPerMultiHintText);
    coinsPerTargetHintText = map.Remap(coinsPerTargetHintText);
    hintSelectIcon = map.Remap(hintSelectIcon);
    hintSelectOverlay = map.Remap(hintSelectOverlay);
    topBarLevelText = map.Remap(topBarLevelText);
}

void UIController::Awake() {
    SingletonComponent<UIController>::Awake();
    if (auto* game = GameController::QuietInstance()) Follow(*game);
}

void UIController::OnDestroy() {
    gameSubscriptions.Clear();
}

void UIController::Follow(GameController& game) {
    gameSubscriptions.Clear();
    gameSubscriptions.Add(game, game.OnLevelStarted, [this](const ActiveLevel&) { OnNewLevelStarted(); });
    gameSubscriptions.Add(game, game.OnPlayerSelectingHintChanged,
                          [this](bool) { UpdatePlayerSelectingHint(); });
    gameSubscriptions.Add(game, game.OnWentHome, [this] { UpdateUI(); });
}

void UIController::Start() {
    auto* game = GameController::Instance();
    if (game && gameSubscriptions.Empty()) Follow(*game);
    if (game && game->CurrentActiveLevel()) {
        selectedPackInfo = game->CurrentActiveLevel()->packInfo;
        selectedCategoryInfo = game->CurrentActiveLevel()->categoryInfo;
    }
    UpdateTexts();
    UpdateUI();
    if (playButton && game) playButton->SetActive(!game->IsLastLevelInGameCompleted());
}

void UIController::UpdateTexts() {
    auto* game = GameController::Instance();
    if (!game) return;
    if (gamePointsText) gamePointsText->SetText(std::to_string(game->GamePoints()));
    if (coinsPerHintText) coinsPerHintText->SetText(std::to_string(game->CoinCostPerHint()));
    if (coinsPerMultiHintText) coinsPerMultiHintText->SetText(std::to_string(game->CoinCostPerMultiHint()));
    if (coinsPerTargetHintText)
        coinsPerTargetHintText->SetText(std::to_string(game->CoinCostPerTargetHint()));
}

void UIController::UpdateUI() {
    auto* game = GameController::Instance();
    if (!game || game->IsLastLevelInGameCompleted()) return;
    if (playButtonText)
        playButtonText->SetText("PLAY LEVEL " + std::to_string(game->LastCompletedLevelNumber() + 1));
}

void UIController::OnMainScreenPlayClicked() {
    auto* game = GameController::Instance();
    if (!game) return;
    game->StartLevel(game->LastCompletedLevelNumber() + 1);
    if (auto* screens = Tolvik::ScreenManager::Instance()) screens->Show("game");
}

void UIController::OnNewLevelStarted() {
    auto* game = GameController::Instance();
    if (!game || !game->CurrentActiveLevel()) return;
    const ActiveLevel& level = *game->CurrentActiveLevel();
    selectedPackInfo = level.packInfo;
    selectedCategoryInfo = level.categoryInfo;
    if (topBarLevelText && level.levelData)
        topBarLevelText->SetText("LEVEL " + std::to_string(level.levelData->GameLevelNumber()));
    if (level.packInfo) SetBackground(level.packInfo->background);
    UpdateUI();
}

void UIController::UpdatePlayerSelectingHint() {
    auto* game = GameController::Instance();
    const bool selecting = game && game->PlayerSelectingHint();
    if (hintSelectIcon)
        hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (hintSelectOverlay) hintSelectOverlay->SetActive(selecting);
}

void UIController::SetBackground(const std::string& sprite) {
    if (backgroundImage && backgroundImage->Sprite() != sprite) backgroundImage->SetSprite(sprite);
}

}  // namespace ZedovIrod
