// A game developer's level in French played whole through the driver: the pack's name, the wheel, the
// grid's cells and the words spelled all keep their accented letters, and the driver reports them as
// drawn; a script with a broken byte sequence is refused with a message, not played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/TemporaryFolder.h"
#include "app/driver/Driver.h"
#include "app/driver/HeadlessGame.h"
#include "engine/Utf8.h"
#include "levels/LevelKey.h"
#include "levels/XXTEA.h"

using namespace ZedovIrod;
using Json = nlohmann::json;

namespace {

// Builds a tiny game in a temporary folder, plays it by script and compares what the driver prints
// with the accented words it was made from. The constructor writes the game file, one encrypted
// level and the word list before it creates the headless game on that folder. Script then runs
// commands and returns the printed lines, while error messages collect in err. Letters outside
// ASCII are written as UTF-8 bytes, so É takes two bytes but must count as one letter throughout.
const std::string kCafe = "CAF\xC3\x89";                       // CAFÉ across
const std::string kEte = "\xC3\x89T\xC3\x89";                  // ÉTÉ down from its É
// A hex escape swallows every hex digit after it. These literals work because t, T, a quote or
// another escape follows; an accent before a letter from A to F would need the string split there.
const std::string kPack = "For\xC3\xAAt d'\xC3\xA9t\xC3\xA9";  // Forêt d'été

class LettersBeyondAsciiGameTest : public ::testing::Test {
protected:
    LettersBeyondAsciiGameTest() {
        const std::string root = folder.Path();
        const Json game = {
            {"coinsToStart", 100},
            {"wordFile", "words"},
            {"packInfos",
             {{{"packName", kPack},
               {"color", "#4FA86B"},
               {"background", ""},
               {"categoryInfos",
                {{{"displayName", "\xC3\x89t\xC3\xA9"}, {"coinsAwarded", 10}, {"levelFiles", 1}}}}}}}};
        Write("game.json", game.dump());
        Json words = Json::array();
        // CAFÉ runs across row 0 from column 0 and ÉTÉ runs down column 3 from row 0, so they
        // cross at the É in row 0, column 3.
        for (const auto& [word, vertical, col] : {std::tuple{kCafe, false, 0}, std::tuple{kEte, true, 3}})
            words.push_back({{"word", XXTEA::EncryptToBase64String(word, LevelKey())},
                             {"speech", "noun"},
                             {"explain", "a word"},
                             {"example", ""},
                             {"awardCoins", false},
                             {"vertical", vertical},
                             {"rowIndex", 0},
                             {"colIndex", col},
                             {"coinIndices", Json::array()}});
        // The wheel needs É twice because ÉTÉ uses two. Three rows hold ÉTÉ and four columns hold
        // CAFÉ.
        const Json level = {{"id", "1"},
                            {"type", 0},
                            {"letters", XXTEA::EncryptToBase64String("CAF\xC3\x89T\xC3\x89", LevelKey())},
                            {"rowCount", 3},
                            {"colCount", 4},
                            {"words", words}};
        // The folders repeat the pack's name and the category's display name from game.json,
        // accents included; change them together.
        Write("LevelFiles_List/" + kPack + "/\xC3\x89t\xC3\xA9/stage1", level.dump());
        Write("words.txt", "caf\xC3\xA9\n\xC3\xA9t\xC3\xA9\n");
        HeadlessGame::Options options;
        options.contentDir = root;
        headless = std::make_unique<HeadlessGame>(options);
    }
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path p = std::filesystem::path(folder.Path()) / relative;
        // A file stream does not create folders, and the level lies three below the root.
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // the statement, so the file is complete before the game is created.
        std::ofstream(p, std::ios::binary) << text;
    }
    // The lines the script printed; the run's status in status.
    std::vector<std::string> Script(const std::string& text, int& status) {
        std::istringstream in(text);
        std::ostringstream out;
        status = headless->GetDriver().RunScript(in, out, err);
        std::vector<std::string> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(line);
        return lines;
    }

    // Declared before the game, so the folder is destroyed after it.
    TemporaryFolder folder;
    std::unique_ptr<HeadlessGame> headless;
    std::ostringstream err;
};

TEST_F(LettersBeyondAsciiGameTest, AFrenchLevelIsPlayedAndReportedLetterByLetter) {
    int status = -1;
    // Spelled in any case: "café" takes the wheel's É.
    const auto lines =
        Script("start 1\nspell caf\xC3\xA9\nstate\nwait 1\nlayout\nspell \xC3\xA9t\xC3\xA9\nstate\n", status);
    ASSERT_EQ(status, 0) << err.str();
    // Seven commands but three lines: only the two state commands and layout print anything.
    ASSERT_EQ(lines.size(), 3u);
    const Json state = Json::parse(lines[0]);
    EXPECT_EQ(state["level"]["foundWords"], Json({kCafe}));
    EXPECT_EQ(state["level"]["characterGrid"][0], "CAF\xC3\x89") << state["level"]["characterGrid"];
    // Utf8::Length counts letters, where size() would give 8 bytes because each É takes two.
    EXPECT_EQ(Engine::Utf8::Length(state["level"]["wheel"].get<std::string>()), 6u)
        << "six letters on the wheel";

    // The board's cells as drawn, row by row, each letter whole; the caption names the pack.
    std::vector<std::string> cells;
    bool packNamed = false;
    const Json layout = Json::parse(lines[1]);
    for (const Json& e : layout["elements"]) {
        if (e["kind"] == "cell") cells.push_back(e["text"]);
        if (e["kind"] == "text" && e["text"].get<std::string>().find(kPack) != std::string::npos)
            packNamed = true;
    }
    // Four cells from CAFÉ and three from ÉTÉ, less the É they share, make six. The grid's unused
    // squares are not reported as cells.
    EXPECT_EQ(cells, (std::vector<std::string>{"C", "A", "F", "\xC3\x89", "T", "\xC3\x89"})) << lines[1];
    EXPECT_TRUE(packNamed) << lines[1];
    EXPECT_EQ(Json::parse(lines[2])["level"]["foundWords"], Json({kCafe, kEte}));
}

TEST_F(LettersBeyondAsciiGameTest, AWordWithABrokenByteOrTypedBeyondTheKeysIsRefusedWithAMessage) {
    // In the first script \xC3 announces a second byte, but the line ends there. In the second É
    // is complete, yet the type command does not accept it.
    for (const std::string script : {"start 1\nspell CAF\xC3\n", "start 1\ntype CAF\xC3\x89\n"}) {
        // Both scripts write to the same err, so without this the first message could satisfy the
        // check on the second.
        err.str("");
        int status = -1;
        Script(script, status);
        EXPECT_EQ(status, 2) << script;
        EXPECT_NE(err.str().find("line 2"), std::string::npos) << err.str();
    }
}

}  // namespace
