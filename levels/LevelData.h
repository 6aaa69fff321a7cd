#pragma once
// One level of the catalogue. Created with its file path and numbering only; the file is read,
// deciphered and parsed on the first access to its content (and never again). The load may run on a
// worker (the level that comes next is read ahead): it is done once, whichever thread asks first.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelKey.h"
#include "levels/WordData.h"

namespace ZedovIrod {

class LevelData {
public:
    enum class Type : int32_t { Grid = 0, List = 1 };

    explicit LevelData(std::string levelFilePath, std::string_view key = LevelKey());
    // A level read from text instead of the resource folder (level tools, tests).
    static std::shared_ptr<LevelData> FromText(std::string contents, std::string_view key = LevelKey());

    const std::string& LevelFilePath() const { return levelFilePath; }

    // Content properties: each runs the parse first. They throw LevelFileError when the file cannot be
    // read, deciphered or parsed; the file is not read again, later accesses throw the same error.
    const std::string& Id() const;
    Type LevelType() const;
    const std::string& Letters() const;
    const std::vector<WordData>& Words() const;
    int BoardRows() const;
    int BoardCols() const;

    // Runs the parse if it has not run; false (and LoadError set) when it failed. Never throws.
    bool TryLoad() const;
    bool IsLoaded() const { return isLoaded.load(std::memory_order_acquire); }
    // Lets go of the file's text and parsed content, so that a long session does not hold every level
    // it has played; the next access reads the file again. Only for a record read from its file and
    // loaded without error, and only where nothing holds on to its words or letters (RecentLevels).
    void ReleaseContent();
    const std::string& LoadError() const { return loadError; }
    const std::string& LevelFileContents() const { return levelFileContents; }

    // The first word, in sorted order, whose text equals word ignoring case.
    const WordData* GetLevelWordData(std::string_view word) const;
    // The first word of the given direction whose span covers the cell.
    const WordData* GetLevelWordData(bool isVertical, int rIndex, int cIndex) const;
    // The first word of either direction whose span covers the cell; letterIndex is the cell's position in
    // it, or 0 when no word covers the cell.
    const WordData* GetLevelWordData(int row, int col, int& letterIndex) const;

    // Catalogue position and numbering, set by the catalogue build; they never trigger the parse.
    int PackIndex() const { return packIndex; }
    int CategoryIndex() const { return categoryIndex; }
    int LevelIndex() const { return levelIndex; }
    int GameLevelNumber() const { return gameLevelNumber; }
    int PackLevelNumber() const { return packLevelNumber; }
    int CategoryLevelNumber() const { return categoryLevelNumber; }
    void SetPackIndex(int v) { packIndex = v; }
    void SetCategoryIndex(int v) { categoryIndex = v; }
    void SetLevelIndex(int v) { levelIndex = v; }
    void SetGameLevelNumber(int v) { gameLevelNumber = v; }
    void SetPackLevelNumber(int v) { packLevelNumber = v; }
    void SetCategoryLevelNumber(int v) { categoryLevelNumber = v; }

    // Word order of the level: shorter first, then alphabetical.
    static bool WordOrder(const WordData& a, const WordData& b);
    // Text comparison of the sort: alphabetical ignoring case, lower case first among equals.
    static int CompareText(std::string_view a, std::string_view b);
    static std::string ToLower(std::string_view text);

private:
    void EnsureLoaded() const;
    void Parse(const std::string& text) const;
    static int ReadBoardSide(const Engine::JsonNode& root, const char* key);

    std::string levelFilePath;
    std::string key;
    mutable std::string levelFileContents;
    mutable std::mutex loading;
    mutable std::atomic<bool> isLoaded = false;  // set once the load is over, successful or not
    mutable std::string loadError;
    mutable std::string id;
    mutable Type levelType = Type::Grid;
    mutable std::string letters;
    mutable std::vector<WordData> words;
    mutable int boardRows = 0;
    mutable int boardCols = 0;

    int packIndex = 0;
    int categoryIndex = 0;
    int levelIndex = 0;
    int gameLevelNumber = 1;
    int packLevelNumber = 1;
    int categoryLevelNumber = 1;
};

}  // namespace ZedovIrod
