// Readable text, measured: letters on found tiles and on the pill in every shipped pack colour, the
// coin count over any picture, and the texts of popups, badges and price tags, at least 4.5:1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/HeadlessGame.h"
#include "app/scene/Theme.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "framework/game/Contrast.h"
#include "game/GameController.h"
#include "tests/support/Succeeded.h"
#include "wheel/SelectedLetters.h"

namespace ZedovIrod {
namespace {

using Engine::Color;

// The WCAG AA minimum for text of normal size.
constexpr float kLeast = 4.5f;

// Gives a colour as #RRGGBB for failure messages, leaving out alpha. Adding 0.5 before the cast
// rounds to the nearest byte: 0.5 becomes 128, written 80, where plain truncation would give 127.
std::string Describe(Color c) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                  static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f));
    return text;
}

TEST(Contrast, TheMeasureMatchesKnownPairs) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black
    // gives 1.05 / 0.05 = 21.
    EXPECT_NEAR(Contrast::Ratio(Color::White(), Color::Black()), 21, 1e-3f);
    EXPECT_NEAR(Contrast::Ratio(Color::White(), Color::White()), 1, 1e-6f);
    // This grey falls just short of 4.5, so it shows the measure is fine enough to tell a near
    // miss from a pass.
    EXPECT_NEAR(Contrast::Ratio(Color::FromBytes(0x77, 0x77, 0x77), Color::White()), 4.48f, 0.01f);
    // Half of black plus half of white is 0.5 in each channel, and the blend comes out opaque.
    EXPECT_EQ(Contrast::Over(Color(0, 0, 0, 0.5f), Color::White()), Color(0.5f, 0.5f, 0.5f, 1));
}

class ShippedPackContrast : public ::testing::Test {
protected:
    ShippedPackContrast() {
        HeadlessGame::Options options;
        options.contentDir = WORDGAME_SHIPPED_CONTENT;
        options.softwareRenderer = false;
        headless = std::make_unique<HeadlessGame>(options);
    }
    std::unique_ptr<HeadlessGame> headless;
};

TEST_F(ShippedPackContrast, LettersOnFoundTilesAndOnThePillReadInEveryPackColour) {
    GameScene& game = headless->Game();
    // Number of the current pack's first level, counted through the whole catalogue. With
    // categories of 20 and 30 levels in the first pack, the second pack would start at 51.
    int first = 1;
    const auto& packs = game.managers.gameController->PackInfos();
    ASSERT_FALSE(packs.empty());
    for (const PackInfo& pack : packs) {
        SCOPED_TRACE(pack.packName + " " + Describe(pack.color));
        ASSERT_TRUE(Testing::Succeeded(headless->GetDriver().StartLevel(first)));
        headless->GetDriver().StepFrames(1);
        // A level fills one of two boards; a grid without cells means the words are on the list.
        WordBoard* board = game.play.wordBoardGrid->AllCells().empty()
                               ? static_cast<WordBoard*>(game.play.wordBoardList)
                               : game.play.wordBoardGrid;
        for (WordBoardCell* cell : board->AllCells()) {
            EXPECT_EQ(cell->letterBackground->GetColor(), pack.color)
                << "the found tile wears the pack colour";
            // The colour is read from the cell's own field, so no word has to be spelled first.
            EXPECT_GE(Contrast::Ratio(cell->foundTextColor, pack.color), kLeast)
                << "found letter " << Describe(cell->foundTextColor);
        }

        SelectedLetters& pill = *game.play.selectedLetters;
        pill.SetSelectedLetters("AB", pack.color);
        Color text = pill.selectedLettersText->GetColor();
        EXPECT_GE(Contrast::Ratio(text, pill.backgroundImage->GetColor()), kLeast)
            << "pill " << Describe(text);
        // The wrong state changes the pill's colours, so text, which is a copy, has to be read
        // again before the second measurement.
        pill.SetWrong();
        text = pill.selectedLettersText->GetColor();
        EXPECT_GE(Contrast::Ratio(text, pill.backgroundImage->GetColor()), kLeast)
            << "the invalid-word pill " << Describe(text);

        // Moves on by the levels of every category in this pack, after its checks, so that the
        // next round starts in the next pack.
        for (const CategoryInfo& category : pack.categoryInfos)
            first += static_cast<int>(category.LevelDatas().size());
    }
}

TEST(ThemeContrast, TextsOfTheScreenAndThePopupsRead) {
    const Theme& t = Theme::Default();
    struct Pair {
        const char* what;
        // Backgrounds are opaque by the time they are stored: translucent ones are blended with
        // Contrast::Over first, and the wheel disc is measured at full alpha.
        Color text, background;
    };
    std::vector<Pair> pairs{
        {"popup body", t.popupText, t.popupPanel},
        {"popup muted note", t.popupMutedText, t.popupPanel},
        {"popup title", t.popupTitle, t.popupPanel},
        {"word chip", t.popupTitle, t.popupChip},
        {"popup button caption", Color::White(), t.popupButtonFace},
        {"price", t.costText, t.coinGold},
        {"greyed price", t.costTextDisabled, t.costDisabled},
        {"badge count", t.badgeText, t.badge},
        {"hint letter on a blank tile", t.hintLetter, Contrast::Over(t.cellTile, Color::White())},
        {"wheel letter", t.wheelLetter, t.wheelDisc.WithAlpha(1)},
        {"invalid-word pill", Color::White(), t.errorPill},
    };
    // Translucent backgrounds over the brightest and the darkest picture.
    for (Color below : {Color::White(), Color::Black()}) {
        // Over any other picture colour the blend lies between these two results, channel by
        // channel, so white and black bound what the player can see behind the text.
        pairs.push_back({"coin count", t.coinText, Contrast::Over(t.coinPill, below)});
        pairs.push_back({"targeted-hint note", Color::White(), Contrast::Over(t.hintOverlay, below)});
    }
    // A failed pair does not stop the loop, so one run reports each pair that is too faint, with
    // both colours.
    for (const Pair& p : pairs)
        EXPECT_GE(Contrast::Ratio(p.text, p.background), kLeast)
            << p.what << ": " << Describe(p.text) << " on " << Describe(p.background);
}

}  // namespace
}  // namespace ZedovIrod
