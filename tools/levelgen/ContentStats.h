#pragma once
// `levelgen stats`: the counts of a content folder and, over its grid levels, the mean and spread of
// the layout figures, with the definition coverage and the ramp of letter counts along the game.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace LevelGen {

class ContentStats {
public:
    // plotPath, when given, receives a PNG of the pacing curves.
    static nlohmann::ordered_json Compute(const std::string& folder, std::string_view key,
                                          const std::string& plotPath = "");
};

}  // namespace LevelGen
