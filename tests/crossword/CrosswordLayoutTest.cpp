#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "crossword/Crossword.h"
#include "crossword/CrosswordLayout.h"

using namespace Crosswords;

namespace {

// Authors' lists of 16 to 20 words on a theme: more than a 10 x 10 grid holds.
const std::vector<std::vector<std::string>>& AuthorLists() {
    static const std::vector<std::vector<std::string>> lists = {
        {"garden", "orange", "danger", "range", "gear", "read", "dare", "near", "earn", "node", "done",
         "rode", "dream", "green", "grade", "large"},
        {"planet", "comet", "star", "moon", "orbit", "space", "rocket", "galaxy", "nebula", "meteor", "solar",
         "lunar", "crater", "gravity", "asteroid", "eclipse", "cosmos", "satellite"},
        {"apple", "banana", "cherry", "grape",  "lemon", "mango", "melon", "peach", "pear",  "plum",
         "kiwi",  "lime",   "orange", "papaya", "berry", "fig",   "date",  "olive", "guava", "quince"},
    };
    return lists;
}

std::string Show(const Crossword& c) {
    std::string s;
    for (const auto& row : c.Grid()) s += row + "\n";
    return s;
}

// Everything a grid level must be, checked on one layout of the given words.
void ExpectSoundLayout(const Crossword& c, const std::vector<std::string>& words,
                       const CrosswordLayout::Options& o) {
    SCOPED_TRACE(Show(c));
    EXPECT_TRUE(c.Faults().empty()) << (c.Faults().empty() ? "" : c.Faults()[0]);
    EXPECT_LE(c.rows, o.maxRows);
    EXPECT_LE(c.cols, o.maxCols);
    EXPECT_LE(c.rows, c.cols + o.maxRowsOverCols);
    ASSERT_FALSE(c.words.empty());
    EXPECT_EQ(c.words[0].word, words[0]);
    EXPECT_FALSE(c.words[0].vertical);
    std::set<std::string> seen;
    for (const auto& p : c.words) {
        EXPECT_TRUE(seen.insert(p.word).second) << p.word << " placed twice";
        EXPECT_NE(std::find(words.begin(), words.end(), p.word), words.end()) << p.word << " was not given";
    }
    // The grid is trimmed to the words: every edge row and column holds a letter.
    auto grid = c.Grid();
    EXPECT_NE(grid.front().find_first_not_of('.'), std::string::npos);
    EXPECT_NE(grid.back().find_first_not_of('.'), std::string::npos);
    bool left = false, right = false;
    for (const auto& row : grid) left |= row.front() != '.', right |= row.back() != '.';
    EXPECT_TRUE(left && right);
}

}  // namespace

TEST(CrosswordLayout, LaysOutSmallWordSetsSoundly) {
    const std::vector<std::vector<std::string>> sets = {
        {"tea", "ate", "eat"},
        {"star", "rat", "arts", "tar", "sat", "art"},
        {"planet", "plan", "lent", "pant", "net", "ten", "ant", "pet", "tap", "leap", "plate", "petal"},
        {"plywood", "woody", "wood", "wool", "loop", "plod", "polo", "low", "old", "ply", "pool", "wow"},
        {"strange", "anger", "range", "great", "grant", "stage", "agent", "rates", "tears", "gear", "sang",
         "rat"},
    };
    CrosswordLayout layout;
    for (const auto& words : sets) {
        Crossword c = layout.Layout(words, 7);
        ExpectSoundLayout(c, words, layout.Settings());
        if (words.size() <= 6) {
            EXPECT_EQ(c.words.size(), words.size()) << Show(c);
        }
        EXPECT_GE(c.words.size(), std::min<size_t>(words.size(), 8)) << Show(c);
    }
}

TEST(CrosswordLayout, SameWordsAndSeedGiveTheSameCrossword) {
    const std::vector<std::string> words = {"strange", "anger", "range", "great", "grant",
                                            "stage",   "agent", "rates", "tears"};
    CrosswordLayout layout;
    Crossword first = layout.Layout(words, 8, 42);
    EXPECT_EQ(first, layout.Layout(words, 8, 42));
    // The working grid kept between layouts leaves nothing behind: a larger layout in between, on
    // this thread or another, changes nothing.
    CrosswordLayout::Options wide;
    wide.maxRows = wide.maxCols = 20;
    CrosswordLayout(wide).Layout(
        {"planet", "plan", "lent", "pant", "net", "ten", "ant", "pet", "tap", "leap"}, 3);
    EXPECT_EQ(first, layout.Layout(words, 8, 42));
    Crossword elsewhere;
    std::jthread([&] { elsewhere = layout.Layout(words, 8, 42); }).join();
    EXPECT_EQ(first, elsewhere);
}

// Authors' lists of 12 to 20 words: a 10 x 10 grid leaves some out; grown, the grid holds them all.
TEST(CrosswordLayout, AGrowingGridPlacesLongAuthorListsWhole) {
    CrosswordLayout layout;
    size_t leftOutAtTen = 0;
    for (const auto& words : AuthorLists()) {
        leftOutAtTen += words.size() - layout.Layout(words, 1).words.size();
        Crossword grown = layout.LayoutGrowing(words, 20, 1);
        CrosswordLayout::Options bound;
        bound.maxRows = bound.maxCols = 20;
        ExpectSoundLayout(grown, words, bound);
        EXPECT_EQ(grown.words.size(), words.size()) << Show(grown);
        // It grows only as far as it must: never both sides at the bound.
        EXPECT_TRUE(grown.rows < 20 || grown.cols < 20) << Show(grown);
    }
    EXPECT_GT(leftOutAtTen, 0u);
    // A list that fits stays in the usual bound.
    Crossword small = layout.LayoutGrowing({"star", "rat", "arts", "tar"}, 20, 1);
    EXPECT_LE(small.rows, 10);
    EXPECT_LE(small.cols, 10);
}

// The quick layout of authors' lists: whole, sound and connected, shown on a portrait board (turned
// when the passes leave it tall), the same every time and on any thread; a short list stays in the
// settings' size, and a word that crosses nothing is left out as the search leaves it out.
TEST(CrosswordLayout, TheListLayoutPlacesAuthorListsWholeAndSound) {
    // Everyday words of no common theme, the kind the public layout libraries are given; the second
    // comes out tall from the passes and is turned.
    const std::vector<std::vector<std::string>> everyday = {
        {"dense", "ceases", "score", "encourage", "situated", "rends", "wash", "blessed", "barrel", "fifth",
         "folk", "lethal", "vend", "session"},
        {"waste", "twins", "converse", "inter", "backwards", "glass", "sequence", "shelves", "echoing",
         "adopts", "item", "layers"},
    };
    std::vector<std::vector<std::string>> lists = AuthorLists();
    lists.insert(lists.end(), everyday.begin(), everyday.end());
    CrosswordLayout layout;
    const int largest = CrosswordLayout::kLargestSize;
    for (const auto& words : lists) {
        Crossword c = layout.LayoutList(words, largest, 1);
        SCOPED_TRACE(Show(c));
        EXPECT_TRUE(c.Faults().empty()) << (c.Faults().empty() ? "" : c.Faults()[0]);
        EXPECT_EQ(c.words.size(), words.size());
        std::set<std::string> placed;
        for (const auto& p : c.words) placed.insert(p.word);
        EXPECT_EQ(placed, std::set<std::string>(words.begin(), words.end()));
        EXPECT_LE(c.rows, largest);
        EXPECT_LE(c.cols, largest);
        EXPECT_LE(c.rows, c.cols + CrosswordLayout::Options{}.maxRowsOverCols);
        EXPECT_EQ(layout.LayoutList(words, largest, 1), c);
        Crossword elsewhere;
        std::jthread([&] { elsewhere = layout.LayoutList(words, largest, 1); }).join();
        EXPECT_EQ(elsewhere, c);
    }

    const std::vector<std::string> small = {"star", "rat", "arts", "tar"};
    Crossword fits = layout.LayoutList(small, largest, 1);
    ExpectSoundLayout(fits, small, CrosswordLayout::Options{});
    EXPECT_EQ(fits.words.size(), small.size());

    const std::vector<std::string> apart = {"cat", "act", "dog"};
    Crossword two = layout.LayoutList(apart, largest, 1);
    EXPECT_TRUE(two.Faults().empty());
    EXPECT_EQ(two.words.size(), layout.LayoutGrowing(apart, largest, 1).words.size());
    EXPECT_EQ(two.words.size(), 2u);
}

// Many lists of everyday words, 5 to 20 at a time, as the level tool is given them: each laid out
// whole, sound and connected within the largest grid, shown on a portrait board, and the same again
// after other lists have passed through the working grid (every word of the lists of 12 or more).
// Words as long as the largest grid reach the working canvas's edges and stay sound; repeats in other
// cases and non-letters are left out.
TEST(CrosswordLayout, TheListLayoutStaysSoundOnManyLists) {
    const std::vector<std::string> vocabulary = {
        "about",  "above",   "across", "active", "actor",   "adult",  "after",  "again",    "agent",
        "agree",  "ahead",   "alarm",  "album",  "alert",   "alive",  "allow",  "alone",    "along",
        "amount", "angle",   "angry",  "animal", "answer",  "apple",  "argue",  "arrive",   "artist",
        "aside",  "asleep",  "award",  "badge",  "baker",   "basket", "beach",  "beard",    "begin",
        "below",  "bench",   "birth",  "black",  "blanket", "blind",  "bloom",  "board",    "bottle",
        "brave",  "bread",   "bridge", "bright", "broken",  "brush",  "cabin",  "camera",   "candle",
        "canvas", "carpet",  "castle", "chair",  "change",  "cheese", "circle", "clever",   "cloud",
        "coffee", "column",  "corner", "cotton", "county",  "cousin", "crowd",  "dance",    "danger",
        "desert", "dinner",  "doctor", "dream",  "drink",   "eagle",  "early",  "earth",    "empty",
        "engine", "enough",  "fabric", "family", "farmer",  "father", "field",  "finger",   "flower",
        "forest", "fruit",   "garden", "giant",  "glass",   "golden", "grape",  "guitar",   "hammer",
        "harbor", "heavy",   "honey",  "horse",  "island",  "jacket", "jungle", "kettle",   "kitchen",
        "ladder", "lemon",   "letter", "market", "meadow",  "mirror", "monkey", "mountain", "needle",
        "ocean",  "orange",  "palace", "pencil", "pepper",  "pillow", "planet", "pocket",   "puzzle",
        "quiet",  "rabbit",  "river",  "rocket", "saddle",  "silver", "spider", "sudden",   "summer",
        "tablet", "thunder", "ticket", "tomato", "tunnel",  "velvet", "violin", "wander",   "window",
        "winter", "wizard",  "yellow", "zebra"};
    CrosswordLayout layout;
    const int largest = CrosswordLayout::kLargestSize;
    std::vector<std::vector<std::string>> lists;
    uint64_t x = 12345;
    for (size_t n = 0; n < 160; ++n) {
        std::vector<std::string> words;
        while (words.size() < 5 + n % 16) {
            x = x * 6364136223846793005ull + 1442695040888963407ull;
            const std::string& w = vocabulary[static_cast<size_t>(x >> 33) % vocabulary.size()];
            if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
        }
        lists.push_back(std::move(words));
    }
    std::vector<Crossword> first;
    for (const auto& words : lists) {
        Crossword c = layout.LayoutList(words, largest, 7);
        SCOPED_TRACE(Show(c));
        ASSERT_TRUE(c.Faults().empty()) << c.Faults()[0];
        // Every word of a long list; a short one may hold a word that crosses too little (the
        // greedy passes and the search each leave one out of two such lists here).
        if (words.size() >= 12)
            EXPECT_EQ(c.words.size(), words.size());
        else
            EXPECT_GE(c.words.size() + 1, words.size());
        EXPECT_LE(std::max(c.rows, c.cols), largest);
        EXPECT_LE(c.rows, c.cols + CrosswordLayout::Options{}.maxRowsOverCols);
        first.push_back(std::move(c));
    }
    for (size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(layout.LayoutList(lists[i], largest, 7), first[i]);

    const size_t n = static_cast<size_t>(largest);
    const std::vector<std::string> edges = {std::string(n, 'a'), std::string(n - 1, 'b') + "a",
                                            std::string(n - 1, 'c') + "a"};
    Crossword wide = layout.LayoutList(edges, largest, 1);
    EXPECT_TRUE(wide.Faults().empty()) << Show(wide);
    EXPECT_EQ(wide.words.size(), 3u) << Show(wide);
    EXPECT_EQ(wide.rows, largest);
    EXPECT_EQ(wide.cols, largest);

    Crossword odd = layout.LayoutList({"star", "Star", "RATS", "tar", "t4r", "arts"}, largest, 1);
    EXPECT_TRUE(odd.Faults().empty()) << Show(odd);
    std::set<std::string> placed;
    for (const auto& p : odd.words) placed.insert(p.word);
    EXPECT_EQ(placed, (std::set<std::string>{"star", "RATS", "tar", "arts"})) << Show(odd);
}

// The search for whole lists closes a square where the last word crosses two, and stays sound,
// whole and the same for the same words on longer lists.
TEST(CrosswordLayout, TheWholeListSearchFindsSpotsCrossingTwoWords) {
    CrosswordLayout layout;
    const std::vector<std::string> square = {"ten", "tab", "nib", "bob"};
    Crossword c = layout.LayoutWhole(square);
    ExpectSoundLayout(c, square, layout.Settings());
    EXPECT_EQ(c.words.size(), 4u) << Show(c);
    EXPECT_EQ(c.Crossings(), 4) << Show(c);

    const std::vector<std::string> planets = {"planet", "comet",  "star",   "moon",   "orbit", "space",
                                              "rocket", "galaxy", "nebula", "meteor", "solar", "lunar"};
    CrosswordLayout::Options wide;
    wide.maxRows = wide.maxCols = 16;
    CrosswordLayout grown(wide);
    Crossword whole = grown.LayoutWhole(planets);
    ExpectSoundLayout(whole, planets, wide);
    EXPECT_EQ(whole.words.size(), planets.size()) << Show(whole);
    EXPECT_EQ(grown.LayoutWhole(planets), whole);
}

TEST(CrosswordLayout, StopsAtTheWantedCountAndLeavesOutWhatCannotCross) {
    CrosswordLayout layout;
    Crossword three = layout.Layout({"planet", "plan", "lent", "pant", "net", "ten", "ant"}, 3, 1);
    EXPECT_EQ(three.words.size(), 3u);
    EXPECT_TRUE(three.Faults().empty());

    // No shared letter: only the first word can be placed.
    Crossword apart = layout.Layout({"cat", "dog"}, 1);
    ASSERT_EQ(apart.words.size(), 1u);
    EXPECT_EQ(apart.words[0].word, "cat");
    EXPECT_EQ(apart.rows, 1);
    EXPECT_EQ(apart.cols, 3);

    // Repeats, non-letters and words longer than the grid are never placed.
    Crossword odd = layout.Layout({"cat", "cat", "CAT", "act", "c4t", "catastrophe"}, 1);
    ASSERT_EQ(odd.words.size(), 2u);
    EXPECT_EQ(odd.words[1].word, "act");

    EXPECT_TRUE(layout.Layout({}, 1).words.empty());
    EXPECT_TRUE(layout.Layout({"catastrophes", "cat"}, 1).words.empty());  // the first word must fit across
}

TEST(CrosswordLayout, KeepsWithinSmallerBounds) {
    CrosswordLayout::Options o;
    o.maxRows = 4;
    o.maxCols = 6;
    CrosswordLayout layout(o);
    const std::vector<std::string> words = {"planet", "plan", "lent", "pant", "net",
                                            "ten",    "ant",  "pet",  "plate"};
    ExpectSoundLayout(layout.Layout(words, 3), words, o);
}

// At the largest size, words as long as the grid reach the working canvas's edges: two of them
// hang from the first word, a third that could only grow the grid past its bound is left out.
TEST(CrosswordLayout, WordsAsLongAsTheLargestGridStaySound) {
    CrosswordLayout::Options o;
    o.maxRows = o.maxCols = CrosswordLayout::kLargestSize;
    CrosswordLayout layout(o);
    const size_t n = static_cast<size_t>(CrosswordLayout::kLargestSize);
    const std::vector<std::string> words = {std::string(n, 'a'), std::string(n - 1, 'b') + "a",
                                            std::string(n - 1, 'c') + "a", "a" + std::string(n - 1, 'd')};
    for (uint64_t seed : {1u, 2u, 3u}) {
        Crossword c = layout.Layout(words, seed);
        ExpectSoundLayout(c, words, o);
        ASSERT_EQ(c.words.size(), 3u) << Show(c);
        EXPECT_EQ(c.rows, int(n));
        EXPECT_EQ(c.cols, int(n));
        for (const auto& p : c.words) EXPECT_NE(p.word, words[3]);
    }
}

TEST(Crossword, FaultsNameEveryBrokenRule) {
    struct Case {
        const char* name;
        Crossword crossword;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"crossing disagrees", {3, 3, {{"TEA", 0, 0, false}, {"EAT", 0, 0, true}}}, "disagrees"},
        {"side by side",
         {3, 3, {{"CAT", 0, 0, false}, {"ODE", 1, 0, false}, {"TEN", 0, 2, true}}},
         "down run CO"},
        {"end to end",
         {3, 6, {{"CAT", 0, 0, false}, {"DOG", 0, 3, false}, {"CAR", 0, 0, true}, {"DIG", 0, 3, true}}},
         "run CATDOG"},
        {"disconnected", {3, 3, {{"CAT", 0, 0, false}, {"DOG", 2, 0, false}}}, "not connected"},
        {"leaves the grid", {1, 2, {{"CAT", 0, 0, false}}}, "leaves the 1x2 grid"},
        {"same cells twice", {1, 3, {{"CAT", 0, 0, false}, {"CAT", 0, 0, false}}}, "overlap"},
        {"no cells", {0, 0, {}}, "no cells"},
    };
    for (const auto& c : cases) {
        auto faults = c.crossword.Faults();
        bool named = std::any_of(faults.begin(), faults.end(),
                                 [&](const std::string& f) { return f.find(c.fault) != std::string::npos; });
        EXPECT_TRUE(named) << c.name << ": " << (faults.empty() ? "no fault" : faults[0]);
    }
    Crossword good{3, 3, {{"TEA", 0, 0, false}, {"EAT", 0, 1, true}, {"ATE", 2, 0, false}}};
    EXPECT_TRUE(good.Faults().empty());
    EXPECT_EQ(good.Crossings(), 2);
    EXPECT_EQ(good.LetterCells(), 7);
    EXPECT_DOUBLE_EQ(good.Density(), 7.0 / 9.0);
}
