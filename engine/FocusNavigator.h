#pragma once
// Where the keyboard's focus goes next among controls, from their rectangles on screen (pixels, y
// down) alone, so that every screen gets a sensible order without one being written for it. Tab follows
// reading order (rows top to bottom, each left to right) and wraps around; an arrow goes to the nearest
// control that way, weighing a sideways step twice a straight one, and left or right with nothing that
// way goes on in reading order (from the end of a row of tiles to the next row), without wrapping.
#include <span>
#include <vector>

#include "engine/Math.h"

namespace Engine::FocusNavigator {

enum class Move { Next, Previous, Up, Down, Left, Right };

// The candidates' indices in reading order. Two rectangles share a row when each one's vertical centre
// lies within the other's height.
std::vector<int> ReadingOrder(std::span<const Rect> rects);

// The index the focus moves to from current (-1 for none), or -1 when there is nowhere to go. With no
// current focus every move starts at the first control in reading order (Previous: the last).
int Step(std::span<const Rect> rects, int current, Move move);

}  // namespace Engine::FocusNavigator
