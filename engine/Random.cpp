/*
 * Draws numbers from one process-wide Mersenne Twister, seeded from the system unless SetSeed
 * replaces the state, with a mutex serialising its use.
 */
#include "engine/Random.h"

#include <mutex>
#include <random>

namespace Engine {

namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::mt19937& Generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

void Random::SetSeed(uint32_t seed) {
    std::lock_guard lock(Lock());
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::lock_guard lock(Lock());
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. The
    // check above keeps the subtraction from overflowing.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::lock_guard lock(Lock());
    float v = std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
    return std::min(v, maxInclusive);
}

float Random::Value() {
    // Takes no lock itself, because Range locks and the mutex is not recursive.
    return Range(0.0f, 1.0f);
}

}  // namespace Engine
