/*
 * Builds one word of a level, either from its JSON node or from given values, and works out which
 * cells it spans. The JSON constructor deciphers the text, checks each size against ContentLimits
 * and throws LevelFileError on the first fault, which ends the parse of the whole level. The end
 * cell is derived from the start, the direction and the length, so those must be set first.
 */
#include "levels/WordData.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Utf8.h"
#include "levels/ContentLimits.h"
#include "levels/LevelFileError.h"
#include "levels/XXTEA.h"

namespace ZedovIrod {

WordData::WordData(const Engine::JsonNode& node, bool gridLevel, std::string_view key) {
    auto decoded = XXTEA::DecryptBase64StringToString(node["word"].AsString(), key);
    if (!decoded) throw LevelFileError("a word cannot be deciphered: \"" + node["word"].AsString() + "\"");
    if (decoded->size() > ContentLimits::kMaxWordBytes)
        throw LevelFileError("a word is longer than the limit of " +
                             std::to_string(ContentLimits::kMaxWordBytes));
    // Set before the position is read, because the messages of ReadCellIndex name the word.
    word = std::move(*decoded);
    speech = ReadText(node, "speech");
    explain = ReadText(node, "explain");
    clue = ReadText(node, "clue");
    example = ReadText(node, "example");
    awardCoins = node["awardCoins"].AsBool();
    // Words of a level without a grid have no place on a board, so position and coin fields in the
    // file are ignored.
    if (!gridLevel) return;
    isVertical = node["vertical"].AsBool();
    rowStart = ReadCellIndex(node, "rowIndex");
    colStart = ReadCellIndex(node, "colIndex");
    DeriveEnd();
    const auto coins = node["coinIndices"];
    if (coins.Count() > ContentLimits::kMaxCoinIndices)
        throw LevelFileError("the word " + word + " has " + std::to_string(coins.Count()) +
                             " coin indices, more than the limit of " +
                             std::to_string(ContentLimits::kMaxCoinIndices));
    // A letter position beyond any word reads as the limit: no cell carries it, and it stays defined.
    for (const auto& index : coins.Elements())
        coinIndices.push_back(
            static_cast<int>(std::clamp<long long>(index.AsInt(), -1, ContentLimits::kMaxWordBytes)));
}

std::string WordData::ReadText(const Engine::JsonNode& node, const char* key) {
    std::string text = node[key].AsString();
    if (text.size() > ContentLimits::kMaxTextBytes)
        throw LevelFileError(std::string("the \"") + key + "\" of a word is longer than the limit of " +
                             std::to_string(ContentLimits::kMaxTextBytes) + " characters");
    return text;
}

// Checks the value as long long before narrowing it to int. The index counts from 0, so 99 is the
// highest accepted for a board side of 100.
int WordData::ReadCellIndex(const Engine::JsonNode& node, const char* key) const {
    const long long index = node[key].AsInt();
    if (index < 0 || index >= ContentLimits::kMaxBoardSide)
        throw LevelFileError("the \"" + std::string(key) + "\" of the word " + word + " is " +
                             std::to_string(index) + ", outside 0 to the limit of " +
                             std::to_string(ContentLimits::kMaxBoardSide - 1));
    return static_cast<int>(index);
}

WordData::WordData(std::string word_, bool isVertical_, int rowStart_, int colStart_,
                   std::vector<int> coinIndices_, bool awardCoins_)
    : word(std::move(word_)),
      awardCoins(awardCoins_),
      isVertical(isVertical_),
      rowStart(rowStart_),
      colStart(colStart_),
      coinIndices(std::move(coinIndices_)) {
    DeriveEnd();
}

// The end is inclusive, hence the - 1: a vertical word of 4 letters from row 2, column 5 ends at
// row 5, column 5. An empty word ends one cell before its start.
void WordData::DeriveEnd() {
    const int len = static_cast<int>(Engine::Utf8::Length(word));
    rowEnd = isVertical ? rowStart + len - 1 : rowStart;
    colEnd = isVertical ? colStart : colStart + len - 1;
}

}  // namespace ZedovIrod
