#pragma once
// Vector helpers used by the letter wheel and the selection line.
#include "engine/Math.h"

namespace Tolvik {

class Vector2Extension {
public:
    // v rotated counter-clockwise by the angle in degrees.
    static Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);
};

}  // namespace Tolvik

namespace ZedovIrod {
using Tolvik::Vector2Extension;
}
