#pragma once
// The engine's random generator, seedable for repeatable runs.
#include <cstdint>

namespace Engine {

class Random {
public:
    static void SetSeed(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // 0..1
};

}  // namespace Engine
