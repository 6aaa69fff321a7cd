/*
 * Turns a key's written name into a KeyEvent by lower-casing it, peeling off "shift+" prefixes by
 * recursion and comparing the rest with a fixed list of names.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Engine {

KeyEvent KeyFromName(const std::string& name) {
    std::string n = name;
    // Taking each character as unsigned char matters: std::tolower is undefined for negative
    // values other than EOF.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    KeyEvent e;
    static constexpr std::string_view kShift = "shift+";
    // A bare "shift+" fails the size test, matches no name below and stays Unknown.
    if (n.size() > kShift.size() && n.starts_with(kShift)) {
        e = KeyFromName(n.substr(kShift.size()));
        // Shift is set only on a recognised key, so "shift+tab" gives Tab with shift, but
        // "shift+foo" equals a plain Unknown event.
        e.shift = e.key != Key::Unknown;
        return e;
    }
    if (n == "escape" || n == "esc")
        e.key = Key::Escape;
    else if (n == "backspace")
        e.key = Key::Backspace;
    else if (n == "enter" || n == "return")
        e.key = Key::Enter;
    else if (n == "space")
        e.key = Key::Space;
    else if (n == "f11")
        e.key = Key::F11;
    else if (n == "left")
        e.key = Key::Left;
    else if (n == "right")
        e.key = Key::Right;
    else if (n == "up")
        e.key = Key::Up;
    else if (n == "down")
        e.key = Key::Down;
    else if (n == "tab")
        e.key = Key::Tab;
    else if (n == "home")
        e.key = Key::Home;
    else if (n == "end")
        e.key = Key::End;
    else if (n == "delete" || n == "del")
        e.key = Key::Delete;
    else if (n == "ctrl+v")
        e.key = Key::Paste;
    else if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
        e.key = Key::Letter;
        e.letter = n[0];
    }
    return e;
}

}  // namespace Engine
