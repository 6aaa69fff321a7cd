#pragma once
// Builds the daily features into the game scene: the gift popup "daily_gift" with its three boxes, and
// the DailyGiftManager with its gift table. Called by GameSceneBuilder: the popup with the other popups,
// the manager with the other managers (after the game controller, whose coins the gift adds to).
#include "app/scene/GameScene.h"
#include "app/scene/UiKit.h"

namespace ZedovIrod {

class DailyGiftManager;
class DailyGiftPopup;
class DailyPuzzleManager;
class GameSceneBuilder;

class DailySceneBuilder {
public:
    static constexpr int kGiftBoxes = 3;

    DailySceneBuilder(GameSceneBuilder& builder, GameScene& game);

    // The popup of gift boxes; its boxes' buttons are "gift_box_1" .. "gift_box_3", its close button
    // "daily_gift_close_button".
    DailyGiftPopup* BuildGiftPopup();
    // The manager under `managers`: the gift table "coin", "coin1", "coin2" with the build's pictures,
    // its coins paid to the game controller.
    DailyGiftManager* BuildGiftManager(Engine::Object* managers);
    // The "Daily puzzle" button ("daily_button") of the home screen, with the day and the streak.
    Engine::Button* BuildDailyButton();
    // The manager of the daily puzzles under `managers`, wired to the daily button and to the
    // level-complete popup, which tells the streak and its prize.
    DailyPuzzleManager* BuildPuzzleManager(Engine::Object* managers);

private:
    GameSceneBuilder& builder;
    GameScene& game;
    UiKit& kit;
    const Theme& theme;
};

}  // namespace ZedovIrod
