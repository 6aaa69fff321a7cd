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

namespace ZedovIrod::Testing {

class HeadlessGameTest : public ::testing::Test {
protected:
    explicit HeadlessGameTest(uint32_t randomSeed = 7) : seed(randomSeed) {}

    void SetUp() override {
        Engine::Random::SetSeed(seed);
        HeadlessGame::Options options;
        options.contentDir = content.Path();
        options.softwareRenderer = false;
        game = std::make_unique<HeadlessGame>(options);
    }
    Driver& D() { return game->GetDriver(); }
    nlohmann::json State() { return nlohmann::json::parse(GameStateJson::Write(game->Game())); }
    void Start(int n) {
        std::string error;
        ASSERT_TRUE(D().StartLevel(n, error)) << error;
    }
    void Spell(const std::string& word) {
        std::string error;
        ASSERT_TRUE(D().Spell(word, error)) << word << ": " << error;
    }
    void Press(const std::string& button) {
        std::string error;
        ASSERT_TRUE(D().Press(button, error)) << error;
    }

    FixtureContent content;
    std::unique_ptr<HeadlessGame> game;

private:
    uint32_t seed;
};

}  // namespace ZedovIrod::Testing
