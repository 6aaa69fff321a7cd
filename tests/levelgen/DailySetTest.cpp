// The daily puzzles the content build writes beside the catalogue, and the checks validate runs on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "levels/LevelData.h"
#include "levels/LevelKey.h"
#include "tools/levelgen/Cli.h"
#include "tools/levelgen/DailySet.h"

using namespace LevelGen;
namespace fs = std::filesystem;

namespace {

int Levelgen(std::vector<std::string> args, std::string* output = nullptr) {
    std::ostringstream out, err;
    int status = Cli::Run(args, out, err);
    if (output) *output = out.str() + err.str();
    return status;
}

bool InputsInstalled() {
    return fs::exists(std::string(LEVELGEN_DEFAULT_WORDNET) + "/index.noun") &&
           fs::exists(std::string(LEVELGEN_DEFAULT_WORDLISTS) + "/english-words.10");
}

struct BuiltContent {
    BuiltContent() {
        std::string pattern = (fs::temp_directory_path() / "daily_set_XXXXXX").string();
        dir = mkdtemp(pattern.data());
        status =
            Levelgen({"build", "--out", dir.string(), "--levels", "300", "--seed", "5", "--threads", "2"});
    }
    ~BuiltContent() { fs::remove_all(dir); }
    fs::path dir;
    int status = -1;
};

void Copy(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

TEST(DailySet, FourYearsOfHarderGridPuzzlesThatPassValidation) {
    if (!InputsInstalled()) GTEST_SKIP() << "word lists or dictionary not installed";
    BuiltContent content;
    ASSERT_EQ(content.status, 0);
    std::ifstream in(content.dir / DailySet::SettingsFile);
    nlohmann::json settings = nlohmann::json::parse(in);
    EXPECT_EQ(settings["first_day"], "20260101");
    EXPECT_GE(settings["days"].get<int>(), 1461);

    std::ifstream day1(content.dir / "Daily" / "day1");
    std::string text((std::istreambuf_iterator<char>(day1)), {});
    auto level = ZedovIrod::LevelData::FromText(text);
    ASSERT_TRUE(level->TryLoad()) << level->LoadError();
    EXPECT_EQ(level->Id(), "daily-1");
    EXPECT_EQ(level->LevelType(), ZedovIrod::LevelData::Type::Grid);

    std::string report;
    EXPECT_EQ(Levelgen({"validate", content.dir.string()}, &report), 0) << report;

    // A puzzle equal to a catalogue level and one gone missing are caught.
    fs::path firstStage;
    for (auto& e : fs::recursive_directory_iterator(content.dir / "LevelFiles_List"))
        if (e.is_regular_file() && e.path().filename() == "stage1") {
            firstStage = e.path();
            break;
        }
    ASSERT_FALSE(firstStage.empty());
    Copy(firstStage, content.dir / "Daily" / "day2");
    fs::remove(content.dir / "Daily" / "day3");
    EXPECT_EQ(Levelgen({"validate", content.dir.string()}, &report), 1);
    EXPECT_NE(report.find("\" is not daily-2"), std::string::npos) << report;
    EXPECT_NE(report.find("day2: equal to a catalogue level"), std::string::npos) << report;
    EXPECT_NE(report.find("day3: file missing"), std::string::npos) << report;
}

}  // namespace
