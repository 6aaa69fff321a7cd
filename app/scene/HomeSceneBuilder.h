#pragma once
// Builds the home screen "main": the title, the player's game points, the column of buttons (play,
// levels and whatever other features add) and the settings button.
#include <string>

#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class HomeSceneBuilder {
public:
    HomeSceneBuilder(AreaKit& areaKit, GameScene& scene);

    const HomeArea& Build();
    // A button of the home screen's column, added below the ones there: a wide pill with a caption
    // (primary: larger, filled in the theme's button colour; plain: white with an icon). Other features
    // add their home buttons through it, after Build and before the managers are wired.
    enum class Look { Primary, Plain };
    Engine::Button* AddHomeButton(const std::string& name, const std::string& caption,
                                  const std::string& icon, Look look);
    // The UI controller fills the game points and the play button; the buttons open what they name.
    void Wire(const ManagerParts& managers);

private:
    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
