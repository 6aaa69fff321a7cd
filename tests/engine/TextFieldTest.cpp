// The text field: focus by a click, typed text filtered and cut, the editing keys kept from the
// shortcuts while it has the focus, the clipboard pasted, Enter submitting.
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
        field->accepts = [](char c) -> char {
            if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
            return c >= 'a' && c <= 'z' ? c : 0;
        };
        submit = field->OnSubmit.Subscribe([&](const std::string& v) { submitted.push_back(v); });
        keys = scene.Events().OnKeyDown.Subscribe([&](const KeyEvent& k) { heard.push_back(k); });
        runner.Step();
    }
    void Press(const char* name) {
        scene.Events().KeyDown(KeyFromName(name));
        scene.Events().KeyUp(KeyFromName(name));
    }
};

TEST_F(TextFieldTest, TypingNeedsTheFocusAndKeepsWhatTheFilterAllows) {
    scene.Events().TextInput("cat");
    EXPECT_EQ(field->Value(), "");
    EXPECT_EQ(label->GetText(), "Type a word");
    runner.TapObject(field->GameObject());
    EXPECT_TRUE(field->IsFocused());
    runner.Step();
    EXPECT_EQ(label->GetText(), "|") << "a caret while focused";
    scene.Events().TextInput("Ca t9s");
    EXPECT_EQ(field->Value(), "cats");
    scene.Events().TextInput("andwiches");
    EXPECT_EQ(field->Value(), "catsandw") << "cut at maxLength";
    Press("backspace");
    EXPECT_EQ(field->Value(), "catsand");
    EXPECT_EQ(label->GetText(), "catsand|");
}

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
    Application::SetClipboardText("Tea\nPOT!");
    Press("ctrl+v");
    EXPECT_EQ(field->Value(), "teapot");
    Press("enter");
    EXPECT_EQ(submitted, std::vector<std::string>{"teapot"});
    field->SetValue("OVERLONGWORD");
    EXPECT_EQ(field->Value(), "overlong");
    field->Clear();
    scene.Events().SetFocus(nullptr);
    runner.Step();
    EXPECT_EQ(label->GetText(), "Type a word");
}

}  // namespace
}  // namespace Engine
