#pragma once
// Reads a content folder the way the game does: game.json's packs and categories, then every level
// file through the game's own level reader, so that the checks trust exactly what the game trusts.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "crossword/Crossword.h"
#include "levels/LevelData.h"

namespace LevelGen {

using Crosswords::Crossword;

struct ContentLevel {
    std::string path;  // resource path, e.g. LevelFiles_List/Starter/Animals/stage3
    int number = 0;    // game level number
    int pack = 0, category = 0;
    std::shared_ptr<ZedovIrod::LevelData> data;  // absent when the file could not be read
    std::string readError;                       // why it could not be read or parsed

    bool Loaded() const { return data && readError.empty(); }
    Crossword Grid() const;  // grid levels: the words as the file places them
};

struct ContentCategory {
    std::string displayName;
    int levelFiles = 0;
};

struct ContentPack {
    std::string packName;
    std::vector<ContentCategory> categories;
};

class ContentReader {
public:
    // Never throws: what cannot be read is reported in faults ("path: message").
    ContentReader(const std::string& folder, std::string_view key);

    const std::vector<ContentPack>& Packs() const { return packs; }
    const std::vector<ContentLevel>& Levels() const { return levels; }
    const std::unordered_set<std::string>& WordList() const { return words; }
    bool HasWordList() const { return wordListFound; }
    const std::vector<std::string>& Faults() const { return faults; }  // of game.json and the folders

private:
    std::vector<ContentPack> packs;
    std::vector<ContentLevel> levels;
    std::unordered_set<std::string> words;
    bool wordListFound = false;
    std::vector<std::string> faults;
};

}  // namespace LevelGen
