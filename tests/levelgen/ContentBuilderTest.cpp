// The content build as the builder streams it: each level's file written as soon as the level is laid
// out, a catalogue the vocabulary cuts short, and a level that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/LevelKey.h"
#include "levels/XXTEA.h"
#include "tests/support/TempFolder.h"
#include "tools/levelgen/ContentBuilder.h"

using namespace LevelGen;
using ZedovIrod::Testing::ReadFile;
using ZedovIrod::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// Made-up words over eight letters: a few arrangements of every set of three to six of them, enough
// for a few dozen levels before the repeat rules run the planner dry.
Vocabulary SmallVocabulary() {
    const std::string alphabet = "aeilnrst";
    std::vector<TargetWord> targets;
    std::set<std::string> made;
    for (int mask = 0; mask < (1 << 8); ++mask) {
        std::string word;
        for (int b = 0; b < 8; ++b)
            if (mask & (1 << b)) word += alphabet[static_cast<size_t>(b)];
        if (word.size() < 3 || word.size() > 6) continue;
        for (int kept = 0; kept < 2; ++kept) {
            if (made.insert(word).second)
                targets.push_back({word, 10, {"noun", "a made-up word for " + word, ""}});
            std::rotate(word.begin(), word.begin() + 1, word.end());
        }
    }
    std::vector<std::string> extras(made.begin(), made.end());
    return Vocabulary(std::move(targets), std::move(extras));
}

std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ReadFile(e.path());
    return files;
}

}  // namespace

// The vocabulary runs out long before the levels asked for: the files written are exactly the levels
// made, game.json promises no more, and no folder of a category that got no level is left behind,
// whatever the thread count.
TEST(ContentBuilder, CatalogueCutShortLeavesOnlyTheLevelsMade) {
    const Vocabulary vocabulary = SmallVocabulary();
    const std::string key(ZedovIrod::LevelKey());
    std::map<std::string, std::string> first;
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const TempFolder out("content_builder");
        const fs::path dir = out.Path();
        ContentBuilder builder(vocabulary, 5, threads);
        Catalogue catalogue = builder.Build(2000, dir.string(), key);
        builder.Write(catalogue, dir.string());
        ASSERT_GT(catalogue.levels.size(), 20u);
        ASSERT_LT(catalogue.levels.size(), 2000u);

        size_t promised = 0;
        std::set<fs::path> promisedFolders;
        const auto settings = nlohmann::json::parse(ReadFile(dir / "game.json"));
        for (const auto& pack : settings["packInfos"])
            for (const auto& category : pack["categoryInfos"]) {
                const int files = category["levelFiles"].get<int>();
                promised += static_cast<size_t>(files);
                const fs::path folder = dir / ContentBuilder::kLevelFolder /
                                        pack["packName"].get<std::string>() /
                                        category["displayName"].get<std::string>();
                promisedFolders.insert(folder);
                for (int i = 1; i <= files; ++i)
                    EXPECT_TRUE(fs::exists(folder / ("stage" + std::to_string(i)))) << folder << " " << i;
                EXPECT_FALSE(fs::exists(folder / ("stage" + std::to_string(files + 1)))) << folder;
            }
        EXPECT_EQ(promised, catalogue.levels.size());

        size_t levelFiles = 0;
        for (const auto& e : fs::recursive_directory_iterator(dir / ContentBuilder::kLevelFolder)) {
            if (e.is_regular_file()) {
                ++levelFiles;
                continue;
            }
            EXPECT_FALSE(fs::is_empty(e.path())) << e.path() << " is an empty folder";
            if (fs::exists(e.path() / "stage1")) {
                EXPECT_TRUE(promisedFolders.count(e.path())) << e.path() << " is not in game.json";
            }
        }
        EXPECT_EQ(levelFiles, catalogue.levels.size());

        // What is kept of each level is what its file holds.
        const std::string stage1 = ReadFile(*promisedFolders.begin() / "stage1");
        EXPECT_NE(stage1.find(ZedovIrod::XXTEA::EncryptToBase64String(catalogue.levels[0].letters, key)),
                  std::string::npos);

        auto files = Snapshot(dir);
        if (first.empty()) first = files;
        EXPECT_TRUE(files == first) << "the files differ between one and four threads";
    }
}

// A level that cannot be handed on stops the build with that error, on any thread, rather than ending
// the program or passing for a whole catalogue.
TEST(ContentBuilder, AFailingLevelSinkIsReportedToTheCaller) {
    const Vocabulary vocabulary = SmallVocabulary();
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        ContentBuilder builder(vocabulary, 5, threads);
        std::atomic<int> handed{0};
        try {
            builder.Make(200, [&](size_t index, const LevelContent& level) {
                EXPECT_EQ(level.number, static_cast<int>(index) + 1);
                if (index == 7) throw std::runtime_error("cannot write stage8");
                ++handed;
            });
            ADD_FAILURE() << "no error came through";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "cannot write stage8");
        }
        EXPECT_GT(handed.load(), 0);
    }
}
