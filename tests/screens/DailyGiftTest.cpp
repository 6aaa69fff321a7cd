// The daily gift in the whole game scene: when it is offered, what picking a box pays and saves, and how
// it survives restarts on the same and later UTC days.
#include "game/GameController.h"
#include "screens/DailyGiftManager.h"
#include "screens/DailyGiftPopup.h"
#include "screens/GiftBox.h"
#include "tests/support/DailyRuns.h"

namespace ZedovIrod::Testing {
namespace {

namespace fs = std::filesystem;

class DailyGiftTest : public DailyRunsTest {
protected:
    DailyGiftManager& Manager() { return *game->Game().daily.giftManager; }
};

TEST_F(DailyGiftTest, AFreshInstallWaitsForTheNextUtcDay) {
    Launch("20261224");
    EXPECT_FALSE(GiftOffered());
    EXPECT_EQ(State()["dailyGift"], Json({{"timestamp", "20261224"}, {"due", false}}));
    Launch("20261224");
    EXPECT_FALSE(GiftOffered()) << "the same day again";
    Launch("20261225");
    EXPECT_TRUE(GiftOffered()) << "the first start on a later day";
    EXPECT_EQ(State()["dailyGift"], Json({{"timestamp", "20261224"}, {"due", true}}));
}

TEST_F(DailyGiftTest, PickingABoxPaysAtOnceWritesTheSaveAndTheCounterCatchesUp) {
    Launch("20261224");
    Launch("20261227");  // a few days later: one gift, not three
    ASSERT_TRUE(GiftOffered());
    const int before = State()["coins"];
    ASSERT_TRUE(Press("gift_box_2"));

    // Paid and saved the moment it is picked: a quit now loses nothing.
    const int after = State()["coins"];
    const int amount = after - before;
    EXPECT_TRUE(amount == 25 || amount == 50 || amount == 100) << amount;
    Json saved = ReadJson(SavePath());
    EXPECT_EQ(saved["daily_gift_manager"], Json({{"timestamp", "20261227"}}));
    EXPECT_EQ(saved["save"]["coins"], after);
    EXPECT_FALSE(State()["dailyGift"]["due"]);

    // One box only, and the popup stays while it opens.
    EXPECT_FALSE(Press("gift_box_1"));
    EXPECT_FALSE(Press("gift_box_2"));
    game->GetDriver().Key("escape");
    Wait(0.1f);
    EXPECT_TRUE(GiftOffered()) << "the back key does not cut the opening short";

    // Presented, opened and paused on: the counter still shows the old balance...
    Wait(3.0f);
    EXPECT_EQ(CounterText(), std::to_string(before));
    auto* popup = game->Game().daily.giftPopup;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->giftBoxes[1]->giftAmountText->GetText(), "x" + std::to_string(amount));
    // ...then five coins fly in, the popup closes and the counter ends on the new balance.
    Wait(1.5f);
    EXPECT_EQ(State()["popups"], Json::array());
    EXPECT_EQ(CounterText(), std::to_string(after));

    Launch("20261227");
    EXPECT_FALSE(GiftOffered()) << "taken today";
    EXPECT_EQ(State()["coins"], after);
    Launch("20261228");
    EXPECT_TRUE(GiftOffered());
}

TEST_F(DailyGiftTest, ClosingWithoutChoosingKeepsTheGiftForTheNextStart) {
    Launch("20261224");
    Launch("20261225");
    ASSERT_TRUE(GiftOffered());
    const int before = State()["coins"];
    ASSERT_TRUE(Press("daily_gift_close_button"));
    Wait(0.5f);
    EXPECT_EQ(State()["popups"], Json::array());
    EXPECT_EQ(State()["coins"], before);
    Launch("20261225");
    EXPECT_TRUE(GiftOffered());
    game->GetDriver().Key("escape");  // the back key closes it too, before a box is chosen
    Wait(0.5f);
    EXPECT_EQ(State()["popups"], Json::array());
    Launch("20261225");
    EXPECT_TRUE(GiftOffered());
}

TEST_F(DailyGiftTest, AGiftThatIsNotCoinsOpensAndPaysNothing) {
    Launch("20261224");
    Launch("20261225");
    ASSERT_TRUE(GiftOffered());
    Manager().giftInfos = {{"hint", 3, ""}};
    const int before = State()["coins"];
    ASSERT_TRUE(Press("gift_box_3"));
    Wait(5.0f);
    EXPECT_EQ(State()["popups"], Json::array());
    EXPECT_EQ(State()["coins"], before);
    EXPECT_EQ(CounterText(), std::to_string(before));
    EXPECT_EQ(State()["dailyGift"]["timestamp"], "20261225");
}

TEST_F(DailyGiftTest, AnEmptyGiftTableOffersNothing) {
    Launch("20261224");
    Launch("20261225");
    Manager().giftInfos.clear();
    warnings.clear();
    EXPECT_FALSE(Manager().ShowPopupIfDue());
    EXPECT_NE(warnings.find("[DailyGiftManager] The gift table is empty"), std::string::npos) << warnings;
    EXPECT_EQ(Manager().PickGift().giftId, "");
    EXPECT_EQ(State()["dailyGift"]["timestamp"], "20261224") << "nothing picked, nothing taken";
}

TEST_F(DailyGiftTest, AStoredDayThatIsNotADateCountsAsToday) {
    Launch("20261224");
    game.reset();
    for (const char* bad : {"2026-12-2", "20261332", "", "yesterday"}) {
        Json save = ReadJson(SavePath());
        save["daily_gift_manager"]["timestamp"] = bad;
        WriteJson(SavePath(), save);
        warnings.clear();
        Launch("20261230");
        EXPECT_FALSE(GiftOffered()) << bad;
        EXPECT_NE(warnings.find("is not a date"), std::string::npos) << bad;
        EXPECT_EQ(State()["dailyGift"]["timestamp"], "20261230") << bad;
        game.reset();
    }
    Launch("20261231");
    EXPECT_TRUE(GiftOffered()) << "the day after";
}

// The saved day is the record whatever the clock did and whatever happened to the preferences: each
// row runs the game on the first day (picking the gift if asked), changes the folder, then starts again.
TEST_F(DailyGiftTest, TheSavedDayDecidesWhetherTheGiftIsDue) {
    struct Case {
        const char* name;
        const char* firstDay;
        bool pick;
        bool removePrefs;
        const char* savedDay;  // written over the saved day when set
        const char* nextDay;
        bool offered;
        const char* timestamp;  // the day kept, on the next day
    } cases[] = {
        {"preferences lost beside a good save", "20261201", false, true, nullptr, "20261224", true,
         "20261201"},
        {"preferences lost on the same day", "20261224", false, true, nullptr, "20261224", false, "20261224"},
        {"a gift taken with the clock far ahead", "29991231", true, false, nullptr, "20261224", true,
         "29991231"},
        {"a saved day in the future", "20261224", false, false, "20270301", "20261225", true, "20270301"},
    };
    for (const Case& c : cases) {
        game.reset();
        fs::remove_all(data.Path());
        fs::create_directories(data.Path());
        Launch(c.firstDay);
        if (c.pick) {
            ASSERT_FALSE(Manager().PickGift().giftId.empty()) << c.name;
        }
        game.reset();
        if (c.removePrefs) fs::remove(data.Path() + "/prefs.json");
        if (c.savedDay) {
            Json save = ReadJson(SavePath());
            save["daily_gift_manager"]["timestamp"] = c.savedDay;
            WriteJson(SavePath(), save);
        }
        warnings.clear();
        Launch(c.nextDay);
        EXPECT_EQ(GiftOffered(), c.offered) << c.name;
        EXPECT_EQ(State()["dailyGift"]["timestamp"], c.timestamp) << c.name;
        if (c.savedDay) {
            EXPECT_NE(warnings.find("is after today"), std::string::npos) << c.name << warnings;
        }
    }
    // Once picked on the day after the future one, the gift waits for the next day again.
    ASSERT_FALSE(Manager().PickGift().giftId.empty());
    Launch("20261225");
    EXPECT_FALSE(GiftOffered());
    Launch("20261226");
    EXPECT_TRUE(GiftOffered());
}

}  // namespace
}  // namespace ZedovIrod::Testing
