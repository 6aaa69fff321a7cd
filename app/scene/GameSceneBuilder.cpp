#include "app/scene/GameSceneBuilder.h"

#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/game/SoundIds.h"
#include "game/GameController.h"
#include "screens/UIController.h"

namespace ZedovIrod {

GameSceneBuilder::GameSceneBuilder(Engine::Scene& target, const Theme& look)
    : scene(target), kit(target, look) {}

GameScene GameSceneBuilder::Build() {
    Assemble();
    Activate();
    return game;
}

void GameSceneBuilder::Assemble() {
    // Later siblings draw over earlier ones: the screens, the top bar, flying coins, the popups, the
    // notices, flying letters, the adverts and the focus ring over everything.
    canvas.BuildCanvas();
    play.BuildTemplates();
    canvas.BuildCoinTemplate();
    lists.BuildTemplates();
    canvas.BuildBackground();
    home.Build();
    daily.BuildButton(home);
    record.BuildButtons();
    maker.BuildButtons();
    lists.Build();
    maker.BuildScreen();
    play.Build(ads);
    canvas.BuildTopBar();
    canvas.BuildCoinLayer();
    popups.Build(daily, ads);
    record.BuildStatsPopup();
    record.BuildCalendarPopup();
    maker.BuildPopup();
    record.BuildBackupButtons();
    canvas.BuildNoticeLayer();
    canvas.BuildFlyingLayer();
    ads.BuildAdvertLayer();
    keyboard.Build();
    BuildManagers();
}

void GameSceneBuilder::BuildManagers() {
    ManagerParts& m = game.managers;
    m.root = scene.CreateObject("managers");
    m.root->SetActive(false);
    auto child = [&](const char* name) { return scene.CreateObject(name, m.root); };

    m.saveManager = child("save_manager")->AddComponent<Tolvik::SaveManager>();

    m.soundManager = child("sound_manager")->AddComponent<Tolvik::SoundManager>();
    using Sound = Tolvik::SoundManager::SoundInfo;
    using Type = Tolvik::SoundManager::SoundType;
    for (const char* id : SoundId::kEffects)
        m.soundManager->soundInfos.push_back(Sound{id, id, Type::SoundEffect, false, 0.8f});
    m.soundManager->soundInfos.push_back(Sound{SoundId::kMusic, SoundId::kMusic, Type::Music, true, 0.3f});

    m.popupManager = child("popup_manager")->AddComponent<Tolvik::PopupManager>();
    for (auto& [id, popup] : game.registry.popups) m.popupManager->popupInfos.push_back({id, popup});

    m.screenManager = child("screen_manager")->AddComponent<Tolvik::ScreenManager>();
    m.screenManager->homeScreenId = game.registry.homeScreenId;
    m.screenManager->screens = game.registry.screens;

    m.uiController = child("ui_controller")->AddComponent<UIController>();
    popups.BuildRatePrompt(m.root);
    ads.BuildAdsManager(m.root);
    m.gameController = child("game_controller")->AddComponent<GameController>();
    // After the game controller: the gift pays into its balance, and its popup opens at start-up.
    daily.BuildManagers(m.root);
    // After the controller and the daily managers: an older save's figures come from their records.
    record.BuildManagers(m.root);
    maker.BuildManager(m.root);

    canvas.Wire(m);
    home.Wire(m);
    lists.Wire(m);
    play.Wire(m);
    popups.Wire(m);
    daily.Wire(m);
    record.Wire(m);
    maker.Wire(m);
    keyboard.Wire(m);
}

void GameSceneBuilder::Activate() {
    // The views first, then the managers in order: the save manager before those that load from it,
    // the game controller before the daily managers, as it sets up the boards and the wheel.
    game.canvas.root->SetActive(true);
    game.managers.root->SetActive(true);
}

}  // namespace ZedovIrod
