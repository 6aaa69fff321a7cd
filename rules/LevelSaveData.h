#pragma once
// The player's progress in one started, unfinished level: found words, hint-revealed letters, the
// state of every grid cell and the extra words found.
#include <string>
#include <utility>
#include <vector>

#include "framework/SaveValue.h"
#include "levels/LevelData.h"

namespace Engine {
class JsonNode;
}

namespace ZedovIrod {

class LevelSaveData {
public:
    // Grid cell values.
    static constexpr char16_t kNoCell = 0;           // no target word passes through the cell
    static constexpr char16_t kHiddenLetter = u' ';  // a target word's letter not shown yet

    using HintFlags = std::vector<bool>;
    using HintEntry = std::pair<std::string, HintFlags>;

    // A fresh record for a level: a false flag per letter of every word and, on grid levels, the grid.
    explicit LevelSaveData(const LevelData& levelData);
    // A record read back from its saved form; check Valid() (a record of the wrong shape is not used).
    explicit LevelSaveData(const Engine::JsonNode& savedData);

    // Replaces the content with a saved form. False, with the reason in LoadError(), when the form has
    // the wrong shape (a grid row that is not an array, a hint key given twice).
    bool LoadSave(const Engine::JsonNode& json);
    bool Valid() const { return loadError.empty(); }
    const std::string& LoadError() const { return loadError; }
    // Empty when the record fits the level (grid size, one flag list of the right length per target
    // word); otherwise what does not fit.
    std::string MismatchWith(const LevelData& levelData) const;

    // True when the record holds any progress.
    bool HasChanged() const;

    // The saved form, built fresh: "found_words", "hint_indices", "character_grid", "extra_words",
    // "found_extra_words", in that order.
    Tolvik::SaveMap Save() const;

    // The hint flags of a target word, or nothing.
    HintFlags* HintIndices(const std::string& word);
    const HintFlags* HintIndices(const std::string& word) const;
    bool IsFound(const std::string& word) const;
    // Cell of the grid; kNoCell outside it.
    char16_t Cell(int row, int col) const;

    std::vector<std::string> foundWords;               // in the order found, each once
    std::vector<HintEntry> hintIndicesUsed;            // per target word, in the level's word order
    std::vector<std::vector<char16_t>> characterGrid;  // rows top first; empty on list levels
    int extraWords = 0;
    std::vector<std::string> foundExtraWords;  // as entered, in the order found

private:
    void Initialize(const LevelData& levelData);
    void InitializeHintIndices(const LevelData& levelData);
    void InitializeCharacterGrid(const LevelData& levelData);
    Tolvik::SaveList SaveHintIndices() const;
    Tolvik::SaveList SaveCharacterGrid() const;
    void LoadSavedFoundWords(const Engine::JsonNode& json);
    bool LoadSavedHintIndices(const Engine::JsonNode& json);
    bool LoadSavedCharacterGrid(const Engine::JsonNode& json);
    void LoadSavedFoundExtraWords(const Engine::JsonNode& json);

    std::string loadError;
};

}  // namespace ZedovIrod
