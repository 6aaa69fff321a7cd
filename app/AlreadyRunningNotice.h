#pragma once
// The short notice a second game shows when another one already holds the data folder: a card
// saying "The game is already running" with an "OK" button ("notice_ok") that closes the window.
// It touches nothing in the data folder.
#include "engine/Object.h"
#include "engine/Scene.h"

namespace ZedovIrod {

struct Theme;

class AlreadyRunningNotice {
public:
    static constexpr const char* kMessage = "The game is already running";
    static constexpr const char* kButtonName = "notice_ok";

    // Builds the notice on a canvas of its own in the scene; the button asks the application to quit.
    static Engine::Object* Build(Engine::Scene& scene, const Theme& theme);
};

}  // namespace ZedovIrod
