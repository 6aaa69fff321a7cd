// The driver's layout: what it reports of the screen on top and its popups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/driver/Driver.h"
#include "app/driver/HeadlessGame.h"
#include "app/driver/ScriptCommand.h"
#include "engine/Random.h"
#include "tests/support/FixtureContent.h"

namespace ZedovIrod {
namespace {

using Json = nlohmann::json;

// Plays short driver scripts in a headless game and checks the JSON that the layout command prints
// afterwards. Run appends that command and parses the last line of output; Find then picks an
// element by name and kind. One game serves all the Run calls of a test, so popups and settings
// carry over from one call to the next unless the test builds a new game.
class LayoutCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before the game is built, so random draws made during its construction repeat as
        // well.
        Engine::Random::SetSeed(7);
        HeadlessGame::Options options;
        options.contentDir = content.Path();
        game = std::make_unique<HeadlessGame>(options);
    }
    Json Run(const std::string& script) {
        // An empty script becomes a blank line followed by layout, so Run("") reports the screen
        // the game starts on.
        std::istringstream in(script + "\nlayout\n");
        std::ostringstream out, err;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. After a failure the parse below still runs, and it throws if nothing was printed.
        EXPECT_EQ(game->GetDriver().RunScript(in, out, err), 0) << err.str();
        std::string last, line;
        std::istringstream lines(out.str());
        while (std::getline(lines, line)) last = line;
        return Json::parse(last);
    }
    // Returns the first match, or nullptr if there is none. The pointer leads into the layout
    // passed in, so the caller must keep that Json in a variable while using it.
    static const Json* Find(const Json& layout, const std::string& name, const std::string& kind) {
        for (const Json& e : layout["elements"])
            if (e["name"] == name && e["kind"] == kind) return &e;
        return nullptr;
    }

    Testing::FixtureContent content;
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(LayoutCommand, ReportsTheWindowAndTheHomeScreensButtonsWithTheirLabels) {
    const Json layout = Run("");
    EXPECT_EQ(layout["window"], Json::array({540, 960}));
    const Json* play = Find(layout, "play_button", "button");
    ASSERT_NE(play, nullptr) << layout.dump();
    EXPECT_EQ((*play)["layer"], "main");
    EXPECT_TRUE((*play)["interactive"]);
    EXPECT_EQ((*play)["text"], "PLAY LEVEL 1");
    EXPECT_GT((*play)["fontPx"].get<float>(), 12);
    // The rectangle is x, y, width, height, so x plus width is the right edge, which must stay
    // within the 540 pixel window.
    const auto rect = (*play)["rect"].get<std::vector<int>>();
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_GT(rect[2], 100);
    EXPECT_GE(rect[0], 0);
    EXPECT_LE(rect[0] + rect[2], 540);
    // The white label on the purple face, each as drawn.
    EXPECT_EQ((*play)["ink"], "#ffffff");
    EXPECT_NE((*play)["paper"], "#ffffff");
    for (const Json& e : layout["elements"]) {
        EXPECT_TRUE(e["kind"] == "button" || e["kind"] == "text" || e["kind"] == "image" ||
                    e["kind"] == "card" || e["kind"] == "cell")
            << e.dump();
        EXPECT_EQ(e["ink"].get<std::string>().size(), 7u);
    }
}

TEST_F(LayoutCommand, APopupsElementsCarryItsIdAndTheScreenUnderItTakesNoTaps) {
    const Json layout = Run("press settings_button\nwait 1");
    // Shows that the popup's elements really are reported under its id; the loop's other check
    // would pass without any.
    bool popupSeen = false;
    for (const Json& e : layout["elements"]) {
        if (e["layer"] == "settings") popupSeen = true;
        if (e["layer"] == "main" && e["kind"] == "button") {
            EXPECT_FALSE(e["interactive"]) << e.dump();
        }
    }
    EXPECT_TRUE(popupSeen) << layout.dump();
}

TEST_F(LayoutCommand, TheGameScreenShowsItsCellsAndNotTheScreenItLeft) {
    const Json layout = Run("start 1\nwait 1");
    int cells = 0;
    for (const Json& e : layout["elements"]) {
        EXPECT_NE(e["layer"], "main") << e.dump();
        if (e["kind"] == "cell") ++cells;
    }
    // The three words have 3 + 3 + 2 = 8 letters, so six tiles mean that two letters are counted
    // in two words.
    EXPECT_EQ(cells, 6);  // CAT, ACT and AT share their letters on six tiles
    EXPECT_NE(Find(layout, "hint_button", "button"), nullptr);
}

TEST_F(LayoutCommand, AMessageCardHugsItsTextInEitherTextSize) {
    // The quit question, in ordinary and in larger letters: the card grows with its message, which
    // stays between the title and the buttons with no empty band.
    float cardHeights[2] = {};
    for (int larger = 0; larger < 2; ++larger) {
        SCOPED_TRACE(larger ? "larger text" : "ordinary text");
        // The larger pass closes the settings again before escape is pressed, so both passes ask
        // the quit question from the home screen.
        const std::string setting = larger ? "press settings_button\nwait 1\npress larger_text_toggle\npress "
                                             "settings_close_button\nwait 1\n"
                                           : "";
        const Json layout = Run(setting + "key escape\nwait 1");
        const Json* card = nullptr;
        const Json *title = nullptr, *message = nullptr, *quit = nullptr;
        for (const Json& e : layout["elements"]) {
            // Names like panel and title are looked up in the quit popup's layer only, so the same
            // name on the screen below cannot be taken by mistake.
            if (e["layer"] != "quit_confirm") continue;
            if (e["name"] == "panel") card = &e;
            if (e["name"] == "title") title = &e;
            if (e["name"] == "message") message = &e;
            if (e["name"] == "quit_button" && e["kind"] == "button") quit = &e;
        }
        ASSERT_TRUE(card && title && message && quit) << layout.dump();
        // Here y grows downwards: an element at 300 with height 40 has its bottom at 340, and a
        // larger top means lower on the screen.
        const auto top = [](const Json* e) { return (*e)["rect"][1].get<float>(); };
        const auto bottom = [](const Json* e) {
            return (*e)["rect"][1].get<float>() + (*e)["rect"][3].get<float>();
        };
        EXPECT_GT(top(message), bottom(title));
        EXPECT_LT(bottom(message), top(quit));
        // Together with the order checks above, this keeps each gap above 0 and below 40 pixels.
        EXPECT_LT(top(quit) - bottom(message), 40) << "no empty band over the buttons";
        EXPECT_LT(top(message) - bottom(title), 40) << "nor under the title";
        cardHeights[larger] = (*card)["rect"][3].get<float>();
        // A fresh game for the next pass, without the quit popup that this one left open. The
        // pointers above stay valid, as they lead into layout and not into the game.
        game = std::make_unique<HeadlessGame>(HeadlessGame::Options{.contentDir = content.Path()});
    }
    EXPECT_GT(cardHeights[1], cardHeights[0]) << "the card grew with its letters";
}

// Only the parser is tested, so this needs neither the fixture nor a game.
TEST(LayoutCommandLine, TakesNoArguments) {
    EXPECT_TRUE(ScriptCommand::Parse("layout", 1).command.has_value());
    EXPECT_FALSE(ScriptCommand::Parse("layout now", 1).Ok());
}

}  // namespace
}  // namespace ZedovIrod
