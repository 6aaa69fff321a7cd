// The driver's commands for the screens around the game: back, category, level and scroll.
#include "app/driver/Driver.h"
#include "engine/Button.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "screens/CategoryItemUI.h"
#include "screens/LevelItemUI.h"
#include "screens/PackItemUI.h"

namespace ZedovIrod {

namespace {

constexpr float kTransitionSeconds = 0.4f;  // longer than any screen transition of the scene

Engine::Rect WorldRect(const Engine::Object& object) {
    Engine::Vector2 corners[4];
    object.Rect().GetWorldCorners(corners);
    return Engine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Vector2 ScreenCentre(const Engine::Object& object) {
    return Engine::RectTransform::WorldToScreenPoint(WorldRect(object).Center());
}

bool OnScreen(const std::string& wanted, const GameScene& game, std::string& error) {
    const std::string current =
        game.managers.screenManager ? game.managers.screenManager->CurrentScreenId() : std::string();
    if (current == wanted) return true;
    error = "the " + wanted + " screen is not shown (the screen is '" + current + "')";
    return false;
}

}  // namespace

void Driver::SettleScreens() {
    StepFrames(static_cast<int>(kTransitionSeconds / kFrameSeconds));
    scene.RunLayout();
}

bool Driver::Back(std::string& error) {
    Engine::Button* button = game.canvas.backButton;
    if (!button || !button->IsInteractableInHierarchy()) {
        error = "the back button is not shown here";
        return false;
    }
    button->Press();
    SettleScreens();
    return true;
}

bool Driver::TapListEntry(Engine::Object& entry, const std::string& what, std::string& error) {
    scene.RunLayout();
    auto* button = entry.GetComponent<Engine::Button>();
    if (!button || !button->IsInteractableInHierarchy()) {
        error = what + " cannot be tapped (locked or unavailable)";
        return false;
    }
    // In view: its middle inside the list's viewport.
    Engine::Object* viewport = entry.Parent();
    while (viewport && !viewport->GetComponent<Engine::RectMask>()) viewport = viewport->Parent();
    const Engine::Vector2 middle = WorldRect(entry).Center();
    if (viewport && !WorldRect(*viewport).Contains(middle)) {
        error = what + " is not on screen (scroll to it)";
        return false;
    }
    Tap(ScreenCentre(entry));
    SettleScreens();
    return true;
}

bool Driver::TapCategory(int pack, int category, std::string& error) {
    if (!OnScreen("pack", game, error)) return false;
    GameController* gc = game.managers.gameController;
    auto& packs = gc->PackInfos();
    if (pack < 1 || static_cast<size_t>(pack) > packs.size()) {
        error = "there is no pack " + std::to_string(pack);
        return false;
    }
    const PackInfo& packInfo = packs[static_cast<size_t>(pack - 1)];
    if (category < 1 || static_cast<size_t>(category) > packInfo.categoryInfos.size()) {
        error = "pack " + std::to_string(pack) + " has no category " + std::to_string(category);
        return false;
    }
    const CategoryInfo* wanted = &packInfo.categoryInfos[static_cast<size_t>(category - 1)];
    for (CategoryItemUI* item : game.lists.packListContent->GetComponentsInChildren<CategoryItemUI>())
        if (item->Category() == wanted)
            return TapListEntry(item->GameObject(),
                                "category " + std::to_string(pack) + " " + std::to_string(category), error);
    error = "category " + std::to_string(pack) + " " + std::to_string(category) + " is not in the pack list";
    return false;
}

bool Driver::TapLevel(int number, std::string& error) {
    if (!OnScreen("level", game, error)) return false;
    for (LevelItemUI* item : game.lists.levelListContent->GetComponentsInChildren<LevelItemUI>())
        if (item->GameLevelNumber() == number)
            return TapListEntry(item->GameObject(), "level " + std::to_string(number), error);
    error = "level " + std::to_string(number) + " is not in this level list";
    return false;
}

bool Driver::Scroll(float steps, std::string& error) {
    const std::string current =
        game.managers.screenManager ? game.managers.screenManager->CurrentScreenId() : std::string();
    Engine::Object* content = current == "pack"    ? game.lists.packListContent
                              : current == "level" ? game.lists.levelListContent
                                                   : nullptr;
    if (!content || !content->Parent()) {
        error = "there is no list on the '" + current + "' screen";
        return false;
    }
    scene.RunLayout();
    scene.Events().Scroll(ScreenCentre(*content->Parent()), {0, steps});
    StepFrames(1);
    scene.RunLayout();
    return true;
}

}  // namespace ZedovIrod
