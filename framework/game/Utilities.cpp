/*
 * Reads the wall clock in milliseconds, and converts an element's position into another
 * rectangle's coordinates by way of screen space.
 */
#include "framework/game/Utilities.h"

#include <chrono>

namespace ZedovIrod {

double Utilities::SystemTimeInMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

namespace {
// The pivot's place in the rectangle's own coordinates: width 100, pivot.x 0.25 and xMin -25 give
// x = 0.
Engine::Vector2 PivotOffset(const Engine::RectTransform* rect) {
    Engine::Rect r = rect->GetRect();
    Engine::Vector2 pivot = rect->Pivot();
    return {r.width * pivot.x + r.xMin(), r.height * pivot.y + r.yMin()};
}
}  // namespace

Engine::Vector2 Utilities::SwitchToRect(const Engine::RectTransform* from, const Engine::RectTransform* to) {
    Engine::Vector2 screen = Engine::RectTransform::WorldToScreenPoint(from->Position()) + PivotOffset(from);
    Engine::Vector2 local = to->ScreenToLocal(screen);
    return local - PivotOffset(to);
}

}  // namespace ZedovIrod
