#pragma once
// A small content folder written for a test: game.json, three levels and a word list.
//
//   level 1 (grid, 3 x 3)      level 2 (list)       level 3 (grid, 3 x 3)
//     C A T                      DOG, GOD, DO          T E N
//     # C #                                            # # E
//     A T #                                            # # T
//   AT, CAT, ACT                                      TEN, NET
//
// The word list holds every target word and the extra words "ta", "go" and "tee".
//
// The daily set (daily.json, first day 20261201, two days, alternating):
//   Daily/day1 (grid, id "daily-1"): TEN across, NET down, as level 3
//   Daily/day2 (grid, id "daily-2"): DOG across, GOD down from its G
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/TemporaryFolder.h"
#include "levels/LevelKey.h"
#include "levels/XXTEA.h"

namespace ZedovIrod::Testing {

struct FixtureWord {
    std::string word;
    bool vertical = false;
    int row = 0, col = 0;
    std::vector<int> coins;
    bool awardCoins = false;
};

class FixtureContent {
public:
    FixtureContent() {
        namespace fs = std::filesystem;
        root = folder.Path() + "/content";
        fs::create_directories(root);
        nlohmann::ordered_json game = {
            {"coinsToStart", 100},
            {"wordFile", "words"},
            {"packInfos",
             {{{"packName", "Meadow"},
               {"color", "#4FA86B"},
               {"background", ""},
               {"categoryInfos",
                {{{"displayName", "First"}, {"coinsAwarded", 10}, {"levelFiles", 2}},
                 {{"displayName", "Second"}, {"coinsAwarded", 20}, {"levelFiles", 1}}}}}}}};
        Write("game.json", game.dump(2));
        Level("Meadow/First/stage1", 1, 0, "CAT", 3, 3,
              {{"CAT", false, 0, 0, {2}}, {"ACT", true, 0, 1, {}}, {"AT", false, 2, 0, {0}}});
        Level("Meadow/First/stage2", 2, 1, "DOG", 0, 0, {{"DOG", false, 0, 0, {}, true}, {"GOD"}, {"DO"}});
        Level("Meadow/Second/stage1", 3, 0, "TEN", 3, 3, {{"TEN", false, 0, 0, {}}, {"NET", true, 0, 2, {}}});
        Write("words.txt", "act\nat\ncat\nta\ndo\ndog\ngod\ngo\nnet\nten\ntee\n");
        Write("daily.json", R"({"first_day":"20261201","days":2,"folder":"Daily"})");
        Level("Daily/day1", "daily-1", 0, "TEN", 3, 3, {{"TEN", false, 0, 0, {}}, {"NET", true, 0, 2, {}}});
        Level("Daily/day2", "daily-2", 0, "DOG", 3, 3, {{"DOG", false, 0, 0, {1}}, {"GOD", true, 0, 2, {}}});
    }

    const std::string& Path() const { return root; }

private:
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(root) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void Level(const std::string& path, int id, int type, const std::string& letters, int rows, int cols,
               const std::vector<FixtureWord>& words) {
        Level("LevelFiles_List/" + path, std::to_string(id), type, letters, rows, cols, words);
    }
    void Level(const std::string& path, const std::string& id, int type, const std::string& letters, int rows,
               int cols, const std::vector<FixtureWord>& words) {
        auto key = LevelKey();
        nlohmann::ordered_json level = {{"id", id},
                                        {"type", type},
                                        {"letters", XXTEA::EncryptToBase64String(letters, key)},
                                        {"rowCount", rows},
                                        {"colCount", cols}};
        auto list = nlohmann::ordered_json::array();
        for (auto& w : words)
            list.push_back({{"word", XXTEA::EncryptToBase64String(w.word, key)},
                            {"speech", "noun"},
                            {"explain", "the word " + w.word},
                            {"example", ""},
                            {"awardCoins", w.awardCoins},
                            {"vertical", w.vertical},
                            {"rowIndex", w.row},
                            {"colIndex", w.col},
                            {"coinIndices", w.coins}});
        level["words"] = list;
        Write(path, level.dump());
    }

    TemporaryFolder folder;
    std::string root;
};

}  // namespace ZedovIrod::Testing
