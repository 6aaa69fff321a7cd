// The controller's block of the save file: its exact form, a restart, the earlier format, the legacy
// file, records of the wrong shape, and the lock rules read from it.
#include <nlohmann/json.hpp>

#include "tests/game/GameTestScene.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {

using Strings = std::vector<std::string>;

// Puts the text where the scene looks for its save file. The file is read as the scene starts, so
// a test calls this before it creates one. The text is written as given, even when it is broken
// JSON.
void WriteSave(const DataFolder& data, const std::string& text) {
    WriteFile(data.path / "save.json", text);
}

// Returns the block under the given id, dumped again from the parsed tree, or an empty string when
// the text does not parse or holds no such block. The id is the controller's saveFileName, "save"
// unless a test configures another.
std::string SavedBlock(const std::string& file, const std::string& id = "save") {
    auto root = Engine::JsonNode::Parse(file);
    if (!root) return "";
    return (*root)[id].Raw() ? (*root)[id].Raw()->dump() : "";
}

// The file without the statistics' block (its words by day follow the calendar), in the writer's form.
std::string WithoutStats(const std::string& file) {
    // The last argument makes a parse error yield a discarded value instead of an exception. The
    // text is then returned unchanged, so a failed comparison shows what the file really held. An
    // ordered_json keeps the keys in file order, which makes the comparison cover their order too.
    auto root = nlohmann::ordered_json::parse(file, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return file;
    root.erase("player_stats");
    return root.dump();
}

// The grid holds character codes: 65 and 84 are the shown A and T, 32 marks a letter still hidden
// (TO's O), and 0 a cell that belongs to no word. AT was spelled, not hinted, so its flags stay
// false.
const char* kRecordOfAtAndTo =
    R"({"found_words":["AT"],"hint_indices":[{"key":"AT","value":[false,false]},{"key":"TO","value":[false,false]}],)"
    R"("character_grid":[[65,84],[0,32]],"extra_words":0,"found_extra_words":[]})";

// The 480 coins are the 490 of the starting file less 10 for one hint. ATE stands in both
// found_words and found_extra_words, and the grid is empty because level 12 is a list level. The
// points and the last completed level stay as they were, since TEA is not finished.
const char* kBlockOfLevel12 =
    R"({"version":2,"levels":[{"id":"12","data":{"found_words":["EAT","ATE"],"hint_indices":[{"key":"EAT",)"
    R"("value":[false,false,false]},{"key":"TEA","value":[true,false,false]}],"character_grid":[],"extra_words":1,)"
    R"("found_extra_words":["ATE"]}}],"coins":480,"game_points":26,"num_levels_till_ad_shown":4,)"
    R"("last_completed_level_number":11})";

// Plays the session behind the block of level 12: EAT found, ATE as an extra word, TEA's T by a hint.
void PlayLevel12(GameTestScene& s) {
    // Without the loaded list ATE would be judged invalid and leave no trace in the record.
    s.WaitForWordList();
    s.game->StartLevel(12);
    s.Spell("EAT");
    s.Spell("ATE");
    // EAT is found by now, so the lowest hidden position is TEA's first letter; that gives the
    // flags true, false, false.
    s.game->ShowHint();
}

}  // namespace

using SaveFile = SceneTest;
using Locking = SceneTest;

// Level 2 is started directly, with nothing completed before it. One of its two words is found, so
// the level stays open and the totals keep a new player's values: 100 coins and 0 for the rest.
TEST_F(SaveFile, AGridRecordIsWrittenExactly) {
    GameTestScene& s = Scene();
    s.game->StartLevel(2);
    s.Spell("AT");
    // A pause makes the save manager write the file, so the text may be read only after it.
    s.Pause();
    EXPECT_EQ(
        WithoutStats(s.SaveFileText()),
        std::string(R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true},)") +
            R"("mobile_ads_manager":{"ads_removed":false,"consent_status":0},)" +
            R"("save":{"version":2,"levels":[{"id":"2","data":)" + kRecordOfAtAndTo +
            R"(}],"coins":100,"game_points":0,"num_levels_till_ad_shown":0,"last_completed_level_number":0}})");
}

// Starts from a file with level 11 completed, so that the totals are not a new player's and must
// be carried through loading and saving.
TEST_F(SaveFile, AListSessionIsWrittenExactly) {
    WriteSave(data,
              R"({"save":{"version":2,"levels":[],"coins":490,"game_points":26,"num_levels_till_ad_shown":4,)"
              R"("last_completed_level_number":11}})");
    GameTestScene& s = Scene();
    PlayLevel12(s);
    // The switch belongs to another manager's block. Turning it off shows that each block is
    // written from its own state, while the controller's block still matches the constant.
    s.sounds->SetSoundTypeOnOff(Tolvik::SoundManager::SoundType::SoundEffect, false);
    s.Pause();
    EXPECT_EQ(WithoutStats(s.SaveFileText()),
              std::string(R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false},)") +
                  R"("mobile_ads_manager":{"ads_removed":false,"consent_status":0},"save":)" +
                  kBlockOfLevel12 + "}");
}

TEST_F(SaveFile, ARestartRestoresEveryRecord) {
    WriteSave(data,
              R"({"save":{"version":2,"levels":[],"coins":490,"game_points":26,"num_levels_till_ad_shown":4,)"
              R"("last_completed_level_number":11}})");
    {
        // A local scene is used here because it has to end, and so write its file, before the
        // second scene reads that file.
        GameTestScene s;
        PlayLevel12(s);
        s.game->StartLevel(1);
        s.Spell("AT");
        s.game->TogglePlayerSelectingHint();
        s.TapGrid(1, 1);  // TEN's E (no coin: level 1 counts as completed already)
    }                     // the scene ends: the save manager writes the file
    GameTestScene& s = Scene();
    // 490 coins less 10 for the single hint and 25 for the targeted one leaves 455, the same
    // number the coin text must show.
    EXPECT_EQ(s.game->Coins(), 480 - 25);
    EXPECT_EQ(s.game->GamePoints(), 26);
    EXPECT_EQ(s.game->NumLevelsTillAdShows(), 4);
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 11);
    EXPECT_EQ(s.coinController->coinsText->GetText(), "455");
    ASSERT_EQ(s.game->LevelSaveDatas().Size(), 2u);
    // The records come back in the order they were started, 12 before 1, and not sorted by level
    // number.
    EXPECT_EQ(s.game->LevelSaveDatas().begin()->first, "12");

    s.game->StartLevel(12);
    EXPECT_EQ(s.Record().foundWords, (Strings{"EAT", "ATE"}));
    EXPECT_EQ(s.Record().foundExtraWords, Strings{"ATE"});
    EXPECT_EQ(s.extraWords->extraWordsText->GetText(), "1");
    // The state of a cell is rebuilt from the record: a found word's cells are Found, a letter
    // with a hint flag is Hint, and the others are Blank.
    EXPECT_EQ(s.list->GetWordGridCells(s.Word("EAT"))[2]->CurrentState(), WordBoardCell::State::Found);
    EXPECT_EQ(s.list->GetWordGridCells(s.Word("TEA"))[0]->CurrentState(), WordBoardCell::State::Hint);
    EXPECT_EQ(s.list->GetWordGridCells(s.Word("TEA"))[1]->CurrentState(), WordBoardCell::State::Blank);
    // The second scene loads its own word list. Without the wait the count could stay at 1 merely
    // because extra words are not accepted yet, and not because ATE is remembered.
    s.WaitForWordList();
    s.Spell("ATE");
    EXPECT_EQ(s.Record().extraWords, 1);

    s.game->StartLevel(1);
    // The grid remembers which letters are shown. A cell is Found if a found word covers it, as
    // with A of AT, and Hint if only a hint showed it, as with TEN's E.
    EXPECT_EQ(s.Record().Cell(1, 1), u'E');
    EXPECT_EQ(s.GridCell(1, 1)->CurrentState(), WordBoardCell::State::Hint);
    EXPECT_EQ(s.GridCell(0, 0)->CurrentState(), WordBoardCell::State::Found);
    EXPECT_EQ(s.GridCell(2, 1)->CurrentState(), WordBoardCell::State::Blank);
    s.Pause();
    auto first = SavedBlock(s.SaveFileText());
    s.Pause();
    EXPECT_EQ(SavedBlock(s.SaveFileText()), first);  // a restored record saves as it was
}

// Fields the block leaves out, such as game_points, fall back to zero. The stored level number 5
// is used as it stands and is not worked out from the records.
TEST_F(SaveFile, AVersionTwoBlockIsTakenAsItIs) {
    WriteSave(data,
              R"({"save":{"version":2,"levels":[{"id":"12","data":{"found_words":[],"hint_indices":[)"
              R"({"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[false,false,false]}]}}],)"
              R"("coins":7,"last_completed_level_number":5}})");
    GameTestScene& s = Scene();
    EXPECT_EQ(s.game->Coins(), 7);
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 5);
    EXPECT_EQ(s.game->GamePoints(), 0);
    EXPECT_NE(s.game->GetLevelSaveData("12"), nullptr);  // kept, though it holds no progress
}

// A block without a version is the earlier format, in which each record carries its own completed
// flag. Levels 3, 9 and 4 are flagged, so the result is 9: neither the last one listed nor the
// stored 2. Of the five records only level 1 has a found word, so it alone is kept.
TEST_F(SaveFile, AnEarlierFormatBlockIsConverted) {
    WriteSave(
        data,
        R"({"save":{"levels":[)"
        R"({"id":"3","data":{"completed":true}},)"
        R"({"id":"9","data":{"completed":true,"found_words":[]}},)"
        R"({"id":"4","data":{"completed":true}},)"
        R"({"id":"1","data":{"found_words":["AT"],"hint_indices":[{"key":"AT","value":[false,false]},)"
        R"({"key":"NET","value":[false,false,false]},{"key":"TEN","value":[false,false,false]}],)"
        R"("character_grid":[[65,84,0,0],[0,32,0,0],[0,32,32,32]],"extra_words":0,"found_extra_words":[]}},)"
        R"({"id":"12","data":{"found_words":[],"hint_indices":[{"key":"EAT","value":[false,false,false]},)"
        R"({"key":"TEA","value":[false,false,false]}]}}],)"
        R"("coins":300,"game_points":40,"num_levels_till_ad_shown":2,"last_completed_level_number":2}})");
    GameTestScene& s = Scene();
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 9);  // the last completed level in catalogue order
    EXPECT_EQ(s.game->Coins(), 300);
    ASSERT_EQ(s.game->LevelSaveDatas().Size(), 1u);  // records without progress are dropped
    EXPECT_EQ(s.game->LevelSaveDatas().begin()->first, "1");
    s.game->StartLevel(1);
    EXPECT_EQ(s.GridCell(0, 1)->CurrentState(), WordBoardCell::State::Found);
    // The next save writes the converted block with its version, so a later start takes it as it
    // is.
    s.Pause();
    auto block = Engine::JsonNode::Parse(SavedBlock(s.SaveFileText()));
    ASSERT_TRUE(block);
    EXPECT_EQ((*block)["version"].AsInt(), 2);
    EXPECT_EQ((*block)["last_completed_level_number"].AsInt(), 9);
}

// A legacy file holds the bare block, without an id around it, and is named after saveFileName.
// Both sources exist here with different coins, 777 and 5, so the total tells which one was used.
TEST_F(SaveFile, TheLegacyFileWinsAndIsDeleted) {
    WriteFile(data.path / "legacy.json",
              R"({"version":2,"levels":[],"coins":777,"last_completed_level_number":3})");
    WriteSave(data, R"({"legacy":{"version":2,"levels":[],"coins":5}})");
    GameTestScene& s = Scene(FixtureContent(), [](GameController& g) { g.saveFileName = "legacy"; });
    EXPECT_EQ(s.game->Coins(), 777);
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 3);
    EXPECT_FALSE(std::filesystem::exists(data.path / "legacy.json"));
    // The progress now lives in the shared file under the id "legacy"; with the old file gone,
    // this is its only copy.
    s.Pause();
    auto block = Engine::JsonNode::Parse(SavedBlock(s.SaveFileText(), "legacy"));
    ASSERT_TRUE(block);
    EXPECT_EQ((*block)["coins"].AsInt(), 777);
}

TEST_F(SaveFile, TheSharedSaveFileIsNeverTakenForALegacyFile) {
    // With the default save id the legacy path names the shared file itself.
    WriteSave(data, R"({"save":{"version":2,"levels":[],"coins":321}})");
    GameTestScene& s = Scene();
    // Read as a legacy file, this text would show no coins at its top level, because they lie
    // inside "save", and the file would be deleted after reading. The 321 coins and the surviving
    // file rule out both.
    EXPECT_EQ(s.game->SaveFilePath(), s.saveManager->SaveFilePath());
    EXPECT_EQ(s.game->Coins(), 321);
    EXPECT_TRUE(std::filesystem::exists(data.path / "save.json"));
}

TEST_F(SaveFile, ALegacyNameOutsideTheDataFolderIsNotRead) {
    // The file lies beside the data folder and carries the test's name, so that other tests do not
    // share it; the test removes it itself at the end.
    const auto outside = data.path.parent_path() / (TestName() + "_outside.json");
    WriteFile(outside, R"({"version":2,"levels":[],"coins":999})");
    WriteSave(data, R"({"../)" + TestName() + R"(_outside":{"version":2,"levels":[],"coins":8}})");
    GameTestScene& s =
        Scene(FixtureContent(), [](GameController& g) { g.saveFileName = "../" + TestName() + "_outside"; });
    // The name still serves as the id of a block in the shared file, which gives the 8 coins. The
    // outside file, with its 999, is neither read nor deleted.
    EXPECT_EQ(s.game->Coins(), 8);
    EXPECT_TRUE(std::filesystem::exists(outside));
    std::filesystem::remove(outside);
}

TEST_F(SaveFile, AnUnreadableLegacyFileIsKeptAsideAndTheBlockIsUsed) {
    WriteFile(data.path / "legacy.json", "{not json");
    WriteSave(data, R"({"legacy":{"version":2,"levels":[],"coins":55}})");
    GameTestScene& s = Scene(FixtureContent(), [](GameController& g) { g.saveFileName = "legacy"; });
    EXPECT_EQ(s.game->Coins(), 55);
    EXPECT_FALSE(std::filesystem::exists(data.path / "legacy.json"));
    bool keptAside = false;
    // The name ends in a suffix the test does not know, so the folder is searched for the prefix;
    // rfind from position 0 matches only at the start of a name. The content must be the original
    // text, byte for byte.
    for (const auto& entry : std::filesystem::directory_iterator(data.path))
        keptAside |= entry.path().filename().string().rfind("legacy.json.unreadable-", 0) == 0 &&
                     ReadFile(entry.path()) == "{not json";
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(s.Logged("[GameController] The legacy save file"));
}

// The text breaks off inside an object. Not even the coins that precede the break are used: the
// player gets the starting 100, and the next pause writes a file that parses again.
TEST_F(SaveFile, AnUnreadableSaveFileStartsANewGame) {
    WriteSave(data, "{\"save\": {\"coins\": 12");
    GameTestScene& s = Scene();
    EXPECT_EQ(s.game->Coins(), 100);
    s.Pause();
    EXPECT_TRUE(Engine::JsonNode::Parse(s.SaveFileText()));
}

// Levels 1 and 3 fail on their own, as a grid row is the number 7 and the key AT appears twice, so
// they go at load. Level 2's grid is three by three instead of two by two, and EAT has two flags
// for three letters; that shows only beside the level's data. The coins and level 13 survive their
// neighbours.
TEST_F(SaveFile, RecordsOfTheWrongShapeAreDropped) {
    WriteSave(
        data,
        R"({"save":{"version":2,"levels":[)"
        R"({"id":"1","data":{"found_words":["AT"],"character_grid":[[65,84,0,0],7,[0,32,32,32]]}},)"
        R"({"id":"3","data":{"found_words":["AT"],"hint_indices":[{"key":"AT","value":[true,false]},)"
        R"({"key":"AT","value":[false,false]},{"key":"TEN","value":[false,false,false]}]}},)"
        R"({"id":"2","data":{"found_words":["AT"],"hint_indices":[{"key":"AT","value":[false,false]},)"
        R"({"key":"TO","value":[false,false]}],"character_grid":[[65,84,0],[0,32,0],[0,0,0]]}},)"
        R"({"id":"12","data":{"found_words":["EAT"],"hint_indices":[{"key":"EAT","value":[false,false]},)"
        R"({"key":"TEA","value":[false,false,false]}]}},)"
        R"({"id":"13","data":{"found_words":["GO"],"hint_indices":[{"key":"GO","value":[false,false]},)"
        R"({"key":"ON","value":[false,false]}],"character_grid":[[71,79],[0,32]]}}],"coins":60}})");
    GameTestScene& s = Scene();
    EXPECT_EQ(s.game->Coins(), 60);
    EXPECT_TRUE(s.Logged("[GameController] The saved progress of level 1 is dropped"));
    EXPECT_TRUE(s.Logged("[GameController] The saved progress of level 3 is dropped"));
    EXPECT_EQ(s.game->GetLevelSaveData("1"), nullptr);
    EXPECT_EQ(s.game->GetLevelSaveData("3"), nullptr);

    // Records that do not fit their level are noticed when it starts, and it starts afresh.
    for (const char* id : {"2", "12"}) {
        s.game->StartLevel(std::stoi(id));
        EXPECT_TRUE(
            s.Logged(std::string("[GameController] The saved progress of level ") + id + " does not fit"));
        EXPECT_TRUE(s.Record().foundWords.empty()) << id;
    }
    // Level 13's record fits, so GO is still found and ON alone completes the level.
    s.game->StartLevel(13);
    EXPECT_EQ(s.Record().foundWords, Strings{"GO"});
    s.Spell("ON");
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 13);
}

// One number decides everything: with 2 completed, level 3 is open and level 4 is locked. Pack 0
// holds levels 1 to 12 and is open but unfinished; pack 1 starts at 13 and is locked. The empty
// category is neither locked nor completed.
TEST_F(Locking, FollowsTheFurthestCompletedLevel) {
    WriteSave(data, R"({"save":{"version":2,"levels":[],"coins":1,"last_completed_level_number":2}})");
    GameTestScene& s = Scene();
    auto& packs = s.game->PackInfos();
    auto level = [&](int n) { return s.game->FindLevel(n); };
    EXPECT_FALSE(s.game->IsLevelLocked(*level(3)));
    EXPECT_TRUE(s.game->IsLevelLocked(*level(4)));
    EXPECT_TRUE(s.game->IsLevelCompleted(*level(2)));
    EXPECT_FALSE(s.game->IsLevelCompleted(*level(3)));
    const auto& gridBasics = packs[0].categoryInfos[0];
    const auto& empty = packs[0].categoryInfos[1];
    const auto& wordLists = packs[0].categoryInfos[2];
    EXPECT_TRUE(s.game->IsCategoryCompleted(gridBasics));
    EXPECT_FALSE(s.game->IsCategoryLocked(empty));
    EXPECT_FALSE(s.game->IsCategoryCompleted(empty));
    EXPECT_FALSE(s.game->IsCategoryLocked(wordLists));
    EXPECT_FALSE(s.game->IsCategoryCompleted(wordLists));
    EXPECT_FALSE(s.game->IsPackLocked(packs[0]));
    EXPECT_TRUE(s.game->IsPackLocked(packs[1]));
    EXPECT_FALSE(s.game->IsPackCompleted(packs[0]));
    EXPECT_FALSE(s.game->IsLastLevelInGameCompleted());
    EXPECT_EQ(s.ui->playButtonText->GetText(), "PLAY LEVEL 3");
}

TEST_F(Locking, APackEndingInAnEmptyCategoryIsNeverCompleted) {
    // Level 1 counts as completed, so finishing level 2 reaches the end of the shortened
    // catalogue.
    WriteSave(data, R"({"save":{"version":2,"levels":[],"coins":1,"last_completed_level_number":1}})");
    GameTestScene& s = Scene(FixtureContent(), [](GameController& g) {
        g.packInfos.resize(1);
        g.packInfos[0].categoryInfos.resize(2);  // Grid Basics, then the empty category
    });
    s.game->StartLevel(2);
    s.screens->Show("game");
    s.Spell("AT");
    s.Spell("TO");
    EXPECT_FALSE(s.game->IsPackCompleted(s.game->PackInfos()[0]));
    EXPECT_FALSE(s.game->IsLastLevelInGameCompleted());
    // Level 2 is still the last level there is: the next-level action goes home.
    s.runner.RunFor(0.6f);
    // The popup appears a moment after the last word, hence the wait before it. The action is what
    // its next-level button would send; with no level 3 in the catalogue, the main screen follows
    // and level 2 stays the active one.
    s.popup["level_complete"]->HideWithAction("play_next");
    s.runner.RunFor(0.5f);
    EXPECT_EQ(s.screens->CurrentScreenId(), "main");
    EXPECT_EQ(s.Level().levelData->Id(), "2");
}
