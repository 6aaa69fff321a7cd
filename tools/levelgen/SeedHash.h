#pragma once
// Seeded hashing shared by the level tool's planners: the same seed and text always give the same
// number, on every machine, so builds are reproducible.
#include <cstdint>
#include <string>

namespace LevelGen {

inline uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

inline uint64_t HashText(const std::string& s, uint64_t seed) {
    uint64_t h = Mix(seed);
    for (char c : s) h = Mix(h ^ static_cast<uint8_t>(c));
    return h;
}

}  // namespace LevelGen
