/*
 * Seeds the shared random generator, then builds a headless game over the fixture content in
 * SetUp, so the driver and the game's state can be reached only once SetUp has run. The step
 * helpers turn a failed driver answer into a fatal assertion, and State parses the game's JSON
 * anew on each call.
 */
#pragma once
// A headless game over the fixture content, built afresh for each test, with the driver's steps the
// tests use most.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/Driver.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "engine/Random.h"
#include "tests/support/FixtureContent.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod::Testing {

class HeadlessGameTest : public ::testing::Test {
protected:
    explicit HeadlessGameTest(uint32_t randomSeed = 7) : seed(randomSeed) {}

    void SetUp() override {
        // Seeding comes before the game is built, so that random draws made during construction
        // repeat as well.
        Engine::Random::SetSeed(seed);
        HeadlessGame::Options options;
        options.contentDir = content.Path();
        options.softwareRenderer = false;
        game = std::make_unique<HeadlessGame>(options);
    }
    Driver& D() { return game->GetDriver(); }
    nlohmann::json State() { return nlohmann::json::parse(GameStateJson::Write(game->Game())); }
    // A fatal assertion returns from this helper alone, so the test body carries on after a
    // failure.
    void Start(int n) { ASSERT_TRUE(Testing::Succeeded(D().StartLevel(n))); }
    void Spell(const std::string& word) { ASSERT_TRUE(Testing::Succeeded(D().Spell(word))) << word; }
    void Press(const std::string& button) { ASSERT_TRUE(Testing::Succeeded(D().Press(button))); }

    // Declared before the game, so the content outlives it on teardown.
    FixtureContent content;
    std::unique_ptr<HeadlessGame> game;

private:
    uint32_t seed;
};

}  // namespace ZedovIrod::Testing
