/*
 * Applies the usual rotation matrix after converting degrees to radians: (1, 0) turned by 90
 * degrees gives about (0, 1).
 */
#include "framework/Vector2Extension.h"

#include <cmath>

namespace Tolvik {

Engine::Vector2 Vector2Extension::Rotate(Engine::Vector2 v, float degrees) {
    const float a = degrees * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Tolvik
