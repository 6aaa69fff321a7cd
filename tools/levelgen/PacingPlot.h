#pragma once
// A picture of the pacing curves for the tool's README and for designers: the mean letter count and
// the mean number of words per hundred levels, with the range of words as a band, drawn without any
// plotting library and encoded as PNG.
#include <cstdint>
#include <vector>

#include "tools/levelgen/PacingStats.h"

namespace LevelGen {

class PacingPlot {
public:
    static constexpr int kWidth = 1200, kHeight = 600;
    static std::vector<uint8_t> Png(const std::vector<PacingStats::Bucket>& buckets);
};

}  // namespace LevelGen
