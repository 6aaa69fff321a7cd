/*
 * Builds a map from each plain word to the smallest list size it appears at, which serves as its
 * commonness tier. Load reads the size files and passes their words to Add; Tier and Words then
 * answer from the map.
 */
#include "tools/levelgen/WordList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace LevelGen {

namespace {
// Must stay ascending: Load stops at the first size above maxTier.
constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
constexpr const char* kVarieties[] = {"english", "american"};
}  // namespace

bool WordList::IsPlainWord(std::string_view word) {
    if (word.size() < kMinLength) return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

WordList WordList::Load(const std::string& folder, int maxTier) {
    WordList list;
    int filesRead = 0;
    for (int size : kSizes) {
        if (size > maxTier) break;
        for (const char* variety : kVarieties) {
            std::filesystem::path path =
                std::filesystem::path(folder) / (std::string(variety) + "-words." + std::to_string(size));
            std::ifstream in(path);
            // A missing file is skipped; only finding none at all is an error.
            if (!in) continue;
            ++filesRead;
            std::string line;
            while (std::getline(in, line)) {
                while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
                if (IsPlainWord(line)) list.Add(line, size);
            }
        }
    }
    if (filesRead == 0) throw std::runtime_error("no word lists found in " + folder);
    return list;
}

void WordList::Add(const std::string& word, int tier) {
    auto [it, inserted] = tiers.emplace(word, tier);
    // A word in both the 35 and the 10 list ends with tier 10, whatever the order of the calls.
    if (!inserted) it->second = std::min(it->second, tier);
}

int WordList::Tier(std::string_view word) const {
    auto it = tiers.find(word);
    return it == tiers.end() ? 0 : it->second;
}

std::vector<std::string> WordList::Words(int maxTier) const {
    std::vector<std::string> out;
    for (const auto& [word, tier] : tiers)
        if (tier <= maxTier) out.push_back(word);
    // The hash map has no fixed order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace LevelGen
