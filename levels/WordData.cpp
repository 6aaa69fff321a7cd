#include "levels/WordData.h"

#include "engine/Json.h"
#include "levels/LevelFileError.h"
#include "levels/XXTEA.h"

namespace ZedovIrod {

WordData::WordData(const Engine::JsonNode& node, bool gridLevel, std::string_view key) {
    auto decoded = XXTEA::DecryptBase64StringToString(node["word"].AsString(), key);
    if (!decoded) throw LevelFileError("a word cannot be deciphered: \"" + node["word"].AsString() + "\"");
    word = std::move(*decoded);
    speech = node["speech"].AsString();
    explain = node["explain"].AsString();
    example = node["example"].AsString();
    awardCoins = node["awardCoins"].AsBool();
    if (!gridLevel) return;
    isVertical = node["vertical"].AsBool();
    rowStart = int(node["rowIndex"].AsInt());
    colStart = int(node["colIndex"].AsInt());
    DeriveEnd();
    for (const auto& index : node["coinIndices"].Elements()) coinIndices.push_back(int(index.AsInt()));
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

void WordData::DeriveEnd() {
    const int len = int(word.size());
    rowEnd = isVertical ? rowStart + len - 1 : rowStart;
    colEnd = isVertical ? colStart : colStart + len - 1;
}

}  // namespace ZedovIrod
