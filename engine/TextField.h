#pragma once
// A one-line field the player types into. A click gives it the keyboard's focus; while focused it takes
// the typed text (what `accepts` keeps of it, up to maxLength bytes), Backspace, Ctrl+V (the clipboard's
// text, filtered the same way) and Enter, which raises OnSubmit. Tab, the arrows and Escape pass on, so
// that the focus moves away and the screen goes back as everywhere else. It shows its value, or the
// placeholder in the placeholder colour when empty, with a caret while focused.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Focusable.h"
#include "engine/PointerEvents.h"
#include "engine/TextEntry.h"

namespace Engine {

class Text;

class TextField : public Component, public IFocusable, public ITextEntry, public IPointerClickHandler {
public:
    // Settings.
    Text* label = nullptr;  // shows the value
    std::string placeholder;
    Color textColor = Color::Black();
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    size_t maxLength = 64;
    // What is kept of a typed character (the text is ASCII-only unless this says otherwise): the character
    // to insert, or 0 to drop it. Everything printable by default.
    std::function<char(char)> accepts;

    Event<const std::string&> OnChanged;
    Event<const std::string&> OnSubmit;

    const std::string& Value() const { return value; }
    // Sets the value as typed (filtered and cut the same way), raising OnChanged when it changed.
    void SetValue(std::string_view text);
    void Clear() { SetValue(""); }
    bool IsFocused() const;
    // Gives the field the keyboard's focus, with its ring.
    void Focus();

    bool CanFocus() const override { return IsActiveAndEnabled(); }
    void Submit() override;
    bool TakeKey(const KeyEvent& key) override;
    void TakeText(std::string_view text) override;
    void OnPointerClick(PointerEventData& e) override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapReferences(const CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::string Filtered(std::string_view text, size_t room) const;
    void Show();

    std::string value;
    bool shownFocused = false;
    bool shown = false;
};

}  // namespace Engine
