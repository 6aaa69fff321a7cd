#pragma once
// The board of list levels: one row of letter cells per word, the words running down up to a few
// columns in the level's sorted order. The whole list shrinks uniformly when it would not fit the board.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/WordBoard.h"
#include "engine/Math.h"
#include "framework/RuntimeState.h"
#include "rules/ActiveLevel.h"

namespace Engine {
class Object;
}

namespace ZedovIrod {

class ObjectPool;

class WordBoardList : public WordBoard {
public:
    // Settings.
    int maxNumberOfColumns = 3;
    int preferredWordsPerColumn = 5;  // at least 1
    int spaceBetweenLetters = 5;
    int spaceBetweenRows = 10;
    int spaceBetweenColumns = 20;
    WordBoardCell* wordBoardCellTemplate = nullptr;
    // Instead of filling columns of preferredWordsPerColumn, split the words (in their order) into
    // the columns that let the tiles be largest on this board, up to maxNumberOfColumns; the split is
    // chosen again when the board changes shape.
    bool fitColumnsToBoard = false;

    // The words per column of the largest fit: the lengths of the words in order, the board's size,
    // a tile's side. Ties go to fewer columns, then to evener ones.
    struct ColumnFit {
        std::vector<int> counts;  // words per column
        float scale = 0;          // the scale the whole list needs to fit (may be above 1)
    };
    ColumnFit FitColumns(const std::vector<int>& wordLengths, Engine::Vector2 boardSize,
                         Engine::Vector2 cellSize) const;

    WordBoardList();
    WordBoardList(const WordBoardList& other);  // settings only (defaulted): Initialize builds the rest
    ~WordBoardList() override;

    void Initialize() override;
    using WordBoard::Setup;
    void Setup(const ActiveLevel& level, bool levelCompleted) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;
    std::vector<WordBoardCell*> AllCells() const override;

    Engine::Object* BoardContainer() const { return runtime->boardContainer; }
    const std::map<std::string, std::vector<WordBoardCell*>>& WordBoardCells() const {
        return runtime->wordBoardCells;
    }

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // A board that changes size (a resized window) fits its list again.
    void OnRectTransformDimensionsChange() override;

private:
    Engine::Object* CreateColumnContainerTemplate(Engine::Object* parent);
    Engine::Object* CreateRowContainerTemplate(Engine::Object* parent);
    Engine::Object* CreateBoardContainer(Engine::Object* parent);
    void CreateWordList(const ActiveLevel& level);
    std::vector<int> ColumnCounts(const ActiveLevel& level) const;
    void CreateColumns(const ActiveLevel& level, const std::vector<int>& counts);
    std::vector<WordBoardCell*> CreateWordBoardCells(const ActiveLevel& level, int wordIndex,
                                                     Engine::Object* parent);
    WordBoardCell* CreateWordBoardCell(Engine::Object* parent, const std::string& letter, bool hasCoin,
                                       Engine::Color packColor);

    // What Initialize and the setups build; a copy starts without it and builds its own.
    struct Runtime {
        std::unique_ptr<ObjectPool> wordBoardCellPool;
        std::unique_ptr<ObjectPool> columnContainerPool;
        std::unique_ptr<ObjectPool> rowContainerPool;
        std::unique_ptr<ObjectPool> cellContainerPool;
        Engine::Object* boardContainer = nullptr;
        std::map<std::string, std::vector<WordBoardCell*>> wordBoardCells;
        ActiveLevel shownLevel;  // kept to lay the list out again on a new board shape
        std::vector<int> shownCounts;
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
