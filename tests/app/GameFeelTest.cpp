// How the game screen answers the player: hint prices that grey out when unaffordable, the extra-words
// badge that appears with the first extra word.
#include <gtest/gtest.h>

#include "app/scene/Theme.h"
#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/PointerWording.h"
#include "framework/PopupManager.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "game/GameController.h"
#include "screens/FirstRunCoach.h"
#include "screens/HintPriceTags.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/SettingsPopup.h"
#include "tests/support/HeadlessGameTest.h"
#include "wheel/ExtraWords.h"
#include "wheel/KeyboardPlay.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/WheelPath.h"

namespace ZedovIrod {
namespace {

using Testing::HeadlessGameTest;

// Drives a headless game through button presses, keys, drags and spelled words, then checks what
// the player would see: texts, colours, active objects, popups and coins. Game tests enter a level
// with Start, act, step some frames and only then read, because popups, hover and the coach are
// checked after frames have run. Two views of one game are compared: G() reaches the live scene
// objects, while State() is indexed as a JSON snapshot. The wording test needs no game and checks
// the text conversion alone.
class GameFeelTest : public HeadlessGameTest {
protected:
    // The reference is const, but the objects behind its pointers are not: tests set coins and
    // start levels through it.
    const GameScene& G() { return game->Game(); }
    // Requires a child named cost on the button, holding a child named amount that carries a Text.
    Engine::Text* Price(Engine::Button* button) {
        return button->GameObject().Find("cost")->Find("amount")->GetComponent<Engine::Text>();
    }
};

TEST_F(GameFeelTest, HintPricesAlwaysShowAndGreyWhenThePlayerCannotPay) {
    Start(1);
    const Theme& theme = Theme::Default();
    // One balance and, for each of the three hints, whether that balance pays for it.
    struct Case {
        int coins;
        bool single, multi, target;
    };
    // The balances sit around the prices 10, 25 and 50. 500 pays for each hint; 30 covers 10 and
    // 25 but not 50; 10 equals the lowest price exactly and must still count as enough; 9 is one
    // coin short of it.
    for (Case c : {Case{500, true, true, true}, Case{30, true, false, true}, Case{10, true, false, false},
                   Case{9, false, false, false}}) {
        SCOPED_TRACE(c.coins);
        G().managers.gameController->SetCoins(c.coins);
        // The colours are read one frame after the balance changes, not in the same call.
        D().StepFrames(1);
        for (auto [button, affordable, price] : {std::tuple{G().play.hintButton, c.single, "10"},
                                                 std::tuple{G().play.multiHintButton, c.multi, "50"},
                                                 std::tuple{G().play.targetHintButton, c.target, "25"}}) {
            Engine::Text* text = Price(button);
            EXPECT_EQ(text->GetText(), price) << "the price shows either way";
            EXPECT_EQ(text->GetColor(), affordable ? theme.costText : theme.costTextDisabled);
            auto* icon = button->GameObject().Find("icon")->GetComponent<Engine::Text>();
            // The icon must change together with the price, so a button never looks half
            // affordable.
            EXPECT_EQ(icon->GetColor(), affordable ? theme.buttonIcon : theme.buttonIconDisabled);
        }
    }
    // Greyed is only a look: pressing still explains how to earn coins.
    Press("hint_button");
    // The loop ended on 9 coins, one short of the hint's 10, so this press leads to the popup
    // instead of a hint.
    D().StepFrames(30);
    EXPECT_EQ(State()["popups"], nlohmann::json({"not_enough_coins"}));
}

TEST_F(GameFeelTest, TheExtraWordsBadgeAppearsWhenTheFirstExtraWordLands) {
    Start(1);
    // The badge object exists before any extra word is found and is merely inactive, so one
    // pointer serves both checks.
    Engine::Object* badge = G().play.extraWords->badge;
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveSelf());
    Spell("TA");  // an extra word of the fixture's first level
    D().StepFrames(30);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(G().play.extraWords->extraWordsText->GetText(), "1");
}

TEST_F(GameFeelTest, TheCoachTeachesTheFirstLevelUntilTheFirstWordAndNeverReturns) {
    // The same coach is watched across three level starts, so it has to outlive a change of level.
    FirstRunCoach& coach = *G().play.firstRunCoach;
    // True only when caption and hand are both active. This is separate from IsShowing: aiming a
    // hint hides the visuals, and leaving that mode brings them back without the lesson having
    // ended.
    auto shown = [&] {
        return coach.caption->GameObject().ActiveSelf() && coach.hand->GameObject().ActiveSelf();
    };
    Start(2);
    D().StepFrames(2);
    EXPECT_FALSE(coach.IsShowing()) << "only on the first level";

    Start(1);
    D().StepFrames(2);
    EXPECT_TRUE(coach.IsShowing());
    EXPECT_TRUE(shown());
    // A copy of the position, so that it can be compared with the live one twenty frames later.
    const Engine::Vector2 before = coach.hand->Rect().AnchoredPosition();
    D().StepFrames(20);
    EXPECT_NE(coach.hand->Rect().AnchoredPosition(), before) << "the hand moves over the letters";
    Press("targethint_button");
    D().StepFrames(2);
    EXPECT_FALSE(shown()) << "aiming a hint shows its own instruction, not the coach's";
    D().Key("escape");
    D().StepFrames(2);
    EXPECT_TRUE(shown());

    // The first found word ends the lesson and sets the done key to 1; the rest of the level is
    // not needed.
    Spell("CAT");
    D().StepFrames(2);
    EXPECT_FALSE(coach.IsShowing());
    EXPECT_FALSE(shown());
    EXPECT_EQ(Engine::Prefs::GetInt(FirstRunCoach::kDoneKey), 1) << "remembered";

    // Level 1 is entered again in the same game. The level number would allow the coach here,
    // unlike level 2 above, so it is the stored key that keeps it away.
    G().managers.gameController->StartLevel(1);
    D().StepFrames(2);
    EXPECT_FALSE(coach.IsShowing()) << "never again";
}

TEST_F(GameFeelTest, EscapePeelsOneLayerAtATimeAndAsksBeforeQuitting) {
    // Both readers take a fresh snapshot on each call; a stored one would still show the state
    // before the key.
    auto popups = [&] { return State()["popups"]; };
    auto screen = [&] { return State()["screen"].get<std::string>(); };
    // Thirty frames follow each key so that a closing popup or a screen change can finish before
    // the next check.
    auto escape = [&] {
        D().Key("escape");
        D().StepFrames(30);
    };
    Start(1);
    D().StepFrames(30);

    // Letters being typed go first.
    D().Key("c");
    // C and A are both on this level's wheel, so the two keys leave an unfinished word for Escape
    // to drop.
    D().Key("a");
    ASSERT_TRUE(G().play.keyboardPlay->IsSpelling());
    escape();
    EXPECT_FALSE(G().play.keyboardPlay->IsSpelling());
    EXPECT_EQ(State()["level"]["foundWords"], nlohmann::json::array()) << "nothing was submitted";
    EXPECT_EQ(screen(), "game");

    // Then the targeted-hint mode.
    Press("targethint_button");
    D().StepFrames(2);
    ASSERT_TRUE(State()["selectingHint"].get<bool>());
    escape();
    EXPECT_FALSE(State()["selectingHint"].get<bool>());
    EXPECT_EQ(screen(), "game");

    // Then the top popup, then the screen.
    Press("extra_words_button");
    D().StepFrames(30);
    EXPECT_EQ(popups(), nlohmann::json({"extra_words"}));
    escape();
    EXPECT_EQ(popups(), nlohmann::json::array());
    EXPECT_EQ(screen(), "game");
    escape();
    // Which screen lies beneath the game is left open; the loop below then presses Escape until
    // the home screen is reached.
    EXPECT_NE(screen(), "game");
    while (screen() != G().managers.screenManager->HomeScreenId()) escape();

    // On the home screen one stray key asks, it never quits.
    escape();
    EXPECT_FALSE(Engine::Application::QuitRequested());
    EXPECT_EQ(popups(), nlohmann::json({KeyboardShortcuts::kQuitPopupId}));
    escape();  // the back key again stays
    EXPECT_EQ(popups(), nlohmann::json::array());
    EXPECT_FALSE(Engine::Application::QuitRequested());
    // The previous Escape closed the question, so it is opened again here in order to press its
    // quit button.
    escape();
    Press("quit_button");
    D().StepFrames(30);
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(GameFeelTest, EscapeCallsOffAMouseDragWhoseUpThenSubmitsNothing) {
    Start(1);  // letters C A T; "AT" is a word of the level
    D().StepFrames(30);
    const Engine::Expected<std::vector<const LetterUI*>> picked =
        WheelPath::PickLetters(*G().play.letterWheel, "AT");
    // The result is either the letters or an error, so it must be checked before it is
    // dereferenced.
    ASSERT_TRUE(picked) << picked.Error();
    const std::vector<const LetterUI*>& letters = *picked;
    auto& events = game->GetScene().Events();
    // The events are sent one by one instead of through Spell, so that the button is still down
    // when Escape arrives.
    const auto mouse = Engine::EventSystem::kMousePointer;
    events.PointerDown(mouse, WheelPath::ScreenPoint(*letters[0]));
    for (Engine::Vector2 p : WheelPath::Moves(WheelPath::ScreenPoint(*letters[0]),
                                              WheelPath::CentreScreenPoint(*G().play.letterWheel),
                                              WheelPath::ScreenPoint(*letters[1])))
        events.PointerMove(mouse, p);
    D().StepFrames(1);
    // The drag must really hold a valid word before Escape; otherwise the empty results below
    // would prove nothing.
    ASSERT_EQ(G().play.letterWheel->GetSelectedWord(), "AT");

    D().Key("escape");
    D().StepFrames(30);
    EXPECT_EQ(G().play.letterWheel->GetSelectedWord(), "");
    EXPECT_EQ(State()["screen"], "game") << "one layer only";
    // The player's button is still held after Escape, so a move and a release arrive late and must
    // find no selection to submit.
    events.PointerMove(mouse, WheelPath::CentreScreenPoint(*G().play.letterWheel));
    events.PointerUp(mouse, WheelPath::CentreScreenPoint(*G().play.letterWheel));
    D().StepFrames(30);
    EXPECT_EQ(State()["level"]["foundWords"], nlohmann::json::array())
        << "the called-off drag submits nothing";
    // The same word now counts, which shows that it was missing above because of the cancelled
    // drag and not because the level rejects it.
    Spell("AT");
    EXPECT_EQ(State()["level"]["foundWords"], nlohmann::json({"AT"})) << "the wheel takes the next drag";
}

TEST_F(GameFeelTest, EnterAndSpacePressThePopupsDefaultButton) {
    Start(1);
    D().StepFrames(30);
    Press("dictionary_button");
    D().StepFrames(30);
    ASSERT_EQ(State()["popups"], nlohmann::json({"dictionary"}));
    D().Key("space");
    D().StepFrames(30);
    EXPECT_EQ(State()["popups"], nlohmann::json::array()) << "space closes it";

    // The level-complete popup: Enter goes on to the next level.
    for (const char* word : {"CAT", "ACT", "AT"}) Spell(word);
    // The popup does not have to open on the frame of the last word, so this waits for any popup,
    // within a limit, before checking which one came.
    D().StepUntil([&] { return !State()["popups"].empty(); }, 300);
    ASSERT_EQ(State()["popups"], nlohmann::json({"level_complete"}));
    D().StepFrames(30);
    D().Key("enter");
    D().StepFrames(60);
    EXPECT_EQ(State()["level"]["number"], 2);

    // Without a popup Enter and Space belong to the wheel.
    EXPECT_EQ(G().play.keyboardShortcuts->DefaultButton(), nullptr);
}

TEST_F(GameFeelTest, MMutesAndHBuysAHintUnlessTheLetterIsOnTheWheel) {
    Start(1);  // letters C A T
    D().StepFrames(30);
    const int coins = State()["coins"];
    // H is not among C, A and T, so it works as a shortcut here, as M does below; C is on the
    // wheel and spells.
    D().Key("h");
    D().StepFrames(2);
    EXPECT_LT(State()["coins"].get<int>(), coins) << "a hint was bought";
    // The coins paid for a hint, not for a word: the found words stay empty.
    EXPECT_EQ(G().managers.gameController->CurrentActiveLevel()->levelSaveData->foundWords.size(), 0u);
    D().Key("m");
    EXPECT_FALSE(G().managers.soundManager->IsSoundEffectsOn());
    EXPECT_FALSE(G().managers.soundManager->IsMusicOn());
    D().Key("m");
    EXPECT_TRUE(G().managers.soundManager->IsSoundEffectsOn());
    // A letter on the wheel spells instead.
    D().Key("c");
    EXPECT_TRUE(G().play.keyboardPlay->IsSpelling());
}

TEST_F(GameFeelTest, TheSettingsCardListsEveryKeyBesideWhatItDoes) {
    Engine::Object* legend = G().popups.settingsPopup->GameObject().Find("panel")->Find("key_legend");
    ASSERT_NE(legend, nullptr);
    auto lines = [&](const char* column) {
        std::vector<std::string> out;
        // The added newline closes the last line, so the loop needs no special case. "H\nM"
        // becomes "H\nM\n" and gives two entries; an empty text gives one empty entry.
        std::string text = legend->Find(column)->GetComponent<Engine::Text>()->GetText() + "\n";
        for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            out.push_back(text.substr(at, end - at));
        return out;
    };
    const std::vector<std::string> keys = lines("keys"), actions = lines("actions");
    EXPECT_EQ(keys, (std::vector<std::string>{"Letters", "Backspace", "Enter", "Space", "Tab, arrows", "H",
                                              "M", "F11", "Esc"}));
    // Keys and actions are two separate texts that match only by line position, so a line missing
    // from one would shift the rows after it.
    ASSERT_EQ(actions.size(), keys.size()) << "one line of what it does beside each key";
    for (const std::string& action : actions) EXPECT_FALSE(action.empty());
}

TEST(PointerWordingTest, AMouseClicksWhereAFingerTaps) {
    using Pointer = PointerWording::Pointer;
    // The pairs cover letter case, the doubled p that goes away (tapped becomes clicked), words
    // that merely contain tap and stay as they are, and empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"Tap a tile on the board\nto reveal its letter", "Click a tile on the board\nto reveal its letter"},
        {"tap to open, TAP TWICE", "click to open, CLICK TWICE"},
        {"Two taps; tapped; Tapping.", "Two clicks; clicked; Clicking."},
        {"Tape and tapas stay, so does untap", "Tape and tapas stay, so does untap"},
        {"", ""},
    };
    for (auto [touch, mouse] : cases) {
        EXPECT_EQ(PointerWording::Say(touch, Pointer::Mouse), mouse);
        // Texts are written in touch wording, so for a finger they come back unchanged.
        EXPECT_EQ(PointerWording::Say(touch, Pointer::Touch), touch);
    }
}

TEST_F(GameFeelTest, AMouseGetsClickWordingAndHoverTouchAndKeysGetNeither) {
    Start(1);
    D().StepFrames(30);
    auto* hintText = G().play.hintSelectOverlay->Find("hint_select_text")->GetComponent<Engine::Text>();
    const Engine::Vector2 hintButton =
        Engine::HeadlessRunner::ScreenCenterOf(G().play.hintButton->GameObject());
    // Before any pointer event the game takes the player to be using touch.
    EXPECT_EQ(State()["pointer"], "touch");
    EXPECT_EQ(hintText->GetText(), "Tap a tile on the board\nto reveal its letter");

    D().Hover(hintButton);
    D().StepFrames(1);
    EXPECT_EQ(State()["pointer"], "mouse");
    EXPECT_EQ(State()["hoveredButton"], "hint_button");
    EXPECT_GT(G().play.hintButton->GameObject().Rect().LocalScale().x, 1) << "lifted under the mouse";
    Press("targethint_button");
    D().StepFrames(30);
    EXPECT_EQ(hintText->GetText(), "Click a tile on the board\nto reveal its letter");

    // Typing moves a pointer of its own over the wheel: the words stay the mouse's.
    D().Key("escape");
    D().Key("c");
    D().StepFrames(2);
    EXPECT_EQ(State()["pointer"], "mouse");

    // The Escape before the typed C left the aiming mode; this one drops that letter, so the tap
    // meets an empty wheel.
    D().Key("escape");
    D().Tap(hintButton);  // a finger
    D().StepFrames(30);
    EXPECT_EQ(State()["pointer"], "touch");
    EXPECT_EQ(State()["hoveredButton"], "") << "touch shows no hover";
    // The aiming mode is already over, yet its text is reworded: the wording follows the pointer,
    // not the mode.
    EXPECT_EQ(hintText->GetText(), "Tap a tile on the board\nto reveal its letter");
}

}  // namespace
}  // namespace ZedovIrod
