#include "crossword/CrosswordLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>

namespace Crosswords {

namespace {

constexpr int kSize = 2 * CrosswordLayout::kLargestSize + 4;  // working canvas; the first word starts mid-way
constexpr int kOrigin = kSize / 2 - 1;
static_assert(kSize <= 64, "a line of the canvas is one 64-bit word");
constexpr uint8_t kAcross = 1, kDown = 2;
constexpr size_t kPoolSlack = 10;  // words beyond the wanted count that may take a place
// An attempt is judged by density + kSharedWeight x shared cells per word; after kMinAttempts, a grid
// with all its words that reaches kGoodEnough (density 0.6, 1.1 crossings a word) ends the search.
constexpr double kSharedWeight = 2.5;
constexpr int kMinAttempts = 4;
constexpr double kGoodEnough = 0.6 + kSharedWeight * 1.1;

struct Put {
    const std::string* word;
    int row, col;
    bool vertical;
};

// One attempt's working grid. It is kept from one attempt (and one layout) to the next and cleared
// where it was written, so an attempt allocates nothing once the lists have grown to their size.
struct Board {
    char letter[kSize][kSize];
    uint8_t dirs[kSize][kSize];
    // The letter cells again as bits, row by row and column by column, so that a spot's cells and
    // the cells beside them are checked a line at a time.
    uint64_t rowBits[kSize];
    uint64_t colBits[kSize];
    int minR = kSize, maxR = -1, minC = kSize, maxC = -1;
    std::vector<std::pair<int8_t, int8_t>> cellsOf[26];
    std::vector<std::pair<int8_t, int8_t>> fresh;  // the cells the last placement filled
    std::vector<Put> placed;

    Board() {
        std::memset(letter, 0, sizeof letter);
        std::memset(dirs, 0, sizeof dirs);
        std::memset(rowBits, 0, sizeof rowBits);
        std::memset(colBits, 0, sizeof colBits);
    }
    void Clear() {
        for (int r = std::max(0, minR); r <= maxR; ++r) {
            std::memset(&letter[r][minC], 0, static_cast<size_t>(maxC - minC + 1));
            std::memset(&dirs[r][minC], 0, static_cast<size_t>(maxC - minC + 1));
            rowBits[r] = 0;
        }
        for (int c = std::max(0, minC); c <= maxC; ++c) colBits[c] = 0;
        minR = kSize, maxR = -1, minC = kSize, maxC = -1;
        for (auto& list : cellsOf) list.clear();
        fresh.clear();
        placed.clear();
    }
    bool Empty(int r, int c) const { return r < 0 || c < 0 || r >= kSize || c >= kSize || letter[r][c] == 0; }

    // Puts the word on the board; fresh holds the cells it filled that were empty.
    void Place(const std::string& word, int r, int c, bool vertical) {
        fresh.clear();
        for (size_t i = 0; i < word.size(); ++i) {
            int rr = vertical ? r + static_cast<int>(i) : r, cc = vertical ? c : c + static_cast<int>(i);
            if (letter[rr][cc] == 0) {
                letter[rr][cc] = word[i];
                rowBits[rr] |= static_cast<uint64_t>(1) << cc;
                colBits[cc] |= static_cast<uint64_t>(1) << rr;
                cellsOf[(word[i] | 0x20) - 'a'].push_back({static_cast<int8_t>(rr), static_cast<int8_t>(cc)});
                fresh.push_back({static_cast<int8_t>(rr), static_cast<int8_t>(cc)});
            }
            dirs[rr][cc] |= vertical ? kDown : kAcross;
            if (dirs[rr][cc] == (kAcross | kDown)) {
                // A crossed cell can take no further word: drop it from the cells searched.
                auto& list = cellsOf[(word[i] | 0x20) - 'a'];
                auto it =
                    std::find(list.begin(), list.end(),
                              std::pair<int8_t, int8_t>{static_cast<int8_t>(rr), static_cast<int8_t>(cc)});
                if (it != list.end()) list.erase(it);
            }
        }
        int endR = vertical ? r + static_cast<int>(word.size()) - 1 : r,
            endC = vertical ? c : c + static_cast<int>(word.size()) - 1;
        minR = std::min(minR, r), maxR = std::max(maxR, endR), minC = std::min(minC, c),
        maxC = std::max(maxC, endC);
        placed.push_back({&word, r, c, vertical});
    }
};

struct Spot {
    int r, c;
    bool vertical;
    double score;
    int crossings = 0;
};

// Where each letter stands in a word: bit i of entry c is set when letter i is 'a' + c.
using LetterPositions = std::array<uint32_t, 26>;

LetterPositions PositionsOf(const std::string& w) {
    LetterPositions at{};
    for (size_t i = 0; i < w.size(); ++i)
        at[static_cast<size_t>((w[i] | 0x20) - 'a')] |= static_cast<uint32_t>(1) << i;
    return at;
}

struct Workspace {
    Board board;
    std::vector<size_t> order, pool;
    std::vector<std::pair<double, size_t>> keyed;
    std::vector<double> bias;
    std::vector<char> done;
    std::vector<std::vector<Spot>> spots;
    std::vector<double> top;
    std::vector<size_t> topAt;
    std::vector<LetterPositions> positions;  // of each word of the list
};

constexpr double kNowhere = -1e9;
// A portrait board shows grids best a little wider than tall, about 4:3 to 3:2.
constexpr double kShapeWidthPerRow = 1.4;
constexpr double kShapeCost = 0.6;
constexpr double kGrowthCost = 1.2;

// The score of a spot that crosses the given number of letters: crossings first, then how little it
// grows the grid, then how square the grid stays. kNowhere when it would make the grid too large.
double PlaceScore(const Board& board, int len, int r, int c, bool vertical, int crossings,
                  const CrosswordLayout::Options& options) {
    int endR = vertical ? r + len - 1 : r, endC = vertical ? c : c + len - 1;
    int minR = std::min(board.minR, r), maxR = std::max(board.maxR, endR);
    int minC = std::min(board.minC, c), maxC = std::max(board.maxC, endC);
    int height = maxR - minR + 1, width = maxC - minC + 1;
    if (height > options.maxRows || width > options.maxCols) return kNowhere;
    int oldArea = (board.maxR - board.minR + 1) * (board.maxC - board.minC + 1);
    double growth = static_cast<double>(width * height - oldArea);
    double tall = std::max(0, height - width - options.maxRowsOverCols);
    return crossings * 14.0 + (crossings - 1) * 10.0 - growth * kGrowthCost - tall * 8.0 -
           std::abs(width - kShapeWidthPerRow * height) * kShapeCost;
}

// The score of the word at a spot, or kNowhere when the rules forbid it there: it must cross at least
// one letter, agree at every crossing, keep the cells before and after it empty, and put no new
// letter beside another word. Sets the number of letters it crosses.
double ScoreSpot(const Board& board, const std::string& w, int r, int c, bool vertical,
                 const CrosswordLayout::Options& options, int& crossings) {
    int len = static_cast<int>(w.size());
    int endR = vertical ? r + len - 1 : r, endC = vertical ? c : c + len - 1;
    if (r < 1 || c < 1 || endR >= kSize - 1 || endC >= kSize - 1) return kNowhere;
    // The spot's line and the lines on either side, as bits; the spot and its border lie inside
    // the canvas, so every shift stays within the word.
    const uint64_t* lines = vertical ? board.colBits : board.rowBits;
    const int at = vertical ? c : r, from = vertical ? r : c;
    const uint64_t line = lines[at];
    if ((line >> (from - 1) & 1) || (line >> (from + len) & 1)) return kNowhere;  // cells before and after
    const uint64_t span = ((static_cast<uint64_t>(1) << len) - 1) << from;
    const uint64_t taken = line & span;
    if ((lines[at - 1] | lines[at + 1]) & span & ~taken) return kNowhere;  // a new letter beside a word
    if (taken == 0 || taken == span) return kNowhere;                      // it must cross, and add a letter
    const uint8_t own = vertical ? kDown : kAcross;
    crossings = 0;
    for (uint64_t left = taken; left != 0; left &= left - 1) {
        const int k = std::countr_zero(left) - from;
        const int rr = vertical ? r + k : r, cc = vertical ? c : c + k;
        if ((board.letter[rr][cc] | 0x20) != (w[static_cast<size_t>(k)] | 0x20) || (board.dirs[rr][cc] & own))
            return kNowhere;
        ++crossings;
    }
    return PlaceScore(board, len, r, c, vertical, crossings, options);
}

// Whether a word placed at (r, c) could touch a spot: the spot's cells with their neighbours meet
// the placed word's cells. Spots it cannot touch keep their cells' verdict; only their score moves.
bool Touches(const Spot& s, int len, int r, int c, bool vertical, int placedLen) {
    int sEndR = s.vertical ? s.r + len - 1 : s.r, sEndC = s.vertical ? s.c : s.c + len - 1;
    int pEndR = vertical ? r + placedLen - 1 : r, pEndC = vertical ? c : c + placedLen - 1;
    return s.r - 1 <= pEndR && r <= sEndR + 1 && s.c - 1 <= pEndC && c <= sEndC + 1;
}

// Adds every spot where the word may go and that crosses one of the given cells (any letter cell
// when none are given), each spot once. The word's letter positions speed up the search through
// given cells.
void AddSpots(std::vector<Spot>& spots, const Board& board, const std::string& w,
              const CrosswordLayout::Options& options,
              const std::vector<std::pair<int8_t, int8_t>>* through = nullptr,
              const LetterPositions* positions = nullptr) {
    int len = static_cast<int>(w.size());
    auto consider = [&](int i, int cr, int cc) {
        uint8_t d = board.dirs[cr][cc];
        if (d == (kAcross | kDown)) return;
        bool vertical = d == kAcross;
        int r = vertical ? cr - i : cr, c = vertical ? cc : cc - i;
        int crossings = 0;
        double score = ScoreSpot(board, w, r, c, vertical, options, crossings);
        if (score <= kNowhere) return;
        // A spot crossing one letter is reached through that letter alone, and was no spot before
        // the letter came: only spots crossing more can be in the list already.
        if (crossings > 1)
            for (const Spot& s : spots)
                if (s.r == r && s.c == c && s.vertical == vertical) return;
        spots.push_back({r, c, vertical, score, crossings});
    };
    if (through) {
        const LetterPositions own = positions ? LetterPositions{} : PositionsOf(w);
        const LetterPositions& at = positions ? *positions : own;
        for (auto [cr, cc] : *through)
            for (uint32_t left = at[static_cast<size_t>((board.letter[cr][cc] | 0x20) - 'a')]; left != 0;
                 left &= left - 1)
                consider(std::countr_zero(left), cr, cc);
    } else {
        for (int i = 0; i < len; ++i)
            for (auto [cr, cc] : board.cellsOf[(w[i] | 0x20) - 'a']) consider(i, cr, cc);
    }
}

bool IsLetter(char ch) {
    return (ch | 0x20) >= 'a' && (ch | 0x20) <= 'z';
}

}  // namespace

Crossword CrosswordLayout::Layout(const std::vector<std::string>& words, size_t wanted, uint64_t seed) const {
    Crossword best;
    if (words.empty() || wanted == 0) return best;
    size_t longest = static_cast<size_t>(std::max(options.maxCols, options.maxRows));
    auto usable = [&](const std::string& w) {
        return !w.empty() && w.size() <= longest && std::all_of(w.begin(), w.end(), IsLetter);
    };
    if (!usable(words[0]) || words[0].size() > static_cast<size_t>(options.maxCols))
        return best;  // the first word goes across

    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + words.size());
    // One working set per thread, kept between layouts.
    thread_local Workspace work;
    work.positions.resize(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        if (usable(words[i])) work.positions[i] = PositionsOf(words[i]);
    double bestScore = kNowhere;
    size_t bestCount = 0;

    // The other words, in the caller's order of preference, without repeats or unusable words.
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](char x, char y) { return (x | 0x20) == (y | 0x20); });
    };
    std::vector<size_t> base;
    for (size_t i = 1; i < words.size(); ++i) {
        const auto& w = words[i];
        bool repeat = same(w, words[0]) ||
                      std::any_of(base.begin(), base.end(), [&](size_t k) { return same(words[k], w); });
        if (usable(w) && !repeat) base.push_back(i);
    }

    // The cells the wanted words would fill, crossing about once a word.
    double letters = static_cast<double>(words[0].size());
    for (size_t k = 0; k < base.size() && k + 1 < wanted; ++k)
        letters += static_cast<double>(words[base[k]].size()) - 1.1;

    for (int attempt = 0; attempt < std::max(1, options.attempts); ++attempt) {
        // A full grid that is dense and crosses well is not worth more searching.
        if (attempt >= kMinAttempts && bestCount >= std::min(wanted, base.size() + 1) &&
            bestScore >= kGoodEnough)
            break;
        auto& order = work.order;
        order = base;
        if (attempt > 0) {
            // Keep preference roughly: swap neighbours at random, more freely in later attempts.
            std::uniform_real_distribution<double> jitter(0.0, 1.0 + attempt * 0.25);
            auto& keyed = work.keyed;
            keyed.clear();
            for (size_t k = 0; k < order.size(); ++k)
                keyed.push_back({static_cast<double>(k) / 2.0 + jitter(rng) * 2.0, order[k]});
            // A stable insertion sort: the lists are short, and it needs no buffer.
            for (size_t k = 1; k < keyed.size(); ++k) {
                const auto item = keyed[k];
                size_t at = k;
                for (; at > 0 && item.first < keyed[at - 1].first; --at) keyed[at] = keyed[at - 1];
                keyed[at] = item;
            }
            for (size_t k = 0; k < order.size(); ++k) order[k] = keyed[k].second;
        }

        // Some attempts work inside a smaller box: when every wanted word still fits, the grid is
        // denser than the free search would make it.
        // The box is sized for the letters to place at a density of about 0.62, 0.56 or 0.5, in the
        // shape the board shows best.
        Options box = options;
        if (attempt % 4 != 0) {
            static constexpr double kDensity[] = {0, 0.62, 0.56, 0.5};
            double area = std::max(9.0, (letters) / kDensity[attempt % 4]);
            int cols = static_cast<int>(std::lround(std::sqrt(area * kShapeWidthPerRow)));
            box.maxCols = std::clamp(cols, static_cast<int>(words[0].size()), options.maxCols);
            box.maxRows = std::clamp(static_cast<int>(std::lround(area / box.maxCols)), 3, options.maxRows);
        }
        Board& board = work.board;
        board.Clear();
        board.Place(words[0], kOrigin, kOrigin - static_cast<int>(words[0].size()) / 2, false);
        // Each step places the word and spot that score best over the words still waiting: crossing
        // two words beats crossing one, a spot inside the grid beats one that grows it, and a word
        // earlier in the list of preference wins a close call.
        auto& pool = work.pool;
        pool.assign(order.begin(),
                    order.begin() + static_cast<long>(std::min(order.size(), wanted - 1 + kPoolSlack)));
        auto& bias = work.bias;
        bias.resize(pool.size());
        std::uniform_real_distribution<double> noise(0.0, attempt == 0 ? 0.0 : 10.0);
        for (size_t k = 0; k < pool.size(); ++k) bias[k] = -0.8 * static_cast<double>(k) + noise(rng);
        auto& done = work.done;
        done.assign(pool.size(), 0);
        // Each waiting word keeps every spot where it may go. A placement only ever closes spots or
        // opens new ones through the letters it adds, so the lists stay exact: the kept spots are
        // scored again (the grid's size changed) and the spots through the new letters are added.
        auto& spots = work.spots;
        if (spots.size() < pool.size()) spots.resize(pool.size());
        // Each word's best spot with its bias, the first of equals, kept as the lists change: the
        // step's choice is then the first word whose best beats the others'.
        auto& top = work.top;
        auto& topAt = work.topAt;
        top.assign(pool.size(), kNowhere);
        topAt.assign(pool.size(), 0);
        auto rank = [&](size_t k, size_t from) {
            const auto& list = spots[k];
            for (size_t i = from; i < list.size(); ++i)
                if (list[i].score + bias[k] > top[k]) top[k] = list[i].score + bias[k], topAt[k] = i;
        };
        for (size_t k = 0; k < pool.size(); ++k) {
            spots[k].clear();
            AddSpots(spots[k], board, words[pool[k]], box);
            rank(k, 0);
        }
        while (board.placed.size() < wanted) {
            size_t bestWord = pool.size();
            double bestValue = kNowhere;
            for (size_t k = 0; k < pool.size(); ++k)
                if (!done[k] && top[k] > bestValue) bestValue = top[k], bestWord = k;
            if (bestWord == pool.size()) break;
            done[bestWord] = 1;
            const Spot placedAt = spots[bestWord][topAt[bestWord]];
            const int placedLen = static_cast<int>(words[pool[bestWord]].size());
            const int oldBox[4] = {board.minR, board.maxR, board.minC, board.maxC};
            board.Place(words[pool[bestWord]], placedAt.r, placedAt.c, placedAt.vertical);
            // Only what the placement can change is scored again: spots near the new word (their
            // cells may now be taken or crowded), and every spot only if the grid grew, as a spot's
            // score otherwise depends on its own crossings alone.
            const bool grew = oldBox[0] != board.minR || oldBox[1] != board.maxR || oldBox[2] != board.minC ||
                              oldBox[3] != board.maxC;
            for (size_t k = 0; k < pool.size(); ++k) {
                if (done[k]) continue;
                const std::string& w = words[pool[k]];
                int len = static_cast<int>(w.size());
                auto& list = spots[k];
                // Rescored, closed spots dropped and the best one found in one pass.
                top[k] = kNowhere;
                topAt[k] = 0;
                size_t kept = 0;
                for (Spot& s : list) {
                    if (Touches(s, len, placedAt.r, placedAt.c, placedAt.vertical, placedLen))
                        s.score = ScoreSpot(board, w, s.r, s.c, s.vertical, box, s.crossings);
                    else if (grew)
                        s.score = PlaceScore(board, len, s.r, s.c, s.vertical, s.crossings, box);
                    if (s.score <= kNowhere) continue;
                    if (s.score + bias[k] > top[k]) top[k] = s.score + bias[k], topAt[k] = kept;
                    list[kept++] = s;
                }
                list.resize(kept);
                AddSpots(list, board, w, box, &board.fresh, &work.positions[pool[k]]);
                rank(k, kept);
            }
        }

        int height = board.maxR - board.minR + 1, width = board.maxC - board.minC + 1;
        if (height > width + options.maxRowsOverCols) continue;  // too tall for a portrait board
        int cells = 0;
        for (int r = board.minR; r <= board.maxR; ++r)
            for (int c = board.minC; c <= board.maxC; ++c) cells += board.letter[r][c] != 0;
        int shared = 0;
        for (const auto& p : board.placed) shared += static_cast<int>(p.word->size());
        shared -= cells;
        double density = static_cast<double>(cells) / (width * height);
        double score =
            density + kSharedWeight * static_cast<double>(shared) / static_cast<double>(board.placed.size());
        size_t count = board.placed.size();
        if (count > bestCount || (count == bestCount && score > bestScore)) {
            bestCount = count;
            bestScore = score;
            best.rows = height;
            best.cols = width;
            best.words.clear();
            for (const auto& p : board.placed)
                best.words.push_back({*p.word, p.row - board.minR, p.col - board.minC, p.vertical});
        }
    }
    if (best.words.empty()) {
        // Every attempt ended too tall: the first word alone always fits.
        best.rows = 1;
        best.cols = static_cast<int>(words[0].size());
        best.words.push_back({words[0], 0, 0, false});
    }
    return best;
}

namespace {

// The beam search's settings: partial grids kept at each step, and moves tried from each.
constexpr size_t kBeamWidth = 24;
constexpr size_t kMovesPerGrid = 6;
constexpr double kDensityWeight = 2.0, kCrossingWeight = 4.0;
// A word with this few spots left is placed before it loses them.
constexpr size_t kFewSpots = 2;
constexpr double kScarceBonus = 12.0;

// One partial grid of the beam and what its score needs.
struct BeamGrid {
    Board board;
    uint64_t placed = 0;  // bit k: word k of the list is on the grid
    uint64_t key = 0;     // the same set of placements gives the same key, in whatever order made
    int cells = 0, crossings = 0;
};

// A candidate step: word k of the list at a spot, from a given grid of the beam.
struct Move {
    size_t from, word;
    Spot spot;
    double value;  // the grid it leads to, as the search ranks grids
    uint64_t key;
};

uint64_t PlacementKey(size_t word, const Spot& s) {
    uint64_t x = (static_cast<uint64_t>(word) << 20) ^
                 (static_cast<uint64_t>(static_cast<uint8_t>(s.r)) << 9) ^
                 (static_cast<uint64_t>(static_cast<uint8_t>(s.c)) << 1) ^ static_cast<uint64_t>(s.vertical);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// How the search ranks grids with the same number of words: crossings a word weigh most, then the
// share of the box the letters fill, then a shape the portrait board shows well.
double GridValue(int cells, int crossings, size_t words, int height, int width) {
    double density = static_cast<double>(cells) / static_cast<double>(height * width);
    return kDensityWeight * density +
           kCrossingWeight * static_cast<double>(crossings) / static_cast<double>(words) -
           0.02 * std::abs(static_cast<double>(width) - kShapeWidthPerRow * static_cast<double>(height));
}

struct BeamWork {
    std::vector<BeamGrid> grids, next;
    std::vector<Move> moves, local;
    std::vector<Spot> spots;
};

}  // namespace

Crossword CrosswordLayout::LayoutWhole(const std::vector<std::string>& words, uint64_t seed) const {
    // The list without repeats or unusable words, as Layout takes it.
    size_t longest = static_cast<size_t>(std::max(options.maxCols, options.maxRows));
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](char x, char y) { return (x | 0x20) == (y | 0x20); });
    };
    std::vector<const std::string*> list;
    for (const auto& w : words) {
        bool usable = !w.empty() && w.size() <= longest && std::all_of(w.begin(), w.end(), IsLetter);
        if (usable &&
            std::none_of(list.begin(), list.end(), [&](const std::string* k) { return same(*k, w); }))
            list.push_back(&w);
    }
    if (list.empty() || list[0] != &words[0] || words[0].size() > static_cast<size_t>(options.maxCols) ||
        list.size() > 64)
        return Layout(words, seed);

    // Two generations of grids, kept between layouts: a step copies placements, not boards.
    thread_local BeamWork work;
    auto& grids = work.grids;
    auto& next = work.next;
    if (grids.size() < kBeamWidth) grids.resize(kBeamWidth);
    if (next.size() < kBeamWidth) next.resize(kBeamWidth);
    size_t count = 1;
    BeamGrid& start = grids[0];
    start.board.Clear();
    start.board.Place(*list[0], kOrigin, kOrigin - static_cast<int>(list[0]->size()) / 2, false);
    start.placed = 1;
    start.key = 0;
    start.cells = static_cast<int>(list[0]->size());
    start.crossings = 0;

    for (size_t depth = 1; depth < list.size(); ++depth) {
        auto& moves = work.moves;
        moves.clear();
        for (size_t g = 0; g < count; ++g) {
            const BeamGrid& grid = grids[g];
            const Board& b = grid.board;
            auto& local = work.local;
            local.clear();
            for (size_t k = 1; k < list.size(); ++k) {
                if (grid.placed >> k & 1) continue;
                auto& spots = work.spots;
                spots.clear();
                AddSpots(spots, b, *list[k], options);
                const double scarce = spots.size() <= kFewSpots ? kScarceBonus : 0.0;
                const int len = static_cast<int>(list[k]->size());
                for (const Spot& s : spots) {
                    int endR = s.vertical ? s.r + len - 1 : s.r, endC = s.vertical ? s.c : s.c + len - 1;
                    int height = std::max(b.maxR, endR) - std::min(b.minR, s.r) + 1;
                    int width = std::max(b.maxC, endC) - std::min(b.minC, s.c) + 1;
                    int cells = grid.cells + len - s.crossings, crossings = grid.crossings + s.crossings;
                    double value = GridValue(cells, crossings, depth + 1, height, width);
                    // The spot's own score (crossings, growth) and a word about to lose its last
                    // spots break near ties between the grids.
                    local.push_back(
                        {g, k, s, value + (s.score + scarce) * 0.01, grid.key + PlacementKey(k, s)});
                }
            }
            // The moves this grid offers that rank best, by the grid each leads to.
            size_t keep = std::min(local.size(), kMovesPerGrid);
            std::partial_sort(local.begin(), local.begin() + static_cast<long>(keep), local.end(),
                              [](const Move& a, const Move& c) { return a.value > c.value; });
            moves.insert(moves.end(), local.begin(), local.begin() + static_cast<long>(keep));
        }
        if (moves.empty()) break;  // no grid can take another word
        std::stable_sort(moves.begin(), moves.end(),
                         [](const Move& a, const Move& c) { return a.value > c.value; });
        // The best moves that lead to different grids, each made from a copy of its grid.
        size_t made = 0;
        for (size_t m = 0; m < moves.size() && made < kBeamWidth; ++m) {
            const Move& move = moves[m];
            bool seen = false;
            for (size_t j = 0; j < m && !seen; ++j) seen = moves[j].key == move.key;
            if (seen) continue;
            BeamGrid& child = next[made++];
            const BeamGrid& parent = grids[move.from];
            child.board.Clear();
            for (const Put& p : parent.board.placed) child.board.Place(*p.word, p.row, p.col, p.vertical);
            child.board.Place(*list[move.word], move.spot.r, move.spot.c, move.spot.vertical);
            child.placed = parent.placed | (static_cast<uint64_t>(1) << move.word);
            child.key = move.key;
            child.cells = parent.cells + static_cast<int>(list[move.word]->size()) - move.spot.crossings;
            child.crossings = parent.crossings + move.spot.crossings;
        }
        std::swap(grids, next);
        count = made;
    }

    // The best grid of those with most words that the portrait board can show.
    const BeamGrid* best = nullptr;
    double bestValue = kNowhere;
    for (size_t i = 0; i < count; ++i) {
        const BeamGrid& g = grids[i];
        const Board& b = g.board;
        int height = b.maxR - b.minR + 1, width = b.maxC - b.minC + 1;
        if (height > width + options.maxRowsOverCols) continue;
        double value = GridValue(g.cells, g.crossings, b.placed.size(), height, width);
        if (!best || b.placed.size() > best->board.placed.size() ||
            (b.placed.size() == best->board.placed.size() && value > bestValue))
            best = &g, bestValue = value;
    }
    Crossword c;
    if (best) {
        const Board& b = best->board;
        c.rows = b.maxR - b.minR + 1;
        c.cols = b.maxC - b.minC + 1;
        for (const Put& p : b.placed)
            c.words.push_back({*p.word, p.row - b.minR, p.col - b.minC, p.vertical});
        if (c.words.size() == list.size()) return c;
    }
    // Some word found no place in the beam: the attempts may place more.
    Crossword greedy = Layout(words, seed);
    return greedy.words.size() > c.words.size() ? greedy : c;
}

Crossword CrosswordLayout::LayoutGrowing(const std::vector<std::string>& words, int largest,
                                         uint64_t seed) const {
    largest = std::clamp(largest, 3, kLargestSize);
    Options grown = options;
    grown.maxRows = std::min(grown.maxRows, largest);
    grown.maxCols = std::min(grown.maxCols, largest);
    Crossword best;
    for (;;) {
        Crossword c = CrosswordLayout(grown).LayoutWhole(words, seed);
        if (c.words.size() > best.words.size()) best = std::move(c);
        if (best.words.size() == words.size() || (grown.maxRows >= largest && grown.maxCols >= largest))
            return best;
        grown.maxRows = std::min(largest, grown.maxRows + 2);
        grown.maxCols = std::min(largest, grown.maxCols + 2);
    }
}

}  // namespace Crosswords
