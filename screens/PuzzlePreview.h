#pragma once
// A small picture of a level's board: a grid level's cells in their places with their letters, or a
// list level's words one a row, scaled to fit the preview's rectangle. It shows the answers, so it is
// for the one who made the puzzle (the maker screen), not for the one about to solve it.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Image;
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class LevelData;

class PuzzlePreview : public Engine::Component {
public:
    // Settings.
    std::string font = "bold";
    Engine::Color cellColor = Engine::Color::White();
    Engine::Color letterColor = Engine::Color::FromBytes(0x3A, 0x33, 0x5E);
    float gap = 0.08f;  // between cells, as a share of a cell
    // A cell shows its letter only with this many pixels to spare round it: the player's text floor
    // keeps small letters large, and in a small window they would touch the cell's edges.
    float letterMarginPixels = 3;

    // Shows the level's board; nothing for a level that cannot be read.
    void Show(const std::shared_ptr<const LevelData>& level);
    void Clear();
    // Cells shown now (for tests and the driver).
    int CellCount() const { return shownCells; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Update() override;

private:
    struct Cell {
        Engine::Object* object = nullptr;
        Engine::Image* face = nullptr;
        Engine::Text* letter = nullptr;
    };
    Cell& CellAt(int index);
    void Place(int index, float x, float y, float size, char letter);

    float PixelsPerUnit() const;
    void Draw();

    std::vector<Cell> cells;
    int shownCells = 0;
    std::shared_ptr<const LevelData> shown;
    float shownScale = 0;  // pixels per unit when drawn: a resized window draws it again
};

}  // namespace ZedovIrod
