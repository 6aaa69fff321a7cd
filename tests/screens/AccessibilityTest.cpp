// The settings popup's larger-text and reduced-motion switches: they take effect at once on every text
// of every screen, keep no text below its floor, and are kept in the preferences.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/scene/ButtonNames.h"
#include "app/scene/Theme.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "framework/PopupManager.h"
#include "framework/ScreenManager.h"
#include "framework/ToggleSlider.h"
#include "framework/game/MotionSettings.h"
#include "screens/AccessibilitySwitches.h"
#include "tests/support/HeadlessGameTest.h"
#include "tests/support/Succeeded.h"

namespace ZedovIrod {
namespace {

using Testing::HeadlessGameTest;

class AccessibilityTest : public HeadlessGameTest {
protected:
    ~AccessibilityTest() override { MotionSettings::SetReducedMotion(false); }
    const GameScene& G() { return game->Game(); }
    Engine::Scene& S() { return game->GetScene(); }
    // The texts a player can see now: active, with words (icon glyphs are pictures), not see-through.
    std::vector<Engine::Text*> Shown() {
        std::vector<Engine::Text*> out;
        S().RunLayout();
        for (Engine::Text* t : S().FindObjectsOfType<Engine::Text>())
            if (!t->GetText().empty() && t->Font() != Theme::Default().iconFont && !t->Runs().empty())
                out.push_back(t);
        return out;
    }
    // The smallest run of a text in window pixels.
    static float SmallestPixels(Engine::Text& t) {
        const float scale = t.Rect().LocalToWorldMatrix().ApplyVector({0, 1}).Length();
        float least = 1e9f;
        for (const Engine::TextRun& run : t.Runs()) least = std::min(least, run.fontSize * scale);
        return least;
    }
    static std::string PathOf(const Engine::Object& o) {
        std::string path = o.Name();
        for (const Engine::Object* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    // Every shown text of the current screen and popups at or above the floor (pixels at 540 x 960).
    void ExpectFloor(float pixels, const std::string& where) {
        for (Engine::Text* t : Shown())
            EXPECT_GE(SmallestPixels(*t) + 0.01f, pixels)
                << where << ": " << PathOf(t->GameObject()) << " \"" << t->GetText() << "\"";
    }
};

TEST_F(AccessibilityTest, LargerTextScalesEveryTextByOneScaleAndIsKept) {
    ASSERT_NE(G().popups.largerTextToggle, nullptr);
    Start(1);
    D().StepFrames(2);
    std::map<Engine::Text*, float> before;
    for (Engine::Text* t : Shown()) before[t] = t->Runs().front().fontSize;
    ASSERT_GT(before.size(), 5u);

    G().popups.largerTextToggle->Toggle();
    D().StepFrames(2);
    const Theme& theme = Theme::Default();
    for (auto [t, size] : before) {
        const float now = t->Runs().front().fontSize;
        if (t->BestFit()) {
            EXPECT_GE(now + 0.01f, theme.largerTextFloor) << PathOf(t->GameObject());
            continue;  // it shrinks to its box, though never below the floor
        }
        EXPECT_NEAR(now, std::max(size * theme.largerTextScale, theme.largerTextFloor), 0.01f)
            << PathOf(t->GameObject()) << " \"" << t->GetText() << "\"";
    }
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kLargerTextKey), 1);

    G().popups.largerTextToggle->Toggle();
    D().StepFrames(2);
    for (auto [t, size] : before) {
        if (t->BestFit()) continue;
        EXPECT_NEAR(t->Runs().front().fontSize, size, 0.01f) << PathOf(t->GameObject());
    }
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kLargerTextKey), 0);
}

// Each screen and popup a player meets, at 540 x 960: no text under 12 pixels, or 16 with larger text.
TEST_F(AccessibilityTest, NoTextOfAnyScreenIsBelowItsFloor) {
    for (bool larger : {false, true}) {
        SCOPED_TRACE(larger ? "larger text" : "normal text");
        G().popups.largerTextToggle->SetToggle(larger, Tolvik::ToggleSlider::Animate::No);
        const float floor = larger ? 16.f : 12.f;
        G().managers.screenManager->Show(G().registry.homeScreenId, Tolvik::Screen::Direction::Forward,
                                         Tolvik::Screen::Animate::No);
        D().StepFrames(30);
        ExpectFloor(floor, "home");
        G().managers.screenManager->Show("pack", Tolvik::Screen::Direction::Forward,
                                         Tolvik::Screen::Animate::No);
        D().StepFrames(30);
        ExpectFloor(floor, "packs");
        ASSERT_TRUE(Testing::Succeeded(D().TapCategory(1, 1)));
        D().StepFrames(30);
        ExpectFloor(floor, "levels");
        Start(1);
        D().StepFrames(30);
        ExpectFloor(floor, "game");
        for (const char* popup :
             {"settings", "level_complete", "not_enough_coins", "quit_confirm", "rate_app"}) {
            if (!G().managers.popupManager->GetPopupById(popup)) continue;
            G().managers.popupManager->Show(popup);
            D().StepFrames(40);
            ExpectFloor(floor, popup);
            G().managers.popupManager->CloseActivePopup();
            D().StepFrames(40);
        }
    }
}

// With less motion on, nothing glides: over a level played (a wrong word, found words, a shuffle, the
// completion and its popup), the next level and a popup and a screen change, no object moves or scales
// on more than two frames running. The coach's hand is left out: it shows the drag it teaches.
TEST_F(AccessibilityTest, LessMotionLeavesNothingGliding) {
    G().popups.reducedMotionToggle->SetToggle(true, Tolvik::ToggleSlider::Animate::No);
    std::map<const Engine::Object*, std::pair<Engine::Rect, int>> seen;
    std::set<std::string> gliding;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            D().StepFrames(1);
            S().RunLayout();
            for (Engine::RectTransform* r : S().FindObjectsOfType<Engine::RectTransform>()) {
                const Engine::Object& o = r->GameObject();
                Engine::Vector2 c[4];
                r->GetWorldCorners(c);
                const Engine::Rect now{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
                auto [it, fresh] = seen.try_emplace(&o, now, 0);
                if (fresh) continue;
                it->second.second = it->second.first == now ? 0 : it->second.second + 1;
                it->second.first = now;
                const std::string path = PathOf(o);
                if (it->second.second >= 3 && path.find("coach") == std::string::npos) gliding.insert(path);
            }
        }
    };
    Start(1);
    frames(30);
    D().Spell("TA");  // no word: the pill says so without shaking
    frames(40);
    D().Press(ButtonName::kShuffle);
    frames(40);
    for (const char* word : {"CAT", "ACT", "AT"}) {
        D().Spell(word);
        frames(40);
    }
    frames(120);
    G().managers.screenManager->Show("pack");
    frames(60);
    G().managers.popupManager->Show("settings");
    frames(60);
    EXPECT_TRUE(gliding.empty()) << [&] {
        std::string all;
        for (const std::string& p : gliding) all += p + "\n";
        return all;
    }();
}

TEST_F(AccessibilityTest, ReducedMotionIsAppliedAndKept) {
    ASSERT_NE(G().popups.reducedMotionToggle, nullptr);
    EXPECT_FALSE(MotionSettings::ReducedMotion());
    G().popups.reducedMotionToggle->Toggle();
    EXPECT_TRUE(MotionSettings::ReducedMotion());
    EXPECT_EQ(Engine::Prefs::GetInt(AccessibilitySwitches::kReducedMotionKey), 1);
}

}  // namespace
}  // namespace ZedovIrod
