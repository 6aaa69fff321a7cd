// Completing levels: rewards, the level-complete data, the popup, the rate prompt, advert pacing and
// the move to the next level.
#include "ads/MobileAdsSettings.h"
#include "rules/LevelCompleteData.h"
#include "tests/game/GameTestScene.h"
#include "tests/support/LevelText.h"
#include "wheel/SelectedLetters.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {

using Strings = std::vector<std::string>;

// Decodes the data of the latest showing of the popup. A failed EXPECT doesn't leave the function,
// so an empty list returns a default here before back() could be called on it, and undecodable
// data falls back the same way.
LevelCompleteData LastCompletion(GameTestScene& s) {
    const auto& shown = s.popup["level_complete"]->shown;
    EXPECT_FALSE(shown.empty());
    if (shown.empty()) return {};
    auto data = LevelCompleteData::FromPopupData(shown.back());
    EXPECT_TRUE(data.has_value());
    return data.value_or(LevelCompleteData{});
}

// The wait lets the hiding and the move that the action starts run to their end, so callers can
// check the level and screen straight away.
void Close(GameTestScene& s, const std::string& action) {
    s.popup["level_complete"]->HideWithAction(action);
    s.runner.RunFor(0.5f);
}

// A catalogue of one category with `count` one-word list levels, each spelled AT.
void WriteLongCatalogue(const ContentFolder& content, int count) {
    // The count is spliced in as a bare number, which levelFiles takes in place of a list of
    // files.
    content.Write("game.json", R"({"packInfos": [{"packName": "Long", "categoryInfos": [
        {"displayName": "Run", "coinsAwarded": 1, "levelFiles": )" +
                                   std::to_string(count) + "}]}]}");
    // Starts at 1 so that the stage number, the id and the level's number in the game agree; there
    // is just one category.
    for (int i = 1; i <= count; ++i)
        content.Write("LevelFiles_List/Long/Run/stage" + std::to_string(i) + ".json",
                      ListLevelText(std::to_string(i), "AT", {{"AT"}}));
}

}  // namespace

using Completion = SceneTest;
using NextLevel = SceneTest;
using BrokenLevel = SceneTest;

TEST_F(Completion, FirstCompletionPaysPointsCategoryPrizeAndExtraWords) {
    GameTestScene& s = Scene();
    // ATE, EAT and TEA aren't board words, so the word list has to be loaded before they can be
    // accepted as extra words.
    s.WaitForWordList();
    s.game->StartLevel(2);  // the last level of "Grid Basics" (prize 20); letters A T O E
    for (const char* extra : {"ATE", "EAT", "TEA"}) s.Spell(extra);
    s.runner.RunFor(SelectedLetters::kFlyAnimDuration + 0.05f);  // the counter steps up when the word lands
    EXPECT_EQ(s.extraWords->extraWordsText->GetText(), "3");
    s.Spell("AT");
    // Drops the sounds of the earlier words, so that the check after TO sees just what the
    // completing word plays.
    s.ClearSounds();
    s.Spell("TO");
    EXPECT_EQ(s.GameSounds(), Strings{"word-correct"});
    EXPECT_TRUE(s.Logged("[GameController] Level 2 complete"));
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 2);
    // Completing a level discards its saved progress.
    EXPECT_EQ(s.game->GetLevelSaveData("2"), nullptr);
    // The starting 100, the category prize of 20 and one coin for each of the 3 extra words make
    // 123.
    EXPECT_EQ(s.game->Coins(), 123);
    EXPECT_EQ(s.game->GamePoints(), 4);  // 4 letters x round(sqrt 2)

    // The popup comes half a second later.
    s.runner.RunFor(0.45f);
    // At 0.45 seconds the popup must still be waiting; the next 0.1 carries the time past the half
    // second.
    EXPECT_TRUE(s.popup["level_complete"]->shown.empty());
    s.runner.RunFor(0.1f);
    const LevelCompleteData d = LastCompletion(s);
    EXPECT_EQ(d.level.levelData->Id(), "2");
    EXPECT_FALSE(d.completedBefore);
    EXPECT_EQ(std::tuple(d.gamePointsBefore, d.gamePointsAwarded), std::tuple(0, 4));
    // The two awards form a chain: the prize takes the balance from 100 to 120, and the extra
    // words start from that 120 and end at 123, the real balance.
    EXPECT_EQ(std::tuple(d.categoryCoinsAwarded, d.categoryCoinsFrom, d.categoryCoinsTo),
              std::tuple(20, 100, 120));
    EXPECT_EQ(std::tuple(d.extraWordsCoinsAwarded, d.extraWordsCoinsFrom, d.extraWordsCoinsTo),
              std::tuple(3, 120, 123));
    EXPECT_FALSE(d.isLastLevel);
    // Eleven entries, one for each value of the completion data that this test reads, counting
    // level, completedBefore and isLastLevel. A value added to the data has to change this number.
    EXPECT_EQ(s.popup["level_complete"]->shown.back().size(), 11u);
    // The balance on screen is left to the popup's own count.
    EXPECT_EQ(s.coinController->coinsText->GetText(), "100");
}

TEST_F(Completion, AReplayPaysNothing) {
    GameTestScene& s = Scene();
    s.game->StartLevel(2);
    s.Spell("AT");
    s.Spell("TO");
    s.runner.RunFor(0.6f);
    Close(s, "back");
    // Taken after the first completion has paid, as the baseline that the replay must leave
    // untouched.
    const int coins = s.game->Coins(), points = s.game->GamePoints();

    s.screens->Show("game");  // picked again from the level list
    s.runner.RunFor(0.5f);
    s.game->StartLevel(2);  // a fresh record: the board starts empty
    EXPECT_TRUE(s.Record().foundWords.empty());
    EXPECT_EQ(s.grid->GetWordGridCells(s.Word("AT"))[0]->CurrentState(), WordBoardCell::State::Blank);
    s.Spell("AT");
    s.Spell("TO");
    s.runner.RunFor(0.6f);
    const LevelCompleteData d = LastCompletion(s);
    EXPECT_TRUE(d.completedBefore);
    // On a replay the from and to values are zero as well, not the current balance, so they can't
    // be read as a balance when nothing was awarded.
    EXPECT_EQ(std::tuple(d.gamePointsAwarded, d.categoryCoinsAwarded, d.categoryCoinsFrom, d.categoryCoinsTo,
                         d.extraWordsCoinsAwarded, d.extraWordsCoinsFrom, d.extraWordsCoinsTo),
              std::tuple(0, 0, 0, 0, 0, 0, 0));
    // Unlike the coin values, the points total is still filled in when nothing is awarded.
    EXPECT_EQ(d.gamePointsBefore, points);
    EXPECT_EQ(s.game->Coins(), coins);
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 2);
}

TEST_F(Completion, CompletingAnEarlierLevelKeepsTheFurthestOne) {
    GameTestScene& s = Scene();
    // Goes straight to the later level, leaving 12 unplayed, so that the furthest level is ahead
    // of the one completed next.
    s.game->StartLevel(13);
    s.Spell("GO");
    s.Spell("ON");
    EXPECT_EQ(s.game->GamePoints(), 12);  // 3 letters x round(sqrt 13)
    s.game->StartLevel(12);
    s.Spell("EAT");
    s.Spell("TEA");
    // This number only moves forward. It also decides what counts as completed, which is why level
    // 12 pays no points although it was never played before.
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 13);
    EXPECT_EQ(s.game->GamePoints(), 12);  // level 12 counts as completed already
}

TEST_F(NextLevel, PlayNextStartsTheFollowingLevelAcrossCategoryEnds) {
    GameTestScene& s = Scene();
    s.game->StartLevel(2);
    s.Spell("AT");
    s.Spell("TO");
    s.runner.RunFor(0.6f);
    Close(s, "play_next");
    EXPECT_EQ(s.Level().levelData->Id(), "3");  // over the empty category
    // The move to a next level is what advances the advert counter; it goes up by one for each.
    EXPECT_EQ(s.game->NumLevelsTillAdShows(), 1);
}

TEST_F(NextLevel, TheGridButtonAndDismissingBothLeadToTheLevelList) {
    GameTestScene& s = Scene();
    // The game screen is shown first so that arriving at the level list is a real change of
    // screen.
    s.screens->Show("game");
    s.runner.RunFor(0.5f);
    s.game->StartLevel(2);
    s.Spell("AT");
    s.Spell("TO");
    s.runner.RunFor(0.6f);
    Close(s, "back");
    EXPECT_EQ(s.Level().levelData->Id(), "2");
    EXPECT_EQ(s.screens->CurrentScreenId(), "level");
    // Going back to the list isn't a move to a next level, so the counter stays where it was.
    EXPECT_EQ(s.game->NumLevelsTillAdShows(), 0);

    s.screens->Show("game");
    s.runner.RunFor(0.5f);
    s.game->StartLevel(3);
    s.Spell("AT");
    s.Spell("TEN");
    s.runner.RunFor(0.6f);
    // A dismissal carries no action, unlike the grid button's "back", yet has to end in the same
    // place.
    s.popup["level_complete"]->Hide(Tolvik::Popup::Cancelled::Yes);
    s.runner.RunFor(0.5f);
    // Not the finished board: the level list of its category, where the player can go on.
    EXPECT_EQ(s.screens->CurrentScreenId(), "level");
    EXPECT_EQ(s.Level().levelData->Id(), "3");
}

TEST_F(NextLevel, AfterTheLastLevelOfTheCatalogueGoesHome) {
    GameTestScene& s = Scene();
    s.screens->Show("game");
    s.runner.RunFor(0.5f);
    s.game->StartLevel(13);
    s.Spell("GO");
    s.Spell("ON");
    s.runner.RunFor(0.6f);
    EXPECT_TRUE(LastCompletion(s).isLastLevel);
    EXPECT_TRUE(s.game->IsLastLevelInGameCompleted());
    Close(s, "play_next");
    EXPECT_EQ(s.screens->CurrentScreenId(), "main");
    // Nothing follows level 13, so it stays the current level while the screen changes.
    EXPECT_EQ(s.Level().levelData->Id(), "13");
    EXPECT_EQ(s.game->NumLevelsTillAdShows(), 0);  // going home is not a move to a next level
}

TEST_F(NextLevel, AdvertsComeAtAFixedPaceAfterLevelThirty) {
    // Adverts on, with no network for interstitials: every request says so in the log.
    struct AdsOn {
        // Consent is set to not required so that no consent step stands between the game and its
        // advert requests.
        AdsOn() {
            auto settings = std::make_unique<MobileAdsSettings>();
            settings->adsEnabled = true;
            settings->consentSetting = MobileAdsSettings::ConsentSetting::NotRequired;
            MobileAdsSettings::SetInstance(std::move(settings));
        }
        // The settings are global, so they are reset in a destructor, which runs even when the
        // ASSERT in the loop leaves the test early.
        ~AdsOn() { MobileAdsSettings::SetInstance(nullptr); }
    } adsOn;
    ContentFolder& content = Content(false);
    WriteLongCatalogue(content, 40);
    GameTestScene& s = Scene(content.Path());
    // Counts requests by their log line. Comparing the count before and after a popup closes ties
    // a request to the level just completed.
    auto adsRequested = [&] {
        int n = 0;
        for (const auto& line : s.log)
            n += line.find("[MobileAdsManager] Interstitial ads are not enabled") != std::string::npos;
        return n;
    };
    s.game->StartLevel(28);
    std::vector<int> adsAfter;
    for (int level = 28; level <= 35; ++level) {
        // An ASSERT, because once the levels are out of step the later rounds would credit adverts
        // to the wrong level.
        ASSERT_EQ(s.Level().levelData->GameLevelNumber(), level);
        s.Spell("AT");
        s.runner.RunFor(0.6f);
        const int before = adsRequested();
        Close(s, "play_next");
        if (adsRequested() > before) adsAfter.push_back(level);
    }
    // The counter reaches 3 after level 30 (too early for adverts), 6 after level 33.
    EXPECT_EQ(adsAfter, std::vector<int>{33});
    // Eight popups closed with play_next, for levels 28 to 35, give 8: an advert request doesn't
    // reset the counter.
    EXPECT_EQ(s.game->NumLevelsTillAdShows(), 8);
}

TEST_F(NextLevel, TheRatePromptFollowsEveryThirtiethLevelUntilAnswered) {
    ContentFolder& content = Content(false);
    WriteLongCatalogue(content, 31);
    GameTestScene& s = Scene(content.Path());
    // Level 29 comes first to show that an ordinary completion doesn't open the prompt.
    s.game->StartLevel(29);
    s.Spell("AT");
    s.runner.RunFor(0.6f);
    EXPECT_FALSE(s.ratePrompt->IsOpen());
    Close(s, "play_next");
    s.Spell("AT");  // level 30
    s.runner.RunFor(0.6f);
    EXPECT_TRUE(s.ratePrompt->IsOpen());
    s.ratePrompt->OnNeverClicked();
    // The refusal is kept in the preferences, so it can hold beyond this one prompt.
    EXPECT_EQ(Engine::Prefs::GetInt("hasRate"), 1);
    EXPECT_FALSE(s.ratePrompt->IsOpen());
    // Level 30 is completed a second time with the answer already stored, and the prompt has to
    // stay closed.
    s.game->StartLevel(30);
    s.Spell("AT");
    s.runner.RunFor(0.6f);
    EXPECT_FALSE(s.ratePrompt->IsOpen());
}

TEST_F(BrokenLevel, StartingItLogsAndKeepsTheCurrentLevel) {
    ContentFolder& content = Content();
    const std::string lists = "LevelFiles_List/Starter/Word Lists/";
    // Stage numbers trail the ids by two in this category: stage2 holds level 4 and stage7 holds
    // level 9. The files are damaged before the scene is built on the folder.
    content.Write(lists + "stage2.json", "{\"id\": \"4\", \"letters\": \"%%%\"}");      // not Base64
    std::filesystem::remove(content.path / (lists + "stage3.json"));                    // missing
    content.Write(lists + "stage4.json", "{\"id\": \"6\", \"type\": 1, \"words\": [");  // not JSON
    content.Write(lists + "stage5.json", ListLevelText("7", "AT", {}));                 // no words
    content.Write(lists + "stage6.json", ListLevelText("8", "AT", {{"AT"}, {"AT"}}));   // a word twice
    content.Write(lists + "stage7.json",
                  GridLevelText("9", "TEN", 2, 2, {{"TEN", false, 0, 0}}));  // off the grid
    GameTestScene& s = Scene(content.Path());
    s.game->StartLevel(3);
    // A refused start must leave three things as they were: level 3 stays current, the reason is
    // logged, and no save record appears for the broken level.
    for (int broken : {4, 5, 6, 7, 8, 9}) {
        s.game->StartLevel(broken);
        EXPECT_EQ(s.Level().levelData->Id(), "3") << broken;
        EXPECT_TRUE(s.Logged("[GameController] Level " + std::to_string(broken) + " cannot be started"))
            << broken;
        EXPECT_EQ(s.game->GetLevelSaveData(std::to_string(broken)), nullptr) << broken;
    }
    // Level 3 has two words, AT and TEN, so two cells show that the failed starts didn't clear or
    // rebuild its board.
    EXPECT_EQ(s.list->WordBoardCells().size(), 2u);
    s.Spell("AT");  // the level plays on
    EXPECT_EQ(s.Record().foundWords, Strings{"AT"});
    s.game->StartLevel(10);  // and the good levels after the broken ones start
    EXPECT_EQ(s.Level().levelData->Id(), "10");
}
