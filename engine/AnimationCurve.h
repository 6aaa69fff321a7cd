#pragma once
// A keyframed curve: Hermite segments between keys with in and out tangents.
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Outside the keys the curve holds the first or last value; an empty curve is 0.
    float Evaluate(float t) const;
    const std::vector<Keyframe>& Keys() const { return keys; }
    void AddKey(Keyframe k);

private:
    std::vector<Keyframe> keys;  // sorted by time
};

}  // namespace Engine
