#include "screens/AccessibilitySwitches.h"

#include "board/WordBoard.h"
#include "board/WordBoardCell.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "framework/ToggleSlider.h"
#include "framework/game/MotionSettings.h"
#include "game/GameController.h"

namespace ZedovIrod {

void AccessibilitySwitches::RemapReferences(const Engine::CloneMap& map) {
    largerTextToggle = map.Remap(largerTextToggle);
    reducedMotionToggle = map.Remap(reducedMotionToggle);
    gameController = map.Remap(gameController);
    pillText = map.Remap(pillText);
    for (WordBoard*& b : boards) b = map.Remap(b);
    for (WordBoardCell*& c : cellTemplates) c = map.Remap(c);
}

void AccessibilitySwitches::Start() {
    if (pillText) pillBase = pillText->FontSize();
    // Cell letters are sized by their tile, so the ratio of the first template stands for all.
    if (!cellTemplates.empty() && cellTemplates[0] && cellTemplates[0]->letterText)
        cellBase = cellTemplates[0]->letterText->FontSize() / cellTemplates[0]->Rect().SizeDelta().y;
    largerText = Engine::Prefs::GetInt(kLargerTextKey, 0) != 0;
    MotionSettings::SetReducedMotion(Engine::Prefs::GetInt(kReducedMotionKey, 0) != 0);
    if (largerTextToggle) {
        largerTextToggle->SetToggle(largerText, false);
        largerTextToggle->OnValueChanged = [this](bool on) { SetLargerText(on); };
    }
    if (reducedMotionToggle) {
        reducedMotionToggle->SetToggle(MotionSettings::ReducedMotion(), false);
        reducedMotionToggle->OnValueChanged = [this](bool on) { SetReducedMotion(on); };
    }
    if (gameController)
        *levelStarted =
            gameController->OnLevelStarted.Subscribe([this](const ActiveLevel&) { ApplyTextSizes(); });
    ApplyTextSizes();
}

void AccessibilitySwitches::OnDestroy() {
    levelStarted->Reset();
}

float AccessibilitySwitches::Factor() const {
    return largerText ? largerTextFactor : 1.0f;
}

void AccessibilitySwitches::SetLargerText(bool on) {
    largerText = on;
    Engine::Prefs::SetInt(kLargerTextKey, on ? 1 : 0);
    ApplyTextSizes();
}

void AccessibilitySwitches::SetReducedMotion(bool on) {
    MotionSettings::SetReducedMotion(on);
    Engine::Prefs::SetInt(kReducedMotionKey, on ? 1 : 0);
}

void AccessibilitySwitches::ApplyTextSizes() {
    if (pillText && pillBase > 0) pillText->SetFontSize(pillBase * Factor());
    if (cellBase <= 0) return;
    auto resize = [&](WordBoardCell* cell) {
        if (cell && cell->letterText)
            cell->letterText->SetFontSize(cell->Rect().SizeDelta().y * cellBase * Factor());
    };
    for (WordBoardCell* t : cellTemplates) resize(t);
    for (WordBoard* board : boards)
        if (board)
            for (WordBoardCell* cell : board->AllCells()) resize(cell);
}

}  // namespace ZedovIrod
