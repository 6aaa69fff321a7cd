// The "my_puzzles" block: the list's order and merging, and reading saved blocks of every shape.
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "framework/Utilities.h"
#include "rules/MadePuzzleList.h"

namespace ZedovIrod {
namespace {

using Origin = MadePuzzleList::Origin;

// The other members are derived from the code, so a test can work them out: A1 gives the name
// "name A1" and the level id "made-A1". The entry always starts unsolved.
MadePuzzleList::Entry Made(const std::string& code, Origin origin = Origin::Made) {
    return {code, "name " + code, "abc", "made-" + code, origin, false};
}

Engine::JsonNode Parse(const std::string& text) {
    auto json = Engine::JsonNode::Parse(text);
    EXPECT_TRUE(json) << text;
    return json ? *json : Engine::JsonNode();
}

// Add puts an entry at the front, and MarkSolved looks it up by level id, not by code. Adding A1
// again moves it ahead of B2 but keeps the older entry's origin and solved flag, although the new
// one says Opened and unsolved.
TEST(MadePuzzleList, NewestFirstAndACodeOnce) {
    MadePuzzleList list;
    list.Add(Made("A1"));
    list.Add(Made("B2"));
    ASSERT_TRUE(list.MarkSolved("made-A1"));
    // Opening a made puzzle's code again moves it up; it stays made and solved.
    list.Add(Made("A1", Origin::Opened));
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0].code, "A1");
    EXPECT_EQ(list.Entries()[0].origin, Origin::Made);
    EXPECT_TRUE(list.Entries()[0].solved);
    EXPECT_EQ(list.Entries()[1].code, "B2");
    // False means no entry has that level id. An empty id must match nothing either.
    EXPECT_FALSE(list.MarkSolved("made-none"));
    EXPECT_FALSE(list.MarkSolved(""));
}

TEST(MadePuzzleList, KeepsTheNewestWhenFull) {
    MadePuzzleList list;
    // Five more than the list holds: C0 to C4 are pushed off the end, and the last one added
    // stands at the front.
    for (size_t i = 0; i < MadePuzzleList::kMostPuzzles + 5; ++i) list.Add(Made("C" + std::to_string(i)));
    EXPECT_EQ(list.Entries().size(), MadePuzzleList::kMostPuzzles);
    EXPECT_EQ(list.Entries().front().code, "C" + std::to_string(MadePuzzleList::kMostPuzzles + 4));
    EXPECT_EQ(list.Find("C0"), nullptr);
}

TEST(MadePuzzleList, RoundTripsThroughTheSaveFile) {
    MadePuzzleList list;
    list.Add(Made("A1"));
    list.Add(Made("B2", Origin::Opened));
    list.MarkSolved("made-B2");
    const std::string text = Tolvik::Utilities::ConvertToJsonString(list.Save(), false);
    MadePuzzleList read;
    // Load returns how many entries it had to drop, so 0 means the whole list came back. B2 was
    // added last and is therefore entry 0.
    EXPECT_EQ(read.Load(Parse(text)), 0u);
    ASSERT_EQ(read.Entries().size(), 2u);
    const MadePuzzleList::Entry& b = read.Entries()[0];
    EXPECT_EQ(b.code, "B2");
    EXPECT_EQ(b.name, "name B2");
    EXPECT_EQ(b.letters, "abc");
    EXPECT_EQ(b.levelId, "made-B2");
    EXPECT_EQ(b.origin, Origin::Opened);
    EXPECT_TRUE(b.solved);
    EXPECT_FALSE(read.Entries()[1].solved);
}

// Load keeps every entry it can use and counts the rest. A null block is simply an empty list with
// nothing dropped, while a block or list of the wrong kind counts as one drop. An entry needs a
// non-empty text code; its other members fall back to defaults without costing the entry.
TEST(MadePuzzleList, DamagedBlocksReadAsFarAsTheyMakeSense) {
    // One character past the limit, the shortest code that must be refused.
    const std::string longCode(MadePuzzleList::kLongestText + 1, 'x');
    struct Case {
        const char* what;
        std::string block;
        size_t entries;
        size_t dropped;
    } cases[] = {
        {"no block", "null", 0, 0},
        {"not an object", "5", 0, 1},
        {"puzzles not a list", R"({"puzzles": {"code": "A1"}})", 0, 1},
        {"entries of the wrong kind", R"({"puzzles": [3, "A1", null, {"code": "A1"}]})", 1, 3},
        {"no code or an empty one", R"({"puzzles": [{"name": "x"}, {"code": ""}, {"code": 7}]})", 0, 3},
        {"a code twice", R"({"puzzles": [{"code": "A1"}, {"code": "A1", "solved": true}]})", 1, 1},
        {"a code too long", R"({"puzzles": [{"code": ")" + longCode + R"("}]})", 0, 1},
        {"odd members read as defaults",
         R"({"puzzles": [{"code": "A1", "name": 4, "origin": "stolen", "solved": "yes"}]})", 1, 0},
    };
    for (const Case& c : cases) {
        MadePuzzleList list;
        EXPECT_EQ(list.Load(Parse(c.block)), c.dropped) << c.what;
        ASSERT_EQ(list.Entries().size(), c.entries) << c.what;
        // These checks hold for the survivors of every case. With a code given twice the first
        // entry wins, and the second one's solved flag is not merged in. "stolen" reads as Made,
        // "yes" as unsolved and a number as an empty name.
        for (const auto& e : list.Entries()) {
            EXPECT_FALSE(e.solved) << c.what;
            EXPECT_EQ(e.origin, Origin::Made) << c.what;
            EXPECT_TRUE(e.name.empty()) << c.what;
        }
    }
}

}  // namespace
}  // namespace ZedovIrod
