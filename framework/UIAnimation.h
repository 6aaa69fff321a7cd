#pragma once
// The framework's value animation (screen transitions, popups, back button, toggle slider); see
// UIAnimationCore.h for the behaviour it shares with the game's copy.
#include <string>

#include "engine/Text.h"
#include "framework/UIAnimationCore.h"

namespace Tolvik {

class UIAnimation : public Detail::UIAnimationCore<UIAnimation> {
public:
    // Cross-fades a text label to a new text: out over half the duration, text swapped, back in.
    static void SwapText(Engine::Text* text, const std::string& newText, float duration);
};

}  // namespace Tolvik

extern template class Tolvik::Detail::UIAnimationCore<Tolvik::UIAnimation>;
