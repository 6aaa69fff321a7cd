#pragma once
// `levelgen validate`: every check the game relies on, over a whole content folder.
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/ContentAudit.h"
#include "tools/levelgen/ContentReader.h"

namespace LevelGen {

class ContentValidator {
public:
    struct Report {
        int passed = 0;
        int failed = 0;
        std::vector<std::string> faults;  // one line each: "path: what is wrong"
        bool Ok() const { return failed == 0 && faults.empty(); }
    };

    // With an audit, its faults join the report: each level's with that level's, the folder's first.
    static Report Validate(const std::string& folder, std::string_view key,
                           const ContentAudit::Result* audit = nullptr);
    // The faults of one level that was read; empty when it is sound.
    static std::vector<std::string> LevelFaults(const ContentLevel& level, const ContentReader& content);
};

}  // namespace LevelGen
