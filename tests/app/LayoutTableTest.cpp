// Every screen and popup of the shipped game, read through the driver's layout at the window sizes
// players use: no two buttons that take taps overlap, no text leaves or touches the edges of its card, no
// board cell lies under a button, every text reads at 4.5:1 on what it is drawn on and is at least 12 px
// at 540 x 960.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/TemporaryFolder.h"
#include "app/driver/Driver.h"
#include "app/driver/HeadlessGame.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "framework/UtcClock.h"
#include "framework/game/Contrast.h"
#include "game/GameController.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod {
namespace {

using Json = nlohmann::json;

constexpr float kLeastContrast = 4.5f;
constexpr float kLeastFontPx = 12;
constexpr float kSlack = 1;        // rounding of the reported pixels
constexpr float kLeastMargin = 2;  // between a label's letters and the edges of its pill, button or card

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    explicit Box(const Json& rect)
        : x(rect[0].get<float>()),
          y(rect[1].get<float>()),
          w(rect[2].get<float>()),
          h(rect[3].get<float>()) {}
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    bool Overlaps(const Box& o) const {
        return x < o.Right() - kSlack && o.x < Right() - kSlack && y < o.Bottom() - kSlack &&
               o.y < Bottom() - kSlack;
    }
    bool Holds(const Box& o) const {
        return o.x >= x - kSlack && o.y >= y - kSlack && o.Right() <= Right() + kSlack &&
               o.Bottom() <= Bottom() + kSlack;
    }
    bool HoldsPoint(float px, float py) const {
        return px >= x && px <= Right() && py >= y && py <= Bottom();
    }
    float Area() const { return w * h; }
    // The least room between a box inside this one and this one's edges.
    float Margin(const Box& o) const {
        return std::min({o.x - x, o.y - y, Right() - o.Right(), Bottom() - o.Bottom()});
    }
};

Engine::Color Colour(const Json& hex) {
    Engine::Color c;
    Engine::Color::TryParseHtml(hex.get<std::string>(), c);
    return c;
}

std::string Describe(const Json& e) {
    return e["layer"].get<std::string>() + "/" + e["name"].get<std::string>() + " (" +
           e["kind"].get<std::string>() + " \"" + e["text"].get<std::string>() + "\" " + e["rect"].dump() +
           ")";
}

// What breaks the rules in one layout; empty when nothing does.
// Texts are read where nothing lies over them: those under a popup's or an advert's shade (a shape over
// the whole window, drawn after the backdrop) are not.
std::vector<std::string> Faults(const Json& layout, bool checkSizes) {
    std::vector<std::string> faults;
    const Json& elements = layout["elements"];
    const float window = layout["window"][0].get<float>() * layout["window"][1].get<float>();
    size_t shade = 0;
    bool backdrop = false;
    for (size_t i = 0; i < elements.size(); ++i) {
        const std::string kind = elements[i]["kind"];
        if (kind == "text" || kind == "cell" || Box(elements[i]["rect"]).Area() < 0.95f * window) continue;
        if (backdrop) shade = i;
        backdrop = true;
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        const Json& a = elements[i];
        const Box boxA(a["rect"]);
        const std::string kind = a["kind"];
        for (size_t j = i + 1; j < elements.size(); ++j) {
            const Json& b = elements[j];
            const Box boxB(b["rect"]);
            if (a["interactive"] && b["interactive"] && boxA.Overlaps(boxB))
                faults.push_back("buttons overlap: " + Describe(a) + " and " + Describe(b));
            const bool cellAndButton =
                (kind == "cell" && b["kind"] == "button") || (kind == "button" && b["kind"] == "cell");
            if (cellAndButton && a["layer"] == b["layer"] && boxA.Overlaps(boxB))
                faults.push_back("a cell under a button: " + Describe(a) + " and " + Describe(b));
        }
        if (kind != "text") continue;
        // Its card: the smallest card, button or cell under its middle, of its own layer.
        const float cx = boxA.x + boxA.w / 2, cy = boxA.y + boxA.h / 2;
        const Json* card = nullptr;
        for (size_t j = 0; j < i; ++j) {
            const Json& c = elements[j];
            const std::string k = c["kind"];
            if ((k != "card" && k != "button" && k != "cell") || c["layer"] != a["layer"]) continue;
            const Box boxC(c["rect"]);
            if (boxC.HoldsPoint(cx, cy) && (!card || boxC.Area() < Box((*card)["rect"]).Area())) card = &c;
        }
        if (card && !Box((*card)["rect"]).Holds(boxA))
            faults.push_back("a text leaves its card: " + Describe(a) + " on " + Describe(*card));
        else if (card && (*card)["kind"] != "cell" && Box((*card)["rect"]).Margin(boxA) < kLeastMargin)
            faults.push_back("a text touches its card's edge: " + Describe(a) + " on " + Describe(*card));
        if (i < shade) continue;
        const float ratio = Contrast::Ratio(Colour(a["ink"]), Colour(a["paper"]));
        if (ratio < kLeastContrast)
            faults.push_back("a text reads at " + std::to_string(ratio) + ":1 (" +
                             a["ink"].get<std::string>() + " on " + a["paper"].get<std::string>() +
                             "): " + Describe(a));
        if (checkSizes && a["fontPx"].get<float>() < kLeastFontPx)
            faults.push_back("a text of " + a["fontPx"].dump() + " px: " + Describe(a));
    }
    return faults;
}

// The rules themselves, on a made-up layout with one fault of each kind.
TEST(LayoutRules, FindEachKindOfFault) {
    auto element = [](const char* name, const char* kind, std::vector<int> rect, bool interactive,
                      const char* ink = "#000000", float px = 20) {
        return Json{{"name", name},   {"kind", kind}, {"rect", rect},       {"text", name},
                    {"fontPx", px},   {"ink", ink},   {"paper", "#ffffff"}, {"interactive", interactive},
                    {"layer", "game"}};
    };
    const Json sound = {
        {"window", {1000, 1000}},
        {"elements",
         {element("card", "card", {0, 0, 200, 100}, false), element("a", "button", {0, 0, 50, 50}, true),
          element("b", "button", {50, 0, 50, 50}, true), element("t", "text", {10, 60, 100, 20}, false),
          element("c", "cell", {0, 120, 40, 40}, false)}}};
    EXPECT_TRUE(Faults(sound, true).empty());
    const std::vector<std::pair<Json, std::string>> faulty{
        {element("b2", "button", {20, 10, 20, 30}, true), "buttons overlap"},
        {element("out", "text", {150, 60, 100, 20}, false), "a text leaves its card"},
        {element("tight", "text", {1, 60, 100, 20}, false), "a text touches its card's edge"},
        {element("grey", "text", {10, 60, 100, 20}, false, "#aaaaaa"), "a text reads at"},
        {element("tiny", "text", {10, 60, 100, 20}, false, "#000000", 11), "a text of"},
        {element("over", "button", {10, 130, 20, 20}, false), "a cell under a button"},
    };
    for (const auto& [extra, fault] : faulty) {
        Json layout = sound;
        layout["elements"].push_back(extra);
        const auto found = Faults(layout, true);
        ASSERT_EQ(found.size(), 1u) << fault << ": " << Json(found).dump();
        EXPECT_EQ(found[0].rfind(fault, 0), 0u) << found[0];
    }
    Json shaded = sound;  // a faint text under a popup's shade is not read; over it, it is
    shaded["elements"].insert(shaded["elements"].begin(),
                              element("backdrop", "image", {0, 0, 1000, 1000}, false));
    shaded["elements"].push_back(element("grey", "text", {10, 60, 100, 20}, false, "#aaaaaa"));
    shaded["elements"].push_back(element("shade", "button", {0, 0, 1000, 1000}, false));
    shaded["elements"].back()["layer"] = "settings";
    EXPECT_TRUE(Faults(shaded, true).empty()) << Json(Faults(shaded, true)).dump();
    shaded["elements"].push_back(element("grey", "text", {10, 60, 100, 20}, false, "#aaaaaa"));
    EXPECT_EQ(Faults(shaded, true).size(), 1u);

    Json small = sound;
    small["elements"].push_back(element("tiny", "text", {10, 60, 100, 20}, false, "#000000", 11));
    EXPECT_TRUE(Faults(small, false).empty()) << "sizes are checked at 540 x 960 only";
}

struct WindowSize {
    int width, height;
};

struct Screen {
    const char* name;
    const char* script;  // driver commands; the layout is read after them
    const char* save;    // the save file to start from, if any
};

// A new player's save with its gift due (yesterday's) and a day's puzzles ahead.
constexpr const char* kGiftDue = R"({"daily_gift_manager":{"timestamp":"20261224"}})";
constexpr const char* kNoCoins =
    R"({"save":{"version":2,"levels":[],"coins":0,"game_points":0,"last_completed_level_number":0}})";

const WindowSize kSizes[] = {{360, 640}, {540, 960}, {1080, 1920}, {1280, 720}, {800, 800}};

// Every screen starts from the advert consent answered (the banner and the reward button shown), except
// the consent popup itself. LARGEST and LIST stand for the largest grid and the first list level; SOLVE
// finds every word of the level and ONEWORD its first (the first-run coach goes with it).
const Screen kScreens[] = {
    {"consent", "wait 1", nullptr},
    {"home", "", nullptr},
    {"quit", "key escape\nwait 1", nullptr},
    {"settings", "press settings_button\nwait 1", nullptr},
    {"daily_gift", "wait 1", kGiftDue},
    {"packs", "press levels_button\nwait 1", nullptr},
    {"levels", "press levels_button\nwait 1\ncategory 1 1\nwait 1", nullptr},
    {"coach", "start 1\nwait 1", nullptr},
    {"game_small", "start 1\nONEWORD\nwait 1", nullptr},
    {"game_largest", "start LARGEST\nONEWORD\nwait 1", nullptr},
    {"game_list", "start LIST\nONEWORD\nwait 1", nullptr},
    {"daily", "daily\nONEWORD\nwait 1", nullptr},
    {"level_complete", "start 1\nSOLVE\nwait 3", nullptr},
    {"dictionary", "start 1\nwait 1\npress dictionary_button\nwait 1", nullptr},
    {"extra_words", "start 1\nwait 1\npress extra_words_button\nwait 1", nullptr},
    {"not_enough_coins", "start 1\nwait 1\nhint\nwait 1", kNoCoins},
    {"reward_granted", "start 1\nONEWORD\nwait 2\npress reward_button\nwait 6\nadclose\nwait 1", nullptr},
    {"reward_advert", "start 1\nONEWORD\nwait 2\npress reward_button\nwait 1", nullptr},
    {"maker", "maker tea eat sea rat star rest stare tears rates seat\nwait 1", nullptr},
    {"my_puzzles", "maker tea eat sea rat star\npress my_puzzles_button\nwait 1", nullptr},
};

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

class LayoutTable : public ::testing::TestWithParam<std::tuple<WindowSize, Screen>> {
protected:
    void SetUp() override { Tolvik::UtcClock::SetToday(Tolvik::UtcDate::Parse("20261225")); }
    void TearDown() override {
        game.reset();
        Tolvik::UtcClock::SetToday(std::nullopt);
    }

    void Launch(WindowSize size, const char* save) {
        Engine::Random::SetSeed(3);
        std::filesystem::create_directories(folder.Path() + "/data");
        if (save) std::ofstream(folder.Path() + "/data/save.json") << save;
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.dataDir = folder.Path() + "/data";
        options.adsFile = std::string(WORDGAME_SHIPPED_CONTENT) + "/ads.json";
        options.width = size.width;
        options.height = size.height;
        game = std::make_unique<HeadlessGame>(options);
    }
    // Runs the lines and returns what the last one printed.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        std::string last;
        for (std::string line; std::getline(in, line);) {
            if (line == "SOLVE" || line == "ONEWORD") {  // all the level's words, or its first
                const Json state = Json::parse(Run("state"));
                for (const Json& word : state["level"]["words"]) {
                    Run("spell " + word.get<std::string>());
                    if (line == "ONEWORD") break;
                }
                continue;
            }
            auto parsed = ScriptCommand::Parse(line, 1);
            EXPECT_TRUE(parsed.Ok()) << parsed.error;
            if (!parsed.command) continue;
            std::ostringstream printed;
            EXPECT_EQ(game->GetDriver().Run(*parsed.command, printed), Driver::Outcome::Continue) << line;
            if (!printed.str().empty()) last = printed.str();
        }
        return last;
    }
    // The shipped levels the table names: the one with the most cells and the first list level.
    std::string Levels(std::string script) {
        int number = 0, largest = 1, largestCells = 0, list = 0;
        for (const PackInfo& pack : game->Game().managers.gameController->PackInfos())
            for (const CategoryInfo& category : pack.categoryInfos)
                for (const auto& level : category.LevelDatas()) {
                    ++number;
                    if (script.find("start L") == std::string::npos || !level->TryLoad()) continue;
                    if (level->LevelType() == LevelData::Type::List) {
                        if (!list) list = number;
                    } else if (level->BoardRows() * level->BoardCols() > largestCells) {
                        largestCells = level->BoardRows() * level->BoardCols();
                        largest = number;
                    }
                }
        script = Replace(script, "LARGEST", std::to_string(largest));
        return Replace(script, "LIST", std::to_string(list));
    }

    TemporaryFolder folder{"wordgame-layout-"};
    std::unique_ptr<HeadlessGame> game;
};

TEST_P(LayoutTable, NothingOverlapsAndEveryTextReads) {
    const auto& [size, screen] = GetParam();
    Launch(size, screen.save);
    std::string script = Levels(screen.script);
    if (std::string(screen.name) != "consent")
        script = "press consent_non_personalized_button\nwait 1\n" + script;
    const std::string printed = Run(script + "\nlayout");
    ASSERT_FALSE(printed.empty());
    const Json layout = Json::parse(printed);
    ASSERT_EQ(layout["window"], Json::array({size.width, size.height}));
    const bool checkSizes = size.width == 540 && size.height == 960;
    for (const std::string& fault : Faults(layout, checkSizes)) ADD_FAILURE() << fault;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<WindowSize, Screen>>& info) {
    const auto& [size, screen] = info.param;
    return std::string(screen.name) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTable,
                         ::testing::Combine(::testing::ValuesIn(kSizes), ::testing::ValuesIn(kScreens)),
                         CaseName);

}  // namespace
}  // namespace ZedovIrod
