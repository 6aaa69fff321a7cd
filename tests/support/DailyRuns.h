#pragma once
// Runs of the whole game over one data folder, each started on a UTC day of the test's choosing: what
// the daily gift and daily puzzle tests are made of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/TemporaryFolder.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "framework/UtcClock.h"
#include "tests/support/FixtureContent.h"

namespace ZedovIrod::Testing {

using Json = nlohmann::json;

inline Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
}

inline void WriteJson(const std::string& path, const Json& j) {
    std::ofstream(path, std::ios::trunc) << j.dump();
}

class DailyRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::SetSeed(11);
        logMessages = Engine::Log::OnMessage().Subscribe(
            [this](const std::string& text, const std::string&, Engine::Log::Type type) {
                if (type != Engine::Log::Type::Info) warnings += text + "\n";
            });
    }
    void TearDown() override {
        game.reset();
        Tolvik::UtcClock::SetToday(std::nullopt);
        logMessages.Reset();
    }

    // Ends the running game (its save is written) and starts a new one on that day.
    void Launch(const std::string& day) {
        game.reset();
        Tolvik::UtcClock::SetToday(Tolvik::UtcDate::Parse(day));
        HeadlessGame::Options options;
        options.contentDir = content.Path();
        options.dataDir = data.Path();
        options.softwareRenderer = false;
        game = std::make_unique<HeadlessGame>(options);
    }
    // Launches and puts the day's gift popup aside, to play.
    void LaunchToPlay(const std::string& day) {
        Launch(day);
        if (GiftOffered()) {
            Press("daily_gift_close_button");
            Wait(0.5f);
        }
    }
    Json State() { return Json::parse(GameStateJson::Write(game->Game())); }
    bool GiftOffered() { return State()["popups"] == Json({"daily_gift"}); }
    bool Press(const std::string& button) { return game->GetDriver().Press(button).Ok(); }
    void Wait(float seconds) { game->GetDriver().StepFrames(static_cast<int>(seconds * 60)); }
    std::string SavePath() const { return data.Path() + "/save.json"; }
    std::string CounterText() { return game->Game().play.coinsText->GetText(); }

    FixtureContent content;
    TemporaryFolder data;
    std::unique_ptr<HeadlessGame> game;
    std::string warnings;
    Engine::Subscription logMessages;
};

}  // namespace ZedovIrod::Testing
