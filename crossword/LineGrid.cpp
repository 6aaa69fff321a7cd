#include "crossword/LineGrid.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace Crosswords {

namespace {

constexpr int kOrigin = LineGrid::kStride / 2 - 1;

uint64_t Bit(int at) {
    return static_cast<uint64_t>(1) << at;
}

}  // namespace

LineGrid::Word LineGrid::Read(const std::string& text) {
    Word w;
    w.text = &text;
    w.length = static_cast<int>(std::min(text.size(), static_cast<size_t>(kLongest)));
    for (int i = 0; i < w.length; ++i)
        w.letters[static_cast<size_t>(i)] = static_cast<uint8_t>((text[static_cast<size_t>(i)] | 0x20) - 'a');
    return w;
}

LineGrid::LineGrid() {
    for (auto& list : cellsOf) list.reserve(64);
    written.reserve(256);
    placed.reserve(64);
}

void LineGrid::Clear() {
    for (uint16_t at : written) letter[at] = 0, dirs[at] = 0;
    for (int r = std::max(0, minR); r <= maxR; ++r) rowBits[static_cast<size_t>(r)] = 0;
    for (int r = std::max(0, minR); r <= maxR; ++r) acrossBits[static_cast<size_t>(r)] = 0;
    for (int c = std::max(0, minC); c <= maxC; ++c) colBits[static_cast<size_t>(c)] = 0;
    for (int c = std::max(0, minC); c <= maxC; ++c) downBits[static_cast<size_t>(c)] = 0;
    for (auto& list : cellsOf) list.clear();
    written.clear();
    placed.clear();
    minR = kStride, maxR = -1, minC = kStride, maxC = -1;
}

void LineGrid::Start(const Word& w) {
    Clear();
    Place(w, kOrigin, kOrigin - w.length / 2, false);
}

void LineGrid::Place(const Word& w, int row, int col, bool vertical) {
    const uint8_t own = vertical ? kDown : kAcross;
    for (int k = 0; k < w.length; ++k) {
        const int r = vertical ? row + k : row, c = vertical ? col : col + k;
        const auto at = static_cast<uint16_t>(r * kStride + c);
        if (letter[at] == 0) {
            const uint8_t l = w.letters[static_cast<size_t>(k)];
            letter[at] = static_cast<uint8_t>(l + 1);
            rowBits[static_cast<size_t>(r)] |= Bit(c);
            colBits[static_cast<size_t>(c)] |= Bit(r);
            cellsOf[l].push_back(at);
            written.push_back(at);
        }
        dirs[at] |= own;
        if (vertical)
            downBits[static_cast<size_t>(c)] |= Bit(r);
        else
            acrossBits[static_cast<size_t>(r)] |= Bit(c);
    }
    const int endR = vertical ? row + w.length - 1 : row, endC = vertical ? col : col + w.length - 1;
    minR = std::min(minR, row), maxR = std::max(maxR, endR);
    minC = std::min(minC, col), maxC = std::max(maxC, endC);
    placed.push_back({w.text, row, col, vertical});
}

LineGrid::Spot LineGrid::Best(const Word& w, const Bounds& bounds) {
    Spot best;
    const int len = w.length;
    const uint64_t run = Bit(len) - 1;
    const int area = (maxR - minR + 1) * (maxC - minC + 1);
    for (int i = 0; i < len; ++i) {
        // The cells of the letter, those that no word can cross any more dropped on the way.
        auto& cells = cellsOf[w.letters[static_cast<size_t>(i)]];
        size_t keep = 0;
        for (const uint16_t at : cells) {
            const unsigned d = dirs[at];
            const int cr = at / kStride, cc = at % kStride;
            // The word goes across the existing word: down a column through a cell of an across
            // word, along a row through one of a down word. "line" is that column or row, "from"
            // the word's first cell in it.
            const bool vertical = d == kAcross;
            const int line = vertical ? cc : cr, anchor = vertical ? cr : cc;
            const uint64_t* lines = vertical ? colBits.data() : rowBits.data();
            const uint64_t along = lines[line];
            // A crossed cell takes no third word; nor does a cell with letters on both sides of its
            // line, diagonally or straight, before and after it: whatever crossed it would run
            // beside them.
            const uint64_t near = lines[line - 1] | along | lines[line + 1];
            if (d == (kAcross | kDown) || ((near >> (anchor - 1)) & (near >> (anchor + 1)) & 1)) continue;
            cells[keep++] = at;
            const int from = anchor - i;
            if (from < 1 || from + len > kStride - 1) continue;
            const uint64_t span = run << from;
            const uint64_t taken = along & span;
            // The cells before and after stay empty, no new letter lies beside a word, no letter
            // of the spot is already in a word of its direction, and it adds a letter.
            if ((along & (Bit(from - 1) | Bit(from + len))) | ((near & span) ^ taken) |
                    (taken & (vertical ? downBits : acrossBits)[static_cast<size_t>(line)]) ||
                taken == span)
                continue;
            int crossings = 1;
            bool agrees = true;
            for (uint64_t more = taken & ~Bit(anchor); more != 0; more &= more - 1) {
                const int k = std::countr_zero(more);
                const int cell = vertical ? k * kStride + line : line * kStride + k;
                agrees &= letter[static_cast<size_t>(cell)] == w.letters[static_cast<size_t>(k - from)] + 1;
                ++crossings;
            }
            const int r = vertical ? from : line, c = vertical ? line : from;
            const int endR = vertical ? r + len - 1 : r, endC = vertical ? c : c + len - 1;
            const int height = std::max(maxR, endR) - std::min(minR, r) + 1;
            const int width = std::max(maxC, endC) - std::min(minC, c) + 1;
            if (!agrees || height > bounds.rows || width > bounds.cols) continue;
            // Crossings first (24 points each beyond the first's 14), less 1.2 a cell the grid
            // grows, 8 a row it stands taller than allowed and 0.6 a column it strays from 1.4
            // columns a row: all in fiftieths, so that the sums are exact.
            const int tall = std::max(0, height - width - bounds.rowsOverCols);
            const int score = crossings * 1200 - 500 - (width * height - area) * 60 - tall * 400 -
                              6 * std::abs(5 * width - 7 * height);
            if (score > best.score) best = {r, c, vertical, score};
        }
        cells.resize(keep);
    }
    return best;
}

}  // namespace Crosswords
