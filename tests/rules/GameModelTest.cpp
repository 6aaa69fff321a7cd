// The rules of play without a scene: the model over a catalogue of levels made from level texts.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "engine/Json.h"
#include "framework/Utilities.h"
#include "rules/GameModel.h"
#include "tests/support/LevelText.h"
#include "tests/support/TwoLevelModel.h"

namespace ZedovIrod {
namespace {

using Testing::GridLevelText;
using Testing::ListLevelText;
using Testing::WordSpec;
using Kind = GameModel::WordOutcome::Kind;
using Result = GameModel::HintOutcome::Result;
using Flags = std::vector<bool>;
using Words = std::vector<std::string>;

// Level 1 (grid, 3 x 4): AT across from (0,0), TEN down from its T, NET across from the N of TEN.
//   A T . .
//   . E . .
//   . N E T
// Level 2 (list): AT, TEN.
// Both in one category whose prize is 20 coins.
PackInfo TestPack() {
    PackInfo pack;
    pack.packName = "Test";
    return pack;
}
// The prize belongs to the category as a whole, so the tests about it play level 2, the last one.
CategoryInfo FirstCategory() {
    CategoryInfo category;
    category.displayName = "First";
    category.coinsAwarded = 20;
    return category;
}

// Sets up both levels anew for each test, so a test starts without progress and with 100 coins,
// the sum that the expected balances below are reckoned from.
class GameModelTest : public Testing::TwoLevelModel {
protected:
    GameModelTest()
        : TwoLevelModel(TestPack(), FirstCategory(),
                        GridLevelText("1", "TENA", 3, 4,
                                      {{"AT", false, 0, 0}, {"TEN", true, 0, 1}, {"NET", false, 2, 1}}),
                        ListLevelText("2", "TENA", {{"AT"}, {"TEN"}})) {}
    // The model reports words as pointers to level data; comparing their texts keeps the
    // expectations readable and independent of addresses.
    static Words Texts(const std::vector<const WordData*>& words) {
        Words out;
        for (const WordData* w : words) out.push_back(w->Word());
        return out;
    }
    // Gives a saved block as text, so that two saves can be compared as strings.
    static std::string Json(const Tolvik::SaveMap& block) {
        return Tolvik::Utilities::ConvertToJsonString(Tolvik::SaveValue(block), false);
    }
    // Always the first candidate: the multi-hint's choice made predictable.
    static int First(int min, int) { return min; }
};

TEST_F(GameModelTest, TheWordCheckFollowsItsFixedOrder) {
    // The rows run in order on one model, and each builds on the guesses before it: AT is new in
    // the second row and already found in the third. A row's word list is the state after its
    // guess, so rows cannot be moved on their own.
    Start(1);
    model.SetWordList({"tea", "at"});
    struct Case {
        const char* word;
        Kind kind;
        Words found;
        int extraWords;
    };
    const Case cases[] = {
        {"ZZZ", Kind::Invalid, {}, 0},
        {"at", Kind::Target, {"AT"}, 0},  // a target word in another case, though the list has it too
        {"AT", Kind::AlreadyFound, {"AT"}, 0},
        {"TEA", Kind::Extra, {"AT", "TEA"}, 1},
        {"TEA", Kind::AlreadyFound, {"AT", "TEA"}, 1},
    };
    for (const Case& c : cases) {
        const auto outcome = model.CheckWord(c.word);
        // An empty outcome means that there was no level to judge the word by, which differs from
        // a judgement of Invalid.
        ASSERT_TRUE(outcome) << c.word;
        EXPECT_EQ(outcome->kind, c.kind) << c.word;
        EXPECT_EQ(Record().foundWords, c.found) << c.word;
        EXPECT_EQ(outcome->extraWordsFound, c.extraWords) << c.word;
        EXPECT_FALSE(outcome->boardComplete) << c.word;
    }
    // Extra words are kept twice: foundWords has them among the target words, which is how a
    // second TEA is known, and this list has only the extras.
    EXPECT_EQ(Record().foundExtraWords, Words{"TEA"});
}

TEST_F(GameModelTest, WithoutALevelOrAWordListNothingIsJudgedAsExtra) {
    // No level has been started, so there is no outcome at all.
    EXPECT_FALSE(model.CheckWord("AT"));
    Start(1);
    EXPECT_EQ(model.CheckWord("TEA")->kind, Kind::Invalid) << "the list has not loaded yet";
}

TEST_F(GameModelTest, AWordFillingACrossingWordsLastCellFindsItToo) {
    Start(1);
    // The first hint shows the A of AT (lowest letter index; AT sorts first), so TEN's T completes AT.
    ASSERT_EQ(model.ShowHint(10).reveals[0].word->Word(), "AT");
    // TEN runs down column 1, and its T at (0,1) is the last hidden letter of AT, whose A the hint
    // has shown. One guess thus finds two words, the guessed one first.
    const auto ten = model.CheckWord("TEN");
    EXPECT_EQ(Texts(ten->crossings), Words{"AT"});
    EXPECT_EQ(Record().foundWords, (Words{"TEN", "AT"}));
    // Row 2, column 1 is the last letter of TEN and the first of NET. NET still lacks its E and T,
    // so the board is complete only after the next guess.
    EXPECT_EQ(Record().Cell(2, 1), u'N');
    EXPECT_FALSE(ten->boardComplete);
    EXPECT_TRUE(model.CheckWord("NET")->boardComplete);
}

TEST_F(GameModelTest, AHintLetterCompletesItsWord) {
    Start(1);
    // AT fills (0,0) and (0,1), NET fills (2,1) to (2,3). That leaves (1,1) as the only hidden
    // cell of the board.
    model.CheckWord("AT");
    model.CheckWord("NET");
    // Only the E of TEN is hidden: its T and N were shown by AT and NET.
    const auto hint = model.ShowHint(10);
    ASSERT_EQ(hint.result, Result::Shown);
    ASSERT_EQ(hint.reveals.size(), 1u);
    EXPECT_EQ(hint.reveals[0].word->Word(), "TEN");
    // Letter indexes count from zero, so the E in the middle of TEN is 1.
    EXPECT_EQ(hint.reveals[0].letterIndex, 1);
    EXPECT_EQ(Texts(hint.reveals[0].wordsFound), Words{"TEN"});
    // A hint can finish a board just as a guess can, and the reveal has to say so, since no word
    // check follows it.
    EXPECT_TRUE(hint.reveals[0].boardComplete);
    EXPECT_EQ(model.Coins(), 90);
}

TEST_F(GameModelTest, HintsChargeOnlyWhenTheyShowSomething) {
    Start(2);
    // One coin short of the price, to test the edge: the hint is refused and the balance stays as
    // it was.
    model.SetCoins(9);
    EXPECT_EQ(model.ShowHint(10).result, Result::NotEnoughCoins);
    EXPECT_EQ(model.Coins(), 9);
    // With enough coins, the refusals that follow can only come from the finished board and not
    // from the price.
    model.SetCoins(100);
    model.CheckWord("AT");
    model.CheckWord("TEN");
    EXPECT_EQ(model.ShowHint(10).result, Result::NothingToShow) << "a finished board";
    EXPECT_EQ(model.ShowMultiHint(50, 5, First).result, Result::NothingToShow);
    EXPECT_EQ(model.Coins(), 100);
}

TEST_F(GameModelTest, TheMultiHintOnAListRevealsLettersUntilWordsAreFound) {
    Start(2);
    // The 3 is the number of letters and the 50 is the price of the whole hint, not of one letter:
    // 100 coins become 50.
    const auto hint = model.ShowMultiHint(50, 3, First);
    ASSERT_EQ(hint.result, Result::Shown);
    // Has to hold before the reveals at index 1 and 2 are read.
    ASSERT_EQ(hint.reveals.size(), 3u);
    // Always the first candidate: A and T of AT (found by its last letter), then T of TEN.
    EXPECT_EQ(Texts(hint.reveals[1].wordsFound), Words{"AT"});
    EXPECT_EQ(hint.reveals[2].word->Word(), "TEN");
    // The flags tell which letters of the word hints have shown. TEN has only its first, so the
    // board is still open.
    EXPECT_EQ(*Record().HintIndices("TEN"), (Flags{true, false, false}));
    EXPECT_FALSE(hint.reveals[2].boardComplete);
    EXPECT_EQ(model.Coins(), 50);
}

TEST_F(GameModelTest, TheTargetedHintNeedsItsModeAndThePrice) {
    Start(1);
    EXPECT_FALSE(model.TapCell(0, 0).hintWord) << "not in the mode";
    // The price of 25 is tried from both sides: 24 coins do not open the mode and exactly 25 do.
    model.SetCoins(24);
    EXPECT_EQ(model.TogglePlayerSelectingHint(25), GameModel::ToggleResult::NotEnoughCoins);
    model.SetCoins(25);
    EXPECT_EQ(model.TogglePlayerSelectingHint(25), GameModel::ToggleResult::Entered);
    // The tap only names the word and letter under the cell; showing the letter is a separate
    // call, and the balance can change between the two.
    const auto tap = model.TapCell(0, 0);
    ASSERT_TRUE(tap.hintWord);
    EXPECT_EQ(tap.hintWord->Word(), "AT");
    model.SetCoins(20);  // spent meanwhile
    // The price is checked a second time here. Without that check, 20 coins less 25 would leave
    // -5. The refused hint also ends the selecting mode.
    EXPECT_EQ(model.ShowTargetedHint(*tap.hintWord, tap.hintLetter, 25).result, Result::NotEnoughCoins);
    EXPECT_FALSE(model.PlayerSelectingHint());
    EXPECT_EQ(model.Coins(), 20) << "never below zero";
}

TEST_F(GameModelTest, AFirstCompletionPaysPointsThePrizeAndTheExtraWords) {
    Start(2);  // the category's last level: its prize is paid
    // Neither word is in the level, so both count as extra words and pay coins at the end.
    model.SetWordList({"tea", "eat"});
    model.CheckWord("TEA");
    model.CheckWord("EAT");
    model.CheckWord("AT");
    ASSERT_TRUE(model.CheckWord("TEN")->boardComplete);
    // The sums in order: the category prize of 20 pays 40 here, which takes 100 to 140, and the
    // two extra words pay 4 more, which gives 144. The second sum starts where the first one ends.
    const LevelCompleteData data = model.CompleteLevel(packs, 2);
    EXPECT_FALSE(data.completedBefore);
    EXPECT_EQ(data.gamePointsAwarded, 4 * 1);  // four letters times the rounded root of 2
    EXPECT_EQ(data.categoryCoinsFrom, 100);
    EXPECT_EQ(data.categoryCoinsTo, 140);
    EXPECT_EQ(data.extraWordsCoinsTo, 144);
    EXPECT_TRUE(data.isLastLevel);
    EXPECT_EQ(model.Coins(), 144);
    EXPECT_EQ(model.LastCompletedLevelNumber(), 2);
    EXPECT_TRUE(model.LevelSaveDatas().Empty()) << "the record goes";

    // Played again: nothing is paid.
    Start(2);
    model.CheckWord("AT");
    model.CheckWord("TEN");
    const LevelCompleteData again = model.CompleteLevel(packs, 2);
    // Coins and points stay at 144 and 4, so playing a finished level over and over earns nothing.
    EXPECT_TRUE(again.completedBefore);
    EXPECT_EQ(model.Coins(), 144);
    EXPECT_EQ(model.GamePoints(), 4);
}

TEST_F(GameModelTest, TheNextLevelCountsForTheAdvertsAndEndsAtTheCatalogue) {
    Start(1);
    // Level 1 has a successor, so the move is counted for the adverts.
    auto next = model.PlayNextLevel(packs, 3);
    EXPECT_FALSE(next.goHome);
    EXPECT_EQ(next.gameLevelNumber, 2);
    EXPECT_FALSE(next.showInterstitial) << "not within the first thirty levels";
    EXPECT_EQ(model.NumLevelsTillAdShows(), 1);
    Start(2);
    // Level 2 is the last of the catalogue. There is no next level to name, and the counter keeps
    // its value.
    next = model.PlayNextLevel(packs, 3);
    EXPECT_TRUE(next.goHome);
    EXPECT_EQ(model.NumLevelsTillAdShows(), 1) << "going home is not a move on";
}

TEST_F(GameModelTest, LocksFollowTheFurthestCompletedLevel) {
    // Progress is a single number, not a mark on each level: with 0 completed only level 1 is
    // open, and with 1 completed level 2 opens as well.
    const LevelData& first = *packs[0].categoryInfos[0].LevelDatas()[0];
    const LevelData& second = *packs[0].categoryInfos[0].LevelDatas()[1];
    EXPECT_FALSE(model.IsLevelLocked(first));
    EXPECT_TRUE(model.IsLevelLocked(second));
    model.SetLastCompletedLevelNumber(1);
    EXPECT_FALSE(model.IsLevelLocked(second));
    EXPECT_TRUE(model.IsLevelCompleted(first));
    // One of the two levels is still unfinished; a category is completed only with its last level.
    EXPECT_FALSE(model.IsCategoryCompleted(packs[0].categoryInfos[0]));
    model.SetLastCompletedLevelNumber(2);
    EXPECT_TRUE(model.IsLastLevelInGameCompleted(packs));
}

TEST_F(GameModelTest, TheSavedBlockReadsBackAndDropsRecordsThatDoNotLoad) {
    Start(1);
    // A found word and a hint give the saved record both kinds of progress to carry.
    model.CheckWord("AT");
    model.ShowHint(10);
    const std::string saved = Json(model.Save());

    GameModel restored;
    restored.Load(*Engine::JsonNode::Parse(saved), packs);
    // Comparing the two saves as text covers all that is saved, without naming each value.
    EXPECT_EQ(Json(restored.Save()), saved) << "the same bytes again";
    EXPECT_EQ(restored.Coins(), 90);

    // Declared before the model whose reporter writes into it, so it lives longer than the lambda
    // that refers to it.
    std::vector<std::string> dropped;
    GameModel broken;
    broken.SetReporter([&](GameModel::Severity, const std::string& m) { dropped.push_back(m); });
    // The record names an existing level, but its character grid cannot be read. Only that record
    // is lost: the coins beside it are still taken over, and the reporter is told once.
    broken.Load(*Engine::JsonNode::Parse(
                    R"({"version":2,"coins":5,"levels":[{"id":"1","data":{"character_grid":[1]}}]})"),
                packs);
    EXPECT_TRUE(broken.LevelSaveDatas().Empty());
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_NE(dropped[0].find("The saved progress of level 1 is dropped"), std::string::npos);
    EXPECT_EQ(broken.Coins(), 5);
}

TEST_F(GameModelTest, ARecordThatDoesNotFitItsLevelStartsItAfresh) {
    Start(1);
    model.CheckWord("AT");
    // Changes the record that the first Start created, so the second Start meets saved progress of
    // the wrong shape. It then begins with no words found and reports once, which also shows that
    // the first Start reported nothing.
    Record().characterGrid.pop_back();  // a grid of another shape, as an older game's might be
    Start(1);
    EXPECT_TRUE(Record().foundWords.empty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("does not fit the level"), std::string::npos);
}

TEST_F(GameModelTest, SavedNumbersAreReadIntoRangeAndSaidSo) {
    // Held as long long, because kMax + 1 in the table would overflow an int.
    constexpr long long kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* key;
        long long saved;
        long long read;
    };
    // Each value is moved to the nearest end of its range: below zero becomes 0, above the top
    // becomes the largest int. The completed level has a lower top, the number of levels in the
    // catalogue, so 3 becomes 2.
    const Case cases[] = {
        {"coins", -5, 0},
        {"coins", kMax + 1, kMax},
        {"game_points", -1, 0},
        {"num_levels_till_ad_shown", 9'000'000'000'000, kMax},
        {"last_completed_level_number", 3, 2},  // the catalogue holds two levels
        {"last_completed_level_number", -2, 0},
        {"coins", kMax, kMax},  // in range: nothing said
    };
    for (const Case& c : cases) {
        // The reports are emptied for each row, because the count below is for one load only.
        reports.clear();
        GameModel loaded;
        loaded.SetReporter([this](GameModel::Severity, const std::string& m) { reports.push_back(m); });
        // Gives, for the first row, {"version":2,"levels":[],"coins":-5}: the raw string ends with
        // the quotation mark that opens the key.
        const std::string block =
            std::string(R"({"version":2,"levels":[],")") + c.key + "\":" + std::to_string(c.saved) + "}";
        loaded.Load(*Engine::JsonNode::Parse(block), packs);
        // Reads all four numbers by their saved names, so that one line can check whichever key
        // the row names.
        const std::map<std::string, long long> read{
            {"coins", loaded.Coins()},
            {"game_points", loaded.GamePoints()},
            {"num_levels_till_ad_shown", loaded.NumLevelsTillAdShows()},
            {"last_completed_level_number", loaded.LastCompletedLevelNumber()}};
        EXPECT_EQ(read.at(c.key), c.read) << c.key << " " << c.saved;
        // A value in range is taken over in silence. A changed one is reported with both numbers,
        // as in: The saved "coins" -5 is out of range; 0 is used.
        if (c.saved == c.read) {
            EXPECT_TRUE(reports.empty()) << c.key;
        } else {
            ASSERT_EQ(reports.size(), 1u) << c.key;
            EXPECT_EQ(reports[0], std::string("The saved \"") + c.key + "\" " + std::to_string(c.saved) +
                                      " is out of range; " + std::to_string(c.read) + " is used");
        }
    }
}

TEST_F(GameModelTest, SumsStopAtTheTopOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // One below the top, so that the gift would overflow an int if it were simply added. Overflow
    // of a signed int is undefined in C++, so the sum has to be limited before it is made.
    model.SetCoins(kMax - 1);
    model.GiveCoins(5, 2);
    EXPECT_EQ(model.Coins(), kMax);
    model.AddGamePoints(kMax);
    model.AddGamePoints(kMax);
    EXPECT_EQ(model.GamePoints(), kMax);

    // A rich player finishing the category: the prize and the extra-word coins stop at the top too.
    Start(2);
    model.SetWordList({"tea"});
    // Set by hand, as no player could find so many words in a test. The next extra word must leave
    // the count at the top and not wrap it to a negative number.
    Record().extraWords = kMax;
    EXPECT_EQ(model.CheckWord("TEA")->extraWordsFound, kMax);
    model.CheckWord("AT");
    model.CheckWord("TEN");
    // The coins are at the top already, so both stages of the payment have to end there, one after
    // the other.
    const LevelCompleteData data = model.CompleteLevel(packs, 3);
    EXPECT_EQ(data.categoryCoinsTo, kMax);
    EXPECT_EQ(data.extraWordsCoinsTo, kMax);
    EXPECT_EQ(model.GamePoints(), kMax);

    GameModel counted;
    // The number is the largest int, so it loads unchanged, and the move to the next level below
    // has nowhere to raise it to.
    counted.Load(*Engine::JsonNode::Parse(R"({"version":2,"num_levels_till_ad_shown":2147483647})"), packs);
    auto place = GameModel::FindLevel(packs, 1);
    // StartLevel returns an error text, and the empty string means that the level has started.
    ASSERT_EQ(counted.StartLevel(*place->pack, *place->category, place->level), "");
    EXPECT_EQ(counted.PlayNextLevel(packs, 3).gameLevelNumber, 2);
    EXPECT_EQ(counted.NumLevelsTillAdShows(), kMax);
}

// Here the first level has the largest int as its id and the second has an id that is no number.
// Reckoning the next level as id plus one would overflow or find nothing, so the expected 2 can
// only come from the place in the catalogue.
TEST(GameModelNextLevel, AnIdAtTheTopOfTheRangeMovesOnToTheCataloguesNextLevel) {
    CategoryInfo category;
    std::vector<std::shared_ptr<LevelData>> levels{
        LevelData::FromText(ListLevelText("2147483647", "TENA", {{"AT"}, {"TEN"}})),
        LevelData::FromText(ListLevelText("x", "TENA", {{"AT"}, {"TEN"}})),
    };
    // The catalogue is built by hand in this test, so the running numbers have to be set here;
    // FindLevel and PlayNextLevel go by them.
    levels[0]->SetGameLevelNumber(1);
    levels[1]->SetGameLevelNumber(2);
    category.SetLevelDatas(levels);
    std::vector<PackInfo> packs(1);
    // The vector takes a copy of the category, so its levels must be set before this line. The
    // copy shares the level objects through their pointers.
    packs[0].categoryInfos.push_back(category);
    GameModel model;
    auto place = GameModel::FindLevel(packs, 1);
    ASSERT_EQ(model.StartLevel(*place->pack, *place->category, place->level), "");
    EXPECT_EQ(model.PlayNextLevel(packs, 3).gameLevelNumber, 2);
}

}  // namespace
}  // namespace ZedovIrod
