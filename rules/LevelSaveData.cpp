/*
 * Builds a level's progress record, either fresh from the level's words or from saved JSON, and
 * writes it out under the keys it is read from. Reading checks only the shape of the JSON, so a
 * loaded record has to pass Valid() and then MismatchWith() before its flags and cells are used
 * with a level. Hint flags are found by the word's text, while grid cells are found by row and
 * column.
 */
#include "rules/LevelSaveData.h"

#include <algorithm>
#include <set>

#include "engine/Json.h"
#include "engine/Utf8.h"

namespace ZedovIrod {

LevelSaveData::LevelSaveData(const LevelData& levelData) {
    Initialize(levelData);
}

LevelSaveData::LevelSaveData(const Engine::JsonNode& savedData) {
    LoadSave(savedData);
}

void LevelSaveData::Initialize(const LevelData& levelData) {
    InitializeHintIndices(levelData);
    if (levelData.LevelType() == LevelData::Type::Grid) InitializeCharacterGrid(levelData);
}

// Appends without clearing, so it counts on the empty list of a record under construction. Flags
// go by letter and not by byte: a four-letter word with one two-byte letter gets 4 flags, not 5.
void LevelSaveData::InitializeHintIndices(const LevelData& levelData) {
    for (const auto& word : levelData.Words())
        hintIndicesUsed.emplace_back(word.Word(), HintFlags(Engine::Utf8::Length(word.Word()), false));
}

void LevelSaveData::InitializeCharacterGrid(const LevelData& levelData) {
    // A negative size becomes 0 here, since cast to size_t it would ask for an enormous vector.
    const int rows = std::max(0, levelData.BoardRows()), cols = std::max(0, levelData.BoardCols());
    characterGrid.assign(static_cast<size_t>(rows),
                         std::vector<char16_t>(static_cast<size_t>(cols), kNoCell));
    // Crossing words write the same marker into their shared cell, so word order does not matter.
    // A horizontal three-letter word starting at (1,2) marks (1,2), (1,3) and (1,4); on a board of
    // 4 columns the last one is skipped.
    for (const auto& word : levelData.Words()) {
        int r = word.BoardRowStartIndex(), c = word.BoardColStartIndex();
        for (size_t i = 0; i < Engine::Utf8::Length(word.Word()); ++i) {
            // Level files are trusted to fit their grid; a word that does not is clipped, not fatal.
            if (r >= 0 && r < rows && c >= 0 && c < cols)
                characterGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] = kHiddenLetter;
            if (word.IsVerticalOnBoard())
                ++r;
            else
                ++c;
        }
    }
}

// Each part is replaced as it is read, so a false return leaves a mixture: the found words are
// already new, while the extra words still hold their former values. The old loadError is cleared
// first so that Valid() speaks of this load alone.
bool LevelSaveData::LoadSave(const Engine::JsonNode& json) {
    loadError.clear();
    LoadSavedFoundWords(json);
    if (!LoadSavedHintIndices(json)) return false;
    if (!LoadSavedCharacterGrid(json)) return false;
    extraWords = json["extra_words"].AsInt32();
    LoadSavedFoundExtraWords(json);
    return true;
}

void LevelSaveData::LoadSavedFoundWords(const Engine::JsonNode& json) {
    foundWords.clear();
    for (const auto& element : json["found_words"].Elements()) foundWords.push_back(element.AsString());
}

bool LevelSaveData::LoadSavedHintIndices(const Engine::JsonNode& json) {
    hintIndicesUsed.clear();
    std::set<std::string> keys;
    for (const auto& element : json["hint_indices"].Elements()) {
        std::string key = element["key"].AsString();
        // A repeat is refused because HintIndices() stops at the first match, which would leave
        // the second flag list unreachable. The set keeps its own copy of the key, so the key can
        // still be moved into the entry below.
        if (!keys.insert(key).second) {
            loadError = "the hint key \"" + key + "\" is given twice";
            return false;
        }
        HintFlags flags;
        for (const auto& flag : element["value"].Elements()) flags.push_back(flag.AsBool());
        hintIndicesUsed.emplace_back(std::move(key), std::move(flags));
    }
    return true;
}

bool LevelSaveData::LoadSavedCharacterGrid(const Engine::JsonNode& json) {
    characterGrid.clear();
    for (const auto& row : json["character_grid"].Elements()) {
        if (!row.IsArray()) {
            loadError = "a character grid row is not an array";
            return false;
        }
        auto& cells = characterGrid.emplace_back();
        // Only the low 16 bits of the number are kept: 65 becomes 'A', and so does 65601 (65536 +
        // 65).
        for (const auto& cell : row.Elements())
            cells.push_back(static_cast<char16_t>(static_cast<uint16_t>(cell.AsInt())));
    }
    return true;
}

void LevelSaveData::LoadSavedFoundExtraWords(const Engine::JsonNode& json) {
    foundExtraWords.clear();
    for (const auto& element : json["found_extra_words"].Elements())
        foundExtraWords.push_back(element.AsString());
}

// Equal counts plus a flag list for every level word leave no room for a stray key, given that
// loading refuses repeated keys and the level's words differ. The order of the entries is not
// compared, nor are the letters in the cells, only the grid's dimensions.
std::string LevelSaveData::MismatchWith(const LevelData& levelData) const {
    const auto& words = levelData.Words();
    if (hintIndicesUsed.size() != words.size()) return "the hint flags do not list the level's words";
    for (const auto& word : words) {
        const HintFlags* flags = HintIndices(word.Word());
        if (!flags) return "the word \"" + word.Word() + "\" has no hint flags";
        if (flags->size() != Engine::Utf8::Length(word.Word()))
            return "the word \"" + word.Word() + "\" has hint flags of the wrong count";
    }
    if (levelData.LevelType() == LevelData::Type::Grid) {
        if (static_cast<int>(characterGrid.size()) != levelData.BoardRows())
            return "the character grid does not have the level's rows";
        for (const auto& row : characterGrid)
            if (static_cast<int>(row.size()) != levelData.BoardCols())
                return "the character grid does not have the level's columns";
    } else if (!characterGrid.empty()) {
        return "a list level has a character grid";
    }
    return {};
}

Tolvik::SaveMap LevelSaveData::Save() const {
    Tolvik::SaveMap map;
    map.Add("found_words", foundWords);
    map.Add("hint_indices", SaveHintIndices());
    map.Add("character_grid", SaveCharacterGrid());
    map.Add("extra_words", extraWords);
    map.Add("found_extra_words", foundExtraWords);
    return map;
}

Tolvik::SaveList LevelSaveData::SaveHintIndices() const {
    Tolvik::SaveList list;
    for (const auto& [word, flags] : hintIndicesUsed) {
        Tolvik::SaveMap entry;
        entry.Add("key", word);
        entry.Add("value", flags);
        list.emplace_back(std::move(entry));
    }
    return list;
}

Tolvik::SaveList LevelSaveData::SaveCharacterGrid() const {
    Tolvik::SaveList rows;
    for (const auto& row : characterGrid) {
        Tolvik::SaveList cells;
        // Cells are saved as numbers, a hidden letter as 32 and a cell without a word as 0, which
        // the cast in LoadSavedCharacterGrid() turns back unchanged.
        for (char16_t cell : row) cells.emplace_back(static_cast<int>(cell));
        rows.emplace_back(std::move(cells));
    }
    return rows;
}

// A single revealed letter counts as progress even with no word found. The grid is not consulted,
// and extra words count through their number, not their list.
bool LevelSaveData::HasChanged() const {
    if (!foundWords.empty() || extraWords > 0) return true;
    for (const auto& [word, flags] : hintIndicesUsed)
        if (std::find(flags.begin(), flags.end(), true) != flags.end()) return true;
    return false;
}

// The pointer leads into hintIndicesUsed, so it must not be kept across a LoadSave() or anything
// else that adds or removes entries.
LevelSaveData::HintFlags* LevelSaveData::HintIndices(const std::string& word) {
    for (auto& [key, flags] : hintIndicesUsed)
        if (key == word) return &flags;
    return nullptr;
}

const LevelSaveData::HintFlags* LevelSaveData::HintIndices(const std::string& word) const {
    // Casting const away is sound because the other overload modifies nothing, and the result
    // becomes const again on return.
    return const_cast<LevelSaveData*>(this)->HintIndices(word);
}

bool LevelSaveData::IsFound(const std::string& word) const {
    return std::find(foundWords.begin(), foundWords.end(), word) != foundWords.end();
}

char16_t LevelSaveData::Cell(int row, int col) const {
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= characterGrid.size()) return kNoCell;
    // The column is checked against its own row, since rows read from a save may differ in length
    // until MismatchWith() has passed.
    const auto& cells = characterGrid[static_cast<size_t>(row)];
    return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : kNoCell;
}

}  // namespace ZedovIrod
