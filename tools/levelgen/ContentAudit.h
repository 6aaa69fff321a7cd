#pragma once
// What a player reads, measured over a content folder: slurs among its words, explanations traced
// to a wrong base word, clues that name an answer or a base, senses that speak of harm, rare
// answers, the spread of the late game, the category sizes and the daily set. `stats` shows the
// figures; `validate` fails on each fault.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/OffensiveFilter.h"
#include "tools/levelgen/ReasonList.h"
#include "tools/levelgen/WordList.h"
#include "tools/levelgen/WordNet.h"

namespace LevelGen {

// The tool's own inputs the checks judge the content by.
struct ContentRules {
    const WordNet* wordNet = nullptr;
    const OffensiveFilter* filter = nullptr;
    const WordList* words = nullptr;  // commonness tiers
    const ReasonList* neverAnswers = nullptr;
};

class ContentAudit {
public:
    struct Result {
        nlohmann::ordered_json figures;
        std::vector<std::string> faults;                              // of the whole folder: "path: message"
        std::map<std::string, std::vector<std::string>> levelFaults;  // level resource path -> messages
        size_t Count() const;
    };
    static Result Run(const std::string& folder, std::string_view key, const ContentRules& rules);
    // Rare: beyond the common word-list sizes.
    static constexpr int kCommonTier = 20;
    static constexpr double kMostRareShare = 0.10, kMostEarlyRareShare = 0.02;
    static constexpr int kEarlyLevels = 500;
};

}  // namespace LevelGen
