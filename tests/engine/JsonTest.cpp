#include <gtest/gtest.h>

#include "engine/Json.h"

using Engine::JsonNode;

TEST(JsonNode, MissingMembersReadAsEmpty) {
    auto doc = JsonNode::Parse(R"({"a": 5, "s": "x", "arr": [1, 2], "t": true})");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["a"].AsInt(), 5);
    EXPECT_EQ((*doc)["missing"].AsInt(), 0);
    EXPECT_EQ((*doc)["missing"].AsString(), "");
    EXPECT_FALSE((*doc)["missing"].AsBool());
    EXPECT_EQ((*doc)["missing"].Count(), 0u);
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
}
