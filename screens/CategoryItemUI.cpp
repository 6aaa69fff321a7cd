/*
 * Fills a list entry from a category and its pack: texts, icons, colours and whether its button
 * reacts. Setup asks the game controller how the category stands and switches each icon on or off
 * accordingly, so an entry set up again keeps no icon of its former category.
 */
#include "screens/CategoryItemUI.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "game/GameController.h"
#include "levels/CategoryInfo.h"
#include "levels/PackInfo.h"

namespace ZedovIrod {

void CategoryItemUI::RemapReferences(const Engine::CloneMap& map) {
    ClickableListItem::RemapReferences(map);
    categoryNameText = map.Remap(categoryNameText);
    numberOfLevelsText = map.Remap(numberOfLevelsText);
    playIcon = map.Remap(playIcon);
    lockedIcon = map.Remap(lockedIcon);
    completedIcon = map.Remap(completedIcon);
    for (Engine::Graphic*& g : coloredGraphics) g = map.Remap(g);
}

void CategoryItemUI::Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo) {
    // Only the address is kept, so the category must stay alive for as long as Category() may be
    // used.
    category = &categoryInfo;
    if (categoryNameText) categoryNameText->SetText(categoryInfo.displayName);
    const auto& levels = categoryInfo.LevelDatas();
    if (numberOfLevelsText) {
        // Both ends of the run need at least one level. The range trusts the list order; a single
        // level 7 reads "Levels 7 - 7".
        if (levels.empty())
            numberOfLevelsText->SetText(kNoLevelsText);
        else
            numberOfLevelsText->SetText("Levels " + std::to_string(levels.front()->GameLevelNumber()) +
                                        " - " + std::to_string(levels.back()->GameLevelNumber()));
    }
    GameController* game = GameController::Instance();
    // Without a game controller both flags are false and the entry counts as playable.
    const bool locked = game && game->IsCategoryLocked(categoryInfo);
    const bool completed = game && game->IsCategoryCompleted(categoryInfo);
    // Locked takes precedence over completed.
    state = locked ? State::Locked : completed ? State::Completed : State::Play;
    if (playIcon) playIcon->SetActive(!locked && !completed);
    if (lockedIcon) lockedIcon->SetActive(locked);
    if (completedIcon) completedIcon->SetActive(completed);
    if (Engine::Button* button = UIButton()) button->SetInteractable(!locked);
    for (Engine::Graphic* g : coloredGraphics)
        if (g) g->SetColor(packInfo.color);
}

}  // namespace ZedovIrod
