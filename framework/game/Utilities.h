#pragma once
// The game's utility functions.
#include "engine/RectTransform.h"
#include "framework/UtilitiesCommon.h"

namespace ZedovIrod {

class Utilities : public Tolvik::Detail::UtilitiesCommon {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    static double SystemTimeInMilliseconds();
    // The pivot point of `from` expressed in the local coordinates of `to` (as for an overlay canvas).
    static Engine::Vector2 SwitchToRect(const Engine::RectTransform* from, const Engine::RectTransform* to);
};

}  // namespace ZedovIrod
