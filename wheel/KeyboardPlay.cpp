/*
 * Turns key presses into events of a pointer of its own, so the wheel selects letters through the
 * same handlers as a drag. The first accepted letter sends the pointer down, later letters and
 * Backspace send moves, and Enter sends the up that submits. The spelling flag is set from that
 * down to the up, and finger holds the last point sent, where the next move starts.
 */
#include "wheel/KeyboardPlay.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"
#include "wheel/WheelPath.h"

namespace ZedovIrod {

using Engine::Key;
using Engine::Vector2;

void KeyboardPlay::Awake() {
    *keys = GameObject().GetScene().Events().OnKeyDown.Subscribe([this](const Engine::KeyEvent& key) {
        // The subscription stays open while the component is disabled, so this check is what stops
        // keys from acting then.
        if (IsActiveAndEnabled()) OnKeyDown(key);
    });
}

void KeyboardPlay::OnDestroy() {
    keys->Reset();
}

void KeyboardPlay::OnDisable() {
    // Without the up that Cancel sends, the wheel would keep waiting for this pointer and ignore
    // the others.
    if (spelling) Cancel();
}

bool KeyboardPlay::OnKeyDown(const Engine::KeyEvent& key) {
    if (!letterWheel) return false;
    switch (key.key) {
        case Key::Letter:
            return !key.repeat && TypeLetter(key.letter);
        case Key::Backspace:
            return RemoveLastLetter();
        case Key::Enter:
            return Submit();
        case Key::Space: {
            std::string blocker;
            if (spelling || key.repeat ||
                !WheelPath::ReachesWheel(*letterWheel, WheelPath::CentreScreenPoint(*letterWheel), blocker))
                return false;
            letterWheel->Scramble();
            return true;
        }
        default:
            return false;
    }
}

bool KeyboardPlay::CancelSpelling() {
    if (!spelling) return false;
    Cancel();
    return true;
}

bool KeyboardPlay::TypeLetter(char letter) {
    auto& events = GameObject().GetScene().Events();
    // A finger or the mouse already dragging on the wheel keeps it; a scramble in motion takes no input.
    if (!spelling && letterWheel->CurrentState() == LetterWheel::State::Selecting) return false;
    if (letterWheel->IsAnimatingLetters()) return false;
    const Engine::Expected<std::vector<const LetterUI*>> picked =
        WheelPath::PickLetters(*letterWheel, std::string(1, letter));
    if (!picked) return false;
    Vector2 target = WheelPath::ScreenPoint(*(*picked)[0]);
    if (!spelling) {
        std::string blocker;
        if (!WheelPath::ReachesWheel(*letterWheel, target, blocker)) return false;  // a popup is over it
        finger = target;
        spelling = true;
        events.PointerDown(kPointerId, finger);
        return true;
    }
    MoveTo(target);
    return true;
}

bool KeyboardPlay::RemoveLastLetter() {
    if (!spelling) return false;
    // This is a live reference to the wheel's own list, so the target point is worked out before
    // the moves change it.
    const auto& selected = letterWheel->SelectedLetterUIs();
    if (selected.size() >= 2) {
        // Moving back onto the letter before the last takes the last one off, as a finger does.
        MoveTo(WheelPath::ScreenPoint(*selected[selected.size() - 2]));
        return true;
    }
    Cancel();
    return true;
}

bool KeyboardPlay::Submit() {
    if (!spelling) return false;
    spelling = false;
    GameObject().GetScene().Events().PointerUp(kPointerId, finger);
    return true;
}

// The selection is emptied before the up because LetterWheel::OnPointerUp raises OnWordSelected
// for whatever is still selected. The up is still sent, since it closes the down sent by
// TypeLetter.
void KeyboardPlay::Cancel() {
    // Lifting the pointer with nothing selected submits nothing; the pill fades away.
    spelling = false;
    letterWheel->ClearSelectedLetters();
    if (selectedLetters) selectedLetters->FadeOutContainer();
    GameObject().GetScene().Events().PointerUp(kPointerId, finger);
}

void KeyboardPlay::MoveTo(Vector2 target) {
    auto& events = GameObject().GetScene().Events();
    for (Vector2 p : WheelPath::Moves(finger, WheelPath::CentreScreenPoint(*letterWheel), target)) {
        events.PointerMove(kPointerId, p);
        // Advances with each move sent, so the next path and the final up start from the right
        // point.
        finger = p;
    }
}

}  // namespace ZedovIrod
