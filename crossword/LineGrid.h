#pragma once
// The working grid of the quick list layout: a flat canvas of letters with a fixed stride, its letter
// cells again as one 64-bit line per row and per column, and an index from each letter to the cells
// holding it that a further word may still cross. A spot's legality is then a few line reads and its
// score a little integer arithmetic, and nothing is allocated once the buffers have grown to their size.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Crosswords {

class LineGrid {
public:
    static constexpr int kStride = 64;   // rows and columns of the canvas; a line is one 64-bit word
    static constexpr int kLongest = 30;  // the longest word the grid takes (the largest grid's side)

    // A word with its letters as indices 0-25, read once per layout.
    struct Word {
        const std::string* text = nullptr;
        int length = 0;
        std::array<uint8_t, kLongest> letters{};
    };
    static Word Read(const std::string& text);

    // The most rows and columns a grid may take, and how much taller than wide it may grow before the
    // score holds it back.
    struct Bounds {
        int rows = 0, cols = 0;
        int rowsOverCols = 1;
    };

    struct Spot {
        int row = 0, col = 0;
        bool vertical = false;
        int score = kNowhere;
    };
    static constexpr int kNowhere = INT32_MIN;

    struct Put {
        const std::string* word;
        int row, col;
        bool vertical;
    };

    LineGrid();
    // Empties the cells written since the last Clear.
    void Clear();
    // Starts the grid with its first word, across, in the middle of the canvas.
    void Start(const Word& w);
    // The word's best spot within the bounds (score kNowhere when it has none): it crosses at least one
    // letter, agrees at every crossing, keeps the cells before and after it empty and puts no new letter
    // beside another word. Crossings count first, then how little the grid grows, then its shape (about
    // 1.4 columns a row suits a portrait board). The first of equal spots, in the index's order, wins.
    // The cells found on the way that no further word can cross leave the index.
    Spot Best(const Word& w, const Bounds& bounds);
    void Place(const Word& w, int row, int col, bool vertical);

    const std::vector<Put>& Placed() const { return placed; }
    int Top() const { return minR; }
    int Bottom() const { return maxR; }
    int Left() const { return minC; }
    int Right() const { return maxC; }

private:
    static constexpr uint8_t kAcross = 1, kDown = 2;

    std::array<uint8_t, kStride * kStride> letter{};     // 0 where empty, else the letter's index + 1
    std::array<uint8_t, kStride * kStride> dirs{};       // kAcross | kDown: the words through a cell
    std::array<uint64_t, kStride> rowBits{}, colBits{};  // letter cells by row and by column
    std::array<uint64_t, kStride> acrossBits{};          // cells of across words, by row
    std::array<uint64_t, kStride> downBits{};            // cells of down words, by column
    std::array<std::vector<uint16_t>, 26> cellsOf;       // letter cells by letter, in the order filled
    std::vector<uint16_t> written;
    std::vector<Put> placed;
    int minR = kStride, maxR = -1, minC = kStride, maxC = -1;
};

}  // namespace Crosswords
