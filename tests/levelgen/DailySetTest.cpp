// The daily puzzles the content build writes beside the catalogue, and the checks validate runs on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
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

// Runs the command line tool inside the test process and returns its exit status. When output is
// given it is overwritten, not appended to, with all normal output first and all error output
// after it, so the order in which the two were interleaved is lost.
int Levelgen(const std::vector<std::string>& args, std::string* output = nullptr) {
    std::ostringstream out, err;
    int status = Cli::Run(args, out, err);
    if (output) *output = out.str() + err.str();
    return status;
}

bool InputsInstalled() {
    return fs::exists(std::string(LEVELGEN_DEFAULT_WORDNET) + "/index.noun") &&
           fs::exists(std::string(LEVELGEN_DEFAULT_WORDLISTS) + "/english-words.10");
}

// Builds a full set of content once, in a directory of its own, and removes it when the test
// leaves scope, also after a failed ASSERT. A constructor returns nothing, so the exit status is
// kept in status for the test to check before it reads any file.
struct BuiltContent {
    BuiltContent() {
        // mkdtemp writes the name it picks over the six X characters, so it needs a writable
        // string that ends in exactly those.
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
    std::ifstream in(content.dir / DailySet::kSettingsFile);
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

    // The puzzles follow the week, Monday the easiest and Sunday the hardest, and a day shares at
    // most two answers with the day before.
    std::string statsText;
    ASSERT_EQ(Levelgen({"stats", content.dir.string()}, &statsText), 0);
    auto daily = nlohmann::json::parse(statsText)["content"]["daily"];
    auto week = daily["meanWordsMondayToSunday"].get<std::vector<double>>();
    ASSERT_EQ(week.size(), 7u);
    EXPECT_TRUE(std::is_sorted(week.begin(), week.end())) << daily.dump();
    EXPECT_LT(week.front() + 3, week.back()) << daily.dump();
    EXPECT_LE(daily["mostAnswersSharedWithTheDayBefore"].get<int>(), 2);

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

// Every six-letter set of a small vocabulary is taken by a catalogue level: the daily set borrows
// them rather than coming out empty, each puzzle with other words than the level of its letters.
TEST(DailySet, BorrowsTheCatalogueLetterSetsOnlyOnceTheFreeOnesAreSpent) {
    const std::string alphabet = "aeilnrst";
    std::vector<TargetWord> targets;
    std::set<std::string> made;
    Catalogue catalogue;
    for (int mask = 0; mask < (1 << 8); ++mask) {
        std::string set;
        for (int b = 0; b < 8; ++b)
            if (mask & (1 << b)) set += alphabet[static_cast<size_t>(b)];
        if (set.size() < 3 || set.size() > 6) continue;
        // Several arrangements of each set are words, so that every six-letter set spells plenty.
        std::string word = set;
        for (int kept = 0; kept < 3; ++kept) {
            if (made.insert(word).second) targets.push_back({word, 10, {"noun", "a made-up word", ""}});
            std::rotate(word.begin(), word.begin() + 1, word.end());
        }
        if (set.size() == 6) {
            LevelOutline level;
            level.letters = set;
            for (char& c : level.letters) c = static_cast<char>(c - 'a' + 'A');
            level.answers.push_back(level.letters);
            catalogue.levels.push_back(level);
        }
    }
    Vocabulary vocabulary(targets, {});
    DailySet daily(vocabulary, 3, 2);
    auto puzzles = daily.Make(catalogue, 5);
    ASSERT_EQ(puzzles.size(), 5u);
    for (const auto& p : puzzles) {
        std::string letters = p.letters;
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(letters.size(), 6u);
        EXPECT_GE(p.words.size(), DailySet::kFewestWords);
        EXPECT_GT(p.words.size(), 1u) << "the catalogue level of these letters has one word";
    }
}

}  // namespace
