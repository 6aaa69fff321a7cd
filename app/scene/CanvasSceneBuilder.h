#pragma once
// Builds the canvas and what lies on it around the screens: the templates' root, the background under
// every screen, the top bar over them, the layers coins fly on and the notice. The steps run in the
// order the layers stack (GameSceneBuilder::Assemble).
#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class CanvasSceneBuilder {
public:
    CanvasSceneBuilder(AreaKit& areaKit, GameScene& scene);

    // The canvas, built inactive, with the inactive root of the templates the pools clone.
    void BuildCanvas();
    void BuildCoinTemplate();
    void BuildBackground();
    void BuildTopBar();       // over every screen; after the screens
    void BuildCoinLayer();    // coins fly over the screens and under any popup
    void BuildNoticeLayer();  // over the popups
    void BuildFlyingLayer();  // above everything
    const CanvasArea& Result() const { return game.canvas; }

    // The UI controller shows the background, the top bar and the notices.
    void Wire(const ManagerParts& managers);

private:
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
