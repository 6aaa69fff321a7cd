#pragma once
// A one-line field the player types into. A click gives it the keyboard's focus and puts the caret where
// it falls; while focused it takes
// the typed text (UTF-8: what `accepts` keeps of each character, up to maxLength characters) at its
// caret, which Left and Right (a character), Home and End move; Backspace and Delete take the character
// before or after the caret, Ctrl+V inserts the clipboard's text (filtered the same way, or handed to
// pasted when that takes it) and Enter raises OnSubmit. Tab, Up, Down, Escape, and Left or Right at
// the text's edge pass on, so that the focus moves away and the screen goes back as everywhere else.
// It shows its value, or the placeholder in the placeholder colour when empty, with a caret while
// focused; a value longer than the field scrolls within it, so that the caret is always in sight.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Focusable.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/TextEntry.h"

namespace Engine {

class Object;
class Text;

class TextField : public Component, public IFocusable, public ITextEntry, public IPointerClickHandler {
public:
    // Settings.
    Text* label = nullptr;  // shows the value (as plain text, never rich-text tags)
    // A thin mark, a child of the label's object, that the field places at the caret and shows while
    // focused; without one the label shows a '|' at the caret.
    Object* caretMark = nullptr;
    std::string placeholder;
    Color textColor = Color::Black();
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    size_t maxLength = 64;  // characters, not bytes
    // What is kept of a typed character (a code point): the character to insert, or 0 to drop it.
    // Every printable character by default.
    std::function<char32_t(char32_t)> accepts;
    // Offered a pasted text first: true when it took the text (a list of words, say), and then the
    // field inserts nothing.
    std::function<bool(std::string_view)> pasted;

    Event<const std::string&> OnChanged;
    Event<const std::string&> OnSubmit;

    const std::string& Value() const { return value; }
    // The caret's place, in characters from the start of the value.
    size_t Caret() const;
    // The part of the value in sight, as the label shows it (without the caret).
    const std::string& Shown() const { return shownText; }
    // Sets the value as typed (filtered and cut the same way), the caret at its end, raising OnChanged
    // when it changed.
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
    // What is kept of text, at most room characters of it.
    std::string Filtered(std::string_view text, size_t room) const;
    void Insert(std::string_view text);
    // Takes out the bytes [from, to) of the value.
    void Erase(size_t from, size_t to);
    void MoveCaret(size_t to);
    void Changed();
    // The bytes of the value in sight: from the first, as far as the label's width allows, the caret
    // kept in sight.
    void Scroll(float room);
    float RoomOf() const;
    Vector2 TextScale() const;
    void Show();

    std::string value;
    size_t caret = 0;              // a byte of the value where a character starts, or its end
    size_t firstShown = 0;         // the first byte in sight
    std::string shownText;         // the bytes in sight
    bool placeholderFits = false;  // the label's best fit, kept for the placeholder
    float placeholderSmallest = 10;
    bool shownFocused = false;
    bool shown = false;
    float shownRoom = -1;            // the label's width when last shown
    Vector2 shownTextScale{-1, -1};  // the player's text size (scale, floor) when last shown
};

}  // namespace Engine
