#pragma once
// Base of the game's visual components (letters, the wheel, boards, cells, list items): access to the
// element's rectangle.
#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace ZedovIrod {

class UIComponent : public Engine::Component {
public:
    Engine::RectTransform* RectT() const { return &Rect(); }
};

}  // namespace ZedovIrod
