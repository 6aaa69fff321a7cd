/*
 * Turns the levels of a content folder into a list of fault lines and a count of passed and failed
 * levels. Validate reads the folder once, then runs LevelFaults on each level and puts the file
 * path before whatever it returns. LevelFaults needs the reader as well as the level, because the
 * word list belongs to the folder; the daily puzzles are checked through it too.
 */
#include "tools/levelgen/ContentValidator.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

namespace LevelGen {

namespace {
// Counts the wheel's letters and spends one per letter of the word, ignoring case: "noon" fails on
// the wheel "NOSE" because the second o takes its count to -1. The unsigned casts keep bytes above
// 127 from becoming negative indexes.
bool Spellable(const std::string& word, const std::string& letters) {
    std::array<int, 256> have{};
    for (char c : ZedovIrod::LevelData::ToLower(letters)) ++have[static_cast<unsigned char>(c)];
    for (char c : ZedovIrod::LevelData::ToLower(word))
        if (--have[static_cast<unsigned char>(c)] < 0) return false;
    return true;
}
}  // namespace

std::vector<std::string> ContentValidator::LevelFaults(const ContentLevel& level,
                                                       const ContentReader& content) {
    std::vector<std::string> faults;
    if (!level.Loaded()) {
        faults.push_back(level.readError.empty() ? "cannot be read" : level.readError);
        return faults;
    }
    const auto& data = *level.data;
    // Compared as text, so "07" does not match level 7. DailySet::Validate drops this fault by its
    // opening words, so the two must change together.
    if (data.Id() != std::to_string(level.number))
        faults.push_back("id \"" + data.Id() + "\" is not its game level number " +
                         std::to_string(level.number));
    if (data.Letters().empty()) faults.push_back("no wheel letters");
    if (data.Words().empty()) faults.push_back("no target words");
    std::set<std::string> seen;
    for (const auto& w : data.Words()) {
        std::string lower = ZedovIrod::LevelData::ToLower(w.Word());
        if (!seen.insert(lower).second) faults.push_back("target word " + w.Word() + " appears twice");
        if (!Spellable(w.Word(), data.Letters()))
            faults.push_back("target word " + w.Word() + " cannot be spelled from " + data.Letters());
        // The lookup uses the lowercase form; a folder without a word list skips the check.
        if (content.HasWordList() && !content.WordList().count(lower))
            faults.push_back("target word " + w.Word() + " is not in the word list");
        if (w.explain.empty()) faults.push_back("target word " + w.Word() + " has no explanation");
    }
    if (data.LevelType() == ZedovIrod::LevelData::Type::Grid) {
        for (const auto& fault : level.Grid().Faults()) faults.push_back(fault);
        for (const auto& w : data.Words())
            for (int i : w.CoinIndices())
                if (i < 0 || i >= static_cast<int>(w.Word().size()))
                    faults.push_back("coin index " + std::to_string(i) + " is outside " + w.Word());
    } else if (data.LevelType() != ZedovIrod::LevelData::Type::List) {
        faults.push_back("unknown level type " + std::to_string(static_cast<int>(data.LevelType())));
    }
    return faults;
}

ContentValidator::Report ContentValidator::Validate(const std::string& folder, std::string_view key,
                                                    const ContentAudit::Result* audit) {
    Report report;
    ContentReader content(folder, key);
    report.faults = content.Faults();
    if (audit) report.faults.insert(report.faults.end(), audit->faults.begin(), audit->faults.end());
    for (const auto& level : content.Levels()) {
        auto faults = LevelFaults(level, content);
        // Audit faults are found by the level's resource path, before the folder is put in front
        // of it.
        if (audit && audit->levelFaults.count(level.path)) {
            const auto& more = audit->levelFaults.at(level.path);
            faults.insert(faults.end(), more.begin(), more.end());
        }
        std::string path = (std::filesystem::path(folder) / level.path).string();
        for (const auto& f : faults) report.faults.push_back(path + ": " + f);
        // The conditional picks which counter to raise. Folder faults raise neither, yet they
        // still make Ok() false.
        ++(faults.empty() ? report.passed : report.failed);
    }
    return report;
}

}  // namespace LevelGen
