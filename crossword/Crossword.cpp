/*
 * Renders a set of placed words into a character grid and derives letter counts, density and
 * crossings from them. The validator works in three stages: it writes the words cell by cell while
 * recording which word owns each cell in each direction, then scans every row and column for runs
 * of letters, then walks from word to word through shared cells. The last two stages trust the
 * ownership tables, so they run only when the first found nothing wrong.
 */
#include "crossword/Crossword.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace Crosswords {

namespace {
std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, which a signed char can hold, hence
    // the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string Cell(int r, int c) {
    return "(" + std::to_string(r) + "," + std::to_string(c) + ")";
}
}  // namespace

std::vector<std::string> Crossword::Grid() const {
    // Clamping at zero keeps a negative size from turning into a huge unsigned count.
    std::vector<std::string> grid(std::max(rows, 0), std::string(std::max(cols, 0), '.'));
    for (const auto& p : words)
        for (size_t i = 0; i < p.word.size(); ++i) {
            // Where words disagree on a cell, the one later in the list wins.
            int r = p.RowAt(i), c = p.ColAt(i);
            if (r >= 0 && r < rows && c >= 0 && c < cols) grid[r][c] = p.word[i];
        }
    return grid;
}

int Crossword::LetterCells() const {
    int n = 0;
    for (const auto& row : Grid())
        n += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    return n;
}

double Crossword::Density() const {
    // The cast comes before the division, so 12 letters on a 5x5 grid give 0.48 rather than 0.
    return rows > 0 && cols > 0 ? static_cast<double>(LetterCells()) / (rows * cols) : 0.0;
}

// Counts cells, not pairs of words: a cell used three times still adds one. Coordinates are not
// checked against the grid.
int Crossword::Crossings() const {
    std::map<std::pair<int, int>, int> uses;
    for (const auto& p : words)
        for (size_t i = 0; i < p.word.size(); ++i) ++uses[{p.RowAt(i), p.ColAt(i)}];
    return static_cast<int>(
        std::count_if(uses.begin(), uses.end(), [](const auto& u) { return u.second > 1; }));
}

std::vector<std::string> Crossword::Faults() const {
    std::vector<std::string> faults;
    if (rows <= 0 || cols <= 0) {
        faults.push_back("grid has no cells (" + std::to_string(rows) + "x" + std::to_string(cols) + ")");
        return faults;
    }
    // Which word passes each cell, per direction.
    std::vector<std::vector<int>> across(rows, std::vector<int>(cols, -1)), down = across;
    std::vector<std::string> grid(rows, std::string(cols, '.'));
    for (size_t w = 0; w < words.size(); ++w) {
        const Placement& p = words[w];
        // Must come before the end cell is computed, since size() - 1 would wrap around on an
        // empty word.
        if (p.word.empty()) {
            faults.push_back("empty word");
            continue;
        }
        int endR = p.RowAt(p.word.size() - 1), endC = p.ColAt(p.word.size() - 1);
        // A word runs only right or down, so checking its first and last cells covers those
        // between.
        if (p.row < 0 || p.col < 0 || endR >= rows || endC >= cols) {
            faults.push_back("word " + p.word + " at " + Cell(p.row, p.col) + " leaves the " +
                             std::to_string(rows) + "x" + std::to_string(cols) + " grid");
            continue;
        }
        for (size_t i = 0; i < p.word.size(); ++i) {
            int r = p.RowAt(i), c = p.ColAt(i);
            auto& owner = p.vertical ? down[r][c] : across[r][c];
            if (owner >= 0)
                faults.push_back("words " + words[owner].word + " and " + p.word + " overlap at " +
                                 Cell(r, c));
            owner = static_cast<int>(w);
            // Letter case is ignored here. On a mismatch the earlier letter stays in the grid.
            if (grid[r][c] != '.' && std::toupper(static_cast<unsigned char>(grid[r][c])) !=
                                         std::toupper(static_cast<unsigned char>(p.word[i])))
                faults.push_back("crossing at " + Cell(r, c) + " disagrees: " + std::string(1, grid[r][c]) +
                                 " and " + std::string(1, p.word[i]) + " (" + p.word + ")");
            else
                grid[r][c] = p.word[i];
        }
    }
    // Past this point every word is non-empty and inside the grid, and each cell has at most one
    // owner per direction.
    if (!faults.empty()) return faults;

    // Every run of two or more letters must be exactly one placed word in that direction: this
    // catches words side by side and words touching end to end.
    std::set<std::tuple<int, int, bool>> starts;
    for (const auto& p : words) starts.insert({p.row, p.col, p.vertical});
    for (int dir = 0; dir < 2; ++dir) {
        bool vertical = dir == 1;
        int outer = vertical ? cols : rows, inner = vertical ? rows : cols;
        for (int o = 0; o < outer; ++o) {
            int i = 0;
            while (i < inner) {
                auto at = [&](int k) { return vertical ? grid[k][o] : grid[o][k]; };
                if (at(i) == '.') {
                    ++i;
                    continue;
                }
                int start = i;
                while (i < inner && at(i) != '.') ++i;
                int length = i - start;
                int r = vertical ? start : o, c = vertical ? o : start;
                // A lone letter is usually just a cell of a word in the other direction. The index
                // already stands past the run, so continuing cannot loop forever.
                if (length < 2) continue;
                int owner = vertical ? down[r][c] : across[r][c];
                // With CAT at columns 0-2 and DOG at 3-5 of one row, the run has length 6 but its
                // owner CAT has 3, so "across run CATDOG" is reported.
                bool whole = owner >= 0 && starts.count({r, c, vertical}) &&
                             static_cast<int>(words[owner].word.size()) == length;
                if (!whole) {
                    std::string run;
                    for (int k = start; k < i; ++k) run += at(k);
                    faults.push_back(std::string(vertical ? "down" : "across") + " run " + Upper(run) +
                                     " at " + Cell(r, c) + " is not a placed word");
                }
            }
        }
    }

    // All words reachable from the first through shared cells.
    if (!words.empty()) {
        std::vector<int> seen(words.size(), 0);
        std::vector<size_t> stack{0};
        seen[0] = 1;
        while (!stack.empty()) {
            size_t w = stack.back();
            stack.pop_back();
            const Placement& p = words[w];
            for (size_t i = 0; i < p.word.size(); ++i) {
                // Neighbours are the words running the other way through the same cell, so the
                // table of the opposite direction is read.
                int other = p.vertical ? across[p.RowAt(i)][p.ColAt(i)] : down[p.RowAt(i)][p.ColAt(i)];
                if (other >= 0 && !seen[other]) {
                    // Marked when pushed, not when popped, so a word crossed by several others
                    // enters the stack once.
                    seen[other] = 1;
                    stack.push_back(static_cast<size_t>(other));
                }
            }
        }
        for (size_t w = 0; w < words.size(); ++w)
            if (!seen[w]) faults.push_back("word " + words[w].word + " is not connected to " + words[0].word);
    }
    return faults;
}

}  // namespace Crosswords
