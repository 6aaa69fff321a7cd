// `levelgen validate` over content that the game refuses: every such file is a fault, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelKey.h"
#include "tools/levelgen/ContentValidator.h"

namespace {

namespace fs = std::filesystem;
using LevelGen::ContentValidator;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a content folder holding one pack P with one category C, and a parsed level to
// copy and change. A test calls Settings and writes its stage files before it runs the validator.
class ProbeContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("validate_limits_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "LevelFiles_List/P/C");
        // A sound level of the probe's content to mutate.
        good = nlohmann::json::parse(Read(std::string(WORDGAME_TEST_FIXTURES) +
                                          "/regression/content-level-id-max/LevelFiles_List/P/C/stage1"));
        good["id"] = "1";
    }
    void TearDown() override { fs::remove_all(root); }
    // Declares levelFiles stages in game.json without creating any of them, so a test can make the
    // declared count differ from what is on disk. The names P and C must match the folder made in
    // SetUp. Each temporary stream closes at the end of its statement, so both files are complete
    // when the validator reads them.
    void Settings(long long levelFiles) {
        nlohmann::json game = {
            {"wordFile", "words"},
            {"packInfos",
             {{{"packName", "P"}, {"categoryInfos", {{{"displayName", "C"}, {"levelFiles", levelFiles}}}}}}}};
        std::ofstream(root / "game.json") << game.dump();
        std::ofstream(root / "words.txt") << "word\n";
    }
    fs::path root;
    nlohmann::json good;
};

TEST_F(ProbeContent, AbsurdLevelFilesAreFaultsNamingTheLimit) {
    // Each change works on a fresh copy of the good level, so one case can't spoil the next and a
    // fault can be traced to a single edit.
    auto with = [&](auto change) {
        auto j = good;
        change(j);
        return j.dump();
    };
    // Each pair holds a file's text and a piece of the fault expected for it. The column
    // 92233720368547758086 exceeds even an unsigned 64-bit integer, so the JSON library holds it
    // as a floating-point number. The 100,000 nested brackets would take a recursive parser
    // equally deep into the stack.
    const std::vector<std::pair<std::string, std::string>> files = {
        {with([](auto& j) { j["rowCount"] = 2147483647; }), "\"rowCount\" is 2147483647"},
        {with([](auto& j) { j["rowCount"] = 1000, j["colCount"] = 1000; }), "limit of 100"},
        {with([](auto& j) { j["words"][0]["colIndex"] = nlohmann::json::parse("92233720368547758086"); }),
         "\"colIndex\""},
        {with([](auto& j) { j["words"][0]["coinIndices"] = {1e300}; }), "coin index"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
        {Read(std::string(WORDGAME_TEST_FIXTURES) + "/regression/level-file-huge-number"), "\"colIndex\""},
    };
    // The declared count equals the number of files written, so no fault about a missing stage
    // mixes with the expected ones.
    Settings(static_cast<long long>(files.size()));
    for (size_t i = 0; i < files.size(); ++i)
        std::ofstream(root / ("LevelFiles_List/P/C/stage" + std::to_string(i + 1))) << files[i].first;
    ContentValidator::Report report = ContentValidator::Validate(root.string(), ZedovIrod::LevelKey());
    EXPECT_EQ(report.failed, int(files.size()));
    for (size_t i = 0; i < files.size(); ++i) {
        // The colon after the number keeps "stage1: " from matching a longer number such as
        // "stage10: ". The stage and the message must both occur in the same fault, or a fault of
        // another file could satisfy the check.
        const std::string stage = "stage" + std::to_string(i + 1) + ": ";
        bool named = false;
        for (const auto& fault : report.faults)
            named = named || (fault.find(stage) != std::string::npos &&
                              fault.find(files[i].second) != std::string::npos);
        EXPECT_TRUE(named) << stage << files[i].second << "\n" << ::testing::PrintToString(report.faults);
    }
}

TEST_F(ProbeContent, ACatalogueBeyondTheLimitIsOneFaultNotAWalk) {
    // No stage file exists here. A validator that went through the declared levels would have a
    // missing file to report for each, so exactly one fault shows that it stopped at the count.
    Settings(100000000);
    ContentValidator::Report report = ContentValidator::Validate(root.string(), ZedovIrod::LevelKey());
    ASSERT_EQ(report.faults.size(), 1u) << ::testing::PrintToString(report.faults);
    EXPECT_NE(
        report.faults[0].find(
            "game.json: the category \"C\" declares 100000000 level files, more than the limit of 10000"),
        std::string::npos)
        << report.faults[0];
    EXPECT_FALSE(report.Ok());
}

}  // namespace
