// The text field: focus by a click, typed text filtered and cut (in characters, not bytes), the caret
// moved and edited at, the editing keys kept from the shortcuts while it has the focus, the clipboard
// pasted, Enter submitting, and a long text scrolled within the field with the caret in sight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/headless/HeadlessRunner.h"

namespace Engine {
namespace {

// Builds a field 600 wide with a label and a filter, and records what it submits and which keys
// get past it. The subscriptions are declared last, so they are destroyed first and cannot write
// to the vectors, or outlive the scene, once those are gone.
class TextFieldTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene scene;
    Object* canvas = scene.CreateCanvas();
    TextField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> submitted;
    std::vector<KeyEvent> heard;  // keys that reached the rest of the game
    Subscription submit, keys;

    void SetUp() override {
        Object* box = scene.CreateObject("field", canvas);
        box->Rect().Place({0.5f, 0.5f}, {600, 100});
        box->AddComponent<Image>();
        Object* text = scene.CreateObject("label", box);
        text->Rect().Stretch();
        label = text->AddComponent<Text>();
        field = box->AddComponent<TextField>();
        field->label = label;
        field->placeholder = "Type a word";
        field->maxLength = 8;
        // The filter returns the character to insert, which may differ from the one typed, or 0 to
        // drop it: T becomes t, and 9 is dropped.
        field->accepts = [](char32_t c) -> char32_t {
            if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
            return c >= 'a' && c <= 'z' ? c : 0;
        };
        submit = field->OnSubmit.Subscribe([&](const std::string& v) { submitted.push_back(v); });
        keys = scene.Events().OnKeyDown.Subscribe([&](const KeyEvent& k) { heard.push_back(k); });
        runner.Step();
    }
    // Sends only the key down and up, without TextInput; tests send typed text separately. The
    // name may carry a modifier, as in ctrl+v.
    void Press(const char* name) {
        scene.Events().KeyDown(KeyFromName(name));
        scene.Events().KeyUp(KeyFromName(name));
    }
};

TEST_F(TextFieldTest, TypingNeedsTheFocusAndKeepsWhatTheFilterAllows) {
    // Nothing has the focus yet, so this text must be dropped and the placeholder stay.
    scene.Events().TextInput("cat");
    EXPECT_EQ(field->Value(), "");
    EXPECT_EQ(label->GetText(), "Type a word");
    runner.TapObject(field->GameObject());
    EXPECT_TRUE(field->IsFocused());
    runner.Step();
    EXPECT_EQ(label->GetText(), "|") << "a caret while focused";
    // C is lowered, and the space and the 9 are dropped, which leaves four characters. The next
    // input then has room for four more under the limit of 8, so only andw is taken.
    scene.Events().TextInput("Ca t9s");
    EXPECT_EQ(field->Value(), "cats");
    scene.Events().TextInput("andwiches");
    EXPECT_EQ(field->Value(), "catsandw") << "cut at maxLength";
    Press("backspace");
    EXPECT_EQ(field->Value(), "catsand");
    EXPECT_EQ(label->GetText(), "catsand|");
}

// Of the six keys pressed with the focus, only Tab and Escape get through. Enter is used up by the
// field as well, and it submits even an empty value.
TEST_F(TextFieldTest, EditingKeysStayInTheFieldAndOthersPassOn) {
    field->Focus();
    Press("a");
    Press("space");
    Press("backspace");
    EXPECT_TRUE(heard.empty()) << "letters, spaces and Backspace are the field's";
    Press("enter");
    Press("tab");
    Press("escape");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].key, Key::Tab);
    EXPECT_EQ(heard[1].key, Key::Escape);
    EXPECT_EQ(submitted, std::vector<std::string>{""});
    scene.Events().SetFocus(nullptr);
    Press("a");
    EXPECT_EQ(heard.size(), 3u) << "without the focus, the letter is the game's";
}

TEST_F(TextFieldTest, PasteTakesTheClipboardFilteredAndEnterSubmits) {
    field->Focus();
    // The line break and the exclamation mark fail the filter and the capitals are lowered, just
    // as if the text had been typed.
    Application::SetClipboardText("Tea\nPOT!");
    Press("ctrl+v");
    EXPECT_EQ(field->Value(), "teapot");
    Press("enter");
    EXPECT_EQ(submitted, std::vector<std::string>{"teapot"});
    // A value set from code passes the same filter and limit: twelve capitals become the first
    // eight letters in lower case.
    field->SetValue("OVERLONGWORD");
    EXPECT_EQ(field->Value(), "overlong");
    field->Clear();
    scene.Events().SetFocus(nullptr);
    runner.Step();
    EXPECT_EQ(label->GetText(), "Type a word");
}

// The caret is an index between characters. From 3, after cat, two presses of Left bring it to 1,
// so h goes in after the c and the caret moves on to 2. Backspace removes the character before the
// caret and moves it back, while Delete removes the one after and leaves it in place.
TEST_F(TextFieldTest, TheCaretMovesAndTypingAndDeletingActAtIt) {
    field->Focus();
    scene.Events().TextInput("cat");
    Press("left");
    Press("left");
    EXPECT_EQ(field->Caret(), 1u);
    scene.Events().TextInput("h");
    EXPECT_EQ(field->Value(), "chat");
    EXPECT_EQ(label->GetText(), "ch|at");
    Press("home");
    Press("delete");
    EXPECT_EQ(field->Value(), "hat");
    Press("right");
    Press("backspace");
    EXPECT_EQ(field->Value(), "at");
    EXPECT_EQ(field->Caret(), 0u);
    // A Backspace or Delete with nothing to remove is still kept by the field, so heard stays
    // empty. Only Left at the start and Right at the end are passed on.
    Press("backspace");  // nothing before the caret
    EXPECT_EQ(field->Value(), "at");
    EXPECT_TRUE(heard.empty());
    Press("left");
    ASSERT_EQ(heard.size(), 1u) << "at the start, Left moves the focus on as from any control";
    EXPECT_EQ(heard[0].key, Key::Left);
    Press("end");
    Press("delete");  // nothing after it
    Press("right");
    ASSERT_EQ(heard.size(), 2u) << "at the end, Right does";
    EXPECT_EQ(field->Value(), "at");
    field->SetValue("tea");
    EXPECT_EQ(field->Caret(), 3u) << "a value set puts the caret at its end";
}

// Limit, caret and deletion all work in whole characters, so a letter of two bytes is never cut in
// half.
TEST_F(TextFieldTest, LettersBeyondAsciiAreOneCharacterEach) {
    field->accepts = nullptr;  // everything printable
    field->maxLength = 5;
    field->Focus();
    scene.Events().TextInput("Zo\xc3\xab \xc3\x9f\xc3\xbc!");  // Zoë ßü!
    EXPECT_EQ(field->Value(), "Zo\xc3\xab \xc3\x9f") << "five characters, seven bytes";
    // The caret goes from 5 to 3, between the ë and the space. Backspace then takes the ë and
    // Delete the space, leaving the caret at 2.
    Press("left");
    Press("left");
    Press("backspace");  // the ë, whole
    EXPECT_EQ(field->Value(), "Zo \xc3\x9f");
    Press("delete");
    EXPECT_EQ(field->Value(), "Zo\xc3\x9f");
    EXPECT_EQ(field->Caret(), 2u);
    // With the two letters that survive, the value is Zoeéß, exactly at the limit of five
    // characters.
    scene.Events().TextInput("\te\x01\xc3\xa9\xff\n");  // controls and a broken byte are dropped
    EXPECT_EQ(field->Value(), "Zoe\xc3\xa9\xc3\x9f");
    field->SetValue("<b>bold</b>");
    EXPECT_EQ(field->Value(), "<b>bo");
    runner.Step();
    EXPECT_EQ(label->Runs().at(0).text, "<b>bo|") << "shown as typed, not as rich text";
}

TEST_F(TextFieldTest, ALongTextScrollsWithinTheFieldKeepingTheCaretInSight) {
    // Raised well above the 60 letters typed below, so that the width of the field and not the
    // limit decides what is shown.
    field->maxLength = 200;
    Object* mark = scene.CreateObject("caret", &label->GameObject());
    mark->Rect().Place({0, 0.5f}, {4, 50});
    // With a mark object set, the caret is drawn by placing that object, and the label holds just
    // the visible text without a bar in it.
    field->caretMark = mark;
    runner.Step();
    EXPECT_FALSE(mark->ActiveSelf()) << "no caret without the focus";
    field->Focus();
    std::string text;
    for (int i = 0; i < 60; ++i) text += static_cast<char>('a' + i % 26);
    scene.Events().TextInput(text);
    runner.Step();
    const float room = label->Rect().GetRect().width;
    // What must hold after every move: the label shows the visible part, that part fits the
    // label's width, and the whole mark, 4 units wide, lies between its edges.
    auto inSight = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(label->GetText(), field->Shown());
        EXPECT_LE(label->PlainWidth(field->Shown()), room);
        EXPECT_TRUE(mark->ActiveSelf());
        const float caretX = mark->Rect().AnchoredPosition().x;
        EXPECT_GE(caretX, 0);
        EXPECT_LE(caretX + 4, room);
    };
    // The checks that follow would mean little if the view were nearly empty or the whole text
    // fitted, so the test stops here in either case.
    ASSERT_GT(field->Shown().size(), 10u);
    ASSERT_LT(field->Shown().size(), text.size()) << "the text is longer than the field";
    EXPECT_TRUE(text.ends_with(field->Shown())) << "the end, where the caret is";
    inSight("typed");
    Press("home");
    EXPECT_TRUE(text.starts_with(field->Shown())) << field->Shown();
    EXPECT_EQ(mark->Rect().AnchoredPosition().x, 0);
    inSight("home");
    // Thirty moves from the start put the caret at 30, between the letters at 29 and 30, the two
    // that substr(29, 2) picks out.
    for (int i = 0; i < 30; ++i) Press("right");
    EXPECT_NE(field->Shown().find(text.substr(29, 2)), std::string::npos)
        << "the letters either side of the caret";
    inSight("moved");
    Press("end");
    // Of 60 letters 15 are left. The view has to scroll back to show them from the first one, not
    // stay where the longer text had put it.
    for (int i = 0; i < 45; ++i) Press("backspace");
    EXPECT_EQ(field->Shown(), text.substr(0, 15)) << "what is left fills the field again";
    inSight("deleted");
}

TEST_F(TextFieldTest, ThePlaceholderKeepsTheLabelsFittingAndTheValueScrollsAtItsSize) {
    Object* box = scene.CreateObject("fitted", canvas);
    // Moved 300 units away from the fixture's field, which is 100 high, so the two do not overlap.
    box->Rect().Place({0.5f, 0.5f}, {200, 100}, {0, 300});
    Object* text = scene.CreateObject("label", box);
    text->Rect().Stretch();
    auto* fitted = text->AddComponent<Text>();
    fitted->SetBestFit(true, 12);
    auto* other = box->AddComponent<TextField>();
    other->label = fitted;
    other->placeholder = "A placeholder far too long for its field";
    runner.Step();
    EXPECT_TRUE(fitted->BestFit()) << "the placeholder shrinks to fit";
    // The field turns the label's fitting off while a value is shown and on again when it is
    // cleared, with the label's own minimum of 12 kept. Both changes take effect without a step.
    other->SetValue("a value far too long for its field");
    EXPECT_FALSE(fitted->BestFit()) << "the value keeps its size and scrolls";
    other->Clear();
    EXPECT_TRUE(fitted->BestFit());
    EXPECT_EQ(fitted->BestFitMinimum(), 12);
}

TEST_F(TextFieldTest, AClickPutsTheCaretBetweenTheCharactersNearestIt) {
    field->SetValue("teapot");
    runner.Step();
    const Rect box = label->Rect().GetRect();
    const float width = label->PlainWidth("teapot");
    // Turns an offset from the label's left edge into a screen point and taps there, so the click
    // takes the same way through the event system as a real one.
    auto clickAt = [&](float localX) {
        const Vector2 world = label->Rect().LocalToWorld({box.xMin() + localX, box.Center().y});
        runner.Tap(RectTransform::WorldToScreenPoint(world));
        return field->Caret();
    };
    EXPECT_EQ(clickAt(width / 2 + 1), 3u) << "between a and p";
    EXPECT_TRUE(field->IsFocused());
    // Two units in is nearer to the front of the first letter than to its end, so the caret goes
    // before it.
    EXPECT_EQ(clickAt(2), 0u);
    EXPECT_EQ(clickAt(width + 200), 6u) << "past the text: its end";
}

TEST_F(TextFieldTest, APasteHandlerTakesWhatItWantsAndTheRestIsTyped) {
    std::vector<std::string> handed;
    // The handler sees each paste first, as it is on the clipboard. Returning true means it has
    // dealt with the text and nothing is inserted; false lets the field insert it. Here a text
    // with a space in it is taken.
    field->pasted = [&](std::string_view text) {
        handed.emplace_back(text);
        return text.find(' ') != std::string_view::npos;
    };
    field->Focus();
    scene.Events().TextInput("tt");
    // Puts the caret between the two letters, so that inserting ea gives teat and not ttea.
    Press("left");
    Application::SetClipboardText("tea pot");
    Press("ctrl+v");
    EXPECT_EQ(field->Value(), "tt") << "taken by the handler";
    Application::SetClipboardText("ea");
    Press("ctrl+v");
    EXPECT_EQ(field->Value(), "teat") << "inserted at the caret";
    EXPECT_EQ(handed, (std::vector<std::string>{"tea pot", "ea"}));
}

}  // namespace
}  // namespace Engine
