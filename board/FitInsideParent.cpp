/*
 * Derives the scale afresh from both sizes, so repeated calls do not add up.
 */
#include "board/FitInsideParent.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace ZedovIrod {

std::unique_ptr<Engine::Component> FitInsideParent::Clone() const {
    return Engine::CloneAs(*this);
}

void FitInsideParent::Refit() {
    Engine::Object* parent = GameObject().Parent();
    if (!parent) return;
    Engine::Vector2 own = Rect().Size();
    Engine::Vector2 room = parent->Rect().Size();
    float scale = 1;
    // 200 wide in 100 of room gives 0.5. An axis without size is skipped, which avoids dividing by
    // zero.
    if (own.x > 0) scale = std::min(scale, room.x / own.x);
    if (own.y > 0) scale = std::min(scale, room.y / own.y);
    Engine::Vector3 current = Rect().LocalScale();
    Rect().SetLocalScale({scale, scale, current.z == 0 ? 1 : current.z});
}

}  // namespace ZedovIrod
