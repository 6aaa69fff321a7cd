// The settings asset applied over the game controller's settings.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/GameController.h"

using namespace ZedovIrod;

// ApplySettings writes only the keys it finds. The 12 set beforehand survives because the JSON has
// no coinCostPerHint, and the save name and the 3 levels till an ad are the controller's own
// defaults.
TEST(GameSettings, MissingKeysKeepTheComponentsValues) {
    GameController game;
    game.coinCostPerHint = 12;
    ASSERT_TRUE(game.ApplySettings(R"({"coinsToStart": 250, "wordFile": "lists/words"})"));
    EXPECT_EQ(game.coinsToStart, 250);
    EXPECT_EQ(game.wordFile, "lists/words");
    EXPECT_EQ(game.coinCostPerHint, 12);
    EXPECT_EQ(game.saveFileName, "save");
    EXPECT_EQ(game.numLevelsTillAd, 3);
    EXPECT_TRUE(game.packInfos.empty());
}

TEST(GameSettings, ReadsPacksAndCategories) {
    GameController game;
    ASSERT_TRUE(game.ApplySettings(R"({"packInfos": [
        {"packName": "Starter", "color": "#FF8000", "background": "bg/starter",
         "categoryInfos": [{"displayName": "Animals", "coinsAwarded": 20, "levelFiles": 3, "background": "bg/animals"},
                           {"displayName": "Food"}]},
        {"packName": "Second", "color": "#00000080"}]})"));
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(game.packInfos.size(), 2u);
    const PackInfo& first = game.packInfos[0];
    EXPECT_EQ(first.packName, "Starter");
    // Six digits give red, green and blue, with alpha left at 1; hex 80 is 128, hence 128 / 255
    // for green.
    EXPECT_EQ(first.color, Engine::Color(1, 128 / 255.f, 0, 1));
    EXPECT_EQ(first.background, "bg/starter");
    ASSERT_EQ(first.categoryInfos.size(), 2u);
    EXPECT_EQ(first.categoryInfos[0].displayName, "Animals");
    EXPECT_EQ(first.categoryInfos[0].coinsAwarded, 20);
    EXPECT_EQ(first.categoryInfos[0].levelFiles, 3);
    EXPECT_EQ(first.categoryInfos[1].levelFiles, 0);
    // A category's own picture, else its pack's.
    EXPECT_EQ(first.BackgroundOf(&first.categoryInfos[0]), "bg/animals");
    EXPECT_EQ(first.BackgroundOf(&first.categoryInfos[1]), "bg/starter");
    EXPECT_EQ(first.BackgroundOf(nullptr), "bg/starter");
    // With eight digits the last pair is the alpha, again hex 80.
    EXPECT_FLOAT_EQ(game.packInfos[1].color.a, 128 / 255.f);
    EXPECT_TRUE(game.packInfos[1].categoryInfos.empty());
}

// A bad value costs only itself: the call still returns true and the pack is still added. The text
// for coinsToStart leaves the default 500, the 0 is raised to 1, and the unknown colour becomes
// white, with one log line for each.
TEST(GameSettings, BadValuesAreLoggedAndSkipped) {
    std::vector<std::string> log;
    Engine::Subscription logMessages = Engine::Log::OnMessage().Subscribe(
        [&](const std::string& text, const std::string&, Engine::Log::Type) { log.push_back(text); });
    GameController game;
    EXPECT_TRUE(game.ApplySettings(
        R"({"coinsToStart": "many", "numLevelsTillAd": 0, "packInfos": [{"packName": "P", "color": "blue"}]})"));
    logMessages.Reset();
    EXPECT_EQ(game.coinsToStart, 500);
    EXPECT_EQ(game.numLevelsTillAd, 1);
    EXPECT_EQ(game.packInfos.at(0).color, Engine::Color::White());
    EXPECT_EQ(log.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    for (const auto& line : log) EXPECT_EQ(line.rfind("[GameController] ", 0), 0u) << line;

    // Here the whole document is refused, unlike the single bad values above: the first is valid
    // JSON but not an object, the second doesn't parse.
    EXPECT_FALSE(game.ApplySettings("[1, 2]"));
    EXPECT_FALSE(game.ApplySettings("{broken"));
}
