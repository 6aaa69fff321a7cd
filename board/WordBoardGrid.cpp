/*
 * Turns a level into pooled objects on a fixed grid: a placement for every row and column, and a
 * letter cell in each placement that a word passes through. Initialize has to come first, since it
 * makes the pools and the container. Setup then clears the board, works out the cell size, lays
 * out the placements and writes the words onto them. The runtime state holds both tables, indexed
 * by row and then column, together with the grid's dimensions. Words that cross share one cell,
 * and a resize reuses the size calculation to rescale the cells in place.
 */
#include "board/WordBoardGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "framework/game/ObjectPool.h"
#include "framework/game/UIAnimation.h"
#include "rules/ActiveLevel.h"

namespace ZedovIrod {

namespace {

constexpr int kInitialPoolSize = 9;

std::string GridSize(int rows, int cols) {
    return std::to_string(rows) + " x " + std::to_string(cols);
}

}  // namespace

// The constructors and the destructor are defaulted here because the header only declares
// ObjectPool, and destroying a unique_ptr to it needs the complete type.
WordBoardGrid::WordBoardGrid() = default;

WordBoardGrid::WordBoardGrid(const WordBoardGrid& other) = default;

WordBoardGrid::~WordBoardGrid() = default;

std::unique_ptr<Engine::Component> WordBoardGrid::Clone() const {
    return Engine::CloneAs(*this);
}

// The defaulted copy takes over the template pointer as it is, so it has to be mapped here, or the
// copied board would go on using the original's template.
void WordBoardGrid::RemapReferences(const Engine::CloneMap& map) {
    wordBoardCellTemplate = map.Remap(wordBoardCellTemplate);
}

void WordBoardGrid::Initialize() {
    runtime->cellPlacements.clear();
    runtime->wordBoardCells.clear();

    Engine::Scene& scene = GameObject().GetScene();
    // Placements are empty rectangles: they keep the grid's shape where no word passes.
    runtime->cellTemplate = scene.CreateObject("cell_template", &GameObject());
    runtime->cellTemplate->SetActive(false);

    Engine::Object* poolContainer = ObjectPool::CreatePoolContainer(&GameObject(), "pool_container");
    runtime->cellPlacementPool =
        std::make_unique<ObjectPool>(runtime->cellTemplate, kInitialPoolSize, poolContainer);
    if (wordBoardCellTemplate)
        runtime->wordBoardCellPool = std::make_unique<ObjectPool>(&wordBoardCellTemplate->GameObject(),
                                                                  kInitialPoolSize, poolContainer);
    else
        Engine::Log::Error("[WordBoardGrid] No cell template is set; the grid board cannot show levels.");

    runtime->boardContainer = scene.CreateObject("board_container", &GameObject());
    runtime->boardContainer->Rect().Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    runtime->boardContainer->AddComponent<Engine::GridLayout>();
    auto* fitter = runtime->boardContainer->AddComponent<Engine::SizeFitter>();
    fitter->horizontalFit = Engine::SizeFitter::Fit::PreferredSize;
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
}

// The order of the steps matters: ScaleCell needs the cell size from SetupGridContainer, cells
// need their placements as parents, and found words can be shown only on cells that exist. Because
// Clear runs before the check, a board that cannot be set up ends empty rather than showing the
// previous level.
void WordBoardGrid::Setup(const ActiveLevel& level, bool levelCompleted) {
    Clear();
    if (!runtime->wordBoardCellPool || !runtime->boardContainer) {
        Engine::Log::Error("[WordBoardGrid] Setup before Initialize, or without a cell template.");
        return;
    }
    LevelData& levelData = *level.levelData;
    SetupGridContainer(levelData);
    CreateCellPlacements(levelData);
    CreateWordGridCells(level, levelCompleted);
    ShowFoundWords(level);
}

void WordBoardGrid::SetupGridContainer(LevelData& levelData) {
    const int rows = levelData.BoardRows();
    const int cols = levelData.BoardCols();
    // FitGridToBoard divides by both counts, so neither may be zero.
    if (rows <= 0 || cols <= 0)
        throw std::runtime_error("[WordBoardGrid] The level " + levelData.Id() + " has a grid of " +
                                 GridSize(rows, cols) + " cells.");
    runtime->gridRows = rows;
    runtime->gridCols = cols;
    FitGridToBoard();
}

// A cell is as large as the tighter direction allows once the gaps are taken off, but no larger
// than maxCellSize. With a maximum of 200, a spacing of 10 and 5 x 5 cells on a board 800 wide and
// 620 high, the height gives (620 - 40) / 5 = 116 and the width 152, so cells are 116.
void WordBoardGrid::FitGridToBoard() {
    const Engine::Vector2 size = Rect().Size();
    const auto rows = static_cast<float>(runtime->gridRows);
    const auto cols = static_cast<float>(runtime->gridCols);
    runtime->gridCellSize = std::min({maxCellSize, (size.y - cellSpacing * (rows - 1)) / rows,
                                      (size.x - cellSpacing * (cols - 1)) / cols});

    auto* grid = runtime->boardContainer->GetComponent<Engine::GridLayout>();
    // The layout wraps after gridCols children, which matches CreateCellPlacements taking
    // placements row by row: with 4 columns, the sixth placement is row 1, column 1, counted from
    // 0.
    grid->constraint = Engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = runtime->gridCols;
    grid->cellSize = {runtime->gridCellSize, runtime->gridCellSize};
    grid->spacing = {cellSpacing, cellSpacing};
    grid->childAlignment = Engine::TextAnchor::UpperLeft;
    grid->MarkDirty();
}

void WordBoardGrid::OnRectTransformDimensionsChange() {
    // A resize can arrive before Initialize or while no level is laid out; Clear sets the counts
    // to 0 so that the second case stops here too.
    if (runtime->gridRows <= 0 || runtime->gridCols <= 0 || !runtime->boardContainer) return;
    FitGridToBoard();
    for (const auto& row : runtime->wordBoardCells)
        for (WordBoardCell* cell : row)
            if (cell) ScaleCell(*cell);
}

void WordBoardGrid::ScaleCell(WordBoardCell& cell) const {
    // The cell keeps the template's size; the scale makes its longer side one grid cell.
    Engine::Vector2 size = cell.Rect().Size();
    // For example, a template of 200 x 160 in a grid of 116 gets the scale 116 / 200 = 0.58 and
    // shows as 116 x 92.8. A template without a size keeps the scale 1, which avoids a division by
    // zero.
    float longest = std::max(size.x, size.y);
    float scale = longest > 0 ? runtime->gridCellSize / longest : 1.0f;
    // A flash or a wave in progress would settle back at the old size.
    for (auto type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY})
        if (auto* running = UIAnimation::GetAnimation(&cell.GameObject(), type)) running->DestroyAnimation();
    cell.Rect().SetLocalScale({scale, scale, 1});
}

void WordBoardGrid::CreateCellPlacements(LevelData& levelData) {
    const int rows = levelData.BoardRows();
    const int cols = levelData.BoardCols();
    runtime->cellPlacements.assign(static_cast<size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
        auto& row = runtime->cellPlacements[static_cast<size_t>(r)];
        for (int c = 0; c < cols; ++c) {
            Engine::Object* placement = runtime->cellPlacementPool->GetObject(runtime->boardContainer);
            placement->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
            row.push_back(placement);
        }
    }
}

void WordBoardGrid::CreateEmptyWordGridCellsList(LevelData& levelData) {
    // A null entry means that no word covers the square. CreateWordGridCell fills it when the
    // first word reaches it, and the loops over the table skip what stays null.
    runtime->wordBoardCells.assign(
        static_cast<size_t>(levelData.BoardRows()),
        std::vector<WordBoardCell*>(static_cast<size_t>(levelData.BoardCols()), nullptr));
}

void WordBoardGrid::CreateWordGridCells(const ActiveLevel& level, bool levelCompleted) {
    CreateEmptyWordGridCellsList(*level.levelData);
    for (const WordData& word : level.levelData->Words()) CreateWordGridCells(level, word, levelCompleted);
}

void WordBoardGrid::CreateWordGridCells(const ActiveLevel& level, const WordData& wordData,
                                        bool levelCompleted) {
    const LevelData& levelData = *level.levelData;
    const int rows = levelData.BoardRows();
    const int cols = levelData.BoardCols();
    // Checked before any cell of the word is taken, because CreateWordGridCell indexes both tables
    // without a bounds check.
    if (wordData.BoardRowStartIndex() < 0 || wordData.BoardColStartIndex() < 0 ||
        wordData.BoardRowEndIndex() >= rows || wordData.BoardColEndIndex() >= cols)
        throw std::out_of_range("[WordBoardGrid] The word " + wordData.Word() + " of level " +
                                levelData.Id() + " leaves its grid of " + GridSize(rows, cols) + " cells.");

    const Engine::Color packColor = level.packInfo ? level.packInfo->color : Engine::Color::White();
    // Split by characters rather than bytes, so a letter that takes several bytes in UTF-8 still
    // gets one cell.
    const std::vector<std::string> letters = Engine::Utf8::Characters(wordData.Word());
    const auto& coinIndices = wordData.CoinIndices();

    // k is the position within this word, the same index that the coin list uses. A word on row 2,
    // columns 1 to 4, with coin index 2 puts its coin at column 3. A word going down column 3 from
    // row 1 meets that cell at its own k = 1.
    int k = 0;
    for (int row = wordData.BoardRowStartIndex(); row <= wordData.BoardRowEndIndex(); ++row) {
        for (int col = wordData.BoardColStartIndex(); col <= wordData.BoardColEndIndex(); ++col) {
            WordBoardCell* cell = CreateWordGridCell(row, col);
            if (cell->letterText && static_cast<size_t>(k) < letters.size())
                cell->letterText->SetText(letters[static_cast<size_t>(k)]);
            if (cell->letterBackground) cell->letterBackground->SetColor(packColor);
            // Starts from the template's colour, not the cell's, because a pooled cell still holds
            // the colour worked out for an earlier pack.
            cell->foundTextColor = FoundTextColorOn(packColor, wordBoardCellTemplate->foundTextColor);
            // A coin given by a crossing word stays.
            if (!cell->HasCoin()) {
                bool coin = !levelCompleted &&
                            std::find(coinIndices.begin(), coinIndices.end(), k) != coinIndices.end();
                cell->SetHasCoin(coin);
                if (cell->coinObject) cell->coinObject->SetActive(coin);
            }
            ++k;
        }
    }
}

WordBoardCell* WordBoardGrid::CreateWordGridCell(int row, int col) {
    // The first word to reach a square takes a cell from the pool and resets it, including its
    // coin flag. A crossing word gets the same cell back untouched, which is how a coin from the
    // first word survives.
    auto& slot = runtime->wordBoardCells[static_cast<size_t>(row)][static_cast<size_t>(col)];
    if (!slot) {
        auto* cell = runtime->wordBoardCellPool->GetObject<WordBoardCell>(
            runtime->cellPlacements[static_cast<size_t>(row)][static_cast<size_t>(col)]);
        if (!cell)
            throw std::logic_error("[WordBoardGrid] The cell template has no WordBoardCell component.");
        cell->SetRow(row);
        cell->SetCol(col);
        cell->SetHasCoin(false);
        cell->OnCellClicked = CellClickCallback();
        cell->SetState(WordBoardCell::State::Blank);
        ScaleCell(*cell);
        ResetPooledCell(*cell);
        slot = cell;
    }
    return slot;
}

// Also runs at the start of a Setup that was never initialized, so either pool may be null. The
// tables are emptied because their pointers now lead to objects the pools may hand out again.
void WordBoardGrid::Clear() {
    if (runtime->cellPlacementPool) runtime->cellPlacementPool->ReturnAllObjectsToPool();
    if (runtime->wordBoardCellPool) runtime->wordBoardCellPool->ReturnAllObjectsToPool();
    runtime->cellPlacements.clear();
    runtime->wordBoardCells.clear();
    runtime->gridRows = runtime->gridCols = 0;
}

// Returns the cells in reading order, so the entry at i belongs to the letter at i. It throws
// instead of leaving a gap, for instance when the board has been cleared or the word belongs to
// another level.
std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& wordData) {
    std::vector<WordBoardCell*> cells;
    for (int row = wordData.BoardRowStartIndex(); row <= wordData.BoardRowEndIndex(); ++row) {
        for (int col = wordData.BoardColStartIndex(); col <= wordData.BoardColEndIndex(); ++col) {
            WordBoardCell* cell = nullptr;
            if (row >= 0 && col >= 0 && static_cast<size_t>(row) < runtime->wordBoardCells.size() &&
                static_cast<size_t>(col) < runtime->wordBoardCells[static_cast<size_t>(row)].size())
                cell = runtime->wordBoardCells[static_cast<size_t>(row)][static_cast<size_t>(col)];
            if (!cell)
                throw std::out_of_range("[WordBoardGrid] The word " + wordData.Word() +
                                        " is not on the board (no cell at row " + std::to_string(row) +
                                        ", column " + std::to_string(col) + ").");
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace ZedovIrod

namespace ZedovIrod {

// Goes by squares rather than by words, so a cell shared by crossing words is listed once.
std::vector<WordBoardCell*> WordBoardGrid::AllCells() const {
    std::vector<WordBoardCell*> all;
    for (const auto& row : runtime->wordBoardCells)
        for (WordBoardCell* cell : row)
            if (cell) all.push_back(cell);
    return all;
}

}  // namespace ZedovIrod
