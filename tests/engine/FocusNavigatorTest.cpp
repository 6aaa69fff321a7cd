// Where the keyboard's focus goes among controls laid out as the screens lay them out. The fixture, in
// screen pixels (y down):
//
//      [ back ]                  [ coins ]      a bar: two controls on one row, of different heights
//
//             [      play       ]               a column of wide buttons
//             [     levels      ]
//
//      [ 1 ] [ 2 ] [ 3 ]                        a grid of tiles, three a row
//      [ 4 ] [ 5 ]
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FocusNavigator.h"

namespace {

using Engine::Rect;
using Engine::FocusNavigator::Move;
using Engine::FocusNavigator::ReadingOrder;
using Engine::FocusNavigator::Step;

struct Control {
    std::string name;
    Rect rect;
};

// Listed out of reading order on purpose: the order comes from the rectangles, not the list.
const std::vector<Control> kScreen{
    {"levels", {150, 300, 240, 60}}, {"5", {130, 500, 80, 80}},     {"coins", {400, 12, 100, 40}},
    {"1", {40, 400, 80, 80}},        {"play", {150, 220, 240, 60}}, {"3", {220, 400, 80, 80}},
    {"back", {20, 10, 60, 60}},      {"4", {40, 500, 80, 80}},      {"2", {130, 400, 80, 80}},
};

std::vector<Rect> Rects() {
    std::vector<Rect> out;
    for (const Control& c : kScreen) out.push_back(c.rect);
    return out;
}

int IndexOf(const std::string& name) {
    for (size_t i = 0; i < kScreen.size(); ++i)
        if (kScreen[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string NameAt(int index) {
    return index < 0 ? "(none)" : kScreen[static_cast<size_t>(index)].name;
}

TEST(FocusNavigator, ReadingOrderGoesByRowsThenLeftToRight) {
    std::vector<std::string> names;
    for (int i : ReadingOrder(Rects())) names.push_back(NameAt(i));
    EXPECT_EQ(names, (std::vector<std::string>{"back", "coins", "play", "levels", "1", "2", "3", "4", "5"}));
}

TEST(FocusNavigator, EachMoveFromEachPlace) {
    struct Case {
        const char* from;
        Move move;
        const char* to;
    };
    const Case cases[] = {
        // Tab and Shift+Tab follow reading order and wrap around.
        {"back", Move::Next, "coins"},
        {"5", Move::Next, "back"},
        {"back", Move::Previous, "5"},
        {"1", Move::Previous, "levels"},
        // No focus yet: the first control, or the last going backwards.
        {"", Move::Next, "back"},
        {"", Move::Down, "back"},
        {"", Move::Previous, "5"},
        // Up and down go to the nearest control that way, preferring one straight above or below.
        {"play", Move::Down, "levels"},
        {"levels", Move::Up, "play"},
        {"2", Move::Down, "5"},
        {"3", Move::Down, "5"},
        {"1", Move::Up, "levels"},
        {"levels", Move::Down, "3"},  // the tile nearest below the button's middle
        {"4", Move::Down, ""},        // nothing below: the focus stays
        {"coins", Move::Up, ""},
        // Left and right stay in the row, and past its end go on in reading order.
        {"1", Move::Right, "2"},
        {"2", Move::Left, "1"},
        {"back", Move::Right, "coins"},
        {"3", Move::Right, "4"},
        {"4", Move::Left, "3"},
        {"play", Move::Right, "levels"},
        {"5", Move::Right, ""},  // the very end: no wrapping
        {"back", Move::Left, ""},
    };
    for (const Case& c : cases) {
        const int from = *c.from ? IndexOf(c.from) : -1;
        EXPECT_EQ(NameAt(Step(Rects(), from, c.move)), *c.to ? c.to : "(none)")
            << "from " << (*c.from ? c.from : "nothing") << " by move " << static_cast<int>(c.move);
    }
}

TEST(FocusNavigator, NothingToFocusGoesNowhere) {
    EXPECT_EQ(Step({}, -1, Move::Next), -1);
    const std::vector<Rect> one{{0, 0, 10, 10}};
    EXPECT_EQ(Step(one, 0, Move::Next), 0) << "Tab on the only control stays on it";
    EXPECT_EQ(Step(one, 0, Move::Down), -1);
}

}  // namespace
