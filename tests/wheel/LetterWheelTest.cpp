// The letter wheel driven through real pointer events in a headless scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/SoundManager.h"
#include "tests/support/WheelTestScene.h"

namespace ZedovIrod {
namespace {

using Engine::Vector2;
using Testing::WheelScene;
using Strings = std::vector<std::string>;

// Allows 0.001 on each axis for rounding, and does not stop the test when it fails.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(LetterWheel, SlotsRunCounterClockwiseFromTheTop) {
    WheelScene s;
    s.Setup("ABCD");
    // The radius is half the wheel's 500 units, and four letters stand a quarter turn apart. With
    // y pointing up, slot 1 at {-250, 0} is on the left.
    auto slots = s.wheel->GetLetterPositions(4);
    ASSERT_EQ(slots.size(), 4u);
    ExpectNear(slots[0], {0, 250}, "slot 0");
    ExpectNear(slots[1], {-250, 0}, "slot 1");
    ExpectNear(slots[2], {0, -250}, "slot 2");
    // Only the distance from the centre is checked, because which slot a letter gets is not fixed
    // here.
    ExpectNear(slots[3], {250, 0}, "slot 3");
    // Every letter sits on one of the slots.
    for (auto* letter : s.wheel->LetterUIs()) {
        Vector2 p = letter->Rect().AnchoredPosition();
        EXPECT_NEAR(p.Length(), 250, 1e-2f);
    }
}

TEST(LetterWheel, ScaleInfoPicksTheEntryForTheLetterCountElseTheLast) {
    struct Case {
        std::string letters;
        // An entry reads letter count, letter scale, wheel side: for ABC, {3, 0.8, 400} gives a
        // wheel of 400 units with letters at 0.8.
        std::vector<LetterWheel::ScaleInfo> table;
        float size, scale;
    };
    std::vector<Case> cases{
        {"ABC", {{3, 0.8f, 400}, {5, 0.9f, 600}}, 400, 0.8f},
        {"ABCDE", {{3, 0.8f, 400}, {5, 0.9f, 600}}, 600, 0.9f},
        {"ABCD", {{3, 0.8f, 400}, {5, 0.9f, 640}}, 640, 0.9f},  // no entry for 4: the last one
        {"ABCD", {}, 500, 1.0f},                                // no table: size and scale stay
    };
    for (const auto& c : cases) {
        WheelScene s;
        // Set before Setup, which is where the table is applied to the wheel and its letters.
        s.wheel->scaleInfos = c.table;
        s.Setup(c.letters);
        EXPECT_FLOAT_EQ(s.wheel->Rect().Size().x, c.size) << c.letters;
        EXPECT_FLOAT_EQ(s.wheel->Rect().Size().y, c.size) << c.letters;
        EXPECT_FLOAT_EQ(s.Letter(0)->Rect().LocalScale().x, c.scale) << c.letters;
        // The scale applies in the plane of the screen only, so z keeps its 1.
        EXPECT_FLOAT_EQ(s.Letter(0)->Rect().LocalScale().z, 1) << c.letters;
        // The slots must follow the resized wheel: a side of 400 puts the letters 200 units from
        // the centre.
        EXPECT_NEAR(s.Letter(0)->Rect().AnchoredPosition().Length(), c.size / 2, 1e-2f) << c.letters;
    }
}

TEST(LetterWheel, SetupShowsTheLettersInLevelOrderWithThePackColour) {
    WheelScene s;
    s.Setup("CAT");
    // Fatal, because the lookups below index the letters without a range check.
    ASSERT_EQ(s.wheel->LetterUIs().size(), 3u);
    EXPECT_EQ(s.Letter(0)->letterText->GetText(), "C");
    EXPECT_EQ(s.Letter(1)->letterText->GetText(), "A");
    EXPECT_EQ(s.Letter(2)->letterText->GetText(), "T");
    EXPECT_EQ(s.Letter(0)->letterText->GetColor(), s.wheel->normalTextColor);
    EXPECT_EQ(s.Letter(0)->selectedIndicator->GetColor(), s.pack.color);
    EXPECT_EQ(s.line->GetColor(), s.pack.color);

    // A new level takes the letters back to the pool and reuses them.
    LetterUI* first = s.Letter(0);
    s.Setup("DOGS");
    EXPECT_EQ(s.wheel->LetterUIs().size(), 4u);
    // Finding the old pointer among the new letters shows that the object was reused; its index in
    // the new level does not matter.
    EXPECT_NE(std::find(s.wheel->LetterUIs().begin(), s.wheel->LetterUIs().end(), first),
              s.wheel->LetterUIs().end());
}

// A scramble otherwise has to move the first letter, which a single slot makes impossible, so this
// checks that the call still returns and leaves the letter where it was.
TEST(LetterWheel, OneLetterSitsOnTopAndStaysThere) {
    WheelScene s;
    s.Setup("A");
    ExpectNear(s.Letter(0)->Rect().AnchoredPosition(), {0, 250}, "after setup");
    s.wheel->Scramble(LetterWheel::Animate::No);
    ExpectNear(s.Letter(0)->Rect().AnchoredPosition(), {0, 250}, "after scramble");
}

// With two slots, moving the first letter leaves just one arrangement, the swap, whatever the
// random draws are.
TEST(LetterWheel, TwoLettersAlwaysSwap) {
    WheelScene s;
    s.Setup("AB");
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::SetSeed(seed);
        // Read afresh on each pass, since every scramble starts from where the last one left the
        // letters.
        Vector2 a = s.Letter(0)->Rect().AnchoredPosition();
        Vector2 b = s.Letter(1)->Rect().AnchoredPosition();
        s.wheel->Scramble(LetterWheel::Animate::No);
        ExpectNear(s.Letter(0)->Rect().AnchoredPosition(), b, "first letter, seed " + std::to_string(seed));
        ExpectNear(s.Letter(1)->Rect().AnchoredPosition(), a, "second letter, seed " + std::to_string(seed));
    }
}

TEST(LetterWheel, ScrambleAlwaysMovesTheFirstLetterAndKeepsEverySlotFilled) {
    WheelScene s;
    s.Setup("ABCDE");
    auto slots = s.wheel->GetLetterPositions(5);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Engine::Random::SetSeed(seed);
        Vector2 before = s.Letter(0)->Rect().AnchoredPosition();
        s.wheel->Scramble(LetterWheel::Animate::No);
        // Neighbouring slots of five are about 294 units apart (2 x 250 x sin 36°), so a distance
        // of 1 cleanly tells a letter that moved from one that stayed.
        EXPECT_GE(Vector2::Distance(before, s.Letter(0)->Rect().AnchoredPosition()), 1) << "seed " << seed;
        // Five letters with exactly one on each of five slots means the scramble only permutes
        // them: none is lost and no two share a place.
        for (auto slot : slots) {
            int onSlot = 0;
            for (auto* letter : s.wheel->LetterUIs())
                if (Vector2::Distance(letter->Rect().AnchoredPosition(), slot) < 1e-2f) ++onSlot;
            EXPECT_EQ(onSlot, 1) << "seed " << seed;
        }
    }
}

TEST(LetterWheel, DraggingSpellsAndMovingBackTakesLettersOff) {
    WheelScene s;
    s.Setup("ABC");
    std::vector<std::string> log;
    Engine::Subscription logMessages = Engine::Log::OnMessage().Subscribe(
        [&](const std::string& text, const std::string&, Engine::Log::Type) { log.push_back(text); });

    LetterUI *a = s.Letter("A"), *b = s.Letter("B"), *c = s.Letter("C");
    s.Down(a->Rect().AnchoredPosition());
    // The state changes on the press itself, before any frame has run.
    EXPECT_EQ(s.wheel->CurrentState(), LetterWheel::State::Selecting);
    s.MoveTo(b);
    s.MoveTo(c);
    s.MoveTo(b);  // back onto the second-to-last: C comes off
    s.MoveTo(a);  // and again: B comes off
    s.MoveTo(c);  // a letter taken off can be taken again
    // The press gives the first entry, and each of the five moves adds one, whether it takes a
    // letter or gives one back.
    EXPECT_EQ(s.updates, (Strings{"A", "AB", "ABC", "AB", "A", "AC"}));
    // The whole message is compared, full-width colon included, so rewording it in the wheel
    // breaks this test.
    EXPECT_NE(std::find(log.begin(), log.end(), "selectedLetterUIs.Count： 3"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "selectedLetterUIs.Count： 2"), log.end());

    // Selected letters are coloured, the others not.
    EXPECT_EQ(c->letterText->GetColor(), s.wheel->selectedTextColor);
    EXPECT_TRUE(c->selectedIndicator->Enabled());
    EXPECT_EQ(b->letterText->GetColor(), s.wheel->normalTextColor);
    EXPECT_FALSE(b->selectedIndicator->Enabled());

    s.Up(c->Rect().AnchoredPosition());
    EXPECT_EQ(s.submitted, (Strings{"AC"}));
    // Listeners to the updates therefore hear nothing when the selection is emptied; the submitted
    // word is the signal that the drag is over.
    EXPECT_EQ(s.updates.size(), 6u) << "clearing on pointer up raises no update";
    EXPECT_TRUE(s.wheel->SelectedLetterUIs().empty());
    EXPECT_EQ(s.wheel->CurrentState(), LetterWheel::State::Idle);
    EXPECT_EQ(a->letterText->GetColor(), s.wheel->normalTextColor);
    EXPECT_FALSE(c->selectedIndicator->Enabled());
    EXPECT_TRUE(s.line->LinePoints().empty());
    // The callback writes to the local log, so it is released before that goes out of scope.
    logMessages.Reset();
}

// Only the second-to-last letter undoes a step. With ABCD selected that is C, so touching A or B
// neither cuts the word back nor adds the letter again.
TEST(LetterWheel, TouchingTheLastOrAnEarlierLetterChangesNothing) {
    WheelScene s;
    s.Setup("ABCD");
    LetterUI *a = s.Letter("A"), *b = s.Letter("B"), *c = s.Letter("C"), *d = s.Letter("D");
    s.Down(a->Rect().AnchoredPosition());
    s.MoveTo(b);
    s.MoveTo(c);
    s.MoveTo(d);
    // 20 units is well inside the threshold of 60, so this still counts as touching D.
    s.Move(d->Rect().AnchoredPosition() + Vector2{20, 0});  // still on the last letter
    // The pointer jumps straight from D to A without passing over C, which would have taken D off.
    s.MoveTo(a);                                            // an earlier letter, not the second-to-last
    s.MoveTo(b);
    EXPECT_EQ(s.updates, (Strings{"A", "AB", "ABC", "ABCD"}));
    // The word comes from the selection, not from the letter under the finger, so lifting over B
    // still submits ABCD.
    s.Up(b->Rect().AnchoredPosition());
    EXPECT_EQ(s.submitted, (Strings{"ABCD"}));
}

// No move event comes between press and lift, so the press alone has to select the letter.
TEST(LetterWheel, TapSubmitsOneLetter) {
    WheelScene s;
    s.Setup("ABC");
    Vector2 a = s.Letter("A")->Rect().AnchoredPosition();
    s.Down(a);
    s.Up(a);
    EXPECT_EQ(s.updates, (Strings{"A"}));
    EXPECT_EQ(s.submitted, (Strings{"A"}));
}

// Selection goes by letter object, not by character. The letters are fetched by index because
// looking up "A" would return the first one both times.
TEST(LetterWheel, ALetterRepeatedInTheLevelCanBeSpelledTwice) {
    WheelScene s;
    s.Setup("AAB");
    s.Down(s.Letter(size_t{0})->Rect().AnchoredPosition());
    s.MoveTo(s.Letter(size_t{1}));
    s.Up(s.Letter(size_t{1})->Rect().AnchoredPosition());
    EXPECT_EQ(s.submitted, (Strings{"AA"}));
}

TEST(LetterWheel, ALiftWithNothingSelectedSubmitsNothing) {
    WheelScene s;
    s.Setup("ABC");
    // The letters are 250 units from the centre, far outside the threshold of 60, and the move to
    // {10, 30} stays out of reach too.
    s.Down({0, 0});  // the middle of the wheel, away from every letter
    s.Move({10, 30});
    s.Up({10, 30});
    EXPECT_TRUE(s.updates.empty());
    EXPECT_TRUE(s.submitted.empty());
    EXPECT_EQ(s.wheel->CurrentState(), LetterWheel::State::Idle);
    EXPECT_TRUE(s.line->LinePoints().empty());
}

// The threshold is 60 units, so the test tries 50 and 90 on either side of it. Moving towards the
// centre also keeps the finger away from B and C.
TEST(LetterWheel, LineReachesTheFingerOnlyBeyondTheThreshold) {
    WheelScene s;
    s.Setup("ABC");
    Vector2 a = s.Letter("A")->Rect().AnchoredPosition();
    Vector2 outward = a.Normalized();
    Vector2 inward = -outward;
    s.Down(a);
    ASSERT_EQ(s.line->LinePoints().size(), 1u);
    // Towards the centre, 50 units: within reach of A, so the line stays on A.
    s.Move(a + inward * 50);
    EXPECT_EQ(s.line->LinePoints().size(), 1u);
    // 90 units: the line runs on to the finger.
    Vector2 finger = a + inward * 90;
    s.Move(finger);
    ASSERT_EQ(s.line->LinePoints().size(), 2u);
    ExpectNear(s.line->LinePoints()[0], a, "line start");
    ExpectNear(s.line->LinePoints()[1], finger, "line end");

    LetterUI* b = s.Letter("B");
    s.MoveTo(b);
    // Two points, not three: with the finger on B the line ends at the letter and has no extra
    // stretch to the finger.
    ASSERT_EQ(s.line->LinePoints().size(), 2u);
    ExpectNear(s.line->LinePoints()[1], b->Rect().AnchoredPosition(), "line through B");
    s.Up(b->Rect().AnchoredPosition());
}

TEST(LetterWheel, WithoutLineFollowingTheLineJoinsOnlyTheLetters) {
    WheelScene s;
    s.wheel->lineFollowsFinger = false;
    s.Setup("ABC");
    Vector2 a = s.Letter("A")->Rect().AnchoredPosition();
    s.Down(a);
    // A fifth of the way out is 50 units from the centre and 200 from A, where a line that follows
    // the finger would have gained a second point.
    s.Move(a * 0.2f);
    EXPECT_EQ(s.line->LinePoints().size(), 1u);
    // No letter selected: no line, wherever the finger is.
    s.Up(a * 0.2f);
    s.Down({0, 0});
    s.Move({0, 100});
    EXPECT_TRUE(s.line->LinePoints().empty());
    s.Up({0, 100});
}

// A shuffle blocks picking letters but not the drag itself: a press during it still enters the
// Selecting state, so the same drag can pick letters once the shuffle ends.
TEST(LetterWheel, AnimatedScrambleBlocksSelectionUntilItEnds) {
    WheelScene s;
    s.Setup("ABCD");
    Engine::Random::SetSeed(7);
    s.wheel->Scramble();
    EXPECT_TRUE(s.wheel->IsAnimatingLetters());

    // The target of each letter is where the animation takes it; a second request is ignored.
    s.runner.Step();
    std::vector<Vector2> midway;
    for (auto* letter : s.wheel->LetterUIs()) midway.push_back(letter->Rect().AnchoredPosition());
    // The immediate form is used because it would move the letters within this call if it were not
    // ignored.
    s.wheel->Scramble(LetterWheel::Animate::No);
    for (size_t i = 0; i < midway.size(); ++i)
        ExpectNear(s.Letter(i)->Rect().AnchoredPosition(), midway[i], "scramble during the animation");

    // A drag that starts now selects nothing.
    LetterUI* a = s.Letter("A");
    s.Down(a->Rect().AnchoredPosition());
    s.MoveTo(a);
    EXPECT_TRUE(s.updates.empty());
    EXPECT_EQ(s.wheel->CurrentState(), LetterWheel::State::Selecting);

    // Runs the full duration on top of the frames already stepped, so the animation is certain to
    // be over.
    s.runner.RunFor(LetterWheel::kScrambleDuration);
    EXPECT_FALSE(s.wheel->IsAnimatingLetters());
    for (auto* letter : s.wheel->LetterUIs())
        EXPECT_NEAR(letter->Rect().AnchoredPosition().Length(), 250, 1e-2f) << "letters end on their slots";

    // The next drag event selects again.
    s.MoveTo(a);
    // The finger was never lifted, so this is still the drag begun during the shuffle, now taking
    // its first letter.
    EXPECT_EQ(s.updates, (Strings{"A"}));
    s.Up(a->Rect().AnchoredPosition());
    EXPECT_EQ(s.submitted, (Strings{"A"}));
}

// Both forms of Scramble are refused while a letter is held: no animation starts and no letter
// moves, so the drag keeps valid targets.
TEST(LetterWheel, NoScrambleDuringADrag) {
    WheelScene s;
    s.Setup("ABCD");
    s.Down(s.Letter(size_t{0})->Rect().AnchoredPosition());
    std::vector<Vector2> before;
    for (auto* letter : s.wheel->LetterUIs()) before.push_back(letter->Rect().AnchoredPosition());
    s.wheel->Scramble(LetterWheel::Animate::No);
    s.wheel->Scramble();
    EXPECT_FALSE(s.wheel->IsAnimatingLetters());
    for (size_t i = 0; i < before.size(); ++i)
        ExpectNear(s.Letter(i)->Rect().AnchoredPosition(), before[i], "letter " + std::to_string(i));
    s.Up(s.Letter(size_t{0})->Rect().AnchoredPosition());
}

// Setup must drop whatever was under way, a drag or a shuffle, since the letters involved go back
// to the pool and are used again.
TEST(LetterWheel, ANewLevelDuringADragOrAScrambleStartsCleanly) {
    WheelScene s;
    s.Setup("ABC");
    s.Down(s.Letter("A")->Rect().AnchoredPosition());
    s.Setup("XYZW");  // a level started while the finger is still down
    EXPECT_EQ(s.wheel->CurrentState(), LetterWheel::State::Idle);
    for (auto* letter : s.wheel->LetterUIs())
        EXPECT_NEAR(letter->Rect().AnchoredPosition().Length(), 250, 1e-2f) << "letters are placed on slots";
    // This lift belongs to the press made on the old level. It lands on a letter of the new one,
    // yet must not submit anything.
    s.Up(s.Letter(size_t{0})->Rect().AnchoredPosition());
    EXPECT_TRUE(s.submitted.empty());

    s.wheel->Scramble();
    s.Setup("MNOP");  // and while the letters are being shuffled
    EXPECT_FALSE(s.wheel->IsAnimatingLetters());
    // Checked with no frame in between beyond the one in Setup, so the letters must be put on
    // their slots directly and not finish the old shuffle first.
    for (auto* letter : s.wheel->LetterUIs())
        EXPECT_NEAR(letter->Rect().AnchoredPosition().Length(), 250, 1e-2f);
    // The tap comes after half a second of frames and would submit nothing if the dropped shuffle
    // still blocked selection.
    s.runner.RunFor(0.5f);
    Vector2 m = s.Letter("M")->Rect().AnchoredPosition();
    s.Down(m);
    s.Up(m);
    EXPECT_EQ(s.submitted, (Strings{"M"}));
}

TEST(LetterWheel, OnlyTheFirstFingerSpells) {
    WheelScene s;
    s.Setup("ABC");
    LetterUI *a = s.Letter("A"), *b = s.Letter("B");
    // The runner is called directly because Down and Up take no finger number. Finger 1 presses
    // and lifts while finger 0 holds A, and neither event may end or extend the word.
    s.runner.PointerDown(s.ScreenOf(a), 0);
    s.runner.PointerDown(s.ScreenOf(b), 1);
    s.runner.PointerUp(s.ScreenOf(b), 1);
    EXPECT_TRUE(s.submitted.empty());
    s.runner.PointerUp(s.ScreenOf(a), 0);
    EXPECT_EQ(s.submitted, (Strings{"A"}));
}

}  // namespace
}  // namespace ZedovIrod

namespace ZedovIrod {
namespace {

// Cloning points references inside the copied tree at the copies and keeps those that lead outside
// it. The line is a child of the wheel, so the clone gets its own, while the template under the
// canvas stays shared.
TEST(LetterWheel, ACloneUsesItsOwnLineAndKeepsTheSharedTemplate) {
    Testing::WheelScene s;
    s.wheel->scaleInfos = LetterWheel::RecommendedScaleInfos();
    Engine::Object* copy = Engine::Instantiate(s.wheel->GameObject(), s.canvas);
    auto* wheel = copy->GetComponent<LetterWheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_NE(wheel->uiLine, s.line);
    EXPECT_EQ(wheel->uiLine, copy->GetComponentInChildren<UILine>());
    EXPECT_EQ(wheel->letterUITemplate, s.letterTemplate) << "the template lies outside the wheel";
    EXPECT_EQ(wheel->selectThreshold, s.wheel->selectThreshold);
    EXPECT_EQ(wheel->scaleInfos.size(), s.wheel->scaleInfos.size());
    EXPECT_TRUE(wheel->LetterUIs().empty());
    // WheelScene has subscribed to the original wheel, so this shows that a clone does not take
    // over its listeners.
    EXPECT_FALSE(wheel->OnWordSelected.HasSubscribers());
}

}  // namespace
}  // namespace ZedovIrod

namespace ZedovIrod {
namespace {

TEST(LetterWheel, EveryLetterTakenOrGivenBackPlaysTheSelectionSound) {
    Testing::WheelScene s;
    Engine::Object* soundObject = s.scene.CreateObject("sounds");
    // Kept inactive while the manager is added and given its sound, so that the entry is already
    // there when the object is activated.
    soundObject->SetActive(false);
    auto* sounds = soundObject->AddComponent<Tolvik::SoundManager>();
    sounds->soundInfos.push_back({"letter-selected", "letter-selected"});
    soundObject->SetActive(true);
    s.Setup("ABC");
    // Cleared after Setup, so that only sounds played by the drag are counted.
    s.runner.Audio().ClearPlayed();

    LetterUI *a = s.Letter("A"), *b = s.Letter("B");
    s.Down(a->Rect().AnchoredPosition());
    s.MoveTo(b);
    s.MoveTo(a);  // B taken back off
    s.Up(a->Rect().AnchoredPosition());
    EXPECT_EQ(s.runner.Audio().Played(), (Strings{"letter-selected", "letter-selected", "letter-selected"}))
        << "two letters taken, one given back; the lift plays nothing";
}

}  // namespace
}  // namespace ZedovIrod
