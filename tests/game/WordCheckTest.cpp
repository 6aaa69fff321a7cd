// Start-up, starting levels and the word check, played through the letter wheel.
#include "tests/game/GameTestScene.h"
#include "wheel/SelectedLetters.h"

using namespace ZedovIrod;
using namespace ZedovIrod::Testing;

namespace {
using Strings = std::vector<std::string>;
}

using GameStartUp = SceneTest;
using WordCheck = SceneTest;
using CharacterGrid = SceneTest;
using Coins = SceneTest;

TEST_F(GameStartUp, NewPlayerGetsTheStartingCoinsAndTheCatalogue) {
    GameTestScene& s = Scene();
    EXPECT_EQ(s.game->Coins(), 100);  // coinsToStart of game.json
    EXPECT_EQ(s.coinController->coinsText->GetText(), "100");
    EXPECT_EQ(s.game->LastCompletedLevelNumber(), 0);
    EXPECT_EQ(s.game->GamePoints(), 0);
    EXPECT_EQ(s.game->CurrentActiveLevel(), nullptr);
    ASSERT_EQ(s.game->PackInfos().size(), 2u);
    EXPECT_EQ(s.game->PackInfos()[0].color, Engine::Color::FromBytes(0x4F, 0xA3, 0xE0));
    EXPECT_EQ(s.game->PackInfos()[1].color, Engine::Color::FromBytes(0xE0, 0x70, 0x4F, 0xCC));
    EXPECT_EQ(s.game->PackInfos()[0].categoryInfos[2].LevelDatas().size(), 10u);
    // Level numbers run on across categories and packs: two levels in the first category, none in
    // the second and ten in the third make the second pack's first level number 13.
    EXPECT_EQ(s.game->PackInfos()[1].categoryInfos[0].LevelDatas()[0]->GameLevelNumber(), 13);
    // The list is loaded on a thread of its own, so its size means something only after this wait.
    s.WaitForWordList();
    EXPECT_EQ(s.game->WordListSize(), 17u);  // 18 lines, "ten" twice
}

TEST_F(GameStartUp, StartsLevelsByNumberAcrossEmptyCategories) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);
    ASSERT_NE(s.game->CurrentActiveLevel(), nullptr);
    EXPECT_EQ(s.Level().levelData->Id(), "1");
    EXPECT_EQ(s.Level().packInfo->packName, "Starter");
    // Each board keeps one entry per word, here AT, TEN and NET; the wheel has one letter for each
    // of A, T, E and N.
    EXPECT_EQ(s.grid->WordBoardCells().size(), 3u);
    EXPECT_EQ(s.wheel->LetterUIs().size(), 4u);
    EXPECT_EQ(s.ui->topBarLevelText->GetText(), "LEVEL 1");

    // Level 3 is the first of "Word Lists": the empty category before it is skipped.
    s.game->StartLevel(3);
    EXPECT_EQ(s.Level().levelData->Id(), "3");
    EXPECT_EQ(s.Level().categoryInfo->displayName, "Word Lists");
    EXPECT_EQ(s.Level().levelData->LevelType(), LevelData::Type::List);
    EXPECT_TRUE(s.grid->WordBoardCells().empty());  // the other board is cleared
    EXPECT_EQ(s.list->WordBoardCells().size(), 2u);

    // Numbers outside the catalogue and indices outside a category start nothing.
    for (int number : {0, -4, 14, 99}) {
        // The catalogue runs from 1 to 13, so 0 and 14 are the nearest numbers outside it. A
        // refused start leaves the active level as it was.
        s.game->StartLevel(number);
        EXPECT_EQ(s.Level().levelData->Id(), "3") << number;
    }
    auto& pack = s.game->PackInfos()[0];
    // The index counts from zero within the category. Grid Basics has two levels, so 2 is just
    // past its end and 1 is level 2.
    s.game->StartLevel(pack, pack.categoryInfos[0], 2);
    EXPECT_EQ(s.Level().levelData->Id(), "3");
    s.game->StartLevel(pack, pack.categoryInfos[0], 1);
    EXPECT_EQ(s.Level().levelData->Id(), "2");
}

TEST_F(GameStartUp, ResumingALevelKeepsItsRecordAndStartingAnotherKeepsThePrevious) {
    GameTestScene& s = Scene();
    s.game->StartLevel(3);
    s.Spell("AT");
    auto record = s.game->GetLevelSaveData("3");
    s.game->StartLevel(12);
    s.game->StartLevel(3);
    // The record must be the very same object, not an equal one: going back to a level takes up
    // the record kept for it.
    EXPECT_EQ(s.Level().levelSaveData, record);
    EXPECT_EQ(s.Record().foundWords, Strings{"AT"});
    EXPECT_EQ(s.list->GetWordGridCells(s.Word("AT"))[0]->CurrentState(), WordBoardCell::State::Found);
    EXPECT_NE(s.game->GetLevelSaveData("12"), nullptr);
}

// The board's words are tried before the word list: TEN is in both and counts as a board word,
// leaving the extra count at 0. Words found earlier, of either kind, are reported as such and
// change nothing. What remains is an extra word if the list has it, and invalid otherwise.
TEST_F(WordCheck, JudgesInItsFixedOrder) {
    GameTestScene& s = Scene();
    s.WaitForWordList();
    s.game->StartLevel(3);  // list level: AT, TEN; letters T E N A
    struct Step {
        std::string spelled;
        std::string sound;
        Strings foundWords;
        int extraWords;
    };
    const Step steps[] = {
        {"TEN", "word-correct", {"TEN"}, 0},               // a target word that is also in the word list
        {"NET", "word-extra", {"TEN", "NET"}, 1},          // in the word list only
        {"TEN", "word-already-found", {"TEN", "NET"}, 1},  // a found board word
        {"NET", "word-already-found", {"TEN", "NET"}, 1},  // a found extra word
        {"NAT", "word-invalid", {"TEN", "NET"}, 1},        // in neither
        {"EAT", "word-extra", {"TEN", "NET", "EAT"}, 2},
    };
    for (const auto& step : steps) {
        // Clearing first leaves just the sound of this step to compare.
        s.ClearSounds();
        s.Spell(step.spelled);
        EXPECT_EQ(s.GameSounds(), Strings{step.sound}) << step.spelled;
        EXPECT_EQ(s.Record().foundWords, step.foundWords) << step.spelled;
        EXPECT_EQ(s.Record().extraWords, step.extraWords) << step.spelled;
    }
    // foundWords takes both kinds in the order they were found, while foundExtraWords holds the
    // extra ones only.
    EXPECT_EQ(s.Record().foundExtraWords, (Strings{"NET", "EAT"}));
    s.runner.RunFor(SelectedLetters::kFlyAnimDuration + 0.05f);  // the counter steps up when the word lands
    EXPECT_EQ(s.extraWords->extraWordsText->GetText(), "2");
    EXPECT_EQ(s.pill->selectedLettersText->GetText(), "EAT");
}

TEST_F(WordCheck, ExtraWordsCountOnlyOnceTheListHasLoaded) {
    // No first frame is run, so the controller cannot have taken over the loaded list yet, however
    // quick the loader is.
    GameTestScene& s = Scene(FixtureContent(), /*configure=*/nullptr, /*firstFrame=*/false);
    s.game->StartLevel(3);
    ASSERT_FALSE(s.game->IsWordListLoaded());
    s.game->OnWordSelected("NET");
    EXPECT_EQ(s.GameSounds(), Strings{"word-invalid"});
    EXPECT_EQ(s.Record().extraWords, 0);
    s.WaitForWordList();
    s.ClearSounds();
    // The early refusal is not remembered: the same word counts in full once the list is there.
    s.game->OnWordSelected("NET");
    EXPECT_EQ(s.GameSounds(), Strings{"word-extra"});
    EXPECT_EQ(s.Record().extraWords, 1);
}

// AT is a board word, so its cells move up and down; EAT is an extra word, so the counter moves
// sideways. Each shake is sampled once while it runs and once after it has ended, when everything
// must be back in place.
TEST_F(WordCheck, AFoundWordShakesOnTheBoardAndAFoundExtraWordShakesTheCounter) {
    GameTestScene& s = Scene();
    s.WaitForWordList();
    s.game->StartLevel(1);
    s.Spell("AT");
    s.Spell("EAT");
    const float counterX = s.extraWords->Rect().AnchoredPosition().x;
    const auto cellsOfAt = s.grid->GetWordGridCells(s.Word("AT"));

    s.Spell("AT");
    s.runner.RunFor(0.06f);  // into the first pass of the shake
    EXPECT_NE(cellsOfAt[0]->Rect().AnchoredPosition().y, 0.f);
    EXPECT_EQ(s.extraWords->Rect().AnchoredPosition().x, counterX);
    s.runner.RunFor(0.5f);
    EXPECT_EQ(cellsOfAt[0]->Rect().AnchoredPosition().y, 0.f);

    s.Spell("EAT");
    s.runner.RunFor(0.03f);
    EXPECT_NE(s.extraWords->Rect().AnchoredPosition().x, counterX);
    s.runner.RunFor(0.5f);
    EXPECT_FLOAT_EQ(s.extraWords->Rect().AnchoredPosition().x, counterX);
    EXPECT_EQ(s.Record().extraWords, 1);
}

// The wheel is bypassed to pass lower case. The word is stored in the board's spelling, AT, and so
// the second selection finds it there.
TEST_F(WordCheck, ASelectionInAnotherCaseIsNotRecordedTwice) {
    GameTestScene& s = Scene();
    s.game->StartLevel(3);
    s.game->OnWordSelected("at");
    s.ClearSounds();
    s.game->OnWordSelected("AT");
    EXPECT_EQ(s.Record().foundWords, Strings{"AT"});
    EXPECT_EQ(s.GameSounds(), Strings{"word-already-found"});
}

TEST_F(WordCheck, TheWheelSelectionIsShownInThePackColour) {
    GameTestScene& s = Scene();
    s.game->StartLevel(13);  // the Finale pack
    const Engine::Vector2 g = s.ScreenOf(s.Letter('G')), o = s.ScreenOf(s.Letter('O'));
    // The gesture is played step by step, because the pill has to be checked while the finger is
    // still down. The Step after each pointer call lets the scene handle it.
    s.runner.PointerDown(g);
    s.runner.Step();
    s.runner.PointerMove(o);
    s.runner.Step();
    EXPECT_EQ(s.pill->selectedLettersText->GetText(), "GO");
    EXPECT_EQ(s.pill->backgroundImage->GetColor(), s.game->PackInfos()[1].color);
    s.runner.PointerUp(o);
    s.runner.Step();
}

TEST_F(CharacterGrid, AWordCompletedThroughACrossingWordIsFoundToo) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);  // AT across, TEN down from AT's T, NET across from TEN's N
    s.game->SetCoins(200);
    // Reveal TEN's E and N with targeted hints; the N is NET's first letter too, and NET sorts first.
    for (auto [row, col] : {std::pair{1, 1}, std::pair{2, 1}}) {
        // A targeted hint ends the mode, so it has to be switched on again for each tap.
        s.game->TogglePlayerSelectingHint();
        s.TapGrid(row, col);
    }
    EXPECT_EQ(s.Record().HintIndices("TEN")->at(1), true);
    EXPECT_EQ(s.Record().HintIndices("NET")->at(0), true);
    // The flag goes to one word only, although the N is now visible in both. Whether a word is
    // complete must therefore be read from the grid and not from its flags.
    EXPECT_EQ(s.Record().HintIndices("TEN")->at(2), false);  // filled through NET
    EXPECT_TRUE(s.Record().foundWords.empty());

    s.Spell("AT");
    // AT brings the T that TEN still lacked, so TEN is added right after it. NET has only its N
    // and stays open.
    EXPECT_EQ(s.Record().foundWords, (Strings{"AT", "TEN"}));
    for (auto* cell : s.grid->GetWordGridCells(s.Word("TEN")))
        EXPECT_EQ(cell->CurrentState(), WordBoardCell::State::Found);
    // The explicit length is needed because the text contains zeros, and a constructor without it
    // would stop at the first one. Zero is a cell of no word and a space a letter still hidden, as
    // in NET's last two places.
    const std::u16string grid[] = {std::u16string(u"AT\0\0", 4), std::u16string(u"\0E\0\0", 4),
                                   std::u16string(u"\0N  ", 4)};
    for (size_t r = 0; r < 3; ++r)
        EXPECT_EQ(std::u16string(s.Record().characterGrid[r].begin(), s.Record().characterGrid[r].end()),
                  grid[r])
            << "row " << r;
}

TEST_F(CharacterGrid, CellsWithoutAWordKeepTheirZero) {
    GameTestScene& s = Scene();
    s.game->StartLevel(1);
    s.Spell("AT");
    s.Spell("NET");
    // Only TEN's E is hidden, so this fills the last letter of the level. The six cells checked
    // next are all those of the three by four grid that no word covers.
    s.game->ShowMultiHint();
    for (auto [r, c] : {std::pair{0, 2}, std::pair{0, 3}, std::pair{1, 0}, std::pair{1, 2}, std::pair{1, 3},
                        std::pair{2, 0}})
        EXPECT_EQ(s.Record().Cell(r, c), LevelSaveData::kNoCell) << r << "," << c;
}

// From 100 coins: NET's T pays 1 times 2, giving 102; the hint costs 25 and its E pays 2, giving
// 79. TEN then adds nothing, and the last 5 come without the multiplier, giving 84. The A of AT
// stays hidden, so no prize for completing the level enters the sum.
TEST_F(Coins, CoinCellsPayOnceTimesTheMultiplier) {
    GameTestScene& s = Scene(FixtureContent(), [](GameController& g) { g.coinsMultiplier = 2; });
    s.game->StartLevel(1);  // coins on TEN's E and NET's T
    const int start = s.game->Coins();
    s.Spell("NET");
    EXPECT_EQ(s.game->Coins(), start + 2);
    s.runner.RunFor(1.5f);
    EXPECT_EQ(s.coinController->coinsText->GetText(), std::to_string(start + 2));
    // TEN's E pays when its hint shows it, not again when TEN is found.
    s.game->TogglePlayerSelectingHint();
    s.TapGrid(1, 1);
    EXPECT_EQ(s.game->Coins(), start + 2 - 25 + 2);
    s.Spell("TEN");
    EXPECT_EQ(s.game->Coins(), start + 2 - 25 + 2);
    s.game->GiveCoins(5, GameController::Multiplier::NotApplied);
    EXPECT_EQ(s.game->Coins(), start + 2 - 25 + 2 + 5);
}

TEST_F(GameStartUp, ThePlayButtonStartsTheNextLevelToPlay) {
    GameTestScene& s = Scene();
    EXPECT_EQ(s.ui->playButtonText->GetText(), "PLAY LEVEL 1");
    s.ui->OnMainScreenPlayClicked();
    // Gives the change of screen time to finish before its id is checked.
    s.runner.RunFor(0.5f);
    EXPECT_EQ(s.Level().levelData->GameLevelNumber(), 1);
    EXPECT_EQ(s.screens->CurrentScreenId(), "game");
}

TEST_F(GameStartUp, EndingTheSceneWhileTheListLoadsWaitsForTheLoader) {
    ContentFolder& content = Content();
    std::string words;
    // The list is made long so that the loader is still at work when a scene ends.
    for (int i = 0; i < 200000; ++i) words += "word" + std::to_string(i) + "\n";
    content.Write("words.txt", words);
    for (int run = 0; run < 3; ++run) {
        GameTestScene s(content.Path());
        s.game->StartLevel(3);
    }  // each scene ends at once; the loader thread is joined, not left behind
    // A last scene over the same folder shows that the list still loads in full after the three
    // that ended early.
    GameTestScene& s = Scene(content.Path());
    s.WaitForWordList();
    EXPECT_EQ(s.game->WordListSize(), 200000u + 1);  // and the empty text after the last line feed
}
