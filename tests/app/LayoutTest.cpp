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

class LayoutCommand : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::SetSeed(7);
        HeadlessGame::Options options;
        options.contentDir = content.Path();
        game = std::make_unique<HeadlessGame>(options);
    }
    Json Run(const std::string& script) {
        std::istringstream in(script + "\nlayout\n");
        std::ostringstream out, err;
        EXPECT_EQ(game->GetDriver().RunScript(in, out, err), 0) << err.str();
        std::string last, line;
        std::istringstream lines(out.str());
        while (std::getline(lines, line)) last = line;
        return Json::parse(last);
    }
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
    EXPECT_EQ(cells, 6);  // CAT, ACT and AT share their letters on six tiles
    EXPECT_NE(Find(layout, "hint_button", "button"), nullptr);
}

TEST(LayoutCommandLine, TakesNoArguments) {
    EXPECT_TRUE(ScriptCommand::Parse("layout", 1).command.has_value());
    EXPECT_FALSE(ScriptCommand::Parse("layout now", 1).Ok());
}

}  // namespace
}  // namespace ZedovIrod
