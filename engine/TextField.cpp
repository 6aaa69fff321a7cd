/*
 * Turns keys, typed text, pastes and clicks into edits of one UTF-8 string and pushes the result
 * into a label. The caret and the start of the part in sight are byte offsets, while maxLength
 * counts characters. An edit that alters the value ends in Changed, which redraws through Show and
 * then raises OnChanged; moving the caret only redraws. Show lets Scroll pick the part in sight
 * and records what it drew for, and Update compares that record to redraw when focus, width or
 * text size changed elsewhere.
 */
#include "engine/TextField.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace Engine {

namespace {

constexpr const char* kCaret = "|";

// Not a control character (C0, DEL, C1) nor a broken byte's replacement.
char32_t Printable(char32_t c) {
    // A line feed (0x0A) gives 0 and is dropped, so pasted lines run together; 0xA0 lies just past
    // the second range and stays.
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    return control || c == Utf8::kReplacement ? 0 : c;
}

bool Continues(char byte) {
    // UTF-8 bytes after a character's first have the form 10xxxxxx, so stepping back while this
    // holds ends on a character's start.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void TextField::RemapReferences(const CloneMap& map) {
    label = map.Remap(label);
    caretMark = map.Remap(caretMark);
}

void TextField::Start() {
    if (label) {
        label->SetRichText(false);  // what is typed is shown as typed, "<b>" and all
        // The placeholder keeps the label's fitting; the value scrolls at the label's size instead.
        placeholderFits = label->BestFit();
        // Both settings must be read before Show, which overwrites the label's best fit.
        placeholderSmallest = label->BestFitMinimum();
    }
    Show();
}

void TextField::Update() {
    const bool focused = IsFocused();
    if (!shown || shownFocused != focused || shownRoom != RoomOf() || shownTextScale != TextScale() ||
        (caretMark && caretMark->ActiveSelf() != focused))
        Show();
}

bool TextField::IsFocused() const {
    return Owner() && GameObject().GetScene().Events().Focused() == &GameObject();
}

void TextField::Focus() {
    EventSystem& events = GameObject().GetScene().Events();
    // Read before SetFocus replaces it, or the field losing the focus could not be found below.
    Object* before = events.Focused();
    events.SetFocus(&GameObject());
    events.ShowFocus(true);
    Show();
    // The field that had the focus drops its caret now, not at its next update.
    if (TextField* other = before && before != &GameObject() ? before->GetComponent<TextField>() : nullptr)
        other->Show();
}

size_t TextField::Caret() const {
    return Utf8::Length(std::string_view{value}.substr(0, caret));
}

std::string TextField::Filtered(std::string_view text, size_t room) const {
    std::string out;
    size_t kept = 0;
    for (size_t i = 0; i < text.size() && kept < room;) {
        size_t bytes = 1;
        const char32_t c = Utf8::Decode(text, i, &bytes);
        i += bytes;
        // Printable runs on what accepts returned, so a custom filter cannot let a control
        // character in. A dropped character uses up no room: with room 2, the input a, line feed,
        // b, c gives ab.
        const char32_t keep = Printable(accepts ? accepts(c) : c);
        if (keep == 0) continue;
        out += Utf8::Encode(keep);
        ++kept;
    }
    return out;
}

void TextField::SetValue(std::string_view text) {
    std::string next = Filtered(text, maxLength);
    caret = next.size();
    // An equal value still puts the caret at the end and redraws, but raises no OnChanged.
    if (next == value) {
        Show();
        return;
    }
    value = std::move(next);
    Changed();
}

void TextField::Changed() {
    // Redrawn first, so that a handler reading Shown finds the new text.
    Show();
    OnChanged.Raise(value);
}

void TextField::Submit() {
    OnSubmit.Raise(value);
}

void TextField::Insert(std::string_view text) {
    const size_t length = Utf8::Length(value);
    // Also guards the unsigned subtraction below, which would wrap to a huge room if maxLength had
    // been lowered under the current length.
    if (length >= maxLength) return;
    const std::string added = Filtered(text, maxLength - length);
    if (added.empty()) return;
    value.insert(caret, added);
    caret += added.size();
    Changed();
}

void TextField::Erase(size_t from, size_t to) {
    // Backspace at the start and Delete at the end arrive here with an empty range and raise
    // nothing.
    if (from >= to) return;
    value.erase(from, to - from);
    caret = from;
    Changed();
}

void TextField::MoveCaret(size_t to) {
    caret = to;
    Show();
}

bool TextField::TakeKey(const KeyEvent& key) {
    size_t before = caret;  // the start of the character before the caret
    // The condition itself does the stepping. With a at byte 0 and é at bytes 1 and 2, a caret at
    // 3 steps to 2, a continuation byte, then stops at 1.
    while (before > 0 && Continues(value[--before])) {
    }
    const size_t after = caret < value.size() ? caret + Utf8::CharacterBytes(value, caret) : caret;
    switch (key.key) {
        case Key::Letter:
        case Key::Space:
            return true;  // the text comes with TakeText
        case Key::Backspace:
            Erase(before, caret);
            return true;
        case Key::Delete:
            Erase(caret, after);
            return true;
        case Key::Left:
            if (caret == 0) return false;  // at the edge the focus moves on, as from any control
            MoveCaret(before);
            return true;
        case Key::Right:
            if (caret == value.size()) return false;
            MoveCaret(after);
            return true;
        case Key::Home:
            MoveCaret(0);
            return true;
        case Key::End:
            MoveCaret(value.size());
            return true;
        case Key::Paste: {
            const std::string text = Application::ClipboardText();
            if (!pasted || !pasted(text)) Insert(text);
            return true;
        }
        case Key::Enter:
            if (!key.repeat) Submit();
            return true;
        default:
            return false;
    }
}

void TextField::TakeText(std::string_view text) {
    Insert(text);
}

void TextField::OnPointerClick(PointerEventData& e) {
    // The caret goes between the two characters nearest the click, in the part in sight.
    if (label && !value.empty()) {
        const float x = label->Rect().ScreenToLocal(e.position).x - label->Rect().GetRect().xMin();
        const std::string_view inSight = shownText;
        size_t at = 0;
        float left = 0;
        while (at < inSight.size()) {
            const size_t next = at + Utf8::CharacterBytes(inSight, at);
            // Whole prefixes are measured, and the click is compared with each character's middle.
            // With characters 10 wide, x = 14 passes the first middle (5) but not the second (15),
            // so the caret lands after the first.
            const float right = label->PlainWidth(inSight.substr(0, next));
            if (x < (left + right) / 2) break;
            at = next;
            left = right;
        }
        caret = firstShown + at;
    }
    Focus();
}

Vector2 TextField::TextScale() const {
    const Scene::TextSize& size = GameObject().GetScene().GetTextSize();
    return {size.scale, size.floor};
}

float TextField::RoomOf() const {
    return label ? label->Rect().GetRect().width : 0;
}

void TextField::Scroll(float room) {
    const std::string_view all = value;
    auto next = [&](size_t i) { return i < all.size() ? i + Utf8::CharacterBytes(all, i) : i; };
    auto previous = [&](size_t i) {
        while (i > 0 && Continues(all[--i])) {
        }
        return i;
    };
    auto width = [&](size_t from, size_t to) { return label->PlainWidth(all.substr(from, to - from)); };
    if (room <= 0) {  // not laid out yet: all of it
        firstShown = 0;
        shownText = value;
        return;
    }
    // Room for the caret after the last character in sight.
    const float caretRoom = std::max(room - label->PlainWidth(kCaret), 0.f);
    // Starting from the old position moves the view no more than needed, and min pulls it back
    // when the caret is left of it. With room 100, a caret 10 wide and twelve characters of 10, a
    // caret at the end takes first from 0 to 3, where 90 units fit in 90.
    size_t first = std::min(firstShown, caret);
    while (first < caret && width(first, caret) > caretRoom) first = next(first);
    // No room left empty at the end while the start is out of sight (after a deletion, say).
    while (first > 0 && width(previous(first), all.size()) <= caretRoom) first = previous(first);
    size_t last = first;
    while (last < all.size() && width(first, next(last)) <= room) last = next(last);
    firstShown = first;
    shownText = value.substr(first, last - first);
}

void TextField::Show() {
    shown = true;
    shownFocused = IsFocused();
    shownRoom = RoomOf();
    shownTextScale = TextScale();
    if (!label) return;
    const bool placeholderShown = value.empty() && !shownFocused;
    if (caretMark) caretMark->SetActive(shownFocused);
    // The value needs best fit off: PlainWidth measures without it, and the scrolling and the
    // caret's place rely on those widths.
    label->SetBestFit(placeholderShown && placeholderFits, placeholderSmallest);
    if (placeholderShown) {
        firstShown = 0;
        shownText.clear();
        label->SetText(placeholder);
        label->SetColor(placeholderColor);
        return;
    }
    Scroll(shownRoom);
    // The inner min keeps the unsigned subtraction from wrapping when the caret is left of
    // firstShown.
    const size_t caretInSight = std::min(caret - std::min(caret, firstShown), shownText.size());
    if (caretMark) {
        const float x = label->PlainWidth(std::string_view{shownText}.substr(0, caretInSight));
        const Vector2 at = caretMark->Rect().AnchoredPosition();
        caretMark->Rect().SetAnchoredPosition({x, at.y});
        label->SetText(shownText);
    } else {
        std::string text = shownText;
        if (shownFocused) text.insert(caretInSight, kCaret);
        label->SetText(std::move(text));
    }
    label->SetColor(textColor);
}

}  // namespace Engine
