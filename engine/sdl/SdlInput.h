#pragma once
// Turns SDL events into the scene's input: the mouse (pointer 0), touch fingers (pointers 1 and up,
// normalised coordinates scaled to drawing pixels), the wheel as scrolling, and keys (Escape is the
// back key), and typed text for the focused text field. Events that concern the window rather than the scene
// come back as an Action.
#include <SDL.h>

#include <map>

#include "engine/EventSystem.h"
#include "engine/Input.h"

namespace Engine {

class SdlInput {
public:
    enum class Action {
        None,
        Quit,
        Resized,
        Redraw,
        ToggleFullscreen,
        Screenshot,
        Pause,
        Resume,
        DeviceReset
    };

    static constexpr int kMousePointer = EventSystem::kMousePointer;

    // Window points to drawing pixels, and the drawing size (fingers arrive normalised to it).
    void SetWindowScale(Vector2 pixelsPerPoint, Vector2 outputPixels);
    Action Handle(const SDL_Event& event, EventSystem& events);
    // Lifts every pointer that is down (the window lost focus mid-drag).
    void ReleaseAll(EventSystem& events);

    // The engine's key for an SDL key; Unknown for keys the game does not use.
    static KeyEvent TranslateKey(const SDL_Keysym& key, bool repeat);
    Vector2 MousePosition() const { return mouse; }

private:
    // One event family each.
    void HandleMouse(const SDL_Event& event, EventSystem& events);
    void HandleFinger(const SDL_TouchFingerEvent& finger, EventSystem& events);
    Action HandleKey(const SDL_KeyboardEvent& key, EventSystem& events);
    Action HandleWindow(const SDL_WindowEvent& window, EventSystem& events);
    Vector2 FromPoints(float x, float y) const { return {x * pixelsPerPoint.x, y * pixelsPerPoint.y}; }
    int FingerPointer(SDL_FingerID finger, bool create);

    Vector2 pixelsPerPoint{1, 1};
    Vector2 outputPixels{1, 1};
    Vector2 mouse;
    bool mouseDown = false;
    bool minimised = false;
    std::map<SDL_FingerID, std::pair<int, Vector2>> fingers;  // pointer id, last position
};

}  // namespace Engine
