#pragma once
// Routes pointer and key input into the scene. Pointer hits are tested front to back (the reverse of
// drawing order) against graphics that are raycast targets, inside alpha groups that let the pointer
// through. The object hit by a pointer down captures that pointer until it goes up: drags and the up go
// to it wherever the pointer moves. A click is sent on up when the pointer is still over the pressed
// object and no drag began. A pointer that moves while up (a mouse) hovers: the object under it gets
// enter and exit; a press by another pointer (a finger) ends that hover. It also keeps the keyboard's
// focus: the object Enter presses and the focus ring marks; any pointer use hides the ring (the focus
// stays where it was) until a key shows it again. A focused text entry hears every key first.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/PointerEvents.h"

namespace Engine {

class Scene;
class Object;
class Component;
struct ITextEntry;

class EventSystem {
public:
    explicit EventSystem(Scene& owner) : scene(owner) {}

    // Input from the backend (screen pixels, y down). Processed at once.
    void PointerDown(int pointerId, Vector2 screen);
    void PointerMove(int pointerId, Vector2 screen);
    void PointerUp(int pointerId, Vector2 screen);
    // The pointer left the window: whatever it hovered is exited.
    void PointerLeft(int pointerId);
    void Scroll(Vector2 screen, Vector2 delta);
    void KeyDown(const KeyEvent& key);
    void KeyUp(const KeyEvent& key);
    // Text typed (UTF-8), as the backend makes it of the keys: it goes to the focused object's text
    // entry, and nowhere when none has the focus.
    void TextInput(std::string_view text);

    // The top-most object under a screen point that takes pointer hits, or nothing.
    Object* RaycastTop(Vector2 screen) const;
    std::vector<Object*> RaycastAll(Vector2 screen) const;

    // Pixels the pointer must move before a drag begins.
    float dragThreshold = 10;

    Event<const KeyEvent&> OnKeyDown;
    Event<const KeyEvent&> OnKeyUp;
    Event<> OnBackKey;  // Escape
    // A pointer went down or moved (its id), before the handlers hear of it: tells what the player
    // is using now. The backends' mouse is kMousePointer; fingers and synthetic pointers take others.
    Event<int> OnPointerActivity;
    static constexpr int kMousePointer = 0;

    // The keyboard's focus. Setting it shows nothing by itself; whoever moves it by a key shows it.
    Object* Focused() const { return focused; }
    bool FocusVisible() const { return focused && focusVisible; }
    void SetFocus(Object* object);
    void ShowFocus(bool visible);
    // Sees every key first; true takes the key, and then neither OnKeyDown nor OnBackKey hears it.
    std::function<bool(const KeyEvent&)> keyFilter;

    // Forgets pointers (and the focus) that were on this object (the scene calls it when an object goes
    // away).
    void Forget(Object* object);
    bool IsPointerDown(int pointerId) const { return pointers.count(pointerId) != 0; }
    // The pointer is down and has begun a drag (of whichever object takes drags from where it went down).
    bool IsDragging(int pointerId) const {
        auto it = pointers.find(pointerId);
        return it != pointers.end() && it->second.data.dragging;
    }

private:
    struct PointerState {
        PointerEventData data;
        Object* dragTarget = nullptr;
        // The drag handler found at the press, and the component it is (checked before each use).
        IDragHandler* dragHandler = nullptr;
        Component* dragComponent = nullptr;
        Object* hover = nullptr;
    };
    static IDragHandler* DragHandlerOf(const PointerState& st);
    ITextEntry* FocusedTextEntry() const;
    Scene& scene;
    std::map<int, PointerState> pointers;
    PointerState* upInProgress = nullptr;  // the pointer whose up is being delivered
    void PointerInUse(int pointerId);
    Object* hoverMouse = nullptr;
    int hoverPointer = 0;
    Object* focused = nullptr;
    bool focusVisible = false;
};

}  // namespace Engine
