// The quick layout of authors' lists (CrosswordLayout::LayoutList): greedy passes over a LineGrid.
#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "crossword/CrosswordLayout.h"
#include "crossword/LineGrid.h"

namespace Crosswords {

namespace {

static_assert(LineGrid::kLongest >= CrosswordLayout::kLargestSize, "the grid takes the longest word");

// The passes over the list, each in another order, before the growing search takes over.
constexpr int kQuickAttempts = 6;
// The share of the settings' grid (in hundredths) that a list's letters may need for the passes to
// try that grid before the largest.
constexpr int kLooseFillPercent = 55;

bool IsLetter(char ch) {
    return (ch | 0x20) >= 'a' && (ch | 0x20) <= 'z';
}

bool Same(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

// One thread's buffers, kept from one layout to the next.
struct ListWork {
    LineGrid grid;
    std::vector<const std::string*> list;
    std::vector<LineGrid::Word> words;  // the list after its first word
    std::vector<uint32_t> key;          // each word's letters' count in the list, over its length
    std::vector<size_t> order, waiting, later;
    std::vector<char> leftOut;
    std::vector<LineGrid::Put> kept;
};

// The words whose letters are rarest in the list first: a word's letters, each counted as often as
// the list holds it, per letter; equals keep the list's order.
void RarestFirst(ListWork& work) {
    std::array<int, 26> frequency{};
    for (const std::string* w : work.list)
        for (char ch : *w) ++frequency[static_cast<size_t>((ch | 0x20) - 'a')];
    const size_t n = work.words.size();
    work.key.resize(n);
    for (size_t k = 0; k < n; ++k) {
        uint32_t common = 0;
        const LineGrid::Word& w = work.words[k];
        for (int i = 0; i < w.length; ++i)
            common += static_cast<uint32_t>(frequency[w.letters[static_cast<size_t>(i)]]);
        work.key[k] = common;
    }
    // common / length compared exactly; each word's place is the number of words before it, counted
    // without branching (the lists are short, and the comparisons' outcomes follow no pattern).
    work.order.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const uint64_t mine = work.key[k], myLength = static_cast<uint64_t>(work.words[k].length);
        size_t before = 0;
        for (size_t j = 0; j < n; ++j) {
            const uint64_t cross = static_cast<uint64_t>(work.key[j]) * myLength,
                           own = mine * static_cast<uint64_t>(work.words[j].length);
            before += static_cast<size_t>(cross < own) + static_cast<size_t>(cross == own && j < k);
        }
        work.order[before] = k;
    }
}

// One pass: the first word across, then each word in turn at its best spot; a word that finds none
// waits for the next round, until a round places nothing. The rounds keep within each bound in turn,
// the grid carried over, so that a list that nearly fits the smaller grid spills only its last words
// beyond it. work.waiting ends with the words left out.
void Pass(ListWork& work, const std::vector<LineGrid::Bounds>& bounds) {
    LineGrid::Word first = LineGrid::Read(*work.list[0]);
    work.grid.Start(first);
    work.waiting = work.order;
    for (const LineGrid::Bounds& bound : bounds) {
        for (bool progress = true; progress && !work.waiting.empty();) {
            progress = false;
            work.later.clear();
            for (size_t k : work.waiting) {
                const LineGrid::Word& w = work.words[k];
                const LineGrid::Spot spot = work.grid.Best(w, bound);
                if (spot.score == LineGrid::kNowhere) {
                    work.later.push_back(k);
                    continue;
                }
                work.grid.Place(w, spot.row, spot.col, spot.vertical);
                progress = true;
            }
            std::swap(work.waiting, work.later);
        }
    }
}

}  // namespace

Crossword CrosswordLayout::LayoutList(const std::vector<std::string>& words, int largest,
                                      uint64_t seed) const {
    largest = std::clamp(largest, 3, kLargestSize);
    thread_local ListWork work;
    // The list without repeats or unusable words, as LayoutWhole takes it.
    auto& list = work.list;
    list.clear();
    for (const auto& w : words) {
        const bool usable = !w.empty() && w.size() <= static_cast<size_t>(largest) &&
                            std::all_of(w.begin(), w.end(), IsLetter);
        if (usable &&
            std::none_of(list.begin(), list.end(), [&](const std::string* k) { return Same(*k, w); }))
            list.push_back(&w);
    }
    if (list.empty() || list[0] != &words[0] || list.size() > 64) return LayoutGrowing(words, largest, seed);
    work.words.clear();
    for (size_t k = 1; k < list.size(); ++k) work.words.push_back(LineGrid::Read(*list[k]));
    RarestFirst(work);

    // The settings' size first, when the letters to place (crossing about once a word) could fill no
    // more than kLooseFillPercent of it; then, or else, the largest.
    int letters = 0;
    for (const std::string* w : list) letters += static_cast<int>(w->size()) - 1;
    const LineGrid::Bounds settings{std::min(options.maxRows, largest), std::min(options.maxCols, largest),
                                    options.maxRowsOverCols};
    const LineGrid::Bounds widest{largest, largest, options.maxRowsOverCols};
    thread_local std::vector<LineGrid::Bounds> bounds;
    bounds.clear();
    if (words[0].size() <= static_cast<size_t>(settings.cols) &&
        letters * 100 <= kLooseFillPercent * settings.rows * settings.cols)
        bounds.push_back(settings);
    bounds.push_back(widest);

    // The first pass that places every word ends the search, unless its grid is small enough for the
    // settings' size and too tall for a portrait board, which would show it turned: there another
    // order may lay it out as it stands, first word across. A pass that leaves words out puts them
    // first in the next one, or mixes the order. The pass that placed most is kept, one the board
    // shows as laid out before one too tall.
    std::optional<std::mt19937_64> rng;  // made only for a list that needs a mixed order
    auto& kept = work.kept;
    kept.clear();
    std::array<int, 4> box{};
    bool keptShown = false;
    for (int attempt = 0; attempt < kQuickAttempts; ++attempt) {
        Pass(work, bounds);
        const LineGrid& grid = work.grid;
        const int height = grid.Bottom() - grid.Top() + 1, width = grid.Right() - grid.Left() + 1;
        const bool shown = height <= width + options.maxRowsOverCols;
        if (grid.Placed().size() > kept.size() ||
            (grid.Placed().size() == kept.size() && shown && !keptShown)) {
            kept = grid.Placed();
            keptShown = shown;
            box = {grid.Top(), grid.Bottom(), grid.Left(), grid.Right()};
        }
        const bool small = height <= settings.rows && width <= settings.cols;
        if (work.waiting.empty() && (shown || !small)) break;
        if (attempt % 2 == 0 && !work.waiting.empty()) {
            work.leftOut.assign(work.words.size(), 0);
            for (size_t k : work.waiting) work.leftOut[k] = 1;
            std::stable_partition(work.order.begin(), work.order.end(),
                                  [&](size_t k) { return work.leftOut[k] != 0; });
        } else {
            if (!rng) rng.emplace(seed * 0x9E3779B97F4A7C15ull + list.size());
            std::shuffle(work.order.begin(), work.order.end(), *rng);
        }
    }

    // A grid too tall for a portrait board is shown turned about its diagonal.
    Crossword c;
    const int height = box[1] - box[0] + 1, width = box[3] - box[2] + 1;
    const bool turn = height > width + options.maxRowsOverCols;
    c.rows = turn ? width : height;
    c.cols = turn ? height : width;
    c.words.reserve(kept.size());
    for (const LineGrid::Put& p : kept) {
        const int r = p.row - box[0], col = p.col - box[2];
        c.words.push_back(turn ? Placement{*p.word, col, r, !p.vertical}
                               : Placement{*p.word, r, col, p.vertical});
    }
    if (c.words.size() == list.size()) return c;
    Crossword searched = LayoutGrowing(words, largest, seed);
    return searched.words.size() > c.words.size() ? searched : c;
}

}  // namespace Crosswords
