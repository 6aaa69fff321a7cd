/*
 * Checks how a level is read from JSON text or a resource file and then looked up. A LevelData
 * made from a path reads nothing until its content is asked for, then keeps either the content or
 * the fault it met; TryLoad reports that fault, while accessors throw LevelFileError.
 * LevelReadAhead does the same load on a worker thread, and RecentLevels makes older levels drop
 * content they can read again. Tests on files share a fixture that points the global resource root
 * at a folder of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Resources.h"
#include "levels/ContentLimits.h"
#include "levels/LevelData.h"
#include "levels/LevelFileError.h"
#include "levels/LevelReadAhead.h"
#include "levels/RecentLevels.h"
#include "tests/support/LevelText.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {

std::vector<std::string> WordTexts(const LevelData& level) {
    std::vector<std::string> out;
    for (const auto& w : level.Words()) out.push_back(w.Word());
    return out;
}

// A content folder of its own for each test, set as the resource root.
class LevelFiles : public ::testing::Test {
protected:
    // The process id and test name keep runs at the same time apart, and remove_all clears what an
    // earlier run with the same name left behind. Once the resource root is set, paths such as
    // LevelFiles_List/Starter/Animals/stage3 are looked up in this folder.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("levels_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "LevelFiles_List/Starter/Animals");
        Engine::Resources::SetRoot(root.string());
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Opening an ofstream does not create folders, so the path has to lie in one that already
    // exists, such as the one SetUp makes. It carries its .json ending here, while LevelData is
    // given the path without it.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root / path, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

}  // namespace

TEST(LevelData, GridWordsGetTheirSpans) {
    // Each word gives its text, whether it runs down, its first row and column, and its coins.
    // SWORD runs down from (2, 3) with five letters, so it ends at row 2 + 5 - 1 = 6; WORDS runs
    // across from the same cell and ends at column 3 + 5 - 1 = 7.
    auto level = LevelData::FromText(
        GridLevelText("1", "WORDS", 8, 8, {{"SWORD", true, 2, 3, {0, 4}}, {"WORDS", false, 2, 3}}));
    ASSERT_TRUE(level->TryLoad()) << level->LoadError();
    EXPECT_EQ(level->LevelType(), LevelData::Type::Grid);
    EXPECT_EQ(level->BoardRows(), 8);
    EXPECT_EQ(level->BoardCols(), 8);
    EXPECT_EQ(level->Letters(), "WORDS");
    const WordData* down = level->GetLevelWordData(true, 4, 3);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->Word(), "SWORD");
    EXPECT_EQ(std::tuple(down->BoardRowStartIndex(), down->BoardRowEndIndex(), down->BoardColStartIndex(),
                         down->BoardColEndIndex()),
              std::tuple(2, 6, 3, 3));
    EXPECT_EQ(down->CoinIndices(), (std::vector<int>{0, 4}));
    const WordData* across = level->GetLevelWordData(false, 2, 7);
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(std::tuple(across->BoardRowStartIndex(), across->BoardRowEndIndex(),
                         across->BoardColStartIndex(), across->BoardColEndIndex()),
              std::tuple(2, 2, 3, 7));
    // SWORD covers (3, 3), but it runs down and the query asks for a word across, so nothing is
    // found.
    EXPECT_EQ(level->GetLevelWordData(false, 3, 3), nullptr);
}

TEST(LevelData, ListLevelIgnoresGridKeys) {
    // A list file that carries grid keys anyway.
    auto json = nlohmann::json::parse(GridLevelText("7", "TEN", 5, 5, {{"TEN", true, 1, 2, {1}}}));
    // Type 1 makes it a list level: the row 1, column 2 and coin 1 written for TEN have to read as
    // zeros and no coins.
    json["type"] = 1;
    auto level = LevelData::FromText(json.dump());
    ASSERT_TRUE(level->TryLoad());
    EXPECT_EQ(level->LevelType(), LevelData::Type::List);
    EXPECT_EQ(level->BoardRows(), 0);
    EXPECT_EQ(level->BoardCols(), 0);
    const WordData& word = level->Words().at(0);
    EXPECT_FALSE(word.IsVerticalOnBoard());
    EXPECT_EQ(std::tuple(word.BoardRowStartIndex(), word.BoardColStartIndex(), word.BoardRowEndIndex(),
                         word.BoardColEndIndex()),
              std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(word.CoinIndices().empty());
    EXPECT_EQ(word.explain, "The meaning of TEN.");
}

TEST(LevelData, WordsSortShortestFirstThenAlphabetically) {
    auto level = LevelData::FromText(ListLevelText("1", "TENA", {{"TEN"}, {"AT"}, {"NET"}, {"ANT"}}));
    EXPECT_EQ(WordTexts(*level), (std::vector<std::string>{"AT", "ANT", "NET", "TEN"}));
    // By byte value B (66) comes before a (97), so this holds only when case is ignored.
    EXPECT_LT(LevelData::CompareText("apple", "Banana"), 0);
    // Texts that differ in case alone are still ordered, lower case first, so a sort gives them a
    // fixed order.
    EXPECT_LT(LevelData::CompareText("net", "NET"), 0);
    EXPECT_EQ(LevelData::CompareText("NET", "NET"), 0);
}

TEST(LevelData, WordLookupIgnoresCase) {
    auto level = LevelData::FromText(ListLevelText("1", "TENA", {{"TEN"}, {"AT"}, {"NET"}}));
    const WordData* net = level->GetLevelWordData("Net");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->Word(), "NET");
    EXPECT_EQ(level->GetLevelWordData("ANT"), nullptr);
    EXPECT_EQ(level->GetLevelWordData(""), nullptr);
}

TEST(LevelData, CellLookupPrefersTheFirstWordInOrder) {
    // TEN across row 1; AT down column 0 ends on TEN's T at (1, 0).
    auto level =
        LevelData::FromText(GridLevelText("1", "TENA", 2, 3, {{"TEN", false, 1, 0}, {"AT", true, 0, 0}}));
    int letterIndex = -1;
    const WordData* word = level->GetLevelWordData(1, 0, letterIndex);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->Word(), "AT");  // AT sorts first
    EXPECT_EQ(letterIndex, 1);
    word = level->GetLevelWordData(1, 2, letterIndex);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->Word(), "TEN");
    EXPECT_EQ(letterIndex, 2);
    // A stale value, to show that a miss sets the index back to 0 and does not leave it untouched.
    letterIndex = 7;
    EXPECT_EQ(level->GetLevelWordData(0, 1, letterIndex), nullptr);
    EXPECT_EQ(letterIndex, 0);
}

TEST(LevelData, EmptyLettersDecodeToEmpty) {
    auto json = nlohmann::json::parse(ListLevelText("1", "", {{"AT"}}));
    EXPECT_EQ(json["letters"], "");
    auto level = LevelData::FromText(json.dump());
    ASSERT_TRUE(level->TryLoad());
    EXPECT_EQ(level->Letters(), "");
}

TEST(LevelData, AbsentKeysReadAsDefaults) {
    auto level = LevelData::FromText("{}");
    ASSERT_TRUE(level->TryLoad()) << level->LoadError();
    EXPECT_EQ(level->Id(), "");
    EXPECT_EQ(level->LevelType(), LevelData::Type::Grid);
    EXPECT_TRUE(level->Words().empty());
    EXPECT_EQ(level->BoardRows(), 0);
}

TEST(LevelData, BrokenContentFailsTheParse) {
    auto good = nlohmann::json::parse(ListLevelText("1", "AT", {{"AT"}}));
    // Each case breaks its own copy of the good level, so one fault alone has to cause the
    // refusal.
    auto badLetters = good;
    badLetters["letters"] = "not base64!";
    auto badWord = good;
    badWord["words"][0]["word"] = "QUJDRA==";  // Base64, but not a ciphertext under the key
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"id\": "},
        {"not an object", "[1, 2]"},
        {"letters not Base64", badLetters.dump()},
        {"word fails the length check", badWord.dump()},
    };
    for (const auto& [name, text] : cases) {
        auto level = LevelData::FromText(text);
        EXPECT_FALSE(level->TryLoad()) << name;
        EXPECT_FALSE(level->LoadError().empty()) << name;
        EXPECT_THROW(level->Id(), LevelFileError) << name;
        EXPECT_THROW(level->Words(), LevelFileError) << name;
    }
}

TEST_F(LevelFiles, ReadsItsFileOnceOnFirstUse) {
    Write("LevelFiles_List/Starter/Animals/stage3.json", ListLevelText("3", "CAT", {{"CAT"}}));
    LevelData level("LevelFiles_List/Starter/Animals/stage3");
    EXPECT_FALSE(level.IsLoaded());
    level.SetGameLevelNumber(3);  // numbering never reads the file
    EXPECT_FALSE(level.IsLoaded());
    EXPECT_EQ(level.Id(), "3");
    EXPECT_TRUE(level.IsLoaded());
    // With the file gone, a second read would fail, so the answers below must come from memory.
    std::filesystem::remove(root / "LevelFiles_List/Starter/Animals/stage3.json");
    EXPECT_EQ(level.Id(), "3");
    EXPECT_EQ(level.Words().at(0).Word(), "CAT");
}

TEST_F(LevelFiles, ReadAheadLoadsTheLevelOnItsWorkerOnce) {
    Write("LevelFiles_List/Starter/Animals/stage4.json", ListLevelText("4", "DOG", {{"DOG"}}));
    auto good = std::make_shared<LevelData>("LevelFiles_List/Starter/Animals/stage4");
    auto missing = std::make_shared<LevelData>("LevelFiles_List/Starter/Animals/stage5");
    LevelReadAhead ahead;
    ahead.Request(nullptr);  // nothing to read: no harm
    ahead.Request(good);
    // Wait returns after the worker has finished the request. Without it IsLoaded could be asked
    // too early, and the file removed before it was read.
    ahead.Wait();
    EXPECT_TRUE(good->IsLoaded());
    std::filesystem::remove(root / "LevelFiles_List/Starter/Animals/stage4.json");
    EXPECT_EQ(good->Words().at(0).Word(), "DOG") << "read ahead, not read again";
    ahead.Request(missing);
    ahead.Wait();
    // Loaded means that the read was tried, not that it worked: a missing file still counts, and
    // TryLoad tells the two apart.
    EXPECT_TRUE(missing->IsLoaded());
    EXPECT_FALSE(missing->TryLoad()) << "a fault found ahead stays with the level";
    EXPECT_NE(missing->LoadError().find("stage5"), std::string::npos) << missing->LoadError();
}

TEST_F(LevelFiles, ALevelAskedForOnTwoThreadsIsReadOnce) {
    Write("LevelFiles_List/Starter/Animals/stage6.json", ListLevelText("6", "OWL", {{"OWL"}}));
    // Which thread gets to the file first can vary, so a new level is raced 50 times; both threads
    // have to see one complete load.
    for (int round = 0; round < 50; ++round) {
        auto level = std::make_shared<LevelData>("LevelFiles_List/Starter/Animals/stage6");
        {
            LevelReadAhead ahead;
            ahead.Request(level);
            EXPECT_EQ(level->Id(), "6");  // meanwhile, on this thread
            EXPECT_EQ(level->Words().size(), 1u);
        }  // the worker is joined here, whatever it was doing
        EXPECT_TRUE(level->IsLoaded());
    }
}

TEST_F(LevelFiles, OnlyTheLevelsStartedLastKeepTheirContent) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (int n = 1; n <= 13; ++n) {
        const std::string path = "LevelFiles_List/Starter/Animals/stage" + std::to_string(n);
        Write(path + ".json", ListLevelText(std::to_string(n), "CAT", {{"CAT"}, {"ACT"}}));
        levels.push_back(std::make_shared<LevelData>(path));
    }
    auto fromText = LevelData::FromText(ListLevelText("99", "DOG", {{"DOG"}}));
    auto missing = std::make_shared<LevelData>("LevelFiles_List/Starter/Animals/stage404");
    // Loading it first records the fault, so Started is given a level that has no content to let
    // go of but must not forget why it failed.
    missing->TryLoad();
    RecentLevels recent;
    recent.Started(fromText);
    recent.Started(missing);
    for (size_t i = 0; i < 12; ++i) {
        ASSERT_TRUE(levels[i]->TryLoad());
        recent.Started(levels[i]);
    }
    // Kept: the eight started last, 4 to 11. Level 4 started again is the newest; 12 then pushes out 5.
    recent.Started(levels[4]);
    recent.Started(levels[12]);
    EXPECT_EQ(recent.Count(), RecentLevels::kKept);
    // Once level 12 has started, the ones kept are 6 to 11, 4 and 12, which makes eight; 0 to 3
    // and 5 have been let go. The index is one less than the stage number, so levels[4] is stage5.
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(levels[i]->IsLoaded(), i == 4 || i >= 6) << i;
    EXPECT_TRUE(fromText->IsLoaded()) << "text with no file to read again keeps its content";
    EXPECT_EQ(fromText->Letters(), "DOG");
    EXPECT_FALSE(missing->TryLoad()) << "a fault stays with the level";
    // A level let go of reads its file again, whole, when asked.
    EXPECT_EQ(levels[0]->Id(), "1");
    EXPECT_EQ(WordTexts(*levels[0]), (std::vector<std::string>{"ACT", "CAT"}));
}

TEST_F(LevelFiles, MissingFileIsAnErrorThatStays) {
    LevelData level("LevelFiles_List/Starter/Animals/stage9");
    EXPECT_FALSE(level.TryLoad());
    EXPECT_NE(level.LoadError().find("stage9"), std::string::npos) << level.LoadError();
    EXPECT_THROW(level.Letters(), LevelFileError);
    // The file is not looked for again.
    Write("LevelFiles_List/Starter/Animals/stage9.json", ListLevelText("9", "CAT", {{"CAT"}}));
    EXPECT_FALSE(level.TryLoad());
}

// Content beyond the limits is refused before anything is built for it, with a message naming
// the limit; values just inside still read.
TEST(LevelData, AbsurdContentIsRefusedWithTheLimit) {
    using namespace ContentLimits;
    const auto grid = nlohmann::json::parse(GridLevelText("1", "TEN", 3, 3, {{"TEN", false, 0, 0, {1}}}));
    // Works on a copy of grid, so changes do not pile up from case to case; the generic parameter
    // takes a different lambda each time.
    auto with = [&](auto change) {
        auto j = grid;
        change(j);
        return j.dump();
    };
    // One byte over the limit, the smallest length that has to be refused.
    const std::string longWord = std::string(kMaxWordBytes + 1, 'A');
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // empty: the level reads
    };
    // Values such as 1e308 or 92233720368547758086 fit no 64-bit integer, so the limit has to be
    // checked before any conversion to int, which C++ leaves undefined for a double out of range.
    const Case cases[] = {
        {"2,147,483,647 rows", with([](auto& j) { j["rowCount"] = 2147483647; }),
         "\"rowCount\" is 2147483647"},
        {"1000 x 1000", with([](auto& j) { j["rowCount"] = 1000, j["colCount"] = 1000; }), "limit of 100"},
        {"negative columns", with([](auto& j) { j["colCount"] = -3; }), "\"colCount\" is -3"},
        {"1e308 rows", with([](auto& j) { j["rowCount"] = 1e308; }), "limit of 100"},
        {"the largest board",
         with([](auto& j) { j["rowCount"] = kMaxBoardSide, j["colCount"] = kMaxBoardSide; }), ""},
        {"a column past 64 bits",
         with([](auto& j) { j["words"][0]["colIndex"] = nlohmann::json::parse("92233720368547758086"); }),
         "\"colIndex\" of the word TEN"},
        {"a negative row", with([](auto& j) { j["words"][0]["rowIndex"] = -1; }),
         "\"rowIndex\" of the word TEN is -1"},
        {"too many words", with([](auto& j) {
             // The word already there plus kMaxWords copies of it makes one more than the limit.
             for (size_t i = 0; i < kMaxWords; ++i) j["words"].push_back(j["words"][0]);
         }),
         "more than the limit of 500"},
        {"too many coins",
         with([](auto& j) { j["words"][0]["coinIndices"] = std::vector<int>(kMaxCoinIndices + 1, 0); }),
         "coin indices"},
        {"a long explanation",
         with([](auto& j) { j["words"][0]["explain"] = std::string(kMaxTextBytes + 1, 'x'); }),
         "\"explain\""},
        {"a long word", GridLevelText("1", "TEN", 3, 3, {{longWord, false, 0, 0}}), "a word is longer"},
        {"long letters", GridLevelText("1", longWord, 3, 3, {{"TEN", false, 0, 0}}), "letters are more"},
    };
    for (const Case& c : cases) {
        auto level = LevelData::FromText(c.text);
        // An empty message expects the level to load; the search below then passes by itself,
        // since empty text is found in any string.
        EXPECT_EQ(level->TryLoad(), c.message.empty()) << c.name << ": " << level->LoadError();
        EXPECT_NE(level->LoadError().find(c.message), std::string::npos)
            << c.name << ": " << level->LoadError();
    }
    // A coin position far outside its word is kept outside it, in range.
    auto farCoin = LevelData::FromText(with([](auto& j) { j["words"][0]["coinIndices"] = {1e300, -5e18}; }));
    ASSERT_TRUE(farCoin->TryLoad()) << farCoin->LoadError();
    // 1e300 is brought down to kMaxWordBytes and -5e18 up to -1. No word may be longer than
    // kMaxWordBytes, so its positions end at kMaxWordBytes - 1 at most, and neither value can land
    // on a letter by accident.
    EXPECT_EQ(farCoin->Words()[0].CoinIndices(), (std::vector<int>{int(kMaxWordBytes), -1}));
}

TEST(LevelData, TheProbesMutatedLevelIsRefusedNamingItsFile) {
    std::ifstream in(std::string(WORDGAME_TEST_FIXTURES) + "/regression/level-file-huge-number",
                     std::ios::binary);
    // Stops here when the fixture cannot be opened, so a missing file is not taken for refused
    // content.
    ASSERT_TRUE(in);
    auto level = LevelData::FromText(std::string((std::istreambuf_iterator<char>(in)), {}));
    EXPECT_FALSE(level->TryLoad());
    EXPECT_NE(level->LoadError().find("\"colIndex\""), std::string::npos) << level->LoadError();
}
