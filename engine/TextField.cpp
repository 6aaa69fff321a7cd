#include "engine/TextField.h"

#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace Engine {

namespace {

constexpr const char* kCaret = "|";

char Printable(char c) {
    return c >= 0x20 && c < 0x7F ? c : 0;
}

}  // namespace

void TextField::RemapReferences(const CloneMap& map) {
    label = map.Remap(label);
}

void TextField::Start() {
    Show();
}

void TextField::Update() {
    if (!shown || shownFocused != IsFocused()) Show();
}

bool TextField::IsFocused() const {
    return Owner() && GameObject().GetScene().Events().Focused() == &GameObject();
}

void TextField::Focus() {
    EventSystem& events = GameObject().GetScene().Events();
    events.SetFocus(&GameObject());
    events.ShowFocus(true);
    Show();
}

std::string TextField::Filtered(std::string_view text, size_t room) const {
    std::string out;
    for (char c : text) {
        if (out.size() >= room) break;
        const char kept = accepts ? accepts(c) : Printable(c);
        if (kept != 0) out += kept;
    }
    return out;
}

void TextField::SetValue(std::string_view text) {
    std::string next = Filtered(text, maxLength);
    if (next == value) return;
    value = std::move(next);
    Show();
    OnChanged.Raise(value);
}

void TextField::Submit() {
    OnSubmit.Raise(value);
}

bool TextField::TakeKey(const KeyEvent& key) {
    switch (key.key) {
        case Key::Letter:
        case Key::Space:
            return true;  // the text comes with TakeText
        case Key::Backspace:
            if (!value.empty()) {
                value.pop_back();
                Show();
                OnChanged.Raise(value);
            }
            return true;
        case Key::Paste:
            TakeText(Application::ClipboardText());
            return true;
        case Key::Enter:
            if (!key.repeat) Submit();
            return true;
        default:
            return false;
    }
}

void TextField::TakeText(std::string_view text) {
    if (value.size() >= maxLength) return;
    const std::string added = Filtered(text, maxLength - value.size());
    if (added.empty()) return;
    value += added;
    Show();
    OnChanged.Raise(value);
}

void TextField::OnPointerClick(PointerEventData&) {
    Focus();
}

void TextField::Show() {
    shown = true;
    shownFocused = IsFocused();
    if (!label) return;
    if (value.empty() && !shownFocused) {
        label->SetText(placeholder);
        label->SetColor(placeholderColor);
        return;
    }
    label->SetText(value + (shownFocused ? kCaret : ""));
    label->SetColor(textColor);
}

}  // namespace Engine
