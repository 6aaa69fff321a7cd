#pragma once
// Builds the pack list "pack" and the level list "level": two scrolling lists under the top bar, and the
// templates of their entries (a pack with its categories, a level's card with its wheel in miniature).
#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class ListsSceneBuilder {
public:
    ListsSceneBuilder(AreaKit& areaKit, GameScene& scene);

    void BuildTemplates();  // under the canvas's templates
    const ListsArea& Build();
    // The UI controller fills the lists from the templates.
    void Wire(const ManagerParts& managers);

private:
    PackItemUI* BuildPackItemTemplate(Engine::Object* parent);
    CategoryItemUI* BuildCategoryItemTemplate(Engine::Object* parent);
    LevelItemUI* BuildLevelItemTemplate(Engine::Object* parent);
    void BuildPackScreen();
    void BuildLevelScreen();

    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
