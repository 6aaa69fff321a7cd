/*
 * Instantiates the shared animation core for the game's type here, matching the header's extern
 * template declaration.
 */
#include "framework/game/UIAnimation.h"

#include "framework/UIAnimationCore.inl"

template class Tolvik::Detail::UIAnimationCore<ZedovIrod::UIAnimation>;
