/*
 * Puts rectangles into reading order and picks the index a move leads to. Step sorts afresh on
 * each call and keeps nothing between calls: Next and Previous walk the order as a ring, while
 * arrows score the rectangles in Nearest. Indices passed in and returned refer to the caller's
 * span, not to places in the sorted order.
 */
#include "engine/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::FocusNavigator {

namespace {

// One centre inside the other's height is enough, edges included: a rectangle spanning y 0 to 20
// shares a row with one spanning 0 to 100, since its centre 10 lies within the taller one.
bool SameRow(const Rect& a, const Rect& b) {
    const float ca = a.Center().y, cb = b.Center().y;
    return (ca >= b.yMin() && ca <= b.yMax()) || (cb >= a.yMin() && cb <= a.yMax());
}

// The gap between two spans on one axis; 0 when they overlap.
float Gap(float minA, float maxA, float minB, float maxB) {
    return std::max({0.f, minB - maxA, minA - maxB});
}

// Needs a valid current, since it indexes rects unchecked; Step sees to that. Answers -1 when no
// rectangle qualifies.
int Nearest(std::span<const Rect> rects, int current, Move move) {
    const Rect& from = rects[static_cast<size_t>(current)];
    const Vector2 c = from.Center();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (static_cast<int>(i) == current) continue;
        const Rect& to = rects[i];
        const Vector2 d = to.Center() - c;
        float ahead = 0, sideGap = 0, sideOffset = 0;
        switch (move) {
            case Move::Up:
                ahead = -d.y;
                break;
            case Move::Down:
                ahead = d.y;
                break;
            case Move::Left:
                ahead = -d.x;
                break;
            case Move::Right:
                ahead = d.x;
                break;
            default:
                return -1;
        }
        if (ahead <= 1) continue;  // not that way (a pixel of slack for rounding)
        if (move == Move::Up || move == Move::Down) {
            sideGap = Gap(from.xMin(), from.xMax(), to.xMin(), to.xMax());
            sideOffset = std::abs(d.x);
        } else {
            // Left and right stay in the row: something above or below is not beside.
            if (!SameRow(from, to)) continue;
            sideGap = Gap(from.yMin(), from.yMax(), to.yMin(), to.yMax());
            sideOffset = std::abs(d.y);
        }
        // Lower wins. A control 100 ahead with a side gap of 30 and centres 80 apart scores 100 +
        // 60 + 8 = 168, so it beats one straight ahead at 170. The small centre term mostly
        // separates candidates that overlap sideways, whose gap is 0.
        const float score = ahead + 2 * sideGap + 0.1f * sideOffset;
        // Strictly less, so of equal scores the lowest index wins.
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

std::vector<int> ReadingOrder(std::span<const Rect> rects) {
    std::vector<int> order(rects.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    auto at = [&](int i) -> const Rect& { return rects[static_cast<size_t>(i)]; };
    // Stable, so rectangles with equal tops keep the caller's order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return at(a).yMin() < at(b).yMin(); });
    // Rows in order of their tops; within a row, left to right.
    std::vector<int> out;
    out.reserve(order.size());
    size_t rowStart = 0;
    while (rowStart < order.size()) {
        // Starting one past rowStart puts at least one rectangle in each row, which is what ends
        // the outer loop. Candidates are compared with the row's first rectangle, not their
        // neighbour, so a staircase of overlapping rectangles does not chain into one row.
        size_t rowEnd = rowStart + 1;
        while (rowEnd < order.size() && SameRow(at(order[rowStart]), at(order[rowEnd]))) ++rowEnd;
        std::vector<int> row(order.begin() + static_cast<std::ptrdiff_t>(rowStart),
                             order.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return at(a).xMin() < at(b).xMin(); });
        out.insert(out.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return out;
}

int Step(std::span<const Rect> rects, int current, Move move) {
    if (rects.empty()) return -1;
    const std::vector<int> order = ReadingOrder(rects);
    const int count = static_cast<int>(order.size());
    // An index past the end, as after the list has shrunk, counts as no focus.
    if (current < 0 || current >= count) return move == Move::Previous ? order.back() : order.front();
    // Always found: order holds each index once and current is in range.
    const int place = static_cast<int>(std::find(order.begin(), order.end(), current) - order.begin());
    switch (move) {
        case Move::Next:
            return order[static_cast<size_t>((place + 1) % count)];
        case Move::Previous:
            // Adding count first keeps the remainder from going negative: from place 0 of 5, (0 +
            // 4) % 5 is 4, the last.
            return order[static_cast<size_t>((place + count - 1) % count)];
        case Move::Up:
        case Move::Down:
            return Nearest(rects, current, move);
        case Move::Left:
        case Move::Right: {
            // With two rows of three, Right from place 2 finds nothing beside it and goes to place
            // 3; from place 5 it answers -1.
            if (int beside = Nearest(rects, current, move); beside >= 0) return beside;
            const int next = place + (move == Move::Right ? 1 : -1);
            return next >= 0 && next < count ? order[static_cast<size_t>(next)] : -1;
        }
    }
    return -1;
}

}  // namespace Engine::FocusNavigator
