// The dictionary and extra-words popups of the built game scene, opened through the game screen's
// buttons and the list board's cells as a player opens them.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/HeadlessGame.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "framework/PopupManager.h"
#include "game/GameController.h"
#include "levels/WordData.h"
#include "screens/DictionaryPopup.h"
#include "screens/ExtraWordsPopup.h"
#include "tests/support/HeadlessGameTest.h"
#include "tests/support/Succeeded.h"

using namespace ZedovIrod;
using Json = nlohmann::json;

namespace {

std::string Entry(const std::string& word) {
    return "\r\n\r\n<b><size=76>" + word + "</size></b>\r\n\r\nthe word " + word;
}

// A word not found yet: its letter count, and its explanation with the word masked.
std::string Clue(const std::string& hidden, int letters, const std::string& masked) {
    return "\r\n\r\n<b><size=76>" + hidden + "</size></b> (" + std::to_string(letters) +
           " letters)\r\n\r\nthe word " + masked;
}

class PopupsTest : public Testing::HeadlessGameTest {
protected:
    Json Popups() { return State()["popups"]; }
    DictionaryPopup& Dictionary() { return *game->Game().popups.dictionaryPopup; }
    ExtraWordsPopup& ExtraWords() { return *game->Game().popups.extraWordsPopup; }
    std::vector<std::string> ShownWords() {
        std::vector<std::string> words;
        for (Engine::Text* t : ExtraWords().ShownEntries()) words.push_back(t->GetText());
        return words;
    }
    // Entries visible in the list: the active children of its container.
    int ActiveEntries() {
        int n = 0;
        for (Engine::Object* child : ExtraWords().extraWordsListContainer->Children())
            n += child->ActiveSelf();
        return n;
    }
};

TEST_F(PopupsTest, DictionaryButtonExplainsFoundWordsAndGivesCluesForTheOthers) {
    Start(1);
    Spell("CAT");
    Press("dictionary_button");
    EXPECT_EQ(Popups(), Json({"dictionary"}));
    EXPECT_EQ(Dictionary().title->GetText(), "DEFINITION");
    // Every word in its stored order: the found one explained, the others as clues that never show
    // their letters (not even inside the explanation), so the button hands out no answers.
    const std::string all = Clue("? ?", 2, "??") + Clue("? ? ?", 3, "???") + Entry("CAT");
    EXPECT_EQ(Dictionary().description->GetText(), all + "\r\n");
    for (const char* answer : {">AT<", "ACT", "word AT"})
        EXPECT_EQ(Dictionary().description->GetText().find(answer), std::string::npos) << answer;
    // The word bold and large, its explanation below.
    D().StepFrames(30);
    bool boldWord = false, explanation = false;
    for (const Engine::TextRun& run : Dictionary().description->Runs()) {
        boldWord |= run.text == "CAT" && run.bold && run.fontSize > Dictionary().description->FontSize();
        explanation |= run.text.find("the word CAT") != std::string::npos && !run.bold;
    }
    EXPECT_TRUE(boldWord);
    EXPECT_TRUE(explanation);
}

// A level's own clue replaces the explanation while the word is unfound (older content has none,
// and its explanation stands in); the found entry keeps the full explanation, and the word stays
// masked even where a clue would still hold it.
TEST(DictionaryClueTest, AnUnfoundWordShowsItsCluesOwnTextAndTheFoundOneItsExplanation) {
    WordData ate("ATE");
    ate.explain = "past tense of eat: take in solid food";
    ate.clue = "past tense \xc2\xb7 take in solid food";
    EXPECT_EQ(
        DictionaryPopup::FormatClue(ate),
        "\r\n\r\n<b><size=76>? ? ?</size></b> (3 letters)\r\n\r\npast tense \xc2\xb7 take in solid food");
    EXPECT_EQ(DictionaryPopup::FormatEntry(ate),
              "\r\n\r\n<b><size=76>ATE</size></b>\r\n\r\npast tense of eat: take in solid food");
    ate.clue = "what you did when you ate";
    EXPECT_NE(DictionaryPopup::FormatClue(ate).find("when you ???"), std::string::npos);
}

TEST_F(PopupsTest, AFoundWordOfTheListBoardOpensItsOwnEntry) {
    Start(2);  // words DO, DOG, GOD: row r of the list board is word r
    Spell("GOD");
    ASSERT_TRUE(Testing::Succeeded(D().TapCell(0, 0)));  // DO is not found yet: no dictionary
    EXPECT_EQ(Popups(), Json::array());
    ASSERT_TRUE(Testing::Succeeded(D().TapCell(2, 1)));
    EXPECT_EQ(Popups(), Json({"dictionary"}));
    EXPECT_EQ(Dictionary().description->GetText(), Entry("GOD") + "\r\n");
}

TEST_F(PopupsTest, TheDictionaryShowsNothingForAWordNotFound) {
    Start(2);
    const ActiveLevel& level = *game->Game().managers.gameController->CurrentActiveLevel();
    game->Game().managers.popupManager->Show("dictionary", {level, &level.levelData->Words()[0]});
    EXPECT_EQ(Dictionary().title->GetText(), "DEFINITION");
    EXPECT_EQ(Dictionary().description->GetText(), "\r\n");
}

TEST_F(PopupsTest, BothOpenScrolledToTheirTop) {
    Start(1);
    struct Case {
        const char* opener;
        const char* closer;
        Engine::Object* content;
    };
    const Case cases[] = {
        {"dictionary_button", "dictionary_close_button", Dictionary().textScrollView->content},
        {"extra_words_button", "extra_words_close_button", ExtraWords().extraWordsListContainer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        ASSERT_NE(c.content, nullptr);
        Press(c.opener);
        D().StepFrames(30);
        Press(c.closer);
        D().StepFrames(30);
        c.content->Rect().SetAnchoredPosition({0, 300});  // left scrolled down
        Press(c.opener);
        EXPECT_EQ(c.content->Rect().AnchoredPosition().y, 0);
        Press(c.closer);
        D().StepFrames(30);
    }
}

TEST_F(PopupsTest, EachWayOfClosingClosesThePopupAndDeactivatesIt) {
    Start(1);
    struct Case {
        const char* opener;
        const char* id;
        std::function<void()> close;
    };
    std::vector<Case> cases{
        {"dictionary_button", "dictionary", [&] { Press("dictionary_close_button"); }},
        {"dictionary_button", "dictionary", [&] { D().Key("escape"); }},
        {"dictionary_button", "dictionary",
         [&] {
             D().Tap({4, 4});
         }},  // beside the card
        {"extra_words_button", "extra_words", [&] { Press("extra_words_close_button"); }},
        {"extra_words_button", "extra_words", [&] { D().Key("escape"); }},
        {"extra_words_button", "extra_words",
         [&] {
             D().Tap({4, 4});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " then a way of closing");
        Press(c.opener);
        D().StepFrames(30);
        EXPECT_EQ(Popups(), Json({c.id}));
        c.close();
        D().StepFrames(30);
        EXPECT_EQ(Popups(), Json::array());
        Tolvik::Popup* popup = game->Game().managers.popupManager->GetPopupById(c.id);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->GameObject().ActiveSelf());
        EXPECT_FALSE(popup->IsShowing());
    }
    // The game screen plays on: the wheel takes words again.
    Spell("CAT");
    EXPECT_EQ(game->Game().managers.gameController->CurrentActiveLevel()->levelSaveData->foundWords[0],
              "CAT");
}

TEST_F(PopupsTest, ExtraWordsButtonListsTheFoundExtraWordsSorted) {
    Start(1);
    Press("extra_words_button");
    EXPECT_EQ(Popups(), Json({"extra_words"}));
    EXPECT_TRUE(ExtraWords().noWordsContainer->ActiveSelf());
    EXPECT_EQ(ActiveEntries(), 0);
    Press("extra_words_close_button");
    D().StepFrames(30);

    Spell("TA");
    auto& record = *game->Game().managers.gameController->CurrentActiveLevel()->levelSaveData;
    // Words found before, in the order found.
    record.foundExtraWords.insert(record.foundExtraWords.begin(), {"TEA", "ACE"});
    record.foundExtraWords.push_back("CAB");
    Press("extra_words_button");
    EXPECT_EQ(Popups(), Json({"extra_words"}));
    const std::vector<std::string> sorted{"ACE", "CAB", "TA", "TEA"};
    EXPECT_EQ(ShownWords(), sorted);
    EXPECT_EQ(ActiveEntries(), 4);
    EXPECT_FALSE(ExtraWords().noWordsContainer->ActiveSelf());
    // The record's own list is the one sorted.
    EXPECT_EQ(record.foundExtraWords, sorted);
    Press("extra_words_close_button");
    D().StepFrames(30);

    // Shown again with fewer words: no entry of the last showing stays behind.
    record.foundExtraWords = {"TA"};
    Press("extra_words_button");
    EXPECT_EQ(ShownWords(), std::vector<std::string>{"TA"});
    EXPECT_EQ(ActiveEntries(), 1);
}

TEST_F(PopupsTest, InputTheyCannotUseIsLoggedAndShowsAnEmptyPopup) {
    Start(1);
    std::vector<std::string> logged;
    Engine::Subscription logMessages = Engine::Log::OnMessage().Subscribe(
        [&](const std::string& text, const std::string&, Engine::Log::Type) { logged.push_back(text); });
    auto* popups = game->Game().managers.popupManager;
    const ActiveLevel level = *game->Game().managers.gameController->CurrentActiveLevel();
    const std::vector<std::pair<std::string, Tolvik::PopupData>> cases{
        {"dictionary", {}},
        {"dictionary", {std::string("CAT")}},
        {"dictionary", {level, std::string("CAT")}},
        {"dictionary", {level, static_cast<const WordData*>(nullptr)}},
        {"extra_words", {}},
        {"extra_words", {std::vector<std::string>{"TA"}}},
        {"extra_words", {static_cast<std::vector<std::string>*>(nullptr)}},
    };
    for (const auto& [id, data] : cases) {
        SCOPED_TRACE(id + " with " + std::to_string(data.size()) + " values");
        logged.clear();
        popups->Show(id, data);
        EXPECT_EQ(Popups(), Json({id}));
        ASSERT_EQ(logged.size(), 1u);
        const char* tag = id == "dictionary" ? DictionaryPopup::kLogTag : ExtraWordsPopup::kLogTag;
        EXPECT_EQ(logged[0].rfind(tag, 0), 0u) << logged[0];
        if (id == "dictionary")
            EXPECT_EQ(Dictionary().description->GetText(), "\r\n");
        else
            EXPECT_TRUE(ExtraWords().noWordsContainer->ActiveSelf());
        popups->CloseActivePopup();
        D().StepFrames(30);
    }
    logMessages.Reset();
}

}  // namespace
