#pragma once
// The crossword board of grid levels: BoardRows x BoardCols placements in a grid layout centred on the
// board, sized to fit the board's rectangle; a letter cell sits in every placement that a word covers.
#include <memory>
#include <vector>

#include "board/WordBoard.h"
#include "framework/RuntimeState.h"

namespace Engine {
class Object;
}

namespace ZedovIrod {

class LevelData;
class ObjectPool;

class WordBoardGrid : public WordBoard {
public:
    // Settings.
    float maxCellSize = 200;  // layout units
    float cellSpacing = 10;
    WordBoardCell* wordBoardCellTemplate = nullptr;

    WordBoardGrid();
    WordBoardGrid(const WordBoardGrid& other);  // settings only (defaulted): Initialize builds the rest
    ~WordBoardGrid() override;

    void Initialize() override;
    using WordBoard::Setup;
    void Setup(const ActiveLevel& level, bool levelCompleted) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;
    std::vector<WordBoardCell*> AllCells() const override;

    // What the current level's setup built.
    float GridCellSize() const { return runtime->gridCellSize; }
    Engine::Object* BoardContainer() const { return runtime->boardContainer; }
    const std::vector<std::vector<Engine::Object*>>& CellPlacements() const {
        return runtime->cellPlacements;
    }
    const std::vector<std::vector<WordBoardCell*>>& WordBoardCells() const { return runtime->wordBoardCells; }

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // A board that changes size (a resized window) fits its grid again.
    void OnRectTransformDimensionsChange() override;

private:
    void SetupGridContainer(LevelData& levelData);
    void FitGridToBoard();
    void ScaleCell(WordBoardCell& cell) const;
    void CreateCellPlacements(LevelData& levelData);
    void CreateWordGridCells(const ActiveLevel& level, bool levelCompleted);
    void CreateEmptyWordGridCellsList(LevelData& levelData);
    void CreateWordGridCells(const ActiveLevel& level, const WordData& wordData, bool levelCompleted);
    WordBoardCell* CreateWordGridCell(int row, int col);

    // What Initialize and the setups build; a copy starts without it and builds its own.
    struct Runtime {
        std::unique_ptr<ObjectPool> cellPlacementPool;
        std::unique_ptr<ObjectPool> wordBoardCellPool;
        Engine::Object* cellTemplate = nullptr;
        Engine::Object* boardContainer = nullptr;
        float gridCellSize = 0;
        int gridRows = 0;
        int gridCols = 0;
        std::vector<std::vector<Engine::Object*>> cellPlacements;
        std::vector<std::vector<WordBoardCell*>> wordBoardCells;
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
