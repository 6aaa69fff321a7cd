#pragma once
// Words for what the player's pointer does: a text that says "Tap" says "Click" while the player uses a
// mouse (the last pointer seen was the mouse); touch keeps "Tap". Texts are given with their touch
// wording and follow the pointer from then on.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/RuntimeState.h"

namespace Engine {
class Text;
}

namespace ZedovIrod {

class PointerWording : public Engine::Component {
public:
    enum class Pointer { Touch, Mouse };

    // The touch wording said for the pointer: whole words "tap", "taps", "tapped", "tapping" become
    // "click", "clicks", "clicked", "clicking" in the same case (Tap, TAP); nothing else changes.
    static std::string Say(const std::string& touchWording, Pointer pointer);

    // Takes the text's current words as its touch wording.
    void Add(Engine::Text* text);
    Pointer Current() const { return current; }
    // Pointers that are neither mouse nor finger (the keyboard's own): they change nothing.
    std::vector<int> ignoredPointers;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Seen(int pointerId);
    void Apply(Engine::Text* text, const std::string& touchWording) const;
    std::vector<std::pair<Engine::Text*, std::string>> texts;
    Pointer current = Pointer::Touch;
    Tolvik::RuntimeState<Engine::Subscription> pointerActivity;
};

}  // namespace ZedovIrod
