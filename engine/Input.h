#pragma once
// Keys as the engine names them, and a key event.
#include <string>

namespace Engine {

// Paste is Ctrl+V: a text field takes the clipboard's text. Home, End and Delete edit a text field.
enum class Key {
    Unknown,
    Escape,
    Backspace,
    Enter,
    Space,
    Letter,
    F11,
    Left,
    Right,
    Up,
    Down,
    Tab,
    Paste,
    Home,
    End,
    Delete
};

struct KeyEvent {
    Key key = Key::Unknown;
    char letter = 0;  // 'a'..'z' (lower case) when key is Letter
    bool repeat = false;
    bool shift = false;  // held with Shift (Shift+Tab steps the focus backwards)
};

// "escape", "backspace", "enter", "space", "f11", "tab", "up", "down", "left", "right", "home", "end",
// "delete", "ctrl+v", or one
// letter, each optionally after "shift+"; Unknown when the name means nothing.
KeyEvent KeyFromName(const std::string& name);

}  // namespace Engine
