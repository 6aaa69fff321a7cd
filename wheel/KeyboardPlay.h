#pragma once
// Keyboard play on the letter wheel: typing a letter selects the next unselected wheel letter showing
// it, Backspace takes the last letter off, Enter submits the word and Space shuffles. The keys move a
// pointer of their own over the wheel, so the selection, its line and its sounds are exactly a drag's.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "framework/RuntimeState.h"

namespace ZedovIrod {

class LetterWheel;
class SelectedLetters;

class KeyboardPlay : public Engine::Component {
public:
    static constexpr int kPointerId = 0x4B4559;  // apart from mouse and touch pointers

    // Settings.
    LetterWheel* letterWheel = nullptr;
    SelectedLetters* selectedLetters = nullptr;

    // Handles one key going down; true when it did something.
    bool OnKeyDown(const Engine::KeyEvent& key);
    bool IsSpelling() const { return spelling; }
    // Drops the letters typed so far without judging them; false when none were being typed.
    bool CancelSpelling();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    bool TypeLetter(char letter);
    bool RemoveLastLetter();
    bool Submit();
    void Cancel();
    void MoveTo(Engine::Vector2 target);

    bool spelling = false;  // our pointer is down on the wheel
    Engine::Vector2 finger;
    Tolvik::RuntimeState<Engine::Subscription> keys;
};

}  // namespace ZedovIrod
