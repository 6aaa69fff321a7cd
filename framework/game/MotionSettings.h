#pragma once
// The player's choice of reduced motion, read by every view that shakes, swipes or flies something:
// with it on, shakes stand still, pulses and waves are left out and flights are short. The settings
// switch sets it and keeps it in the preferences; the views only read it.
namespace ZedovIrod {

class MotionSettings {
public:
    static bool ReducedMotion() { return reducedMotion; }
    static void SetReducedMotion(bool on) { reducedMotion = on; }
    // A duration of a movement under the current choice.
    static float Scaled(float seconds) { return reducedMotion ? seconds * 0.4f : seconds; }

private:
    static inline bool reducedMotion = false;
};

}  // namespace ZedovIrod
