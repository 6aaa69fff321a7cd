// Whole levels played through the driver in-process: real pointer and key events on the built scene,
// the state read back as the driver prints it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver/Driver.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/GameController.h"
#include "tests/support/HeadlessGameTest.h"
#include "tests/support/Succeeded.h"
#include "wheel/KeyboardPlay.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"

using namespace ZedovIrod;
using Json = nlohmann::json;

namespace {

// Plays levels inside the test process and compares the state the driver reports after each step.
// Most tests call the driver directly to start levels, press buttons, tap cells and spell words;
// Script instead feeds it command lines, as a script file would, and leaves the error text in
// lastError. Popups and key presses need frames to pass, so some tests step the game before they
// look again. The expected words, grids and coins come from the small fixture levels 1 to 3.
class DriverTest : public Testing::HeadlessGameTest {
protected:
    // Runs script lines; the output of `state` commands is returned.
    std::string Script(const std::string& text, int expectStatus = 0) {
        std::istringstream in(text);
        std::ostringstream out, err;
        int status = D().RunScript(in, out, err);
        EXPECT_EQ(status, expectStatus) << err.str();
        // Kept even when the status is the expected one, so tests of bad commands can look at the
        // message.
        lastError = err.str();
        return out.str();
    }
    std::string lastError;
};

TEST_F(DriverTest, StateBeforeAnyStartHasNoLevel) {
    Json s = State();
    EXPECT_EQ(s["screen"], "main");  // the game opens on home
    EXPECT_EQ(s["popups"], Json::array());
    // The starting sum that the hint test's figures count from.
    EXPECT_EQ(s["coins"], 100);
    EXPECT_EQ(s["gamePoints"], 0);
    EXPECT_EQ(s["lastCompletedLevelNumber"], 0);
    EXPECT_EQ(s["selectingHint"], false);
    EXPECT_TRUE(s["level"].is_null());
}

TEST_F(DriverTest, AGridLevelPlayedToTheEnd) {
    Start(1);
    Json s = State();
    ASSERT_TRUE(s["level"].is_object());
    EXPECT_EQ(s["level"]["number"], 1);
    EXPECT_EQ(s["level"]["id"], "1");
    EXPECT_EQ(s["level"]["type"], "grid");
    EXPECT_EQ(s["level"]["letters"], "CAT");
    EXPECT_EQ(s["level"]["words"], Json({"AT", "ACT", "CAT"}));
    // One string a row, from the top: "_" is a hidden letter and "#" no cell. CAT fills the top
    // row, ACT runs down the middle column from CAT's A, and AT fills the first two cells of the
    // bottom row, sharing its T with ACT.
    EXPECT_EQ(s["level"]["characterGrid"], Json({"___", "#_#", "__#"}));
    std::string wheel = s["level"]["wheel"];
    // The order of the letters on the wheel is not fixed, so only the set of letters is compared.
    std::sort(wheel.begin(), wheel.end());
    EXPECT_EQ(wheel, "ACT");

    Spell("cat");  // letter case does not matter
    s = State();
    EXPECT_EQ(s["level"]["foundWords"], Json({"CAT"}));
    EXPECT_EQ(s["level"]["characterGrid"], Json({"CAT", "#_#", "__#"}));
    EXPECT_EQ(s["selectedLetters"], "") << "the found word has flown to the board: the pill is empty";

    Spell("TA");  // an extra word from the word list
    s = State();
    EXPECT_EQ(s["level"]["extraWords"], 1);
    EXPECT_EQ(s["level"]["foundExtraWords"], Json({"TA"}));

    Spell("TAC");  // invalid: nothing changes
    // foundWords lists level words and extra words together in the order they were found, so TA
    // stands here too, while TAC left no trace.
    EXPECT_EQ(State()["level"]["foundWords"], Json({"CAT", "TA"}));

    Spell("ACT");
    Spell("AT");
    s = State();
    EXPECT_EQ(s["lastCompletedLevelNumber"], 1);
    EXPECT_GT(s["gamePoints"].get<int>(), 0);
    EXPECT_EQ(s["level"]["foundWords"], Json({"CAT", "TA", "ACT", "AT"}));
    EXPECT_EQ(s["level"]["characterGrid"], Json({"CAT", "#C#", "AT#"}));

    // The level-complete popup follows after half a second; its next button starts level 2.
    EXPECT_EQ(State()["popups"], Json::array());
    // Forty frames have to outlast that half second; a shorter run would find no popup and no next
    // button to press.
    D().StepFrames(40);
    EXPECT_EQ(State()["popups"], Json({"level_complete"}));
    ASSERT_TRUE(Testing::Succeeded(D().Press("next_button")));
    EXPECT_EQ(State()["level"]["number"], 2);
}

TEST_F(DriverTest, ACrossingWordFoundBySideEffectIsRecorded) {
    Start(1);
    ASSERT_TRUE(Testing::Succeeded(D().Press("hint_button")));  // shows the A of AT
    // AT is never spelled. With its A already shown, the T that ends ACT fills its last cell, and
    // the game has to record it right after ACT.
    Spell("ACT");                                               // its T completes AT
    Json s = State();
    EXPECT_EQ(s["level"]["foundWords"], Json({"ACT", "AT"}));
    EXPECT_EQ(s["level"]["characterGrid"], Json({"_A_", "#C#", "AT#"}));
}

TEST_F(DriverTest, AListLevelHasNoGridAndTakesItsWords) {
    Start(2);
    Json s = State();
    EXPECT_EQ(s["level"]["type"], "list");
    // A list level gives an empty array and not null, so readers of the state need no special
    // case.
    EXPECT_EQ(s["level"]["characterGrid"], Json::array());
    EXPECT_EQ(s["level"]["words"], Json({"DO", "DOG", "GOD"}));
    Spell("god");
    Spell("GO");  // an extra word
    s = State();
    // An extra word is listed twice over: among all found words and again on its own.
    EXPECT_EQ(s["level"]["foundWords"], Json({"GOD", "GO"}));
    EXPECT_EQ(s["level"]["foundExtraWords"], Json({"GO"}));
}

TEST_F(DriverTest, HintsChargeCoinsAndRevealLetters) {
    Start(1);
    ASSERT_TRUE(Testing::Succeeded(D().Press("hint_button")));
    Json s = State();
    EXPECT_EQ(s["coins"], 91);  // 10 for the hint, 1 back from the coin on AT's first letter
    // One flag for each letter of the word: the hint showed the A of AT and not its T.
    EXPECT_EQ(s["level"]["hintIndicesUsed"]["AT"], Json({true, false}));
    EXPECT_EQ(s["level"]["characterGrid"][2], "A_#");

    // Targeted hint: the mode, then a tap on a board cell through the event system.
    ASSERT_TRUE(Testing::Succeeded(D().Press("targethint_button")));
    EXPECT_EQ(State()["selectingHint"], true);
    // Row first, then column, both from 0: this is the last cell of the top row, the T of CAT. The
    // sum below goes 91 - 25 + 1 = 67.
    ASSERT_TRUE(Testing::Succeeded(D().TapCell(0, 2)));
    s = State();
    // One tap uses up the hint, so the selecting mode ends by itself.
    EXPECT_EQ(s["selectingHint"], false);
    EXPECT_EQ(s["coins"], 67);  // 25 for the hint, 1 back from the coin on CAT's last letter
    EXPECT_EQ(s["level"]["characterGrid"][0], "__T");
}

TEST_F(DriverTest, NotEnoughCoinsOpensItsPopupAndTheBackKeyClosesIt) {
    Start(3);
    // Five coins are below the 10 that a hint costs. The button can still be pressed: the popup is
    // the answer, not a disabled button.
    game->Game().managers.gameController->SetCoins(5);
    ASSERT_TRUE(Testing::Succeeded(D().Press("hint_button")));
    Json s = State();
    EXPECT_EQ(s["popups"], Json({"not_enough_coins"}));
    D().Key("escape");
    D().StepFrames(1);
    EXPECT_EQ(State()["popups"], Json::array());
}

TEST_F(DriverTest, KeyboardSpellsThroughTheWheel) {
    Start(3);
    KeyboardPlay* keys = game->Game().play.keyboardPlay;
    ASSERT_NE(keys, nullptr);
    // Sends the key straight to the scene's event system, past the driver's own typing, so that
    // each step between two keys can be checked.
    auto letter = [&](char c) { game->GetScene().Events().KeyDown({Engine::Key::Letter, c, false}); };
    letter('n');
    letter('e');
    letter('x');  // not on the wheel: ignored
    EXPECT_EQ(State()["selectedLetters"], "NE");
    game->GetScene().Events().KeyDown({Engine::Key::Backspace, 0, false});
    EXPECT_EQ(game->Game().play.letterWheel->GetSelectedWord(), "N");
    letter('e');
    // Backspace took the first E away, so the letters are now N, E, T and Enter submits NET.
    letter('t');
    game->GetScene().Events().KeyDown({Engine::Key::Enter, 0, false});
    EXPECT_FALSE(keys->IsSpelling());
    EXPECT_EQ(State()["level"]["foundWords"], Json({"NET"}));

    // Backspace on the only letter cancels the word: nothing is submitted.
    letter('t');
    game->GetScene().Events().KeyDown({Engine::Key::Backspace, 0, false});
    EXPECT_FALSE(keys->IsSpelling());
    EXPECT_EQ(game->Game().play.letterWheel->CurrentState(), LetterWheel::State::Idle);
    EXPECT_EQ(State()["level"]["foundWords"], Json({"NET"}));

    // Type submits the word by itself, with no Enter sent here. TEN is the last word missing, so
    // the level is complete.
    D().Type("ten");
    EXPECT_EQ(State()["lastCompletedLevelNumber"], 3);
}

TEST_F(DriverTest, ShuffleKeepsTheLettersAndSpellingWaitsForIt) {
    Start(1);
    std::string before = State()["level"]["wheel"];
    ASSERT_TRUE(Testing::Succeeded(D().Press("shuffle_button")));
    EXPECT_TRUE(game->Game().play.letterWheel->IsAnimatingLetters());
    Spell("CAT");  // waits for the letters to settle, then drags
    std::string after = State()["level"]["wheel"];
    // "wheel" is in slot order: slot 0 straight above the centre, then counter-clockwise.
    auto& letters = game->Game().play.letterWheel->LetterUIs();
    // The slots are checked against where the letters really stand: the largest y is the top, slot
    // 0.
    auto top = *std::max_element(letters.begin(), letters.end(), [](LetterUI* a, LetterUI* b) {
        return a->Rect().AnchoredPosition().y < b->Rect().AnchoredPosition().y;
    });
    // Three slots are 120 degrees apart, so one step counter-clockwise from the top is the lower
    // left, which has the smallest x.
    auto left = *std::min_element(letters.begin(), letters.end(), [](LetterUI* a, LetterUI* b) {
        return a->Rect().AnchoredPosition().x < b->Rect().AnchoredPosition().x;
    });
    EXPECT_EQ(after.substr(0, 1), top->letterText->GetText());
    EXPECT_EQ(after.substr(1, 1), left->letterText->GetText());  // three slots: top, lower left, lower right
    // Sorted only after the slot checks, which need the original order. What must survive a
    // shuffle is the set of letters, whatever their order.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    EXPECT_EQ(State()["level"]["foundWords"], Json({"CAT"}));
}

TEST_F(DriverTest, ScriptsReportBadCommandsAndArgumentsOnOneLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The scripts run one after another in the same game, so the first rows, which need that no
    // level has been started, must stay ahead of the first successful start. CATT fails as the
    // wheel has one T, and cell 1 0 is a gap in the grid. In the last row NET and TEN finish the
    // level, and the popup then lies over the wheel.
    const Case cases[] = {
        {"cell 0 0\n", "no level has been started"},
        {"spell cat\n", "line 1: spell: no level has been started"},
        {"type cat\n", "line 1: type: no level has been started"},
        {"state\nfly away\n", "line 2: unknown command 'fly'"},
        {"start 99\n", "line 1: start: there is no level 99"},
        {"start 1\nspell DOG\n", "line 2: spell: no unselected letter 'D'"},
        {"start 1\nspell CATT\n", "no unselected letter 'T'"},
        {"press no_such_button\n", "no active, interactable button named 'no_such_button'"},
        {"start 1\ncell 1 0\n", "no board cell at (1, 0)"},
        {"wait x\n", "line 1: 'wait' wants seconds"},
        {"start 3\ntype tent\n", "line 2: type: no unselected letter 't'"},
        {"start 3\nspell ten\nspell net\nwait 1\nspell net\n", "line 5: spell: the wheel is covered by '"},
    };
    for (auto& c : cases) {
        Script(c.script, 2);
        EXPECT_NE(lastError.find(c.message), std::string::npos) << c.script << " -> " << lastError;
        // Exactly one newline: the message is a single, finished line.
        EXPECT_EQ(std::count(lastError.begin(), lastError.end(), '\n'), 1) << lastError;
    }
}

TEST_F(DriverTest, PauseWritesTheSaveAndTheTemporaryDataFolderGoesAtExit) {
    Start(1);
    Spell("CAT");
    std::string save = game->DataDir() + "/save.json";
    // Spelling through direct calls has not written the file yet, so its appearance below is the
    // work of the pause.
    EXPECT_FALSE(std::filesystem::exists(save));
    auto pause = ScriptCommand::Parse("pause", 1);
    std::ostringstream out;
    ASSERT_EQ(D().Run(*pause.command, out), Driver::Outcome::Continue);
    ASSERT_TRUE(std::filesystem::exists(save));
    std::ifstream file(save);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\"CAT\""), std::string::npos) << text;

    // The path is copied first, because the game cannot be asked for it once it is gone.
    std::string folder = game->DataDir();
    game.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
