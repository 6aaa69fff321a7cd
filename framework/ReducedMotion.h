#pragma once
// The player's choice of less motion, as the framework's own movements read it: with it on, a popup that
// zooms in and a screen that swipes fade instead. The game's MotionSettings sets it.
namespace Tolvik {

class ReducedMotion {
public:
    static bool On() { return on; }
    static void Set(bool value) { on = value; }

private:
    static inline bool on = false;
};

}  // namespace Tolvik
