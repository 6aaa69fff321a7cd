// Seeded sessions of random driver commands on the shipped content: taps and drags anywhere (far off
// the window too), keys, hints, shuffles, starts of any level number, pauses, waits. After each session
// the process exited by itself (a clean end, or a driver error line for a command the game refused),
// and the save it left parses.
//
//   WORDGAME_MONKEY_RUNS=5000 ctest --preset default -R Monkey      a long run (default 160 sessions)
//   WORDGAME_MONKEY_SEED=N                                         the first session's seed
//
// A failing session prints its seed and leaves its script in WORDGAME_MONKEY_FAILURES (default: the
// test's working folder, monkey-failures/); a script copied into tests/app/monkey/ is replayed by
// every run from then on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SubProcess.h"
#include "app/TemporaryFolder.h"

namespace {

using Json = nlohmann::json;
using ZedovIrod::TemporaryFolder;
using ZedovIrod::Testing::SubProcess;
namespace fs = std::filesystem;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The random commands of one session, one a line.
class MonkeyScript {
public:
    explicit MonkeyScript(unsigned seed) : random(seed) {}

    std::string Session(int commands) {
        std::string script;
        for (int i = 0; i < commands; ++i) script += Command() + "\n";
        return script + "state\nquit\n";
    }

private:
    static constexpr int kWidth = 540, kHeight = 960;  // the headless window
    static constexpr int kShippedLevels = 5400;

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    // Mostly a point of the window, sometimes one far outside it (within what the driver takes).
    std::string Point() {
        float x, y;
        if (Chance(0.85)) {
            x = static_cast<float>(Int(0, kWidth * 10)) / 10;
            y = static_cast<float>(Int(0, kHeight * 10)) / 10;
        } else {
            x = static_cast<float>(Int(-100000, 100000));
            y = static_cast<float>(Int(-100000, 100000));
        }
        std::ostringstream s;
        s << x << ' ' << y;
        return s.str();
    }
    std::string Drag() {
        std::string line = "drag";
        const int points = Chance(0.1) ? Int(2, 60) : Int(2, 6);
        for (int i = 0; i < points; ++i) line += " " + Point();
        return line;
    }
    std::string Key() {
        static const char* named[] = {"escape", "backspace", "enter", "space"};
        if (Chance(0.3)) return std::string("key ") + named[Int(0, 3)];
        return std::string("key ") + static_cast<char>('a' + Int(0, 25));
    }
    std::string Start() {
        // Any level: the first ones, anywhere in the catalogue, or past its end (a refusal).
        const int r = Int(0, 9);
        const int n = r < 4 ? Int(1, 12) : r < 9 ? Int(1, kShippedLevels) : Int(kShippedLevels + 1, 16777216);
        return "start " + std::to_string(n);
    }
    std::string Command() {
        const int r = Int(0, 99);
        if (r < 30) return "tap " + Point();
        if (r < 50) return Drag();
        if (r < 62) return Key();
        if (r < 68) return Start();
        if (r < 72) return "wait " + std::to_string(Int(0, 30) / 10.0).substr(0, 3);
        if (r < 75) return "pause\nresume";
        if (r < 77) return "state";
        // The rest are refused when their button or list is not on the screen, which ends the
        // session with an error line: kept rare so that sessions run long.
        static const char* rare[] = {"hint",     "multihint", "targethint",        "shuffle",
                                     "back",     "daily",     "press next_button", "press ok_button",
                                     "scroll 3", "level 1",   "category 1 1"};
        if (r < 80) return rare[Int(0, 10)];
        return "tap " + Point();
    }

    std::mt19937 random;
};

struct SessionResult {
    std::string failure;  // empty when the session passed
    int linesRun = 0;
};

// Checks how a finished session ended.
SessionResult Judge(SubProcess& game, int status, const std::string& script, const std::string& dataDir) {
    SessionResult result;
    const std::string err = game.Err();
    const size_t at = err.find("wordgame: line ");
    result.linesRun = at == std::string::npos
                          ? static_cast<int>(std::count(script.begin(), script.end(), '\n'))
                          : std::atoi(err.c_str() + at + 15);
    for (const char* report : {"runtime error:", "AddressSanitizer", "LeakSanitizer", "ThreadSanitizer"})
        if (err.find(report) != std::string::npos) result.failure = std::string("sanitizer report\n") + err;
    if (status != 0 && status != 2) result.failure = "exit status " + std::to_string(status) + "\n" + err;
    if (status == 2 && err.find("wordgame: line ") == std::string::npos)
        result.failure = "status 2 without a driver error line\n" + err;
    const std::string savePath = dataDir + "/save.json";
    if (result.failure.empty() && fs::exists(savePath)) {
        const Json save = Json::parse(SubProcess::ReadFile(savePath), nullptr, false);
        if (save.is_discarded() || !save.is_object()) result.failure = "the save does not parse";
    }
    return result;
}

class Monkey : public ::testing::Test {
protected:
    std::unique_ptr<SubProcess> Launch(const std::string& script, const std::string& dataDir, unsigned seed,
                                       int slot) {
        auto p = std::make_unique<SubProcess>(
            WORDGAME_EXE,
            std::vector<std::string>{"--headless", "--content", WORDGAME_SHIPPED_CONTENT, "--data-dir",
                                     dataDir, "--seed", std::to_string(seed)},
            io.Path(), "monkey" + std::to_string(slot));
        p->Send(script);
        p->CloseInput();
        return p;
    }
    // Waits for the game, killing it when it runs far longer than any session should (a hang).
    static int WaitOrKill(SubProcess& game, std::chrono::steady_clock::time_point deadline) {
        while (!game.Exited()) {
            if (std::chrono::steady_clock::now() > deadline) {
                game.Kill();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return game.Wait();
    }
    static void Keep(unsigned seed, const std::string& script) {
        const char* folder = std::getenv("WORDGAME_MONKEY_FAILURES");
        const fs::path dir = folder && *folder ? fs::path(folder) : fs::current_path() / "monkey-failures";
        fs::create_directories(dir);
        std::ofstream(dir / ("seed-" + std::to_string(seed) + ".txt")) << script;
    }

    TemporaryFolder io;
};

TEST_F(Monkey, RandomSessionsEndCleanlyAndLeaveASaveThatParses) {
    const int runs = EnvInt("WORDGAME_MONKEY_RUNS", 160);
    const unsigned firstSeed =
        unsigned(EnvInt("WORDGAME_MONKEY_SEED", int(std::random_device{}() & 0xffffff)));
    constexpr int kParallel = 4;
    constexpr auto kHang = std::chrono::seconds(120);
    int cleanEnds = 0, refusals = 0;
    long lines = 0;
    std::vector<unsigned> failed;
    for (int done = 0; done < runs; done += kParallel) {
        std::vector<std::unique_ptr<TemporaryFolder>> folders;
        std::vector<std::unique_ptr<SubProcess>> games;
        std::vector<std::string> scripts;
        for (int i = 0; i < kParallel && done + i < runs; ++i) {
            const unsigned seed = firstSeed + static_cast<unsigned>(done + i);
            scripts.push_back(MonkeyScript(seed).Session(60));
            folders.push_back(std::make_unique<TemporaryFolder>());
            games.push_back(Launch(scripts.back(), folders.back()->Path(), seed, i));
        }
        const auto deadline = std::chrono::steady_clock::now() + kHang;
        for (size_t i = 0; i < games.size(); ++i) {
            const unsigned seed = firstSeed + static_cast<unsigned>(done) + static_cast<unsigned>(i);
            const int status = WaitOrKill(*games[i], deadline);
            SessionResult result = status < 0 ? SessionResult{"no end within 120 s (a hang)", 0}
                                              : Judge(*games[i], status, scripts[i], folders[i]->Path());
            if (!result.failure.empty()) {
                failed.push_back(seed);
                Keep(seed, scripts[i]);
                ADD_FAILURE() << "monkey session with seed " << seed << " failed: " << result.failure;
                continue;
            }
            status == 0 ? ++cleanEnds : ++refusals;
            lines += result.linesRun;
        }
    }
    std::cout << "[monkey] " << runs << " sessions from seed " << firstSeed << ": " << cleanEnds
              << " ended by quit, " << refusals << " by a refused command, " << failed.size() << " failed; "
              << lines << " commands run\n";
}

// Scripts of sessions that once failed, replayed as they were.
TEST_F(Monkey, KeptFailingSessionsNowEndCleanly) {
    const fs::path kept = fs::path(WORDGAME_TEST_SCRIPTS).parent_path() / "monkey";
    if (!fs::exists(kept)) GTEST_SKIP() << "no kept sessions";
    for (const auto& entry : fs::directory_iterator(kept)) {
        SCOPED_TRACE(entry.path().filename().string());
        TemporaryFolder data;
        const std::string script = SubProcess::ReadFile(entry.path().string());
        auto game = Launch(script, data.Path(), 1, 0);
        const int status = WaitOrKill(*game, std::chrono::steady_clock::now() + std::chrono::seconds(120));
        ASSERT_GE(status, 0) << "no end within 120 s";
        EXPECT_EQ(Judge(*game, status, script, data.Path()).failure, "");
    }
}

}  // namespace
