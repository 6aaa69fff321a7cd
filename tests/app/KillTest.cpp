// The game killed (SIGKILL) at random moments of a scripted session, hundreds of times: afterwards the
// save always parses and holds every action the game had acknowledged, but possibly the last one.
//
// A session prints the game's state after each action and a wait (the driver's wait lets the save
// writer finish, as real seconds would). WORDGAME_KILL_RUNS sets the number of kills (default 240);
// a failing run prints its seed so that it can be replayed with WORDGAME_KILL_SEED.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SubProcess.h"
#include "app/TemporaryFolder.h"
#include "tests/support/FixtureContent.h"

namespace {

using Json = nlohmann::json;
using ZedovIrod::TemporaryFolder;
using ZedovIrod::Testing::SubProcess;

const char* kSession =
    "start 1\nspell AT\nwait 0.2\nstate\nspell TA\nwait 0.2\nstate\nhint\nwait 0.2\nstate\n"
    "spell CAT\nwait 0.2\nstate\nspell ACT\nwait 1.5\nstate\npress next_button\nwait 1\n"
    "spell DO\nwait 0.2\nstate\nspell DOG\nwait 0.2\nstate\nspell GOD\nwait 1.5\nstate\n"
    "press next_button\nwait 1\nspell TEN\nwait 0.2\nstate\nquit\n";

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::vector<Json> States(const std::string& out) {
    std::vector<Json> states;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        Json j = Json::parse(line, nullptr, false);
        if (!j.is_discarded()) states.push_back(j);  // a line cut by the kill is not an acknowledgement
    }
    return states;
}

// Empty when the save holds what the state acknowledged; else what is missing.
std::string Missing(const Json& state, const Json& block) {
    const int saved = block.value("last_completed_level_number", 0);
    const int acknowledged = state.value("lastCompletedLevelNumber", 0);
    if (saved < acknowledged)
        return "last completed level " + std::to_string(saved) + " < " + std::to_string(acknowledged);
    const Json& level = state["level"];
    if (level.is_null() || level["number"].get<int>() <= saved) return {};
    std::set<std::string> found;
    for (const Json& entry : block.value("levels", Json::array()))
        if (entry["id"] == level["id"])
            for (const Json& w : entry["data"].value("found_words", Json::array()))
                found.insert(w.get<std::string>());
    for (const Json& w : level["foundWords"])
        if (!found.count(w.get<std::string>()))
            return "word " + w.get<std::string>() + " of level " + level["id"].get<std::string>();
    return {};
}

TEST(KillTest, ASaveSurvivesAKillAtAnyMomentWithAllButTheLastAction) {
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder io;
    auto run = [&](const std::string& data, const std::string& name) {
        auto p = std::make_unique<SubProcess>(
            WORDGAME_EXE,
            std::vector<std::string>{"--headless", "--content", content.Path(), "--data-dir", data},
            io.Path(), name);
        p->Send(kSession);
        p->CloseInput();
        return p;
    };
    // One whole session first: how long it takes, and that it ends well.
    const auto begin = std::chrono::steady_clock::now();
    {
        TemporaryFolder data;
        auto whole = run(data.Path(), "whole");
        ASSERT_EQ(whole->Wait(), 0) << whole->Err();
        ASSERT_EQ(States(whole->Out()).size(), 9u) << whole->Out();
    }
    const int sessionMicros = static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin)
            .count());

    const int runs = EnvInt("WORDGAME_KILL_RUNS", 240);
    const unsigned seed = unsigned(EnvInt("WORDGAME_KILL_SEED", int(std::random_device{}() & 0x7fffffff)));
    std::mt19937 random(seed);
    constexpr int kParallel = 4;
    int killed = 0, finished = 0, acknowledged = 0;
    for (int done = 0; done < runs; done += kParallel) {
        std::vector<std::unique_ptr<TemporaryFolder>> folders;
        std::vector<std::unique_ptr<SubProcess>> games;
        std::vector<int> delays;
        for (int i = 0; i < kParallel; ++i) {
            folders.push_back(std::make_unique<TemporaryFolder>());
            // A name of its own: a child killed before it opens its output must not show an earlier one.
            games.push_back(run(folders.back()->Path(), "kill" + std::to_string(done + i)));
            delays.push_back(std::uniform_int_distribution<int>(0, sessionMicros)(random));
        }
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < kParallel; ++i) {
            std::this_thread::sleep_until(started +
                                          std::chrono::microseconds(delays[static_cast<size_t>(i)]));
            games[static_cast<size_t>(i)]->Kill();
        }
        for (int i = 0; i < kParallel; ++i) {
            SubProcess& game = *games[static_cast<size_t>(i)];
            const int status = game.Wait();
            status == 0 ? ++finished : ++killed;
            ASSERT_TRUE(status == 0 || status == 128 + SIGKILL)
                << "seed " << seed << ": status " << status << game.Err();
            const std::string savePath = folders[static_cast<size_t>(i)]->Path() + "/save.json";
            const std::vector<Json> states = States(game.Out());
            acknowledged += static_cast<int>(states.size());
            if (!std::filesystem::exists(savePath)) {
                // Killed before anything worth keeping was acknowledged.
                ASSERT_LE(states.size(), 1u)
                    << "seed " << seed << ": no save after " << states.size() << " actions";
                continue;
            }
            Json save = Json::parse(SubProcess::ReadFile(savePath), nullptr, false);
            ASSERT_FALSE(save.is_discarded()) << "seed " << seed << ": the save does not parse";
            ASSERT_TRUE(save.contains("save")) << "seed " << seed << ": " << save.dump();
            for (size_t s = 0; s + 1 < states.size(); ++s) {
                const std::string missing = Missing(states[s], save["save"]);
                ASSERT_EQ(missing, "") << "seed " << seed << ", action " << s + 1 << " of " << states.size()
                                       << " acknowledged but not saved\n"
                                       << save.dump();
            }
        }
    }
    std::cout << "[kill test] " << killed << " kills, " << finished << " sessions that finished first, "
              << acknowledged << " acknowledged actions checked (seed " << seed << ")\n";
    // Most sessions are cut short, but how many depends on the machine's load (four sessions at once
    // run slower or faster than the one measured alone), so only a low floor is kept: it shows the
    // kills happen, not how often.
    EXPECT_GT(killed, runs / 8);
}

}  // namespace

namespace {

// Switches and choices kept outside the game controller reach the file soon after they change: a
// kill right after the game acknowledged one finds it saved.
TEST(KillTest, ASwitchOrChoiceMadeJustBeforeAKillIsSaved) {
    struct Case {
        const char* what;
        const char* script;
        const char* block;
        const char* key;
        bool saved;
    };
    const Case cases[] = {
        {"music off", "press settings_button\nwait 1\npress music_toggle\n", "sound_manager", "is_music_on",
         false},
        {"sound off", "press settings_button\nwait 1\npress sound_toggle\n", "sound_manager",
         "is_sound_effects_on", false},
        {"adverts removed", "removeads\n", "mobile_ads_manager", "ads_removed", true},
    };
    ZedovIrod::Testing::FixtureContent content;
    TemporaryFolder io;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder data;
        SubProcess game(WORDGAME_EXE, {"--headless", "--content", content.Path(), "--data-dir", data.Path()},
                        io.Path(), "switch" + std::to_string(&c - cases));
        // The input stays open: the game waits for more after the state line, until it is killed.
        game.Send(std::string(c.script) + "wait 0.2\nstate\n");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (States(game.Out()).empty() && !game.Exited() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_FALSE(States(game.Out()).empty()) << game.Err();
        game.Kill();
        ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.Err();
        const Json save = Json::parse(SubProcess::ReadFile(data.Path() + "/save.json"), nullptr, false);
        ASSERT_FALSE(save.is_discarded());
        EXPECT_EQ(save[c.block][c.key], c.saved) << save.dump();
    }
}

}  // namespace
