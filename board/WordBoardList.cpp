#include "board/WordBoardList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/FitInsideParent.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "framework/game/ObjectPool.h"
#include "game/model/ActiveLevel.h"

namespace ZedovIrod {

namespace {

constexpr int kInitialPoolSize = 10;

}  // namespace

WordBoardList::WordBoardList() = default;

WordBoardList::WordBoardList(const WordBoardList& other)
    : WordBoard(other),
      maxNumberOfColumns(other.maxNumberOfColumns),
      preferredWordsPerColumn(other.preferredWordsPerColumn),
      spaceBetweenLetters(other.spaceBetweenLetters),
      spaceBetweenRows(other.spaceBetweenRows),
      spaceBetweenColumns(other.spaceBetweenColumns),
      wordBoardCellTemplate(other.wordBoardCellTemplate) {}

WordBoardList::~WordBoardList() = default;

std::unique_ptr<Engine::Component> WordBoardList::Clone() const {
    return Engine::CloneAs(*this);
}

void WordBoardList::RemapReferences(const Engine::CloneMap& map) {
    wordBoardCellTemplate = map.Remap(wordBoardCellTemplate);
}

Engine::Object* WordBoardList::CreateColumnContainerTemplate(Engine::Object* parent) {
    Engine::Object* column = GameObject().GetScene().CreateObject("column_container_template", parent);
    auto* layout = column->AddComponent<Engine::VerticalLayout>();
    layout->spacing = static_cast<float>(spaceBetweenRows);
    // Shorter words sit centred under longer ones.
    layout->childAlignment = Engine::TextAnchor::UpperCenter;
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
    layout->forceExpandWidth = true;
    layout->forceExpandHeight = true;
    auto* fitter = board->AddComponent<Engine::SizeFitter>();
    fitter->horizontalFit = Engine::SizeFitter::Fit::PreferredSize;
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    return board;
}

void WordBoardList::Initialize() {
    wordBoardCells.clear();
    Engine::Object* columnTemplate = CreateColumnContainerTemplate(&GameObject());
    Engine::Object* rowTemplate = CreateRowContainerTemplate(&GameObject());
    // One fixed-size slot per letter; the cell sits inside it and can shake without moving the row.
    Engine::Object* cellTemplate = GameObject().GetScene().CreateObject("cell_template", &GameObject());
    cellTemplate->AddComponent<Engine::LayoutElement>();
    cellTemplate->SetActive(false);

    Engine::Object* poolContainer = ObjectPool::CreatePoolContainer(&GameObject(), "pool_container");
    if (wordBoardCellTemplate)
        wordBoardCellPool = std::make_unique<ObjectPool>(&wordBoardCellTemplate->GameObject(),
                                                         kInitialPoolSize, poolContainer);
    else
        Engine::Log::Error("[WordBoardList] No cell template is set; the list board cannot show levels.");
    columnContainerPool = std::make_unique<ObjectPool>(columnTemplate, kInitialPoolSize, poolContainer);
    rowContainerPool = std::make_unique<ObjectPool>(rowTemplate, kInitialPoolSize, poolContainer);
    cellContainerPool = std::make_unique<ObjectPool>(cellTemplate, kInitialPoolSize, poolContainer);

    boardContainer = CreateBoardContainer(&GameObject());
}

void WordBoardList::OnRectTransformDimensionsChange() {
    if (!boardContainer) return;
    if (auto* fit = boardContainer->GetComponent<FitInsideParent>()) fit->Refit();
}

void WordBoardList::Setup(const ActiveLevel& level, bool /*levelCompleted*/) {
    Clear();
    if (!wordBoardCellPool || !boardContainer) {
        Engine::Log::Error("[WordBoardList] Setup before Initialize, or without a cell template.");
        return;
    }
    CreateWordList(level);
    ShowFoundWords(level);
}

void WordBoardList::CreateWordList(const ActiveLevel& level) {
    const auto& words = level.levelData->Words();
    const int n = static_cast<int>(words.size());
    if (n == 0) return;

    const int wordsPerColumn = std::max(1, preferredWordsPerColumn);
    const int columns = std::max(
        1, std::min(maxNumberOfColumns,
                    static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(wordsPerColumn)))));
    const int perColumn = static_cast<int>(std::floor(static_cast<float>(n) / static_cast<float>(columns)));
    int extra = n - perColumn * columns;

    int next = 0;
    for (int c = 0; c < columns; ++c) {
        Engine::Object* column = columnContainerPool->GetObject(boardContainer);
        const int count = perColumn + (extra > 0 ? 1 : 0);
        for (int j = 0; j < count && next + j < n; ++j) {
            const std::string& text = words[static_cast<size_t>(next + j)].Word();
            if (wordBoardCells.count(text))
                throw std::runtime_error("[WordBoardList] The level " + level.levelData->Id() +
                                         " has the word " + text + " twice.");
            Engine::Object* row = rowContainerPool->GetObject(column);
            wordBoardCells[text] = CreateWordBoardCells(level, next + j, row);
        }
        next += count;
        if (extra > 0) --extra;
    }
}

std::vector<WordBoardCell*> WordBoardList::CreateWordBoardCells(const ActiveLevel& level, int wordIndex,
                                                                Engine::Object* parent) {
    const WordData& word = level.levelData->Words()[static_cast<size_t>(wordIndex)];
    const Engine::Color packColor = level.packInfo ? level.packInfo->color : Engine::Color::White();
    std::vector<WordBoardCell*> cells;
    const std::string& text = word.Word();
    for (size_t k = 0; k < text.size(); ++k) {
        WordBoardCell* cell = CreateWordBoardCell(parent, text[k], word.AwardCoins(), packColor);
        cell->SetRow(wordIndex);
        cell->SetCol(static_cast<int>(k));
        cell->OnCellClicked = CellClickCallback();
        cells.push_back(cell);
    }
    return cells;
}

WordBoardCell* WordBoardList::CreateWordBoardCell(Engine::Object* parent, char letter, bool hasCoin,
                                                  Engine::Color packColor) {
    Engine::Object* slot = cellContainerPool->GetObject(parent);
    auto* cell = wordBoardCellPool->GetObject<WordBoardCell>(slot);
    if (!cell) throw std::logic_error("[WordBoardList] The cell template has no WordBoardCell component.");

    // The row lays out fixed-size slots of the cell's own size.
    Engine::Vector2 size = cell->Rect().SizeDelta();
    slot->Rect().SetSizeDelta(size);
    if (auto* element = slot->GetComponent<Engine::LayoutElement>()) {
        element->preferredWidth = size.x;
        element->preferredHeight = size.y;
    }

    if (cell->letterText) cell->letterText->SetText(std::string(1, letter));
    if (cell->letterBackground) cell->letterBackground->SetColor(packColor);
    cell->SetState(WordBoardCell::State::Blank);
    cell->SetHasCoin(hasCoin);
    if (cell->coinObject) cell->coinObject->SetActive(hasCoin);
    ResetPooledCell(*cell);
    cell->Rect().SetLocalScale({1, 1, 1});  // a wave cut short may have left it grown
    return cell;
}

void WordBoardList::Clear() {
    for (auto* pool : {wordBoardCellPool.get(), cellContainerPool.get(), rowContainerPool.get(),
                       columnContainerPool.get()})
        if (pool) pool->ReturnAllObjectsToPool();
    wordBoardCells.clear();
}

std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& wordData) {
    auto it = wordBoardCells.find(wordData.Word());
    if (it == wordBoardCells.end())
        throw std::out_of_range("[WordBoardList] The word " + wordData.Word() + " is not on the board.");
    return it->second;
}

}  // namespace ZedovIrod

namespace ZedovIrod {

std::vector<WordBoardCell*> WordBoardList::AllCells() const {
    std::vector<WordBoardCell*> all;
    for (const auto& [word, cells] : wordBoardCells) all.insert(all.end(), cells.begin(), cells.end());
    return all;
}

}  // namespace ZedovIrod
