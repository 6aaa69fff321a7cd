/*
 * Writes the caption for the current level whenever the controller's level data changes. Update
 * compares the data's address with the last one shown, so the text is built once a level and not
 * every frame.
 */
#include "screens/LevelCaption.h"

#include "engine/Object.h"
#include "engine/Text.h"
#include "game/GameController.h"

namespace ZedovIrod {

void LevelCaption::RemapReferences(const Engine::CloneMap& map) {
    captionText = map.Remap(captionText);
}

void LevelCaption::Update() {
    if (!captionText || !gameController) return;
    const ActiveLevel* level = gameController->CurrentActiveLevel();
    const LevelData* data = level ? level->levelData.get() : nullptr;
    // Both are null before the first level, so the text is left alone until then. Changes inside
    // the same data object do not refresh the caption.
    if (data == shown) return;
    shown = data;
    std::string caption;
    if (level && level->categoryInfo && data->GameLevelNumber() <= 0) {
        caption = level->categoryInfo->displayName;  // outside the catalogue: no place in it to show
    } else if (level && level->packInfo && level->categoryInfo) {
        // The escaped bytes are a middle dot in UTF-8. The count is the size of the category's
        // level list.
        caption = level->packInfo->packName + "  \xC2\xB7  " + level->categoryInfo->displayName + " " +
                  std::to_string(data->CategoryLevelNumber()) + "/" +
                  std::to_string(level->categoryInfo->LevelDatas().size());
    }
    // With no level, or without the pack or category needed above, this clears the line.
    captionText->SetText(caption);
}

}  // namespace ZedovIrod
