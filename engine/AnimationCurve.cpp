/*
 * Evaluates a keyframed curve whose keys stay in ascending time, the order both binary searches
 * depend on; the constructor and AddKey each keep it.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then flat.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe k) {
    auto it = std::upper_bound(keys.begin(), keys.end(), k.time,
                               [](float t, const Keyframe& key) { return t < key.time; });
    // The key lands after existing keys of the same time, as the stable sort would place it.
    keys.insert(it, k);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns leave a numeric t strictly between the first and last times, so both it
    // and its predecessor exist.
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float x, const Keyframe& key) { return x < key.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights. With flat tangents from 0 to 1, s = 0.25 gives h01 = 0.15625. Tangents are
    // slopes per unit of time, hence the factor dt below.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
