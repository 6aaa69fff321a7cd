// Writes the small content folder of the game tests: game.json, the level files and a word list.
//   game_fixture_writer <content folder>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/support/LevelText.h"

using namespace ZedovIrod::Testing;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: game_fixture_writer <content folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path levels = root / "LevelFiles_List";

    // Starter / Grid Basics: levels 1 and 2.
    //   Level 1, 3 x 4:  A T . .     AT across, TEN down, NET across;
    //                    . E . .     coins on the E of TEN and the T of NET.
    //                    . N E T
    Write(levels / "Starter/Grid Basics/stage1.json",
          GridLevelText("1", "TENA", 3, 4,
                        {{"AT", false, 0, 0}, {"TEN", true, 0, 1, {1}}, {"NET", false, 2, 1, {2}}}));
    //   Level 2, 2 x 2:  A T         AT across the top, TO down the right.
    //                    . O
    Write(levels / "Starter/Grid Basics/stage2.json",
          GridLevelText("2", "ATOE", 2, 2, {{"AT", false, 0, 0}, {"TO", true, 0, 1}}));

    // Starter / Word Lists: levels 3 to 12.
    Write(levels / "Starter/Word Lists/stage1.json",
          ListLevelText("3", "TENA", {{"TEN", false, 0, 0, {}, true}, {"AT"}}));
    const char* fillers[][3] = {{"NO", "ON", "NO"}, {"GO", "OG", "GO"}, {"IT", "TI", "IT"},
                                {"UP", "PU", "UP"}, {"BE", "EB", "BE"}, {"ME", "EM", "ME"},
                                {"HI", "IH", "HI"}, {"SO", "OS", "SO"}};
    for (int i = 0; i < 8; ++i)
        Write(levels / ("Starter/Word Lists/stage" + std::to_string(i + 2) + ".json"),
              ListLevelText(std::to_string(i + 4), fillers[i][0], {{fillers[i][2]}}));
    Write(levels / "Starter/Word Lists/stage10.json", ListLevelText("12", "EAT", {{"EAT"}, {"TEA"}}));

    // Finale / Last: level 13, the last of the game.
    //   2 x 2:  G O     GO across, ON down.
    //           . N
    Write(levels / "Finale/Last/stage1.json",
          GridLevelText("13", "GON", 2, 2, {{"GO", false, 0, 0}, {"ON", true, 0, 1}}));

    nlohmann::ordered_json settings;
    settings["coinsToStart"] = 100;
    settings["coinsMultiplier"] = 1;
    settings["coinCostPerHint"] = 10;
    settings["coinCostPerTargetHint"] = 25;
    settings["coinCostPerMultiHint"] = 50;
    settings["numToShowForMultiHint"] = 5;
    settings["numLevelsTillAd"] = 3;
    settings["saveFileName"] = "save";
    settings["wordFile"] = "words";
    settings["packInfos"] = nlohmann::ordered_json::parse(R"([
      {"packName": "Starter", "color": "#4FA3E0", "background": "backgrounds/starter",
       "categoryInfos": [
         {"displayName": "Grid Basics", "coinsAwarded": 20, "levelFiles": 2},
         {"displayName": "Empty", "coinsAwarded": 99, "levelFiles": 0},
         {"displayName": "Word Lists", "coinsAwarded": 10, "levelFiles": 10}]},
      {"packName": "Finale", "color": "#E0704FCC", "background": "backgrounds/finale",
       "categoryInfos": [{"displayName": "Last", "coinsAwarded": 5, "levelFiles": 1}]}
    ])");
    Write(root / "game.json", settings.dump(2));

    // One word a line, in any case, with the odd carriage return, padding and repeat; no final line feed.
    std::ofstream(root / "words.txt", std::ios::binary)
        << "at\nate\r\nEAT\ntea\n  Apple\r\ntan\nant\nnet\nneat\nten\nto\ngo\non\nno\nTen\nnot\ntone\ntoe";
    return 0;
}
