#pragma once
// The player's choice of reduced motion, read by every view that shakes, swipes or flies something:
// with it on, shakes stand still and the colour and words say it alone, pulses, waves and the breathing
// tile are left out, flights become fades where they start or end, and popups and screens fade in. What
// carries meaning stays: a letter still appears, the counter still counts, the coach's hand still shows
// the drag. The settings switch sets it and keeps it in the preferences; the views only read it.
#include "framework/ReducedMotion.h"

namespace ZedovIrod {

class MotionSettings {
public:
    static bool ReducedMotion() { return Tolvik::ReducedMotion::On(); }
    static void SetReducedMotion(bool on) { Tolvik::ReducedMotion::Set(on); }
};

}  // namespace ZedovIrod
