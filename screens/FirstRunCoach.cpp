#include "screens/FirstRunCoach.h"

#include <algorithm>
#include <cmath>

#include "engine/AlphaGroup.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "screens/UIController.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"

namespace ZedovIrod {

void FirstRunCoach::RemapReferences(const Engine::CloneMap& map) {
    gameController = map.Remap(gameController);
    letterWheel = map.Remap(letterWheel);
    caption = map.Remap(caption);
    hand = map.Remap(hand);
}

void FirstRunCoach::Start() {
    done = Engine::Prefs::GetInt(kDoneKey, 0) != 0;
    SetShown(caption, false);
    SetShown(hand, false);
}

bool FirstRunCoach::ShouldShow() const {
    const ActiveLevel* level = gameController ? gameController->CurrentActiveLevel() : nullptr;
    return level && level->levelData && level->levelSaveData && level->levelData->GameLevelNumber() == 1 &&
           gameController->LastCompletedLevelNumber() == 0;
}

void FirstRunCoach::SetShown(Engine::AlphaGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->GameObject().SetActive(shown);
}

void FirstRunCoach::Update() {
    if (done) return;
    if (!ShouldShow()) {
        if (showing) SetShown(caption, false), SetShown(hand, false);
        showing = false;
        return;
    }
    // The first word found, on the board or as an extra word, ends the lesson for good.
    if (!gameController->CurrentActiveLevel()->levelSaveData->foundWords.empty()) {
        done = true;
        showing = false;
        SetShown(caption, false);
        SetShown(hand, false);
        Engine::Prefs::SetInt(kDoneKey, 1);
        return;
    }
    showing = true;
    // While the player spells, the pill needs the place and the hand would be in the way; while a
    // targeted hint is being aimed, its own instruction shows instead.
    const bool aside =
        (letterWheel && !letterWheel->SelectedLetterUIs().empty()) || gameController->PlayerSelectingHint();
    SetShown(caption, !aside);
    SetShown(hand, !aside);
    if (aside) {
        clock = 0;
        return;
    }
    clock += Engine::Time::DeltaTime();
    MoveHand();
}

void FirstRunCoach::MoveHand() {
    if (!hand || !letterWheel || letterWheel->LetterUIs().size() < 2) return;
    // Not moved while another screen is shown over the level: there would be nothing to draw.
    if (const auto* screens = Tolvik::ScreenManager::Instance();
        screens && screens->CurrentScreenId() != UIController::kGameScreenId)
        return;
    const auto& letters = letterWheel->LetterUIs();
    const float legs = static_cast<float>(letters.size() - 1);
    const float period = legs * secondsPerLetter + pauseAtEnd;
    const float t = std::fmod(clock, period) / secondsPerLetter;
    const size_t from = std::min(static_cast<size_t>(t), letters.size() - 1);
    const size_t to = std::min(from + 1, letters.size() - 1);
    float s = std::clamp(t - static_cast<float>(from), 0.0f, 1.0f);
    s = s * s * (3 - 2 * s);  // eased from letter to letter
    const Engine::Vector2 a = letters[from]->Rect().AnchoredPosition();
    const Engine::Vector2 b = letters[to]->Rect().AnchoredPosition();
    hand->Rect().SetAnchoredPosition(Engine::Vector2::Lerp(a, b, s));
    // The hand presses down while it drags and lifts during the pause.
    hand->SetAlpha(t > legs ? 0.5f : 1.0f);
}

}  // namespace ZedovIrod
