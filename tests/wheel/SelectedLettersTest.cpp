// The selected-letters pill and the extra-words counter, stepped frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AlphaGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/game/MotionSettings.h"
#include "wheel/ExtraWords.h"
#include "wheel/SelectedLetters.h"

namespace ZedovIrod {
namespace {

// Builds a small scene by hand: a pill whose container holds the background and the label, and a
// counter above and to the left of it. Each test calls the pill or the counter, advances the
// runner by frames or seconds, then reads positions, colours and alphas back. gtest makes a new
// fixture for each test, so they all start from this same layout.
class SelectedLettersTest : public ::testing::Test {
protected:
    // The container is a child of the pill and the label a child of the container, so shaking or
    // fading the container carries the label along, while an object placed directly under the pill
    // is left out of it.
    SelectedLettersTest() {
        canvas = scene.CreateCanvas();
        Engine::Object* pillObject = scene.CreateObject("selected_letters", canvas);
        pillObject->Rect().Place({0.5f, 0.5f}, {600, 110}, {0, 300});
        pill = pillObject->AddComponent<SelectedLetters>();
        Engine::Object* container = scene.CreateObject("container", pillObject);
        container->Rect().Place({0.5f, 0.5f}, {600, 110});
        container->AddComponent<Engine::AlphaGroup>();
        Engine::Object* background = scene.CreateObject("background", container);
        background->Rect().Stretch();
        Engine::Object* text = scene.CreateObject("text", container);
        text->Rect().Place({0.5f, 0.5f}, {400, 90});
        pill->container = container;
        pill->backgroundImage = background->AddComponent<Engine::Image>();
        pill->selectedLettersText = text->AddComponent<Engine::Text>();
        pill->selectedLettersText->SetColor(Engine::Color(0.1f, 0.1f, 0.1f, 1));

        Engine::Object* counterObject = scene.CreateObject("extra_words", canvas);
        counterObject->Rect().Place({0.5f, 0.5f}, {120, 120}, {-400, 700});
        counter = counterObject->AddComponent<ExtraWords>();
        Engine::Object* label = scene.CreateObject("count", counterObject);
        label->Rect().Stretch();
        counter->extraWordsText = label->AddComponent<Engine::Text>();
    }

    // Reads the group on the container itself and dereferences it, so a test that removes the
    // group has to ask for the effective alpha instead.
    float ContainerAlpha() const { return pill->container->GetComponent<Engine::AlphaGroup>()->Alpha(); }
    float ContainerX() const { return pill->container->Rect().AnchoredPosition().x; }
    // The text copies that carry a word away (children of the pill named like its label).
    std::vector<Engine::Text*> Copies() const {
        // Only direct children of the pill are scanned. The label itself sits one level deeper,
        // inside the container, and so is not taken for a copy.
        std::vector<Engine::Text*> out;
        for (Engine::Object* child : pill->GameObject().Children())
            if (auto* t = child->GetComponent<Engine::Text>(); t && !child->IsChildOf(pill->container))
                out.push_back(t);
        return out;
    }

    Engine::Scene scene;
    Engine::HeadlessRunner runner{&scene};
    Engine::Object* canvas = nullptr;
    SelectedLetters* pill = nullptr;
    ExtraWords* counter = nullptr;
    Engine::Color pack{0.3f, 0.6f, 0.9f, 1};
};

TEST_F(SelectedLettersTest, ShowsTheLettersOnThePackColour) {
    pill->SetSelectedLetters("CAT", pack);
    EXPECT_EQ(pill->selectedLettersText->GetText(), "CAT");
    EXPECT_EQ(pill->backgroundImage->GetColor(), pack);
    EXPECT_FLOAT_EQ(pill->selectedLettersText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(pill->selectedLettersText->GetColor().r, 0.1f);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 1);
}

TEST_F(SelectedLettersTest, AlreadyFoundSaysSoLongEnoughToReadThenFadesTheWholePill) {
    pill->SetSelectedLetters("CAT", pack);
    pill->SetAlreadyFound();
    EXPECT_EQ(pill->selectedLettersText->GetText(), "Already found");
    // Stops just short of the end of the hold, where a fade that started early would already show.
    runner.RunFor(SelectedLetters::kVerdictHoldSeconds - 0.05f);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 1) << "held";
    // The first 0.05 s use up the hold and the rest reaches the middle of the fade. The bounds are
    // wide, so they leave room for easing and frame rounding.
    runner.RunFor(0.05f + SelectedLetters::FadeAnimDuration / 2);
    EXPECT_GT(ContainerAlpha(), 0.2f);
    EXPECT_LT(ContainerAlpha(), 0.8f);
    runner.RunFor(SelectedLetters::FadeAnimDuration);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 0);
    EXPECT_FLOAT_EQ(pill->selectedLettersText->GetColor().a, 1) << "only the container fades";
}

TEST_F(SelectedLettersTest, APillWithoutItsOwnAlphaGroupStaysFadedToo) {
    // The pill must fade even with no group on the container at the start. The step lets the
    // removal take effect before the check, and the alpha is then read through EffectiveAlpha,
    // which takes the object and not its group.
    Engine::Destroy(pill->container->GetComponent<Engine::AlphaGroup>());
    runner.Step();
    ASSERT_EQ(pill->container->GetComponent<Engine::AlphaGroup>(), nullptr);
    pill->SetAlreadyFound();
    runner.RunFor(SelectedLetters::kVerdictHoldSeconds + SelectedLetters::FadeAnimDuration + 0.1f);
    EXPECT_FLOAT_EQ(Engine::AlphaGroup::EffectiveAlpha(*pill->container), 0);
    pill->SetSelectedLetters("A", pack);
    EXPECT_FLOAT_EQ(Engine::AlphaGroup::EffectiveAlpha(*pill->container), 1);
}

TEST_F(SelectedLettersTest, CorrectWordRisesAndFadesWhileTheBackgroundFades) {
    pill->SetSelectedLetters("CAT", pack);
    // Taken before SetCorrect as the reference for the copy. Label and copy have different
    // parents, so their anchored positions cannot be compared and both are turned into screen
    // points.
    Engine::Vector2 start =
        Engine::RectTransform::WorldToScreenPoint(pill->selectedLettersText->Rect().Position());
    pill->SetCorrect();
    EXPECT_FLOAT_EQ(pill->selectedLettersText->GetColor().a, 0) << "the label itself hides at once";
    auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    Engine::Text* copy = copies[0];
    EXPECT_EQ(copy->GetText(), "CAT");
    Engine::Vector2 copyStart = Engine::RectTransform::WorldToScreenPoint(copy->Rect().Position());
    EXPECT_NEAR(copyStart.x, start.x, 1e-3f) << "the copy starts where the label is";
    EXPECT_NEAR(copyStart.y, start.y, 1e-3f);
    float y0 = copy->Rect().AnchoredPosition().y;

    runner.Step(7);  // halfway: eased out, the copy has done most of its way
    // The fade takes 15 frames. After 7 of them a cubic ease-out has (8/15)^3, about 0.15, left to
    // go: a rise of about 85 of the 100 units and an alpha of about 0.15, inside both bounds.
    EXPECT_GT(copy->Rect().AnchoredPosition().y, y0 + 80);
    EXPECT_LT(copy->GetColor().a, 0.2f);
    runner.Step(7);  // a frame before the end
    // After 14 of 15 frames the eased values have only (1/15)^3, about 0.0003, left to go, while
    // the linear background still has 1/15.
    EXPECT_NEAR(copy->Rect().AnchoredPosition().y, y0 + 100, 0.1f);
    EXPECT_NEAR(copy->GetColor().a, 0, 1e-3f);
    EXPECT_NEAR(pill->backgroundImage->GetColor().a, 1.0f / 15, 1e-3f) << "the background fades linearly";
    // The spent copy goes away once its fade ends.
    runner.Step(2);
    EXPECT_TRUE(Copies().empty());
    EXPECT_FLOAT_EQ(pill->backgroundImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 1);
    EXPECT_FLOAT_EQ(pill->selectedLettersText->GetColor().a, 0) << "stays hidden until the next selection";
}

TEST_F(SelectedLettersTest, ExtraWordFliesIntoTheCounterAndShrinks) {
    pill->SetSelectedLetters("TAN", pack);
    pill->SetExtraWord(counter->Rect());
    ASSERT_EQ(Copies().size(), 1u);
    Engine::Text* copy = Copies()[0];
    // The position and scale animations end on the same frame as the fade, which then removes the copy:
    // look at the last frame before that (the flight lasts 27 frames).
    runner.Step(26);
    Engine::Vector2 copyOnScreen = Engine::RectTransform::WorldToScreenPoint(copy->Rect().Position());
    Engine::Vector2 counterOnScreen = Engine::RectTransform::WorldToScreenPoint(counter->Rect().Position());
    // A steady flight would still be 400/27, about 15 canvas units, short on each axis here, so
    // the tight bound also shows that the movement slows down towards the counter.
    EXPECT_NEAR(copyOnScreen.x, counterOnScreen.x, 0.5f);
    EXPECT_NEAR(copyOnScreen.y, counterOnScreen.y, 0.5f);
    // Scale and fade ease in: at p = 26/27 they have gone p^3 of their way.
    const float eased = std::pow(26.0f / 27.0f, 3.0f);
    // (26/27)^3 is about 0.893, so the scale is near 0.29 on its way from 1 to 0.2 and the alpha
    // is near 0.11.
    EXPECT_NEAR(copy->Rect().LocalScale().x, 1 - 0.8f * eased, 1e-3f);
    EXPECT_NEAR(copy->Rect().LocalScale().y, 1 - 0.8f * eased, 1e-3f);
    EXPECT_NEAR(copy->GetColor().a, 1 - eased, 1e-3f);
    runner.Step(2);
    EXPECT_TRUE(Copies().empty());
    EXPECT_FLOAT_EQ(pill->backgroundImage->GetColor().a, 0);
}

TEST_F(SelectedLettersTest, ALabelStretchedOverThePillFliesToTheCounterToo) {
    // With stretched anchors the anchored position is measured from a different reference than for
    // a centred label, so the copy must be placed and flown by where the label really appears.
    pill->container->Rect().Stretch();
    pill->selectedLettersText->Rect().Stretch(20, 10, 20, 10);
    runner.Step();
    pill->SetSelectedLetters("TAN", pack);
    pill->SetExtraWord(counter->Rect());
    Engine::Text* copy = Copies()[0];
    Engine::Vector2 start = Engine::RectTransform::WorldToScreenPoint(copy->Rect().Position());
    Engine::Vector2 label =
        Engine::RectTransform::WorldToScreenPoint(pill->selectedLettersText->Rect().Position());
    EXPECT_NEAR(start.x, label.x, 1e-3f);
    EXPECT_NEAR(start.y, label.y, 1e-3f);
    runner.Step(26);
    Engine::Vector2 end = Engine::RectTransform::WorldToScreenPoint(copy->Rect().Position());
    Engine::Vector2 target = Engine::RectTransform::WorldToScreenPoint(counter->Rect().Position());
    EXPECT_NEAR(end.x, target.x, 0.5f);
    EXPECT_NEAR(end.y, target.y, 0.5f);
}

TEST_F(SelectedLettersTest, WrongWordShakesSaysNotAWordThenFades) {
    pill->SetSelectedLetters("XQZ", pack);
    pill->SetWrong();
    const float step = SelectedLetters::ShakeAnimDuration;
    // The pill swings left first and the fifth step brings it back to the centre. The size 10 is
    // the default shakeAmount, as this test does not set it.
    std::vector<float> expected{-10, 10, -10, 10, 0};
    for (size_t i = 0; i < expected.size(); ++i) {
        runner.RunFor(step);
        EXPECT_NEAR(ContainerX(), expected[i], 1e-3f) << "after step " << i;
    }
    EXPECT_EQ(pill->selectedLettersText->GetText(), "Not a word");
    // Five steps have passed, so this ends one step before a hold counted from the end of the
    // shake runs out. Had the hold started with SetWrong, the fade would be under way by now.
    runner.RunFor(SelectedLetters::kVerdictHoldSeconds - step);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 1) << "the fade starts once the verdict has been read";
    runner.RunFor(SelectedLetters::FadeAnimDuration + 2 * step);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 0);
}

TEST_F(SelectedLettersTest, ANewSelectionStopsTheShakeWhereItIs) {
    pill->SetSelectedLetters("XQZ", pack);
    pill->SetWrong();
    runner.RunFor(SelectedLetters::ShakeAnimDuration * 1.5f);
    float x = ContainerX();
    EXPECT_NE(x, 0);
    pill->SetSelectedLetters("C", pack);
    runner.RunFor(1);
    EXPECT_FLOAT_EQ(ContainerX(), x) << "the update does not re-centre the pill";
    EXPECT_FLOAT_EQ(ContainerAlpha(), 1) << "and no fade follows";
    EXPECT_EQ(pill->selectedLettersText->GetText(), "C");
}

TEST_F(SelectedLettersTest, ANewSelectionDuringAFadeShowsThePillAtOnce) {
    pill->SetSelectedLetters("CAT", pack);
    pill->SetCorrect();
    runner.RunFor(0.1f);
    pill->SetSelectedLetters("A", pack);
    runner.RunFor(0.5f);
    // Whole colours are compared, so a background fade still running from SetCorrect would show up
    // as a lower alpha.
    EXPECT_EQ(pill->backgroundImage->GetColor(), pack);
    EXPECT_FLOAT_EQ(pill->selectedLettersText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 1);
}

TEST_F(SelectedLettersTest, CounterShowsTheNumberAndShakesAroundWhereItStands) {
    counter->SetNumExtraWordsFound(12);
    EXPECT_EQ(counter->extraWordsText->GetText(), "12");

    const float origin = counter->Rect().AnchoredPosition().x;
    counter->Shake();
    std::vector<float> expected{10, -10, 10, -10, 0};
    for (size_t i = 0; i < expected.size(); ++i) {
        runner.RunFor(0.05f);
        EXPECT_NEAR(counter->Rect().AnchoredPosition().x, origin + expected[i], 1e-3f) << "after step " << i;
    }

    // A second shake during the first takes the displaced x as its origin.
    counter->Shake();
    // After one step x is about -390, and the second routine must end there and not at -400. The
    // half second that follows is twice the length of five 0.05 s steps.
    runner.RunFor(0.05f);
    float displaced = counter->Rect().AnchoredPosition().x;
    counter->StartRoutine(counter->ShakeContainer());
    runner.RunFor(0.5f);
    EXPECT_NEAR(counter->Rect().AnchoredPosition().x, displaced, 1e-3f);
}

}  // namespace
}  // namespace ZedovIrod

namespace ZedovIrod {
namespace {

// Adds a badge to the counter, which the base tests leave without one, and helpers for reading
// what the counter shows.
class PillFeedbackTest : public SelectedLettersTest {
protected:
    PillFeedbackTest() {
        Engine::Object* badge = scene.CreateObject("badge", &counter->GameObject());
        badge->Rect().Place({0.8f, 0.8f}, {40, 40});
        counter->badge = badge;
    }
    // Reduced motion is set through a static call and would carry over into later tests, so it is
    // switched off here, even when a test stops at a failed assertion.
    ~PillFeedbackTest() override { MotionSettings::SetReducedMotion(false); }
    bool BadgeShown() const { return counter->badge->ActiveSelf(); }
    std::string Count() const { return counter->extraWordsText->GetText(); }
};

TEST_F(PillFeedbackTest, AnInvalidWordTurnsThePillTheErrorColourAndShakesByTheSetAmount) {
    pill->shakeAmount = 26;
    pill->SetSelectedLetters("XQZ", pack);
    pill->SetWrong();
    EXPECT_EQ(pill->backgroundImage->GetColor(), pill->errorColor);
    runner.RunFor(SelectedLetters::ShakeAnimDuration);
    EXPECT_NEAR(ContainerX(), -26, 1e-3f);
    // The four remaining steps, the hold and the fade, plus 0.05 s so that the result does not
    // depend on rounding at the very end.
    runner.RunFor(SelectedLetters::ShakeAnimDuration * 4 + SelectedLetters::kVerdictHoldSeconds +
                  SelectedLetters::FadeAnimDuration + 0.05f);
    EXPECT_NEAR(ContainerX(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(ContainerAlpha(), 0);

    pill->SetSelectedLetters("C", pack);
    EXPECT_EQ(pill->backgroundImage->GetColor(), pack) << "the next selection is on the pack colour again";
}

TEST_F(PillFeedbackTest, ReducedMotionShowsTheErrorWithoutMovingThePill) {
    MotionSettings::SetReducedMotion(true);
    pill->SetSelectedLetters("XQZ", pack);
    pill->SetWrong();
    // Samples at the end of each of the five steps, where a shake would stand at its extremes.
    for (int i = 0; i < 5; ++i) {
        runner.RunFor(SelectedLetters::ShakeAnimDuration);
        EXPECT_FLOAT_EQ(ContainerX(), 0);
    }
    EXPECT_EQ(pill->backgroundImage->GetColor(), pill->errorColor);
}

TEST_F(PillFeedbackTest, TheCountStepsUpWhenTheFlyingWordLands) {
    counter->SetNumExtraWordsFound(0);
    EXPECT_FALSE(BadgeShown()) << "no badge with nothing to count";

    // The controller counts the word first, then sends the letters flying.
    counter->SetNumExtraWordsFound(1);
    pill->SetSelectedLetters("TEA", pack);
    pill->SetExtraWord(counter->Rect());
    // No frame has run since the count was set to 1, yet the label must read 0: the new number
    // waits for the letters to land.
    EXPECT_EQ(Count(), "0");
    EXPECT_FALSE(BadgeShown());
    runner.RunFor(SelectedLetters::kFlyAnimDuration * 0.8f);
    EXPECT_EQ(Count(), "0") << "still in flight";
    runner.RunFor(SelectedLetters::kFlyAnimDuration * 0.4f);
    EXPECT_EQ(Count(), "1");
    EXPECT_TRUE(BadgeShown());

    // Two words in the air: the count shows the last value once both have landed.
    counter->SetNumExtraWordsFound(2);
    pill->SetExtraWord(counter->Rect());
    runner.RunFor(0.1f);
    counter->SetNumExtraWordsFound(3);
    pill->SetExtraWord(counter->Rect());
    // The first word left 0.1 s earlier, so it landed 0.05 s ago, while the second still needs
    // 0.05 s. That first landing must not raise the label to 2; the count goes to 3 after the last
    // one.
    runner.RunFor(SelectedLetters::kFlyAnimDuration - 0.05f);
    EXPECT_EQ(Count(), "1") << "the second word is still flying";
    runner.RunFor(0.1f);
    EXPECT_EQ(Count(), "3");

    // A level start shows its count at once, and no badge for none.
    counter->SetNumExtraWordsFound(0);
    EXPECT_EQ(Count(), "0");
    EXPECT_FALSE(BadgeShown());
}

TEST_F(PillFeedbackTest, AnExtraWordEnteredAgainPulsesTheCounter) {
    counter->Shake();
    runner.RunFor(0.08f);
    // Besides moving sideways, Shake enlarges the counter for a moment and must bring it back to
    // its exact size.
    EXPECT_GT(counter->Rect().LocalScale().x, 1.1f);
    runner.RunFor(0.4f);
    EXPECT_NEAR(counter->Rect().LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(counter->Rect().LocalScale().y, 1, 1e-4f);

    MotionSettings::SetReducedMotion(true);
    counter->Shake();
    // Reduced motion drops both the pulse and the shake: the scale stays 1 and x stays at the
    // placed -400.
    runner.RunFor(0.08f);
    EXPECT_FLOAT_EQ(counter->Rect().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(counter->Rect().AnchoredPosition().x, -400);
}

}  // namespace
}  // namespace ZedovIrod
