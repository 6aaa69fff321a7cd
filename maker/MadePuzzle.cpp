/*
 * Writes a made puzzle out as the JSON text of a level and has LevelData read it back, so the
 * level is built by the reader and not field by field here. The wheel and words are enciphered
 * with the same key that is handed to the reader.
 */
#include "maker/MadePuzzle.h"

#include <nlohmann/json.hpp>

#include "levels/LevelData.h"
#include "levels/LevelKey.h"
#include "levels/WordDefinitions.h"
#include "levels/XXTEA.h"

namespace ZedovIrod {

namespace {

// Changes a to z only. The puzzle's own words stay lower case, which the lookup and the masking
// below depend on.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

std::shared_ptr<LevelData> MadePuzzle::ToLevelData(std::string_view id,
                                                   const WordDefinitions& definitions) const {
    const std::string_view key = LevelKey();
    nlohmann::ordered_json root;
    root["id"] = std::string(id);
    root["type"] = static_cast<int>(IsList() ? LevelData::Type::List : LevelData::Type::Grid);
    root["letters"] = XXTEA::EncryptToBase64String(Upper(letters), key);
    // A clue names no word of the puzzle.
    const std::vector<std::string_view> others(words.begin(), words.end());
    auto list = nlohmann::ordered_json::array();
    for (size_t i = 0; i < words.size(); ++i) {
        nlohmann::ordered_json word;
        word["word"] = XXTEA::EncryptToBase64String(Upper(words[i]), key);
        const std::optional<WordDefinitions::Entry> entry = definitions.Find(words[i]);
        word["speech"] = entry ? std::string(entry->speech) : std::string();
        word["explain"] = entry ? std::string(entry->explain) : std::string();
        // others includes the word itself, so its own name is masked along with the rest.
        if (entry && !entry->clue.empty()) word["clue"] = WordDefinitions::Masked(entry->clue, others);
        word["example"] = "";
        word["awardCoins"] = false;
        // Placement i is taken to belong to word i, an order that PuzzleMaker::Make sets up by
        // sorting both alike.
        if (!IsList() && i < grid.words.size()) {
            word["vertical"] = grid.words[i].vertical;
            word["rowIndex"] = grid.words[i].row;
            word["colIndex"] = grid.words[i].col;
            word["coinIndices"] = nlohmann::ordered_json::array();
        }
        list.push_back(std::move(word));
    }
    root["words"] = std::move(list);
    if (!IsList()) {
        root["rowCount"] = grid.rows;
        root["colCount"] = grid.cols;
    }
    // By default dump throws on invalid UTF-8; replace writes U+FFFD for it instead.
    return LevelData::FromText(root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                               key);
}

}  // namespace ZedovIrod
