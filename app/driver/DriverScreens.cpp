// The driver's commands for the screens around the game: back, category, level and scroll.
#include "app/driver/Driver.h"
#include "engine/Button.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "framework/Popup.h"
#include "framework/PopupManager.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "screens/CategoryItemUI.h"
#include "screens/LevelItemUI.h"
#include "screens/PackItemUI.h"

namespace ZedovIrod {

namespace {

// Only sets how many frames SettleScreens steps, and the wait is in game time, so no real time has
// to pass.
constexpr float kTransitionSeconds = 0.4f;  // longer than any screen transition of the scene

// Corner 0 is taken as the minimum and corner 2, opposite it, as the maximum. This holds for an
// upright object; a turned or mirrored one would give a wrong or negative size.
Engine::Rect WorldRect(const Engine::Object& object) {
    Engine::Vector2 corners[4];
    object.Rect().GetWorldCorners(corners);
    return Engine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// The middle is found in world units and then converted to screen pixels, the space in which Tap
// and the wheel event are aimed.
Engine::Vector2 ScreenCentre(const Engine::Object& object) {
    return Engine::RectTransform::WorldToScreenPoint(WorldRect(object).Center());
}

// Guards the tap commands, whose lists belong to one screen each. Success is an empty Expected,
// which callers test with `!shown` and pass straight on when it failed.
Engine::Expected<void> OnScreen(const std::string& wanted, const GameScene& game) {
    const std::string current =
        game.managers.screenManager ? game.managers.screenManager->CurrentScreenId() : std::string();
    // Without a screen manager the id is empty, so the check fails and the message names the
    // screen as ''.
    if (current == wanted) return {};
    return Engine::Failure("the " + wanted + " screen is not shown (the screen is '" + current + "')");
}

}  // namespace

void Driver::SettleScreens() {
    // The cast drops any part of a frame, so the wait is rounded down to whole frames.
    StepFrames(static_cast<int>(kTransitionSeconds / kFrameSeconds));
    scene.RunLayout();
}

Engine::Expected<void> Driver::Back() {
    Engine::Button* button = game.canvas.backButton;
    if (!button || !button->IsInteractableInHierarchy())
        return Engine::Failure("the back button is not shown here");
    // Pressed directly on the button instead of through a pointer tap, so nothing lying over it is
    // consulted; only the interactable check above stands in the way.
    button->Press();
    SettleScreens();
    return {};
}

// Shared by TapCategory and TapLevel once they have found the entry. It refuses what a player
// could not tap, then taps at screen coordinates, so the press takes the same path as a real one.
// `what` starts each error message.
Engine::Expected<void> Driver::TapListEntry(Engine::Object& entry, const std::string& what) {
    // The rectangles read below come from the layout, so it has to be current first.
    scene.RunLayout();
    auto* button = entry.GetComponent<Engine::Button>();
    if (!button || !button->IsInteractableInHierarchy())
        return Engine::Failure(what + " cannot be tapped (locked or unavailable)");
    // In view: its middle inside the list's viewport.
    Engine::Object* viewport = entry.Parent();
    while (viewport && !viewport->GetComponent<Engine::RectMask>()) viewport = viewport->Parent();
    // Only the nearest masking ancestor counts, and both rectangles are in world units. An entry
    // cut by the edge still passes while its middle is inside; with no mask above it the test is
    // skipped.
    const Engine::Vector2 middle = WorldRect(entry).Center();
    if (viewport && !WorldRect(*viewport).Contains(middle))
        return Engine::Failure(what + " is not on screen (scroll to it)");
    Tap(ScreenCentre(entry));
    SettleScreens();
    return {};
}

Engine::Expected<void> Driver::TapCategory(int pack, int category) {
    if (auto shown = OnScreen("pack", game); !shown) return shown;
    GameController* gc = game.managers.gameController;
    auto& packs = gc->PackInfos();
    // Numbers in the script start at 1. Testing for less than 1 first keeps zero and negative
    // numbers away from the cast to size_t, which would turn them into huge indices.
    if (pack < 1 || static_cast<size_t>(pack) > packs.size())
        return Engine::Failure("there is no pack " + std::to_string(pack));
    const PackInfo& packInfo = packs[static_cast<size_t>(pack - 1)];
    if (category < 1 || static_cast<size_t>(category) > packInfo.categoryInfos.size())
        return Engine::Failure("pack " + std::to_string(pack) + " has no category " +
                               std::to_string(category));
    // The entry is recognised by address, not by content, so `packs` and `packInfo` must stay
    // references: a copy would have other addresses and no list item would match.
    const CategoryInfo* wanted = &packInfo.categoryInfos[static_cast<size_t>(category - 1)];
    for (CategoryItemUI* item : game.lists.packListContent->GetComponentsInChildren<CategoryItemUI>())
        if (item->Category() == wanted)
            return TapListEntry(item->GameObject(),
                                "category " + std::to_string(pack) + " " + std::to_string(category));
    return Engine::Failure("category " + std::to_string(pack) + " " + std::to_string(category) +
                           " is not in the pack list");
}

Engine::Expected<void> Driver::TapLevel(int number) {
    if (auto shown = OnScreen("level", game); !shown) return shown;
    // Matched by the level's game-wide number, not by its place in the list, so a level of another
    // category is reported as missing from this one.
    for (LevelItemUI* item : game.lists.levelListContent->GetComponentsInChildren<LevelItemUI>())
        if (item->GameLevelNumber() == number)
            return TapListEntry(item->GameObject(), "level " + std::to_string(number));
    return Engine::Failure("level " + std::to_string(number) + " is not in this level list");
}

Engine::Expected<void> Driver::Scroll(float steps) {
    const std::string current =
        game.managers.screenManager ? game.managers.screenManager->CurrentScreenId() : std::string();
    // Other screens leave this null, which ends in the "no list" failure below unless a popup
    // supplies something to scroll.
    Engine::Object* content = current == "pack"    ? game.lists.packListContent
                              : current == "level" ? game.lists.levelListContent
                                                   : nullptr;
    // Over an open popup, its scrolling text or list is the one the wheel turns.
    const auto* popups = game.managers.popupManager;
    if (popups && !popups->ActivePopups().empty()) {
        // The screen's list is dropped first, so a popup with nothing to scroll gives an error
        // instead of moving the list behind it.
        content = nullptr;
        Tolvik::Popup* top = popups->ActivePopups().back();
        // The loop does not stop at the first match: with several active views in the popup, the
        // last one found is used.
        for (Engine::ScrollView* view : top->GameObject().GetComponentsInChildren<Engine::ScrollView>())
            if (view->GameObject().ActiveInHierarchy() && view->content) content = view->content;
        if (!content) return Engine::Failure("the popup on top has nothing to scroll");
    }
    if (!content || !content->Parent())
        return Engine::Failure("there is no list on the '" + current + "' screen");
    scene.RunLayout();
    // Aimed at the middle of the content's parent, because the content itself may be far longer
    // and have its middle out of sight. Only the vertical part of the wheel is set.
    scene.Events().Scroll(ScreenCentre(*content->Parent()), {0, steps});
    StepFrames(1);
    scene.RunLayout();
    return {};
}

}  // namespace ZedovIrod
