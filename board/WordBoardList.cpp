/*
 * Shows a level's words as rows of letter cells, divided into columns in the level's order. Setup
 * clears the board, asks ColumnCounts how many words each column takes, and lets CreateColumns
 * fill the container with columns, rows, slots and cells from the four pools that Initialize
 * makes. Cells are stored under the word's text, so a level may hold a word only once. The level
 * and the counts on show are remembered for the resize handler, which rebuilds the list when the
 * new shape calls for other counts and otherwise just refits its scale.
 */
#include "board/WordBoardList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "board/FitInsideParent.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "framework/game/ObjectPool.h"
#include "rules/ActiveLevel.h"

namespace ZedovIrod {

namespace {

constexpr int kInitialPoolSize = 10;

}  // namespace

WordBoardList::WordBoardList() = default;

WordBoardList::WordBoardList(const WordBoardList& other) = default;

WordBoardList::~WordBoardList() = default;

std::unique_ptr<Engine::Component> WordBoardList::Clone() const {
    return Engine::CloneAs(*this);
}

void WordBoardList::RemapReferences(const Engine::CloneMap& map) {
    wordBoardCellTemplate = map.Remap(wordBoardCellTemplate);
}

// Stays inactive, as it serves only as the source for the column pool. The column sizes its rows
// itself but does not stretch them, so a short word's row stays short.
Engine::Object* WordBoardList::CreateColumnContainerTemplate(Engine::Object* parent) {
    Engine::Object* column = GameObject().GetScene().CreateObject("column_container_template", parent);
    auto* layout = column->AddComponent<Engine::VerticalLayout>();
    layout->spacing = static_cast<float>(spaceBetweenRows);
    // Words start under each other, so every column reads as one list.
    layout->childAlignment = Engine::TextAnchor::UpperLeft;
    layout->controlChildWidth = true;
    layout->controlChildHeight = true;
    layout->forceExpandWidth = false;
    layout->forceExpandHeight = false;
    column->SetActive(false);
    return column;
}

Engine::Object* WordBoardList::CreateRowContainerTemplate(Engine::Object* parent) {
    Engine::Object* row = GameObject().GetScene().CreateObject("row_container_template", parent);
    auto* layout = row->AddComponent<Engine::HorizontalLayout>();
    layout->spacing = static_cast<float>(spaceBetweenLetters);
    layout->childAlignment = Engine::TextAnchor::MiddleLeft;
    // The row leaves its children's size alone; CreateWordBoardCell sets each slot to the size of
    // its cell.
    layout->controlChildWidth = false;
    layout->controlChildHeight = false;
    layout->forceExpandWidth = false;
    layout->forceExpandHeight = false;
    row->SetActive(false);
    return row;
}

Engine::Object* WordBoardList::CreateBoardContainer(Engine::Object* parent) {
    Engine::Object* board = GameObject().GetScene().CreateObject("board_container", parent);
    board->Rect().Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    board->AddComponent<FitInsideParent>();
    auto* layout = board->AddComponent<Engine::HorizontalLayout>();
    layout->spacing = static_cast<float>(spaceBetweenColumns);
    layout->childAlignment = Engine::TextAnchor::UpperLeft;
    layout->controlChildWidth = true;
    layout->controlChildHeight = true;
    layout->forceExpandWidth = false;
    layout->forceExpandHeight = true;
    // The fitter makes the container as large as its columns want to be, whatever the board's
    // size; FitInsideParent then brings the result into the board by scale.
    auto* fitter = board->AddComponent<Engine::SizeFitter>();
    fitter->horizontalFit = Engine::SizeFitter::Fit::PreferredSize;
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    return board;
}

// The spacing settings are written into the templates and the container here, while FitColumns
// reads them anew on each call. Set them before Initialize, so that the calculated and the
// displayed layout agree.
void WordBoardList::Initialize() {
    runtime->wordBoardCells.clear();
    Engine::Object* columnTemplate = CreateColumnContainerTemplate(&GameObject());
    Engine::Object* rowTemplate = CreateRowContainerTemplate(&GameObject());
    // One fixed-size slot per letter; the cell sits inside it and can shake without moving the row.
    Engine::Object* cellTemplate = GameObject().GetScene().CreateObject("cell_template", &GameObject());
    // Its preferred size is filled in by CreateWordBoardCell, once the cell for the slot is known.
    cellTemplate->AddComponent<Engine::LayoutElement>();
    cellTemplate->SetActive(false);

    Engine::Object* poolContainer = ObjectPool::CreatePoolContainer(&GameObject(), "pool_container");
    if (wordBoardCellTemplate)
        runtime->wordBoardCellPool = std::make_unique<ObjectPool>(&wordBoardCellTemplate->GameObject(),
                                                                  kInitialPoolSize, poolContainer);
    else
        Engine::Log::Error("[WordBoardList] No cell template is set; the list board cannot show levels.");
    runtime->columnContainerPool =
        std::make_unique<ObjectPool>(columnTemplate, kInitialPoolSize, poolContainer);
    runtime->rowContainerPool = std::make_unique<ObjectPool>(rowTemplate, kInitialPoolSize, poolContainer);
    runtime->cellContainerPool = std::make_unique<ObjectPool>(cellTemplate, kInitialPoolSize, poolContainer);

    runtime->boardContainer = CreateBoardContainer(&GameObject());
}

void WordBoardList::OnRectTransformDimensionsChange() {
    if (!runtime->boardContainer) return;
    // A new shape may want another split of the words; otherwise the list only scales again.
    if (fitColumnsToBoard && runtime->shownLevel.levelData &&
        ColumnCounts(runtime->shownLevel) != runtime->shownCounts) {
        // A copy is needed because Clear empties shownLevel, and the steps after it still need the
        // level. The rebuild hands cells out again, so cell pointers obtained before a resize may
        // then stand for other letters.
        ActiveLevel level = runtime->shownLevel;
        Clear();
        CreateColumns(level, ColumnCounts(level));
        ShowFoundWords(level);
        runtime->shownLevel = level;
        return;
    }
    if (auto* fit = runtime->boardContainer->GetComponent<FitInsideParent>()) fit->Refit();
}

void WordBoardList::Setup(const ActiveLevel& level, bool /*levelCompleted*/) {
    Clear();
    if (!runtime->wordBoardCellPool || !runtime->boardContainer) {
        Engine::Log::Error("[WordBoardList] Setup before Initialize, or without a cell template.");
        return;
    }
    CreateWordList(level);
    ShowFoundWords(level);
    // Remembered last, so if building throws, shownLevel stays as Clear left it and a resize does
    // not try to rebuild the failed level.
    runtime->shownLevel = level;
}

void WordBoardList::CreateWordList(const ActiveLevel& level) {
    CreateColumns(level, ColumnCounts(level));
}

// Returns the number of words for each column, from left to right. The search in FitColumns is
// used when it is switched on and a template supplies the cell size; otherwise the words are
// spread evenly by the preferred column length, without regard to the board's size.
std::vector<int> WordBoardList::ColumnCounts(const ActiveLevel& level) const {
    const auto& words = level.levelData->Words();
    const int n = static_cast<int>(words.size());
    if (n == 0) return {};

    if (fitColumnsToBoard && wordBoardCellTemplate) {
        std::vector<int> lengths;
        for (const WordData& w : words) lengths.push_back(static_cast<int>(Engine::Utf8::Length(w.Word())));
        return FitColumns(lengths, Rect().Size(), wordBoardCellTemplate->Rect().SizeDelta()).counts;
    }

    const int wordsPerColumn = std::max(1, preferredWordsPerColumn);
    // With 11 words, 4 preferred per column and at most 3 columns, this gives ceil(2.75) = 3
    // columns of 3 words with 2 left over. The first columns take one extra each, which makes 4,
    // 4, 3.
    const int columns = std::max(
        1, std::min(maxNumberOfColumns,
                    static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(wordsPerColumn)))));
    const int perColumn = static_cast<int>(std::floor(static_cast<float>(n) / static_cast<float>(columns)));
    int extra = n - perColumn * columns;
    std::vector<int> counts;
    for (int c = 0; c < columns; ++c) {
        counts.push_back(perColumn + (extra > 0 ? 1 : 0));
        if (extra > 0) --extra;
    }
    return counts;
}

// Finds the split that can be shown at the largest scale. With no words or a board without area it
// returns empty counts, from which CreateColumns builds nothing.
WordBoardList::ColumnFit WordBoardList::FitColumns(const std::vector<int>& wordLengths,
                                                   Engine::Vector2 boardSize,
                                                   Engine::Vector2 cellSize) const {
    const int n = static_cast<int>(wordLengths.size());
    ColumnFit best;
    if (n == 0 || boardSize.x <= 0 || boardSize.y <= 0) return best;
    const auto letters = static_cast<float>(spaceBetweenLetters);
    const auto rows = static_cast<float>(spaceBetweenRows);
    const auto gap = static_cast<float>(spaceBetweenColumns);
    auto wordWidth = [&](int length) {
        return static_cast<float>(length) * cellSize.x +
               static_cast<float>(std::max(0, length - 1)) * letters;
    };
    // A column is as wide as its longest word, and the tallest column sets the height. Take word
    // lengths 3, 5, 4 split as 2, 1, cells of 100 x 100, gaps of 10 between letters and rows and
    // 40 between columns. The width is 40 + 540 + 430 = 1010 and the height 210, so a board of
    // 1010 x 420 gives min(1, 2) = 1.
    auto scaleOf = [&](const std::vector<int>& counts) {
        float width = gap * static_cast<float>(counts.size() - 1);
        int tallest = 0, next = 0;
        for (int count : counts) {
            int longest = 0;
            for (int k = 0; k < count; ++k)
                longest = std::max(longest, wordLengths[static_cast<size_t>(next + k)]);
            width += wordWidth(longest);
            tallest = std::max(tallest, count);
            next += count;
        }
        const float height =
            static_cast<float>(tallest) * cellSize.y + static_cast<float>(tallest - 1) * rows;
        return std::min(boardSize.x / width, boardSize.y / height);
    };
    // The difference between the fullest and the emptiest column: 0 for 2, 2 and 2 for 1, 3.
    auto spread = [](const std::vector<int>& counts) {
        return *std::max_element(counts.begin(), counts.end()) -
               *std::min_element(counts.begin(), counts.end());
    };

    // Every split of the words, in order, into 1 to maxNumberOfColumns non-empty runs: a few thousand
    // at most for the longest lists, so tried one by one.
    std::vector<int> counts;
    // Recursive, hence a std::function that captures itself by reference. All levels share counts,
    // so each push must be undone by a pop before the next choice is tried.
    std::function<void(int, int)> split = [&](int left, int columnsLeft) {
        if (columnsLeft == 1) {
            counts.push_back(left);
            const float scale = scaleOf(counts);
            // The small margin treats scales that differ only by rounding as equal. Among those, a
            // split with the same number of columns wins if it is more even: four equally long
            // words limited by width try 1, 3 first, then 2, 2 replaces it, and 3, 1 does not.
            // With a different number of columns the earlier split stays, so a tie keeps fewer
            // columns.
            const bool better = scale > best.scale * 1.0001f ||
                                (scale > best.scale * 0.9999f && counts.size() == best.counts.size() &&
                                 spread(counts) < spread(best.counts));
            if (best.counts.empty() || better) best = {counts, scale};
            counts.pop_back();
            return;
        }
        // Leaves at least one word for each column still to come: with 5 words and 3 columns, the
        // first takes 1 to 3.
        for (int take = 1; take <= left - (columnsLeft - 1); ++take) {
            counts.push_back(take);
            split(left - take, columnsLeft - 1);
            counts.pop_back();
        }
    };
    for (int columns = 1; columns <= std::min(n, std::max(1, maxNumberOfColumns)); ++columns)
        split(n, columns);
    return best;
}

// Takes the words in order, with next as the index of the current column's first word.
void WordBoardList::CreateColumns(const ActiveLevel& level, const std::vector<int>& counts) {
    const auto& words = level.levelData->Words();
    const int n = static_cast<int>(words.size());
    int next = 0;
    for (int count : counts) {
        Engine::Object* column = runtime->columnContainerPool->GetObject(runtime->boardContainer);
        for (int j = 0; j < count && next + j < n; ++j) {
            const std::string& text = words[static_cast<size_t>(next + j)].Word();
            // A second entry under the same text would replace the first one's cells in the map,
            // leaving them on the board but out of reach. Columns built before the throw go back
            // to the pools at the next Clear.
            if (runtime->wordBoardCells.count(text))
                throw std::runtime_error("[WordBoardList] The level " + level.levelData->Id() +
                                         " has the word " + text + " twice.");
            Engine::Object* row = runtime->rowContainerPool->GetObject(column);
            runtime->wordBoardCells[text] = CreateWordBoardCells(level, next + j, row);
        }
        next += count;
    }
    runtime->shownCounts = counts;
}

std::vector<WordBoardCell*> WordBoardList::CreateWordBoardCells(const ActiveLevel& level, int wordIndex,
                                                                Engine::Object* parent) {
    const WordData& word = level.levelData->Words()[static_cast<size_t>(wordIndex)];
    const Engine::Color packColor = level.packInfo ? level.packInfo->color : Engine::Color::White();
    std::vector<WordBoardCell*> cells;
    const std::vector<std::string> letters = Engine::Utf8::Characters(word.Word());
    for (size_t k = 0; k < letters.size(); ++k) {
        WordBoardCell* cell = CreateWordBoardCell(parent, letters[k], word.AwardCoins(), packColor);
        // On this board the row is the word's index in the level, not its place in a column: with
        // counts 4, 4, 3, the second word of the third column has row 9. A click therefore reports
        // word index and letter index.
        cell->SetRow(wordIndex);
        cell->SetCol(static_cast<int>(k));
        cell->OnCellClicked = CellClickCallback();
        cells.push_back(cell);
    }
    return cells;
}

WordBoardCell* WordBoardList::CreateWordBoardCell(Engine::Object* parent, const std::string& letter,
                                                  bool hasCoin, Engine::Color packColor) {
    Engine::Object* slot = runtime->cellContainerPool->GetObject(parent);
    auto* cell = runtime->wordBoardCellPool->GetObject<WordBoardCell>(slot);
    if (!cell) throw std::logic_error("[WordBoardList] The cell template has no WordBoardCell component.");

    // The row lays out fixed-size slots of the cell's own size.
    Engine::Vector2 size = cell->Rect().SizeDelta();
    // The same SizeDelta is what ColumnCounts passes to FitColumns, so the search reckons with the
    // size the slots really get.
    slot->Rect().SetSizeDelta(size);
    if (auto* element = slot->GetComponent<Engine::LayoutElement>()) {
        element->preferredWidth = size.x;
        element->preferredHeight = size.y;
    }

    if (cell->letterText) cell->letterText->SetText(letter);
    if (cell->letterBackground) cell->letterBackground->SetColor(packColor);
    // Based on the template's colour, since a reused cell carries the result of its previous use.
    cell->foundTextColor = FoundTextColorOn(packColor, wordBoardCellTemplate->foundTextColor);
    cell->SetState(WordBoardCell::State::Blank);
    cell->SetHasCoin(hasCoin);
    if (cell->coinObject) cell->coinObject->SetActive(hasCoin);
    ResetPooledCell(*cell);
    cell->Rect().SetLocalScale({1, 1, 1});  // a wave cut short may have left it grown
    return cell;
}

// Empties the pools from the cells outwards to the columns. A pool is null before Initialize, and
// the cell pool also when no template is set.
void WordBoardList::Clear() {
    for (auto* pool : {runtime->wordBoardCellPool.get(), runtime->cellContainerPool.get(),
                       runtime->rowContainerPool.get(), runtime->columnContainerPool.get()})
        if (pool) pool->ReturnAllObjectsToPool();
    runtime->wordBoardCells.clear();
    runtime->shownLevel = {};
    runtime->shownCounts.clear();
}

// Looks the word up by its text alone, so its position in the WordData plays no part. The cells
// are in letter order.
std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& wordData) {
    auto it = runtime->wordBoardCells.find(wordData.Word());
    if (it == runtime->wordBoardCells.end())
        throw std::out_of_range("[WordBoardList] The word " + wordData.Word() + " is not on the board.");
    return it->second;
}

}  // namespace ZedovIrod

namespace ZedovIrod {

// Cells of one word stay together and in order, but the words follow the map's order, which need
// not be the order on the board.
std::vector<WordBoardCell*> WordBoardList::AllCells() const {
    std::vector<WordBoardCell*> all;
    for (const auto& [word, cells] : runtime->wordBoardCells)
        all.insert(all.end(), cells.begin(), cells.end());
    return all;
}

}  // namespace ZedovIrod
