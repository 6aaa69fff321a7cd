#pragma once
// The word lists of the tool: every word of the word-list folder with the smallest size (commonness
// tier) it appears at. Sizes 10, 20 and 35 are the common words that may become targets; the wider
// cut up to 70 is the game's list of valid extra words.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace LevelGen {

class WordList {
public:
    static constexpr int kTargetTier = 35;
    static constexpr int kExtraTier = 70;
    static constexpr size_t kMinLength = 3;

    // Reads "<variety>-words.<size>" for both varieties (english, american) and every size up to
    // maxTier; throws std::runtime_error when the folder holds none of them.
    static WordList Load(const std::string& folder, int maxTier = kExtraTier);

    // Letters a-z only and at least three of them: no names, abbreviations, contractions or
    // possessives, and nothing shorter than the wheel's shortest word.
    static bool IsPlainWord(std::string_view word);

    void Add(const std::string& word, int tier);  // keeps the smaller tier when the word is known
    int Tier(std::string_view word) const;        // 0 when the word is not on the list
    bool Contains(std::string_view word) const { return Tier(word) != 0; }
    size_t Size() const { return tiers.size(); }
    // Every word of at most maxTier, sorted.
    std::vector<std::string> Words(int maxTier = kExtraTier) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> tiers;
};

}  // namespace LevelGen
