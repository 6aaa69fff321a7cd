#pragma once
// Builds the daily features into the game scene: the "Daily puzzle" button of the home screen, the gift
// popup "daily_gift" with its three boxes, the DailyGiftManager with its gift table and the
// DailyPuzzleManager. GameSceneBuilder runs each step where its part belongs: the button with the home
// screen's, the popup with the other popups, the managers after the game controller, whose coins the
// gift adds to.
#include "app/scene/AreaKit.h"
#include "app/scene/GameScene.h"

namespace ZedovIrod {

class DailyGiftManager;
class DailyGiftPopup;
class DailyPuzzleManager;
class HomeSceneBuilder;

class DailySceneBuilder {
public:
    static constexpr int kGiftBoxes = 3;

    DailySceneBuilder(AreaKit& areaKit, GameScene& scene);

    // The popup of gift boxes; its boxes' buttons are "gift_box_1" .. "gift_box_3", its close button
    // "daily_gift_close_button".
    DailyGiftPopup* BuildGiftPopup();
    // The "Daily puzzle" button ("daily_button") of the home screen, with the day and the streak.
    Engine::Button* BuildButton(HomeSceneBuilder& home);
    // The managers under `managers`: the gift manager with the gift table "coin", "coin1", "coin2" and
    // the build's pictures, and the manager of the daily puzzles.
    void BuildManagers(Engine::Object* managers);
    // The gift pays into the game controller; the puzzles start from the daily button, and the
    // level-complete popup tells the streak and its prize.
    void Wire(const ManagerParts& managers);
    const DailyArea& Result() const { return game.daily; }

private:
    AreaKit& areas;
    UiKit& kit;
    const Theme& theme;
    GameScene& game;
};

}  // namespace ZedovIrod
