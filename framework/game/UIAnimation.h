#pragma once
// The game's value animation (boards, letter wheel, selected letters, coins, gift, lists); see
// framework/UIAnimationCore.h for its behaviour.
#include "framework/UIAnimationCore.h"

namespace ZedovIrod {

class UIAnimation : public Tolvik::Detail::UIAnimationCore<UIAnimation> {};

}  // namespace ZedovIrod

extern template class Tolvik::Detail::UIAnimationCore<ZedovIrod::UIAnimation>;
