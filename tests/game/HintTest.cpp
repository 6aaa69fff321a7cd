// The three hints, their prices and the targeted-hint mode, through the buttons' operations and real
// taps on the board's cells.
#include "tests/game/GameTestScene.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {
using Strings = std::vector<std::string>;
using Flags = std::vector<bool>;
}  // namespace

using SingleHint = SceneTest;
using MultiHint = SceneTest;
using TargetedHint = SceneTest;
using Dictionary = SceneTest;

TEST_F(SingleHint, RevealsTheLowestHiddenPositionFirstWordFirst) {
    GameTestScene& s = Scene();
    s.game->StartLevel(3);  // list level: AT, TEN
    s.game->ShowHint();     // a tie at position 0: AT comes first
    EXPECT_EQ(*s.Record().HintIndices("AT"), (Flags{true, false}));
    EXPECT_EQ(*s.Record().HintIndices("TEN"), (Flags{false, false, false}));
    s.game->ShowHint();  // TEN's position 0 beats AT's position 1
    EXPECT_EQ(*s.Record().HintIndices("TEN"), (Flags{true, false, false}));
    EXPECT_EQ(s.game->Coins(), 80 + 1);  // TEN carries coins on the list: its T pays one
    s.runner.RunFor(1.5f);
    EXPECT_EQ(s.coinController->coinsText->GetText(), "81");
    EXPECT_EQ(s.GameSounds(), (Strings{"hint-used", "hint-used"}));
    EXPECT_EQ(s.list->GetWordGridCells(s.Word("TEN"))[0]->CurrentState(), WordBoardCell::State::Hint);
}

TEST_F(SingleHint, OnAGridSkipsLettersShownByCrossingWords) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);
    s.Spell("AT");
    s.Spell("NET");  // TEN now shows its T and its N, its flags are all false
    s.game->ShowHint();
    // Position 1, the E, is revealed: that completes TEN and the level.
    EXPECT_EQ(*s.Record().HintIndices("TEN"), (Flags{false, true, false}));
    EXPECT_EQ(s.Record().foundWords, (Strings{"AT", "NET", "TEN"}));
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 1);
}

TEST_F(SingleHint, TooFewCoinsShowsThePopupAndTakesNothing) {
    GameTestScene& s = Scene();
    s.game->StartLevel(3);
    s.game->SetCoins(9);
    s.game->ShowHint();
    s.ClosePopup("not_enough_coins");
    s.game->ShowMultiHint();
    EXPECT_EQ(s.game->Coins(), 9);
    EXPECT_EQ(s.popup["not_enough_coins"]->shown.size(), 2u);
    EXPECT_FALSE(s.Record().HasChanged());
    EXPECT_TRUE(s.GameSounds().empty());
}

TEST_F(SingleHint, NothingToRevealCostsNothing) {
    GameTestScene& s = Scene();
    s.game->StartLevel(3);
    s.Spell("AT");
    s.Spell("TEN");  // the board is complete; the popup is on its way
    const int coins = s.game->Coins();
    s.ClearSounds();
    s.game->ShowHint();
    s.game->ShowMultiHint();
    EXPECT_EQ(s.game->Coins(), coins);
    EXPECT_TRUE(s.GameSounds().empty());
    EXPECT_TRUE(s.popup["not_enough_coins"]->shown.empty());
    // Too few coins still says so.
    s.game->SetCoins(3);
    s.game->ShowHint();
    EXPECT_EQ(s.popup["not_enough_coins"]->shown.size(), 1u);
}

TEST_F(SingleHint, WithoutALevelDoesNothing) {
    GameTestScene& s = Scene();
    s.game->ShowHint();
    s.game->ShowMultiHint();
    s.game->TogglePlayerSelectingHint();
    EXPECT_EQ(s.game->Coins(), 100);
    EXPECT_FALSE(s.game->PlayerSelectingHint());
}

TEST_F(MultiHint, OnAGridRevealsEveryHiddenCellItCanAndCompletesTheLevel) {
    GameTestScene& s = Scene();
    s.game->StartLevel(2);  // AT and TO share a cell: three cells in all
    s.game->ShowMultiHint();
    EXPECT_EQ(s.game->Coins(), 100 - 50 + 20);  // the full price, then the category's prize
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 2);
    EXPECT_EQ(s.Level().levelSaveData->characterGrid,
              (std::vector<std::vector<char16_t>>{{u'A', u'T'}, {0, u'O'}}));
}

TEST_F(MultiHint, OnAListTheLastHiddenLetterFindsTheWord) {
    GameTestScene& s = Scene(FixtureContent(), [](GameController& g) { g.numToShowForMultiHint = 4; });
    s.game->StartLevel(12);  // EAT, TEA: six letters
    s.game->ShowMultiHint();
    int shown = 0;
    for (const auto& [word, flags] : s.Record().hintIndicesUsed)
        for (bool f : flags) shown += f;
    EXPECT_EQ(shown, 4);
    s.game->ShowMultiHint();  // the last two letters
    EXPECT_EQ(s.Record().foundWords.size(), 2u);
    for (const char* word : {"EAT", "TEA"})
        for (auto* cell : s.list->GetWordGridCells(s.Word(word)))
            EXPECT_NE(cell->CurrentState(), WordBoardCell::State::Blank) << word;
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 12);
    EXPECT_EQ(s.game->Coins(), 100 - 2 * 50 + 10);  // level 12 ends its category
}

TEST_F(TargetedHint, RevealsTheTappedCellAndEndsTheMode) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);
    s.game->SetCoins(30);
    s.game->TogglePlayerSelectingHint();
    EXPECT_TRUE(s.game->PlayerSelectingHint());
    EXPECT_TRUE(s.ui->hintSelectOverlay->ActiveSelf());
    // A tap on a cell that shows its letter already is ignored; the mode stays on.
    s.Spell("AT");
    s.TapGrid(0, 0);
    EXPECT_TRUE(s.game->PlayerSelectingHint());
    EXPECT_EQ(s.game->Coins(), 30);
    // (2, 1) is shared by NET and TEN: the letter goes to NET, which sorts first.
    s.TapGrid(2, 1);
    EXPECT_EQ(s.game->Coins(), 5);
    EXPECT_FALSE(s.game->PlayerSelectingHint());
    EXPECT_FALSE(s.ui->hintSelectOverlay->ActiveSelf());
    EXPECT_EQ(*s.Record().HintIndices("NET"), (Flags{true, false, false}));
    EXPECT_EQ(*s.Record().HintIndices("TEN"), (Flags{false, false, false}));
    EXPECT_EQ(s.GridCell(2, 1)->CurrentState(), WordBoardCell::State::Hint);
    EXPECT_EQ(s.GameSounds().back(), "hint-used");
}

TEST_F(TargetedHint, TheModeNeedsThePriceAndTheButtonTogglesIt) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);
    s.game->SetCoins(24);
    s.game->TogglePlayerSelectingHint();
    EXPECT_FALSE(s.game->PlayerSelectingHint());
    EXPECT_EQ(s.popup["not_enough_coins"]->shown.size(), 1u);
    s.game->SetCoins(25);
    s.game->TogglePlayerSelectingHint();
    s.game->TogglePlayerSelectingHint();
    EXPECT_FALSE(s.game->PlayerSelectingHint());
    EXPECT_EQ(s.game->Coins(), 25);
    // Starting another level keeps the mode.
    s.game->TogglePlayerSelectingHint();
    s.game->StartLevel(2);
    EXPECT_TRUE(s.game->PlayerSelectingHint());
}

TEST_F(TargetedHint, NeverChargesBelowZero) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);
    s.game->SetCoins(30);
    s.game->TogglePlayerSelectingHint();
    s.game->ShowHint();  // 20 left: less than the targeted price
    s.TapGrid(1, 1);
    EXPECT_EQ(s.game->Coins(), 20);
    EXPECT_FALSE(s.game->PlayerSelectingHint());
    EXPECT_EQ(s.popup["not_enough_coins"]->shown.size(), 1u);
    EXPECT_EQ(s.GridCell(1, 1)->CurrentState(), WordBoardCell::State::Blank);
}

TEST_F(TargetedHint, OnAListTapsAWordsLetter) {
    GameTestScene& s = Scene();
    s.game->StartLevel(3);  // AT, TEN
    s.game->TogglePlayerSelectingHint();
    s.Tap(s.list->GetWordGridCells(s.Word("TEN"))[2]);
    EXPECT_EQ(*s.Record().HintIndices("TEN"), (Flags{false, false, true}));
    EXPECT_EQ(s.game->Coins(), 100 - 25 + 1);  // and the letter's coin
}

TEST_F(Dictionary, ATapOnAFoundListWordOpensItsEntry) {
    GameTestScene& s = Scene();
    s.game->StartLevel(3);
    s.Spell("TEN");
    auto& shown = s.popup["dictionary"]->shown;
    s.Tap(s.list->GetWordGridCells(s.Word("AT"))[0]);  // not found yet
    EXPECT_TRUE(shown.empty());
    s.game->TogglePlayerSelectingHint();
    s.Tap(s.list->GetWordGridCells(s.Word("TEN"))[1]);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(std::any_cast<ActiveLevel>(shown[0][0]).levelData->Id(), "3");
    EXPECT_EQ(std::any_cast<const WordData*>(shown[0][1])->Word(), "TEN");
    EXPECT_TRUE(s.game->PlayerSelectingHint());  // the tap took no hint
    EXPECT_EQ(s.game->Coins(), 100 + 3);         // only TEN's three coins

    s.popup["dictionary"]->Hide(Tolvik::Popup::Cancelled::Yes);
    s.game->OnDictionaryClicked();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].size(), 1u);
}

TEST_F(Dictionary, AGridTapNeverOpensIt) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);
    s.Spell("AT");
    s.TapGrid(0, 0);
    EXPECT_TRUE(s.popup["dictionary"]->shown.empty());
}

// The suite is named after the popup, whose class the fixture's name must not hide.
namespace popup_tests {
using ExtraWordsPopup = SceneTest;

TEST_F(ExtraWordsPopup, GetsTheRecordsOwnList) {
    GameTestScene& s = Scene();
    s.WaitForWordList();
    s.game->StartLevel(3);
    s.game->ShowExtraWords();
    auto& shown = s.popup["extra_words"]->shown;
    ASSERT_EQ(shown.size(), 1u);
    auto* list = std::any_cast<std::vector<std::string>*>(shown[0][0]);
    EXPECT_TRUE(list->empty());
    s.popup["extra_words"]->Hide(Tolvik::Popup::Cancelled::Yes);
    s.runner.RunFor(0.5f);
    s.Spell("NET");
    s.Spell("EAT");
    EXPECT_EQ(list, &s.Record().foundExtraWords);
    EXPECT_EQ(*list, (Strings{"NET", "EAT"}));
}

}  // namespace popup_tests
