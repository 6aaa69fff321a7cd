#pragma once
// The player's record: the statistics popup and its button on home.
#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class HomeSceneBuilder;
class StatsPopup;

class RecordSceneBuilder {
public:
    RecordSceneBuilder(AreaKit& areaKit, GameScene& scene);

    void BuildManagers(Engine::Object* managers);
    // The statistics popup, on the popup layer.
    StatsPopup* BuildStatsPopup();
    // The home screen's buttons of the area.
    void BuildButtons(HomeSceneBuilder& home);
    void Wire(const ManagerParts& managers);

private:
    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
