/*
 * Draws a level's board as rounded squares with letters, centred in the component's own rectangle.
 * Show keeps the level and calls Draw, which works out the cell size and hands each letter to
 * Place; Place takes its square from CellAt. Squares are created on demand, then hidden and
 * reused. Update draws again when the on-screen scale changes, since that scale decides whether
 * letters fit.
 */
#include "screens/PuzzlePreview.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "levels/LevelData.h"

namespace ZedovIrod {

// Grows the list until index exists. The reference holds only until the next growth, so finish
// with one cell before asking for another.
PuzzlePreview::Cell& PuzzlePreview::CellAt(int index) {
    while (static_cast<int>(cells.size()) <= index) {
        Cell cell;
        cell.object = GameObject().GetScene().CreateObject("preview_cell", &GameObject());
        cell.object->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        cell.face = cell.object->AddComponent<Engine::Image>();
        cell.face->SetShape(Engine::Image::Shape::Rounded);
        cell.face->SetRaycastTarget(false);
        Engine::Object* letter = GameObject().GetScene().CreateObject("letter", cell.object);
        letter->Rect().Stretch();
        cell.letter = letter->AddComponent<Engine::Text>();
        cell.letter->SetFont(font);
        cell.letter->SetRaycastTarget(false);
        cells.push_back(cell);
    }
    return cells[static_cast<size_t>(index)];
}

// Divides the rectangle's width on screen by its width in layout units. A rectangle with no width
// yet gives 0, which avoids dividing by zero; Update draws again once it has a size.
float PuzzlePreview::PixelsPerUnit() const {
    Engine::Vector2 corners[4];
    Rect().GetWorldCorners(corners);
    const float width = Rect().GetRect().width;
    if (width <= 0) return 0;
    const Engine::Vector2 left = Engine::RectTransform::WorldToScreenPoint(corners[0]);
    const Engine::Vector2 right = Engine::RectTransform::WorldToScreenPoint(corners[3]);
    return std::fabs(right.x - left.x) / width;
}

void PuzzlePreview::Update() {
    if (shown && std::fabs(PixelsPerUnit() - shownScale) > 0.001f) Draw();
}

void PuzzlePreview::Place(int index, float x, float y, float size, char letter) {
    Cell& cell = CellAt(index);
    cell.object->SetActive(true);
    // The gap comes out of the cell's own size, so centres stay one full size apart: at size 50
    // and gap 0.08 the square is 46 wide.
    const float side = size * (1 - gap);
    cell.object->Rect().SetSizeDelta({side, side});
    cell.object->Rect().SetAnchoredPosition({x, y});
    cell.face->SetColor(cellColor);
    cell.face->SetCornerRadius(side * 0.18f);
    cell.letter->SetColor(letterColor);
    const float fontSize = side * 0.5f;
    const Engine::Scene::TextSize& player = GameObject().GetScene().GetTextSize();
    const float letterUnits = std::max(fontSize * player.scale, player.floor);
    // Compares the spare room in screen pixels with the margin on both sides. With side 40, text
    // scale 1 and a floor of 24, the letter takes 24 units and leaves 16: at 0.5 pixels per unit
    // that is 8, enough for a margin of 3 a side, but at 0.3 it is 4.8 and the letter is hidden.
    cell.letter->GameObject().SetActive((side - letterUnits) * shownScale >= 2 * letterMarginPixels);
    cell.letter->SetFontSize(fontSize);
    cell.letter->SetText(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))));
}

void PuzzlePreview::Clear() {
    for (Cell& cell : cells) cell.object->SetActive(false);
    shownCells = 0;
    shown.reset();
}

void PuzzlePreview::Show(const std::shared_ptr<const LevelData>& level) {
    Clear();
    // Holding the shared pointer keeps the level alive for later redraws.
    shown = level;
    Draw();
}

void PuzzlePreview::Draw() {
    for (Cell& cell : cells) cell.object->SetActive(false);
    shownCells = 0;
    // Set before any Place call, which reads it, and before the early return, or Update would call
    // Draw every frame for a level that fails to load.
    shownScale = PixelsPerUnit();
    if (!shown || !shown->TryLoad()) return;
    const LevelData& level = *shown;
    const Engine::Vector2 area = Rect().GetRect().Size();
    int count = 0;
    if (level.LevelType() == LevelData::Type::Grid) {
        const int rows = std::max(1, level.BoardRows()), cols = std::max(1, level.BoardCols());
        // The tighter direction decides: a 5 by 5 board in an area of 300 by 200 gets cells of 40,
        // not 60.
        const float size = std::min(area.x / static_cast<float>(cols), area.y / static_cast<float>(rows));
        // Each cell once, whichever words cross it.
        std::vector<char> grid(static_cast<size_t>(rows * cols), 0);
        for (const WordData& w : level.Words())
            for (size_t i = 0; i < w.Word().size(); ++i) {
                const int r = w.BoardRowStartIndex() + (w.IsVerticalOnBoard() ? static_cast<int>(i) : 0);
                const int c = w.BoardColStartIndex() + (w.IsVerticalOnBoard() ? 0 : static_cast<int>(i));
                // Letters that fall outside the board are skipped, which keeps the write inside
                // the grid.
                if (r >= 0 && r < rows && c >= 0 && c < cols)
                    grid[static_cast<size_t>(r * cols + c)] = w.Word()[i];
            }
        // Positions are measured from the centre, with row 0 at the top: for 5 rows and 5 columns
        // of size 40, the first cell lies at x -80, y 80.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (const char letter = grid[static_cast<size_t>(r * cols + c)]; letter != 0)
                    Place(count++, (static_cast<float>(c) - static_cast<float>(cols - 1) / 2) * size,
                          (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * size, size, letter);
    } else {
        const auto& words = level.Words();
        size_t longest = 1;
        // Starting from 1 keeps the division below valid when there are no words or only empty
        // ones.
        for (const WordData& w : words) longest = std::max(longest, w.Word().size());
        const int rows = std::max<int>(1, static_cast<int>(words.size()));
        const float size = std::min(area.x / static_cast<float>(longest), area.y / static_cast<float>(rows));
        // The second bound matters for an empty list, where rows has been raised to 1.
        for (int r = 0; r < rows && r < static_cast<int>(words.size()); ++r) {
            const std::string& word = words[static_cast<size_t>(r)].Word();
            const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * size;
            for (size_t i = 0; i < word.size(); ++i)
                Place(count++, (static_cast<float>(i) - static_cast<float>(word.size() - 1) / 2) * size, y,
                      size, word[i]);
        }
    }
    shownCells = count;
}

}  // namespace ZedovIrod
