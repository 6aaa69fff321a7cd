#pragma once
// One target word of a level, as read from its word object in the level file.
#include <string>
#include <vector>

namespace Engine {
class JsonNode;
}

namespace ZedovIrod {

class WordData {
public:
    // Reads a word object; "word" is deciphered with key. Grid properties are read only on grid levels.
    // Throws LevelFileError when "word" cannot be deciphered or a value is beyond ContentLimits.
    WordData(const Engine::JsonNode& node, bool gridLevel, std::string_view key);
    // A word built in code (level tools, tests); the end cell is derived as on reading.
    WordData(std::string word, bool isVertical = false, int rowStart = 0, int colStart = 0,
             std::vector<int> coinIndices = {}, bool awardCoins = false);

    const std::string& Word() const { return word; }
    bool AwardCoins() const { return awardCoins; }
    bool IsVerticalOnBoard() const { return isVertical; }
    int BoardRowStartIndex() const { return rowStart; }
    int BoardColStartIndex() const { return colStart; }
    int BoardRowEndIndex() const { return rowEnd; }
    int BoardColEndIndex() const { return colEnd; }
    const std::vector<int>& CoinIndices() const { return coinIndices; }
    // True when the word's span on the grid covers the cell.
    bool Covers(int row, int col) const {
        return rowStart <= row && row <= rowEnd && colStart <= col && col <= colEnd;
    }

    std::string speech;   // part of speech; kept with the word
    std::string explain;  // shown in the dictionary once the word is found
    // The hint shown while the word is unfound: names neither the word, its base word nor another
    // answer of the level. Empty in older content: the explanation stands in, the word masked.
    std::string clue;
    std::string example;  // kept with the word

private:
    void DeriveEnd();
    static std::string ReadText(const Engine::JsonNode& node, const char* key);
    int ReadCellIndex(const Engine::JsonNode& node, const char* key) const;

    std::string word;
    bool awardCoins = false;
    bool isVertical = false;
    int rowStart = 0, colStart = 0, rowEnd = 0, colEnd = 0;
    std::vector<int> coinIndices;
};

}  // namespace ZedovIrod
