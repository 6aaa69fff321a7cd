#pragma once
// The player's record: the statistics popup, the daily calendar and their buttons on home.
#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class StatsPopup;
class DailyCalendarPopup;

class RecordSceneBuilder {
public:
    RecordSceneBuilder(AreaKit& areaKit, GameScene& scene);

    void BuildManagers(Engine::Object* managers);
    // The statistics popup, on the popup layer.
    StatsPopup* BuildStatsPopup();
    // The daily calendar, on the popup layer.
    DailyCalendarPopup* BuildCalendarPopup();
    // "Export progress" and "Import progress" at the foot of the settings card.
    void BuildBackupButtons();
    // The home screen's buttons of the area.
    void BuildButtons();
    void Wire(const ManagerParts& managers);

private:
    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
