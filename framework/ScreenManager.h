#pragma once
// Shows one screen at a time by id, keeps a back stack of the screens left by forward navigation,
// goes back and home, and handles the device's back key (the top popup first).
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "framework/RuntimeState.h"
#include "framework/Screen.h"
#include "framework/SingletonComponent.h"

namespace Tolvik {

class ScreenManager : public SingletonComponent<ScreenManager> {
public:
    std::string homeScreenId = "main";
    // Asked first when the back key goes down; true when it took the key (the game's own layers:
    // letters being typed, a hint being aimed).
    std::function<bool()> beforeBackKey;
    // The back key on the home screen; unset, it quits at once.
    std::function<void()> backKeyAtHome;
    std::vector<Screen*> screens;  // design-time content

    // (from screen id, to screen id), raised before the new screen is shown.
    Engine::Event<const std::string&, const std::string&> OnSwitchingScreens;
    // (screen id), raised once the screen is current.
    Engine::Event<const std::string&> OnShowingScreen;

    const std::string& HomeScreenId() const { return homeScreenId; }
    std::string CurrentScreenId() const;
    Screen* CurrentScreen() const { return currentScreen; }
    // Ids of the screens to go back to, bottom first.
    const std::vector<std::string>& BackStack() const { return backStack; }

    // Nothing when the screen is already current.
    void Show(const std::string& screenId);
    void Show(const std::string& screenId, Screen::Direction direction, Screen::Animate animate);
    void Back();
    void BackTo(const std::string& screenId);
    void Home();
    // Goes back to the screen as if by Back(): the stack is popped down to and past it when it is there,
    // else left as it is, and the screen comes in with a back transition.
    void ReturnTo(const std::string& screenId);
    void ClearBackStack();
    Screen* GetScreenById(const std::string& id) const;

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBackKey();

    std::vector<std::string> backStack;
    Screen* currentScreen = nullptr;
    RuntimeState<Engine::Subscription> backKey;
};

// Fades in when the user leaves the home screen, out when they return, and goes back when clicked. Faded
// out, it takes no taps.
class ScreenBackButton : public Engine::Component {
public:
    float fadeDuration = 0.5f;
    void OnButtonClicked();
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetTakesTaps(bool takes);
    RuntimeState<Engine::Subscriptions> subscriptions;
};

}  // namespace Tolvik
