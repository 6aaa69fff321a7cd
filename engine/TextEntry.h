#pragma once
// A component that takes typed text while its object has the keyboard's focus (a text field). The event
// system offers it every key before anyone else, and the text the backend makes of the keys.
#include <string_view>

#include "engine/Input.h"

namespace Engine {

struct ITextEntry {
    virtual ~ITextEntry() = default;
    // True when the key is the entry's (editing it), and then nobody else hears it.
    virtual bool TakeKey(const KeyEvent& key) = 0;
    // Text typed (UTF-8), after the keys that made it.
    virtual void TakeText(std::string_view text) = 0;
};

}  // namespace Engine
