#pragma once
// Builds the object tree of the game: the canvas, each area of the scene by its own builder (home, the
// lists, the game screen, the popups, the daily features, the adverts), then the managers, which every
// area is wired to.
//
// Build() assembles the areas in the order their layers stack and then activates the managers, so that
// every component's creation step sees a finished scene:
//
//   GameSceneBuilder builder(scene);
//   GameScene game = builder.Build();
//
// The content folder (Engine::Resources root) must be set before Build(): the game controller reads its
// settings asset when it is created.
#include "app/scene/AdsSceneBuilder.h"
#include "app/scene/AreaKit.h"
#include "app/scene/CanvasSceneBuilder.h"
#include "app/scene/DailySceneBuilder.h"
#include "app/scene/GameScene.h"
#include "app/scene/HomeSceneBuilder.h"
#include "app/scene/KeyboardSceneBuilder.h"
#include "app/scene/ListsSceneBuilder.h"
#include "app/scene/MakerSceneBuilder.h"
#include "app/scene/PlaySceneBuilder.h"
#include "app/scene/PopupsSceneBuilder.h"
#include "app/scene/RecordSceneBuilder.h"
#include "app/scene/Theme.h"
#include "app/scene/UiKit.h"

namespace ZedovIrod {

class GameSceneBuilder {
public:
    explicit GameSceneBuilder(Engine::Scene& scene, const Theme& theme = Theme::Default());

    GameScene Build();
    // Everything Build() makes, still inactive: a test or a bench may change settings or swap a popup
    // before it calls Activate().
    void Assemble();
    void Activate();

    const GameScene& Result() const { return game; }
    // For a caller that changes what the area builders made before the managers take it.
    GameScene& Result() { return game; }

private:
    // Creates the managers, inactive (Activate() starts them), and asks each area to wire them.
    void BuildManagers();

    Engine::Scene& scene;
    UiKit kit;
    GameScene game;
    AreaKit areas{kit, game};
    CanvasSceneBuilder canvas{areas, game};
    HomeSceneBuilder home{areas, game};
    ListsSceneBuilder lists{areas, game};
    PlaySceneBuilder play{areas, game};
    PopupsSceneBuilder popups{areas, game};
    DailySceneBuilder daily{areas, game};
    RecordSceneBuilder record{areas, game};
    MakerSceneBuilder maker{areas, game};
    AdsSceneBuilder ads{areas, game};
    KeyboardSceneBuilder keyboard{areas, game};
};

}  // namespace ZedovIrod
