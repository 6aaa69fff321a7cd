/*
 * Sorts SDL events by kind and either passes them to the scene's EventSystem or returns an Action
 * for the caller to carry out. Handle is the way in, and sends mouse, finger, key and window
 * events each to their own method. The last mouse position, the button state and the map of
 * touching fingers are kept between events, so that downs and ups stay paired and ReleaseAll can
 * lift what is still held. SetWindowScale has to be called with the current sizes before positions
 * come out in drawing pixels, because both scales start at 1.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>

namespace Engine {

// With a window 800 points wide drawn at 1600 pixels, a mouse x of 100 becomes 200 and a finger x
// of 0.5 becomes 800.
void SdlInput::SetWindowScale(Vector2 pixelsPerPoint_, Vector2 outputPixels_) {
    pixelsPerPoint = pixelsPerPoint_;
    outputPixels = outputPixels_;
}

KeyEvent SdlInput::TranslateKey(const SDL_Keysym& key, bool repeat) {
    KeyEvent e;
    e.repeat = repeat;
    e.shift = (key.mod & KMOD_SHIFT) != 0;
    // Shortcuts with Ctrl, Alt or the system key are not typing.
    const bool chord = (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    switch (key.sym) {
        case SDLK_ESCAPE:
        // The back button of a phone acts as Escape.
        case SDLK_AC_BACK:
            e.key = Key::Escape;
            break;
        case SDLK_BACKSPACE:
            e.key = Key::Backspace;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            e.key = Key::Enter;
            break;
        case SDLK_SPACE:
            // HandleKey drops Unknown, so Ctrl+Space never reaches the scene as a space.
            e.key = chord ? Key::Unknown : Key::Space;
            break;
        case SDLK_F11:
            e.key = Key::F11;
            break;
        case SDLK_LEFT:
            e.key = Key::Left;
            break;
        case SDLK_RIGHT:
            e.key = Key::Right;
            break;
        case SDLK_UP:
            e.key = Key::Up;
            break;
        case SDLK_DOWN:
            e.key = Key::Down;
            break;
        case SDLK_TAB:
            e.key = Key::Tab;
            break;
        case SDLK_HOME:
            e.key = Key::Home;
            break;
        case SDLK_END:
            e.key = Key::End;
            break;
        case SDLK_DELETE:
            e.key = Key::Delete;
            break;
        // Only Ctrl+V pastes. A plain v falls through to become a letter, and Alt+V is refused
        // there as a chord.
        case SDLK_v:
            if ((key.mod & KMOD_CTRL) != 0) {
                e.key = Key::Paste;
                break;
            }
            [[fallthrough]];
        default:
            if (!chord && key.sym >= SDLK_a && key.sym <= SDLK_z) {
                e.key = Key::Letter;
                // SDL's letter codes run in ASCII order, so SDLK_c gives 'a' + 2 = 'c'. The letter
                // is lower case even with Shift held; e.shift carries that.
                e.letter = static_cast<char>('a' + (key.sym - SDLK_a));
            }
    }
    return e;
}

// Gives the pointer id of a touching finger, or -1 for an unknown one unless create is set. With
// ids 1, 2 and 3 in use, lifting the second finger frees 2 for the next one down. The search ends
// because n fingers can't fill all of 1 to n + 1.
int SdlInput::FingerPointer(SDL_FingerID finger, bool create) {
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second.first;
    if (!create) return -1;
    int id = 1;  // the lowest free id, so ids stay small
    while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second.first == id; }))
        ++id;
    // The position is only a placeholder; HandleFinger stores the real one right after a finger
    // goes down.
    fingers[finger] = {id, {}};
    return id;
}

SdlInput::Action SdlInput::Handle(const SDL_Event& e, EventSystem& events) {
    switch (e.type) {
        case SDL_QUIT:
            return Action::Quit;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            HandleMouse(e, events);
            return Action::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger, events);
            return Action::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(e.key, events);
        case SDL_TEXTINPUT:
            events.TextInput(e.text.text);
            return Action::None;
        case SDL_WINDOWEVENT:
            return HandleWindow(e.window, events);
        case SDL_APP_WILLENTERBACKGROUND:
            return Action::Pause;
        case SDL_APP_DIDENTERFOREGROUND:
            return Action::Resume;
        case SDL_RENDER_DEVICE_RESET:
            return Action::DeviceReset;
        default:
            return Action::None;
    }
}

void SdlInput::HandleMouse(const SDL_Event& e, EventSystem& events) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. They are skipped here and below, since
            // the same touch already arrives as a finger event and would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            mouse = FromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            events.PointerMove(kMousePointer, mouse);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            mouse = FromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown) return;  // no double downs or stray ups
            // Set before the scene is told. After ReleaseAll has cleared it, the real button
            // release finds nothing to change and is dropped above.
            mouseDown = down;
            if (down)
                events.PointerDown(kMousePointer, mouse);
            else
                events.PointerUp(kMousePointer, mouse);
            return;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // Where the pointer is now, even when it has not moved since the window opened.
            mouse = FromPoints(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
            // As delivered: with "natural" scrolling set, the system has already reversed the values,
            // and lists should follow the player's choice.
            events.Scroll(mouse, Vector2{e.wheel.preciseX, e.wheel.preciseY});
            return;
        default:
            return;
    }
}

// Finger positions arrive as fractions of the window: 0.25 and 0.5 on a 1920 by 1080 output give
// 480 and 540.
void SdlInput::HandleFinger(const SDL_TouchFingerEvent& e, EventSystem& events) {
    const Vector2 at{e.x * outputPixels.x, e.y * outputPixels.y};
    // Only a down event may create an entry, so a stray move or up yields -1.
    const int pointer = FingerPointer(e.fingerId, e.type == SDL_FINGERDOWN);
    if (pointer < 0) return;  // a finger that went down before we listened
    if (e.type == SDL_FINGERDOWN) {
        fingers[e.fingerId].second = at;
        events.PointerDown(pointer, at);
    } else if (e.type == SDL_FINGERMOTION) {
        fingers[e.fingerId].second = at;
        events.PointerMove(pointer, at);
    } else {
        // Erased before the scene hears of it, so the id is already free while the event is
        // handled; pointer and at are local copies and stay valid.
        fingers.erase(e.fingerId);
        events.PointerUp(pointer, at);
    }
}

SdlInput::Action SdlInput::HandleKey(const SDL_KeyboardEvent& e, EventSystem& events) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keysym& key = e.keysym;
    // Window shortcuts are caught before translation, on press and release alike, so the scene
    // sees neither. Ignoring repeats keeps a held key from toggling again and again.
    if (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT)))
        return down && !e.repeat ? Action::ToggleFullscreen : Action::None;
    if (key.sym == SDLK_F12) return down && !e.repeat ? Action::Screenshot : Action::None;
    const KeyEvent k = TranslateKey(key, e.repeat != 0);
    // Keys without a meaning here end at this point; typed characters arrive separately as
    // SDL_TEXTINPUT.
    if (k.key == Key::Unknown) return Action::None;
    if (down)
        events.KeyDown(k);
    else
        events.KeyUp(k);
    return Action::None;
}

SdlInput::Action SdlInput::HandleWindow(const SDL_WindowEvent& e, EventSystem& events) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Action::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
            return Action::Redraw;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A release that happens while another window has the focus may never be delivered,
            // which would leave a drag hanging.
            ReleaseAll(events);
            return Action::None;
        case SDL_WINDOWEVENT_LEAVE:
            events.PointerLeft(kMousePointer);
            return Action::None;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            return Action::Pause;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Leaving the maximised state also sends RESTORED. Only a window that was minimised,
            // and so returned Pause, gets the matching Resume.
            if (!minimised) return Action::Redraw;
            minimised = false;
            return Action::Resume;
        default:
            return Action::None;
    }
}

// The scene gets its ups at the last known positions. A finger still on the glass is forgotten, so
// its later moves and its up are ignored until it goes down again.
void SdlInput::ReleaseAll(EventSystem& events) {
    if (mouseDown) {
        mouseDown = false;
        events.PointerUp(kMousePointer, mouse);
    }
    // The map is emptied before any event goes out, so a handler that comes back here lifts
    // nothing twice. The clear is needed because a moved-from map has no guaranteed content.
    auto held = std::move(fingers);
    fingers.clear();
    for (auto& [finger, entry] : held) events.PointerUp(entry.first, entry.second);
}

}  // namespace Engine
