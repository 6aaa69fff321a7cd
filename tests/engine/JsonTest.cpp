/*
 * Pins down how JSON text becomes nodes and how values are read back. Parse gives a result that
 * tests false on bad text, while Read gives an Expected that also carries a message. Once parsed,
 * reading is lenient: a missing member or index yields an empty value, and a number too large for
 * its type is clamped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Json.h"

using Engine::Expected;
using Engine::JsonNode;

TEST(JsonNode, MissingMembersReadAsEmpty) {
    auto doc = JsonNode::Parse(R"({"a": 5, "s": "x", "arr": [1, 2], "t": true})");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["a"].AsInt(), 5);
    EXPECT_EQ((*doc)["missing"].AsInt(), 0);
    EXPECT_EQ((*doc)["missing"].AsString(), "");
    EXPECT_FALSE((*doc)["missing"].AsBool());
    EXPECT_EQ((*doc)["missing"].Count(), 0u);
    // "s" holds text, not an object, so a key lookup on it gives an empty node, and a chain of
    // lookups needs no check at each link.
    EXPECT_EQ((*doc)["s"]["deeper"].AsString(), "");
    EXPECT_EQ((*doc)["arr"][1].AsInt(), 2);
    EXPECT_EQ((*doc)["arr"][7].AsInt(), 0);
    EXPECT_TRUE((*doc)["t"].AsBool());
}

TEST(JsonNode, KeysKeepWrittenOrderAndBadTextFails) {
    auto doc = JsonNode::Parse(R"({"z": 1, "a": 2, "m": 3})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_FALSE(JsonNode::Parse("{not json"));
    // The explicit length of 10 keeps the NUL and the 7 letters after it. Built from the literal
    // alone, the string would end at the NUL and hold "{}", which is valid.
    EXPECT_FALSE(JsonNode::Parse(std::string("{}\0garbage", 10))) << "a NUL is no end of the text";
}

TEST(JsonNode, NumbersBeyondTheIntegerRangeSaturate) {
    struct Case {
        const char* text;
        long long asInt;
        int asInt32;
    };
    // 2147483648 fits in 64 bits, so AsInt returns it whole while AsInt32 stops at INT_MAX. -7.9
    // is cut towards zero to -7, not floored to -8. The last case is quoted, so digits inside a
    // string are converted and clamped too.
    const Case cases[] = {
        {"1e308", LLONG_MAX, INT_MAX},
        {"-1e308", LLONG_MIN, INT_MIN},
        {"9.2e19", LLONG_MAX, INT_MAX},
        {"92233720368547758086", LLONG_MAX, INT_MAX},  // past 64 bits: read as a floating number
        {"18446744073709551615", LLONG_MAX, INT_MAX},  // the largest unsigned 64-bit integer
        {"9223372036854775807", LLONG_MAX, INT_MAX},
        {"-9223372036854775808", LLONG_MIN, INT_MIN},
        {"2147483648", 2147483648LL, INT_MAX},
        {"-2147483649", -2147483649LL, INT_MIN},
        {"2147483647", INT_MAX, INT_MAX},
        {"-7.9", -7, -7},
        {"\"99999999999999999999\"", LLONG_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        auto doc = JsonNode::Parse(std::string("{\"n\":") + c.text + "}");
        ASSERT_TRUE(doc) << c.text;
        EXPECT_EQ((*doc)["n"].AsInt(), c.asInt) << c.text;
        EXPECT_EQ((*doc)["n"].AsInt32(), c.asInt32) << c.text;
    }
}

TEST(JsonNode, TextNestedDeeperThanAnyFileOfOursIsRefusedBeforeParsing) {
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
    };
    // The limit is inclusive: kMaxDepth brackets pass and one more is refused.
    const Expected<JsonNode> deepest = JsonNode::Read(nested(JsonNode::kMaxDepth, '[', ']'));
    EXPECT_TRUE(deepest) << deepest.Error();
    const Expected<JsonNode> deeper = JsonNode::Read(nested(JsonNode::kMaxDepth + 1, '[', ']'));
    EXPECT_FALSE(deeper);
    EXPECT_NE(deeper.Error().find("nested deeper than"), std::string::npos) << deeper.Error();
    EXPECT_FALSE(JsonNode::Read(nested(100000, '[', ']')));
    EXPECT_FALSE(JsonNode::Read(std::string(1000000, '[')));  // unclosed, too
    std::string objects;
    for (int i = 0; i < 100; ++i) objects += "{\"a\":";
    // These 100 objects are closed properly around the value 1, so only their depth can be the
    // reason for refusal.
    EXPECT_FALSE(JsonNode::Read(objects + "1" + std::string(100, '}')));
    // Brackets inside texts are letters, escaped quotes included.
    const std::string inText = "[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]";
    // If the escaped quote were taken as the end of the text, the 500 braces after it would count
    // as nesting.
    EXPECT_EQ(JsonNode::NestingDepth(inText), 1);
    const Expected<JsonNode> quoted = JsonNode::Read(inText);
    EXPECT_TRUE(quoted) << quoted.Error();
    const Expected<JsonNode> broken = JsonNode::Read("{not json");
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.Error().empty());
}

TEST(JsonNode, TheFailingInputsOfTheProbeReadIntoRange) {
    for (const char* name :
         {"json-reader-huge-number", "save-reader-huge-number", "level-file-huge-number"}) {
        std::ifstream in(std::string(WORDGAME_TEST_FIXTURES) + "/regression/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        auto doc = JsonNode::Parse(text);
        ASSERT_TRUE(doc) << name;
        // Every number of the document, read both ways, is defined behaviour.
        std::vector<JsonNode> todo{*doc};
        int numbers = 0;
        while (!todo.empty()) {
            // Copied before pop_back, which destroys the stored node; the pushes below may also
            // move the vector's storage.
            JsonNode n = todo.back();
            todo.pop_back();
            if (n.IsNumber()) {
                ++numbers;
                (void)n.AsInt();
                (void)n.AsInt32();
            }
            for (const auto& e : n.Elements()) todo.push_back(e);
            for (const auto& k : n.Keys()) todo.push_back(n[k]);
        }
        // Guards against a walk that found no number and so tested nothing.
        EXPECT_GT(numbers, 0) << name;
    }
}
