/*
 * Fills one entry of the level list from a level and its pack's colour, and can be run again on
 * the same entry for a different level. The first Setup saves the preview's original layout, which
 * later calls fall back on. Setup then works out whether the level is locked, unavailable or next,
 * in that order, and these flags drive the indicators, button, colours and animation.
 */
#include "screens/LevelItemUI.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/UIAnimation.h"
#include "game/GameController.h"
#include "levels/LevelData.h"
#include "screens/LevelPreviewText.h"

namespace ZedovIrod {

void LevelItemUI::RemapReferences(const Engine::CloneMap& map) {
    ClickableListItem::RemapReferences(map);
    displayNameText = map.Remap(displayNameText);
    lockedIndicator = map.Remap(lockedIndicator);
    solvedIndicator = map.Remap(solvedIndicator);
    levelPreview = map.Remap(levelPreview);
    unavailableIndicator = map.Remap(unavailableIndicator);
    // Taken by reference to the pointer, so the remapped value is written back into the vector.
    for (Engine::Graphic*& g : coloredGraphics) g = map.Remap(g);
}

// Must run before Setup first changes the preview, or an adjusted layout would be saved as the
// default. The flag is raised even without a preview, so the attempt is not repeated.
void LevelItemUI::Initialize() {
    initialized = true;
    if (!levelPreview) return;
    defaultRadius = levelPreview->radius;
    defaultFontSize = static_cast<int>(levelPreview->FontSize());
    defaultYPos = levelPreview->Rect().AnchoredPosition().y;
}

// The first matching setting wins, and null tells Setup to use the saved defaults. The pointer
// leads into letterPreviewSettings and is valid until that vector changes.
const LevelItemUI::LevelPreviewSetting* LevelItemUI::GetLevelPreviewSetting(int letterCount) const {
    for (const LevelPreviewSetting& setting : letterPreviewSettings)
        if (setting.letterCount == letterCount) return &setting;
    return nullptr;
}

void LevelItemUI::Setup(const LevelData& levelData, Engine::Color packColor) {
    if (!initialized) Initialize();
    gameLevelNumber = levelData.GameLevelNumber();
    GameController* game = GameController::Instance();
    // Without a game no entry is locked, and none is marked as next either.
    locked = game && game->IsLevelLocked(levelData);
    // An unreadable level file shows the entry as unavailable; the rest of the list is built as usual.
    unavailable = !locked && !levelData.TryLoad();
    if (unavailable)
        Engine::Log::Error(std::string(kLogTag) + " Level " + std::to_string(gameLevelNumber) +
                           " is unavailable: " + levelData.LoadError());
    if (lockedIndicator) lockedIndicator->SetActive(locked);
    if (unavailableIndicator) unavailableIndicator->SetActive(unavailable);
    if (levelPreview) levelPreview->GameObject().SetActive(!locked && !unavailable);
    if (Engine::Button* button = UIButton()) button->SetInteractable(!locked && !unavailable);
    if (displayNameText) displayNameText->SetText("LEVEL " + std::to_string(gameLevelNumber));

    if (levelPreview) {
        // Letters are asked for after TryLoad has succeeded; other entries get an empty text.
        const std::string letters = locked || unavailable ? std::string() : levelData.Letters();
        levelPreview->SetText(letters);
        // Counts characters, not bytes: an accented letter stored in two bytes still counts as
        // one.
        const int count = static_cast<int>(Engine::Utf8::Length(letters));
        const LevelPreviewSetting* setting = GetLevelPreviewSetting(count);
        levelPreview->radius = setting ? setting->radius : defaultRadius;
        levelPreview->SetFontSize(static_cast<float>(setting ? setting->fontSize : defaultFontSize));
        Engine::Vector2 position = levelPreview->Rect().AnchoredPosition();
        position.y = setting ? setting->yPos : defaultYPos;
        levelPreview->Rect().SetAnchoredPosition(position);
    }
    // An unavailable entry keeps the pack's colour; locking alone changes it.
    for (Engine::Graphic* g : coloredGraphics)
        if (g) g->SetColor(locked ? lockedColor : packColor);

    // With level 7 completed last, an unlocked level 8 is next and level 7 shows as solved. This
    // has to come before the solved indicator, which is defined as neither locked, unavailable nor
    // next.
    next = !locked && game && game->LastCompletedLevelNumber() < gameLevelNumber;
    if (solvedIndicator) solvedIndicator->SetActive(!locked && !unavailable && !next);
    if (next && !unavailable && !MotionSettings::ReducedMotion()) {
        UIAnimation::PlayAllById(&GameObject(), currentLevelAnimationId);
    } else {
        // The entry may have been animated for an earlier level, so the animation is stopped and
        // the scale put back to full size.
        UIAnimation::StopAllById(&GameObject(), currentLevelAnimationId);
        Rect().SetLocalScale({1, 1, 1});
    }
}

}  // namespace ZedovIrod
