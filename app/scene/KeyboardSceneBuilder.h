#pragma once
// Builds the keyboard's way round the game: the focus ring over everything, the focus that follows the
// screens, popups and adverts, with the control each one offers first and the answer Escape gives a
// question that cannot be closed, and the hint buttons' tooltips. Build() runs after the advert layer,
// Wire() once the managers exist.
#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class KeyboardSceneBuilder {
public:
    KeyboardSceneBuilder(AreaKit& areaKit, GameScene& scene);

    void Build();
    void Wire(const ManagerParts& managers);

    const KeyboardArea& Result() const { return game.keyboard; }

private:
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
