/*
 * Navigation by screen id: the public moves end in the three-argument Show, which hides the
 * current screen, shows the next and raises the two events around that. Only a forward move pushes
 * the screen being left, so the moves that go back adjust the stack themselves and pass
 * Direction::Back. Start must run first, since it hides the screens and then shows home. The back
 * button at the end follows the switching event to fade itself in and out.
 */
#include "framework/ScreenManager.h"

#include <algorithm>

#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "framework/FullScreenAdvert.h"
#include "framework/PopupManager.h"
#include "framework/UIAnimation.h"

namespace Tolvik {

namespace {
// Going back from the level list always returns home: its back stack entry stands for the whole
// selection flow.
constexpr const char* kLevelScreenId = "level";
}  // namespace

void ScreenManager::Awake() {
    SingletonComponent::Awake();
    *backKey = GameObject().GetScene().Events().OnBackKey.Subscribe([this] { OnBackKey(); });
}

void ScreenManager::OnDestroy() {
    backKey->Reset();
}

// A cloned manager's list would otherwise still point at the screens of the original.
void ScreenManager::RemapReferences(const Engine::CloneMap& map) {
    for (Screen*& screen : screens) screen = map.Remap(screen);
}

void ScreenManager::Start() {
    backStack.clear();
    for (Screen* screen : screens) {
        if (!screen) continue;
        // Hiding below works through the screen's alpha group, so one must exist by then.
        if (!screen->GetComponent<Engine::AlphaGroup>())
            screen->GameObject().AddComponent<Engine::AlphaGroup>();
        screen->Initialize();
        screen->GameObject().SetActive(true);
        // Without animation, so that no screen is seen fading or sliding out at startup.
        screen->Hide(Screen::Direction::Forward, Screen::Animate::No);
    }
    Show(homeScreenId, Screen::Direction::Forward, Screen::Animate::No);
}

std::string ScreenManager::CurrentScreenId() const {
    return currentScreen ? currentScreen->Id() : std::string();
}

void ScreenManager::Show(const std::string& screenId) {
    if (CurrentScreenId() == screenId) return;
    Show(screenId, Screen::Direction::Forward, Screen::Animate::Yes);
}

void ScreenManager::Show(const std::string& screenId, Screen::Direction direction, Screen::Animate animate) {
    Engine::Log::Info("[ScreenController] Showing screen " + screenId);
    // Looked up before anything changes: an unknown id leaves the current screen and the back
    // stack as they were.
    Screen* screen = GetScreenById(screenId);
    if (!screen) {
        Engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    if (currentScreen) {
        const std::string fromId = currentScreen->Id();
        currentScreen->Hide(direction, animate);
        // Going forward from "main" to "level" leaves the stack as ["main"]. A back move pushes
        // nothing, or Back would bounce between two screens.
        if (direction == Screen::Direction::Forward) backStack.push_back(fromId);
        // Subscribers still see the old screen as CurrentScreen() here. The first Show of a run
        // has no screen to leave and does not raise this.
        if (OnSwitchingScreens.HasSubscribers()) OnSwitchingScreens.Raise(fromId, screenId);
    }
    screen->Show(direction, animate);
    currentScreen = screen;
    if (OnShowingScreen.HasSubscribers()) OnShowingScreen.Raise(screenId);
}

void ScreenManager::Back() {
    if (backStack.empty()) {
        Engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied, because pop_back destroys the string in the stack.
    std::string id = backStack.back();
    backStack.pop_back();
    if (id == kLevelScreenId)
        Home();
    else
        Show(id, Screen::Direction::Back, Screen::Animate::Yes);
}

void ScreenManager::BackTo(const std::string& screenId) {
    // Drops entries above the wanted one and lets Back pop that one, so its rule for the level
    // list holds here too. With ["main", "level", "game"], BackTo("main") discards "game" and
    // "level", then shows "main". An id that is not found empties the stack and leads home.
    while (!backStack.empty()) {
        if (backStack.back() == screenId) {
            Back();
            return;
        }
        backStack.pop_back();
    }
    Home();
}

void ScreenManager::Home() {
    if (currentScreen && currentScreen->Id() == homeScreenId) return;
    Show(homeScreenId, Screen::Direction::Back, Screen::Animate::Yes);
    // Home is the root of navigation, so nothing stays behind it to go back to.
    ClearBackStack();
}

void ScreenManager::ReturnTo(const std::string& screenId) {
    if (CurrentScreenId() == screenId) return;
    auto it = std::find(backStack.rbegin(), backStack.rend(), screenId);
    // The search runs from the top, so the latest of several equal entries counts.
    // std::next(it).base() is the forward iterator to the found entry itself: for ["main",
    // "level", "game"] and "level" it is index 1, and erasing from there leaves ["main"].
    if (it != backStack.rend()) backStack.erase(std::next(it).base(), backStack.end());
    Show(screenId, Screen::Direction::Back, Screen::Animate::Yes);
}

void ScreenManager::ClearBackStack() {
    backStack.clear();
}

// Null slots are skipped, and with duplicate ids the first in the list wins.
Screen* ScreenManager::GetScreenById(const std::string& id) const {
    for (Screen* screen : screens)
        if (screen && screen->Id() == id) return screen;
    Engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + id);
    return nullptr;
}

// The first taker ends the chain: a full-screen advert, then the game's own hook, then the active
// popup, and navigation last. Changing the order would let the key move between screens beneath
// something that covers them.
void ScreenManager::OnBackKey() {
    if (FullScreenAdvert::TakeBackKey()) return;
    if (beforeBackKey && beforeBackKey()) return;
    if (PopupManager* popups = PopupManager::QuietInstance(); popups && popups->CloseActivePopup()) return;
    if (currentScreen && currentScreen->Id() == homeScreenId && backKeyAtHome)
        backKeyAtHome();
    else if (currentScreen && currentScreen->Id() == homeScreenId)
        Engine::Application::Quit();
    else
        Back();
}

void ScreenBackButton::Start() {
    if (auto* button = GetComponent<Engine::Button>())
        *subscriptions += button->OnClick.Subscribe([this] { OnButtonClicked(); });
    // The group has to exist before SetTakesTaps, which does nothing without one. Starting
    // invisible suits the first screen, home, whose showing raises no switching event.
    Engine::AlphaGroup* group = GetComponent<Engine::AlphaGroup>();
    if (!group) group = GameObject().AddComponent<Engine::AlphaGroup>();
    group->SetAlpha(0);
    SetTakesTaps(false);
    if (ScreenManager* manager = ScreenManager::Instance())
        *subscriptions += manager->OnSwitchingScreens.Subscribe(
            [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
}

void ScreenBackButton::OnDestroy() {
    subscriptions->Clear();
}

void ScreenBackButton::SetTakesTaps(bool takes) {
    // Faded out on home, the button must let taps through to what lies under it.
    if (auto* group = GetComponent<Engine::AlphaGroup>()) {
        group->SetInteractable(takes);
        group->SetBlocksPointer(takes);
    }
}

void ScreenBackButton::OnButtonClicked() {
    if (ScreenManager* manager = ScreenManager::Instance()) manager->Back();
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
    ScreenManager* manager = ScreenManager::Instance();
    if (!manager) return;
    UIAnimation* fade = nullptr;
    // Taps are switched as the fade begins, not when it ends, so a button on its way out no longer
    // takes a click.
    if (toScreenId == manager->HomeScreenId()) {
        fade = UIAnimation::Alpha(&GameObject(), 1, 0, fadeDuration);
        SetTakesTaps(false);
    } else if (fromScreenId == manager->HomeScreenId()) {
        fade = UIAnimation::Alpha(&GameObject(), 0, 1, fadeDuration);
        SetTakesTaps(true);
    }
    // A move between two screens that are both not home starts no fade: the button is already
    // showing and stays so.
    if (!fade) return;
    fade->startOnFirstFrame = true;
    fade->style = UIAnimation::Style::EaseOut;
    fade->Play();
}

}  // namespace Tolvik
