/*
 * Compares the element's size with its parent's and sets one scale for both axes.
 */
#include "screens/ScaleToFit.h"

#include <algorithm>

#include "engine/Object.h"

namespace ZedovIrod {

void ScaleToFit::Fit() {
    Engine::Object* parent = GameObject().Parent();
    if (!parent) return;
    const Engine::Vector2 own = Rect().Size();
    const Engine::Vector2 room = parent->Rect().Size();
    if (own.x <= 0 || own.y <= 0) return;
    // A 200 by 100 element in a 100 by 100 parent gets min(1, 0.5, 1) = 0.5.
    const float scale = std::min({1.0f, room.x / own.x, room.y / own.y});
    Rect().SetLocalScale({scale, scale, 1});
}

}  // namespace ZedovIrod
