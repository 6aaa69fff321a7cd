#pragma once
// Frame timing. The scene advances it once per frame; the headless backend steps a fixed 1/60 s.
namespace Engine {

class Time {
public:
    static float DeltaTime() { return deltaTime; }  // scaled
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float s) { timeScale = s < 0 ? 0 : s; }
    static double Now() { return time; }  // scaled seconds since start
    static double UnscaledNow() { return unscaledTime; }
    static long FrameCount() { return frameCount; }

    // Called by the scene at the start of a frame.
    static void Advance(float unscaledDelta);
    static void Reset();

private:
    static inline float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    static inline double time = 0, unscaledTime = 0;
    static inline long frameCount = 0;
};

inline void Time::Advance(float unscaledDelta) {
    unscaledDeltaTime = unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDelta;
    ++frameCount;
}
inline void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = 0;
    frameCount = 0;
}

}  // namespace Engine
