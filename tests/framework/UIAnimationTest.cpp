/*
 * Runs UI animations frame by frame and checks the values they write to scene elements. Typed
 * tests repeat the shared cases for both animation copies: a component is created on the element,
 * its public settings are adjusted, and Play starts it. The test then steps the scene at 60 frames
 * per second and reads the driven property back. The later cases cover text swapping and the
 * shake, pulse and twist effects of a view component, sampled at the peaks of their swings.
 */
#include <cmath>

#include "engine/AlphaGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "framework/UIAnimation.h"
#include "framework/UIAnimationBehaviour.h"
#include "framework/UIComponent.h"
#include "framework/game/UIAnimation.h"
#include "tests/support/TestScene.h"

namespace {

using Engine::Log;
using FrameworkTests::SceneTest;

// Both copies share their behaviour: every shared case runs on each.
template <class Animation>
class UIAnimations : public SceneTest {
protected:
    using Type = typename Animation::Type;
    using Style = typename Animation::Style;
    using Loop = typename Animation::LoopType;

    // The rect below is initialised from element, so the order of these two members matters.
    Engine::Object* element = Make("element");
    Engine::RectTransform* rect = &element->Rect();
};

using Copies = ::testing::Types<Tolvik::UIAnimation, ZedovIrod::UIAnimation>;
TYPED_TEST_SUITE(UIAnimations, Copies);

TYPED_TEST(UIAnimations, LinearPositionRunsToTheExactEndRemovesItselfAndCallsBackOnce) {
    this->rect->SetAnchoredPosition({20, 7});
    TypeParam* a = TypeParam::PositionX(this->rect, 100, 0.5f);
    int calls = 0;
    Engine::Object* seen = nullptr;
    a->OnAnimationFinished = [&](Engine::Object* o) {
        ++calls;
        seen = o;
    };
    a->Play();
    EXPECT_TRUE(a->IsPlaying());
    // Fifteen frames of 1/60 s make 0.25 s, half of the run: 20 + (100 - 20) * 0.5 = 60. The next
    // 16 bring the total to 31, one more than the 30 needed, which leaves room for rounding in the
    // summed time.
    this->Frames(15);
    EXPECT_NEAR(this->rect->AnchoredPosition().x, 60, 0.5f);
    EXPECT_EQ(this->rect->AnchoredPosition().y, 7);
    this->Frames(16);
    EXPECT_EQ(this->rect->AnchoredPosition().x, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, this->element);
    EXPECT_EQ(this->element->template GetComponent<TypeParam>(), nullptr);
    this->Frames(5);
    EXPECT_EQ(calls, 1);
}

TYPED_TEST(UIAnimations, ZeroDurationAppliesTheEndValueAndEndsOnTheFirstFrame) {
    TypeParam* a = TypeParam::ScaleX(this->rect, 1, 3, 0);
    int calls = 0;
    a->OnAnimationFinished = [&](Engine::Object*) { ++calls; };
    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_EQ(this->rect->LocalScale().x, 3);  // at Play, before any frame
    this->Frames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(this->element->template GetComponent<TypeParam>(), nullptr);  // finished and removed
}

TYPED_TEST(UIAnimations, EveryTypeDrivesOnlyItsOwnProperty) {
    using AnimationType = typename TypeParam::Type;
    struct Case {
        AnimationType type;
        float from, to;
    };
    const Case cases[] = {{AnimationType::PositionX, 0, 10}, {AnimationType::PositionY, 0, 20},
                          {AnimationType::ScaleX, 1, 2},     {AnimationType::ScaleY, 1, 3},
                          {AnimationType::RotationZ, 0, 45}, {AnimationType::Width, 100, 300},
                          {AnimationType::Height, 100, 400}, {AnimationType::Alpha, 1, 0.25f}};
    for (const Case& c : cases) {
        Engine::Object* o = this->Make(TypeParam::TypeName(c.type));
        auto* group = o->template AddComponent<Engine::AlphaGroup>();
        TypeParam* a = TypeParam::CreateAnimation(c.type, o, false, c.from, c.to, 0.1f);
        a->destroyOnFinish = false;
        a->Play();
        this->Frames(7);
        Engine::RectTransform& r = o->Rect();
        // Each slot is the number of the type that drives it, so this order must match the values
        // of the Type enum. Slot 7 is a placeholder with no plain value to read and is skipped
        // below. For ScaleY, slot 3 must hold 3 while the others keep their resting values, such
        // as 1 for ScaleX and 100 for Width.
        const float got[] = {
            r.AnchoredPosition().x, r.AnchoredPosition().y, r.LocalScale().x, r.LocalScale().y,
            r.LocalRotation().z,    r.SizeDelta().x,        r.SizeDelta().y,  0,
            group->Alpha()};
        const float untouched[] = {0, 0, 1, 1, 0, 100, 100, 0, 1};
        for (int i = 0; i < 9; ++i) {
            if (i == 7) continue;
            float expected = i == static_cast<int>(c.type) ? c.to : untouched[i];
            EXPECT_FLOAT_EQ(got[i], expected) << TypeParam::TypeName(c.type) << " property " << i;
        }
    }
}

TYPED_TEST(UIAnimations, ColourChannelsAreInterpolatedAndClamped) {
    auto* image = this->element->template AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0, 0, 0, 1));
    TypeParam* a = TypeParam::Color(image, Engine::Color(1, 0.5f, 0, 0), 0.5f);
    // Before Play the start colour is still the default, because the current colour is read when
    // the animation is played, not when it is created.
    EXPECT_EQ(a->fromColor, Engine::Color::White());
    a->Play();
    EXPECT_EQ(a->fromColor, Engine::Color(0, 0, 0, 1));  // read from the drawable
    this->Frames(15);
    Engine::Color mid = image->GetColor();
    EXPECT_NEAR(mid.r, 0.5f, 0.02f);
    EXPECT_NEAR(mid.g, 0.25f, 0.02f);
    EXPECT_NEAR(mid.a, 0.5f, 0.02f);
    // A curve that overshoots moves plain values past the end, but not colours.
    a->animationCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {1, 2, 0, 0}});
    a->style = TypeParam::Style::Custom;
    // The curve ends at 2, which unclamped would take green from 0 past 0.5 to 1. The expected 0.5
    // shows that the factor is held at 1, rather than each channel being cut off at its own limit.
    EXPECT_EQ(a->GetColorValue(a->GetLerpT(a->duration)), Engine::Color(1, 0.5f, 0, 0));
}

TYPED_TEST(UIAnimations, StylesEaseAsDescribed) {
    TypeParam* a = TypeParam::PositionX(this->rect, 0, 1, 1);
    using EaseStyle = typename TypeParam::Style;
    a->style = EaseStyle::Linear;
    EXPECT_FLOAT_EQ(a->GetLerpT(0.5f), 0.5f);
    a->style = EaseStyle::EaseIn;
    // The fraction is cubed: 0.5 * 0.5 * 0.5 = 0.125. Ease-out below mirrors this: 1 - 0.125 =
    // 0.875.
    EXPECT_FLOAT_EQ(a->GetLerpT(0.5f), 0.125f);
    a->style = EaseStyle::EaseOut;
    EXPECT_FLOAT_EQ(a->GetLerpT(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(a->GetLerpT(5), 1);  // time past the end holds the end
    a->duration = 0;
    // A zero duration cannot be divided by, so the fraction has to count as complete.
    EXPECT_FLOAT_EQ(a->GetLerpT(0), 1);
}

TYPED_TEST(UIAnimations, CustomCurveMayOvershootTheEndValue) {
    TypeParam* a = TypeParam::ScaleY(this->rect, 0, 1, 1);
    a->style = TypeParam::Style::Custom;
    // The first two numbers of a key are time and value. The middle key peaks at 1.5 halfway, so
    // the scale passes its target of 1 and comes back to it at the end.
    a->animationCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    a->Play();
    this->RunFor(0.5f);
    EXPECT_GT(this->rect->LocalScale().y, 1.3f);
    this->RunFor(0.6f);
    EXPECT_FLOAT_EQ(this->rect->LocalScale().y, 1);
}

TYPED_TEST(UIAnimations, ReverseLoopSwapsEndsAndNeverFinishes) {
    TypeParam* a = TypeParam::PositionY(this->rect, 0, 1, 0.25f);
    a->loopType = TypeParam::LoopType::Reverse;
    int calls = 0;
    a->OnAnimationFinished = [&](Engine::Object*) { ++calls; };
    a->Play();
    this->RunFor(0.25f);
    EXPECT_FLOAT_EQ(this->rect->AnchoredPosition().y, 1);
    // Reaching the end swaps the two ends, so the next leg runs from 1 to 0. Its 0.25 s take 15
    // frames, which puts frame 8 at 1 - 8/15 = 0.467 and frame 15 at 0, where the ends swap back.
    EXPECT_EQ(a->fromValue, 1);
    EXPECT_EQ(a->toValue, 0);
    this->Frames(8);
    EXPECT_NEAR(this->rect->AnchoredPosition().y, 1 - 8 / 15.0f, 0.01f);
    this->Frames(7);
    EXPECT_EQ(this->rect->AnchoredPosition().y, 0);
    EXPECT_EQ(a->fromValue, 0);
    this->RunFor(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(this->element->template GetComponent<TypeParam>(), a);
}

TYPED_TEST(UIAnimations, RepeatLoopRestartsFromTheStart) {
    TypeParam* a = TypeParam::Width(this->rect, 0, 100, 0.25f);
    a->loopType = TypeParam::LoopType::Repeat;
    a->Play();
    this->RunFor(0.25f);
    EXPECT_FLOAT_EQ(this->rect->SizeDelta().x, 100);
    this->RunFor(0.125f);
    EXPECT_NEAR(this->rect->SizeDelta().x, 50, 5);
}

TYPED_TEST(UIAnimations, StartDelayWithStartOnFirstFrameAppliesTheStartValueAtOnce) {
    this->rect->SetAnchoredPosition({5, 0});
    TypeParam* a = TypeParam::PositionX(this->rect, 50, 100, 0.2f);
    a->startDelay = 0.3f;
    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_EQ(this->rect->AnchoredPosition().x, 50);
    // A pending delay does not count as playing, although the start value is already applied. The
    // later checks fall at 0.25, 0.35 and 0.6 s, around the start at 0.3 s and the end at 0.5 s.
    EXPECT_FALSE(a->IsPlaying());
    this->RunFor(0.25f);
    EXPECT_EQ(this->rect->AnchoredPosition().x, 50);
    EXPECT_FALSE(a->IsPlaying());
    this->RunFor(0.1f);
    EXPECT_TRUE(a->IsPlaying());
    this->RunFor(0.25f);
    EXPECT_EQ(this->rect->AnchoredPosition().x, 100);
}

TYPED_TEST(UIAnimations, StopDuringTheDelayStillStartsTheRun) {
    TypeParam* a = TypeParam::PositionX(this->rect, 0, 10, 0.1f);
    a->startDelay = 0.2f;
    a->destroyOnFinish = false;
    a->Play();
    this->Frames(2);
    // Stop does not cancel a start that is still waiting. The run begins at 0.2 s, so at about
    // 0.28 s it is under way, and at about 0.48 s it is over.
    a->Stop();
    this->RunFor(0.25f);
    EXPECT_TRUE(a->IsPlaying() || this->rect->AnchoredPosition().x > 0);
    this->RunFor(0.2f);
    EXPECT_EQ(this->rect->AnchoredPosition().x, 10);
}

TYPED_TEST(UIAnimations, SecondAnimationOfTheSameTypeRetargetsTheRunningOne) {
    TypeParam* first = TypeParam::PositionX(this->rect, 100, 1);
    first->style = TypeParam::Style::EaseIn;
    first->id = "move";
    first->Play();
    this->RunFor(0.5f);
    const float reached = this->rect->AnchoredPosition().x;
    TypeParam* second = TypeParam::PositionX(this->rect, -40, 0.5f);
    // The creation function returns the component already driving this property. It takes the new
    // target and duration, while settings that are not among its arguments stay as they were.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->style, TypeParam::Style::EaseIn);  // earlier settings are kept
    EXPECT_EQ(second->id, "move");
    second->style = TypeParam::Style::Linear;
    second->Play();
    EXPECT_EQ(second->ElapsedTime(), 0);
    // The new run starts where the element stood, so there is no jump. Ease-in had brought it to
    // about 100 * 0.125 = 12.5 at half time.
    EXPECT_EQ(second->fromValue, reached);
    this->RunFor(0.5f);
    EXPECT_EQ(this->rect->AnchoredPosition().x, -40);
    // A different type gets its own component.
    EXPECT_NE(TypeParam::ScaleX(this->rect, 2, 1),
              TypeParam::GetAnimation(this->element, TypeParam::Type::PositionX));
}

TYPED_TEST(UIAnimations, RetargetingDuringADelayStartsTheRunOnce) {
    TypeParam* a = TypeParam::PositionX(this->rect, 0, 10, 0.3f);
    a->startDelay = 0.2f;
    a->Play();
    this->RunFor(0.1f);
    TypeParam::PositionX(this->rect, 0, 20, 0.3f)->Play();  // supersedes the pending start
    // The first start was due at 0.2 s; the second Play moved it to 0.3 s, with the earlier
    // startDelay still in force. The check at 0.25 s would fail if the old start were still
    // pending, and at 0.35 s the run is going.
    this->RunFor(0.15f);
    EXPECT_FALSE(a->IsPlaying());
    this->RunFor(0.1f);
    EXPECT_TRUE(a->IsPlaying());
    this->RunFor(0.35f);
    EXPECT_EQ(this->rect->AnchoredPosition().x, 20);
}

TYPED_TEST(UIAnimations, HeightWithCurrentFromStartsFromTheCurrentHeight) {
    this->rect->SetSizeDelta({80, 240});
    TypeParam* a = TypeParam::Height(this->rect, 40, 0.2f);
    a->Play();
    EXPECT_EQ(a->fromValue, 240);
    this->Frames();
    EXPECT_LT(this->rect->SizeDelta().y, 240);
    EXPECT_EQ(this->rect->SizeDelta().x, 80);
}

TYPED_TEST(UIAnimations, AlphaAddsANonBlockingGroupAndRemovesItAtTheEnd) {
    TypeParam* a = TypeParam::Alpha(this->element, 0, 0.3f);
    a->Play();
    auto* group = this->element->template GetComponent<Engine::AlphaGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksPointer());
    EXPECT_TRUE(a->AlphaGroupAdded());
    EXPECT_EQ(a->fromValue, 1);
    this->RunFor(0.15f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    this->RunFor(0.2f);
    // The animation added this group itself, so it takes it away at the end. The element then
    // counts as fully visible again, even though the target was 0.
    EXPECT_EQ(this->element->template GetComponent<Engine::AlphaGroup>(), nullptr);
    EXPECT_EQ(Engine::AlphaGroup::EffectiveAlpha(*this->element), 1);
}

TYPED_TEST(UIAnimations, AlphaKeepsAGroupThatWasAlreadyThere) {
    auto* own = this->element->template AddComponent<Engine::AlphaGroup>();
    TypeParam::Alpha(this->element, 0, 0.1f)->Play();
    this->RunFor(0.2f);
    EXPECT_EQ(this->element->template GetComponent<Engine::AlphaGroup>(), own);
    EXPECT_EQ(own->Alpha(), 0);
}

TYPED_TEST(UIAnimations, ColourOnAnElementWithoutADrawableLogsAndDoesNotPlay) {
    TypeParam* a = TypeParam::CreateColorAnimation(this->element, true, {}, Engine::Color::Black(), 0.2f);
    a->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(this->log.Count(Log::Type::Error, "[UIAnimation]"), 1);
    EXPECT_EQ(this->log.Count(Log::Type::Error, "Color"), 1);
    EXPECT_EQ(this->log.Count(Log::Type::Error, "element"), 1);
    EXPECT_EQ(this->log.Count(Log::Type::Error, "Graphic"), 1);
}

TYPED_TEST(UIAnimations, IdOperationsWorkOnTheObjectsOwnAnimationsInOrder) {
    auto* x = this->element->template AddComponent<TypeParam>();
    x->id = "pop";
    x->type = TypeParam::Type::ScaleX;
    x->fromValue = 1;
    x->toValue = 2;
    x->duration = 0.1f;
    auto* y = this->element->template AddComponent<TypeParam>();
    y->id = "pop";
    y->type = TypeParam::Type::ScaleY;
    y->duration = 0.1f;
    auto* other = this->element->template AddComponent<TypeParam>();
    other->id = "other";
    other->type = TypeParam::Type::RotationZ;
    // Shares the id but sits on a child object, so it shows whether a lookup strays down the
    // hierarchy.
    auto* child = this->Make("child", this->element)->template AddComponent<TypeParam>();
    child->id = "pop";

    EXPECT_EQ(TypeParam::GetAnimationsById(this->element, "pop"), (std::vector<TypeParam*>{x, y}));
    EXPECT_EQ(TypeParam::GetAnimation(this->element, TypeParam::Type::RotationZ), other);
    EXPECT_EQ(TypeParam::GetAnimation(this->element, TypeParam::Type::Alpha), nullptr);

    TypeParam::PlayAllById(this->element, "nothing");
    EXPECT_FALSE(x->IsPlaying() || y->IsPlaying() || other->IsPlaying());
    TypeParam::PlayAllById(this->element, "pop");
    EXPECT_TRUE(x->IsPlaying() && y->IsPlaying());
    EXPECT_FALSE(other->IsPlaying() || child->IsPlaying());
    TypeParam::StopAllById(this->element, "pop");
    EXPECT_FALSE(x->IsPlaying() || y->IsPlaying());

    TypeParam::DestroyAllAnimations(this->element);
    this->Frames();
    EXPECT_EQ(this->element->template GetComponent<TypeParam>(), nullptr);
    EXPECT_NE(this->element->Find("child")->template GetComponent<TypeParam>(), nullptr);
}

TYPED_TEST(UIAnimations, DesignTimeAnimationPlaysOnStartAlsoInAClone) {
    Engine::Object* prefab = this->Make("prefab");
    // Kept inactive so that playOnStart does not set off the prefab itself.
    prefab->SetActive(false);
    auto* a = prefab->template AddComponent<TypeParam>();
    a->type = TypeParam::Type::ScaleX;
    a->fromValue = 0;
    a->toValue = 1;
    a->duration = 0.1f;
    a->playOnStart = true;
    Engine::Object* clone = Engine::Instantiate(*prefab, this->canvas);
    clone->SetActive(true);
    // Set after activation, yet the scale is below 1 soon afterwards: the run starts later, during
    // the frames, and overwrites the 5.
    clone->Rect().SetLocalScale({5, 1, 1});
    this->RunFor(0.05f);
    EXPECT_LT(clone->Rect().LocalScale().x, 1);
    this->RunFor(0.1f);
    EXPECT_EQ(clone->Rect().LocalScale().x, 1);
    EXPECT_NE(clone->template GetComponent<TypeParam>(), nullptr);  // not created by a creation function
}

TYPED_TEST(UIAnimations, TheTwoCopiesAreIndependentTypes) {
    // Each run of this test creates an animation of one copy, so a lookup through the other must
    // come back empty. The is_same checks pick the side that is expected to find it.
    TypeParam::PositionX(this->rect, 10, 0.1f);
    EXPECT_EQ(
        Tolvik::UIAnimation::GetAnimation(this->element, Tolvik::UIAnimation::Type::PositionX) != nullptr,
        (std::is_same_v<TypeParam, Tolvik::UIAnimation>));
    EXPECT_EQ(ZedovIrod::UIAnimation::GetAnimation(this->element, ZedovIrod::UIAnimation::Type::PositionX) !=
                  nullptr,
              (std::is_same_v<TypeParam, ZedovIrod::UIAnimation>));
}

using SwapTextTest = SceneTest;

TEST_F(SwapTextTest, FadesOutSwapsTheTextAndFadesBackIn) {
    auto* label = Make("label")->AddComponent<Engine::Text>();
    label->SetText("old");
    label->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 1));
    // Half of the 0.4 s goes to fading out and half to fading in. The text changes at about 0.2 s,
    // between the checks at 0.1 s and 0.22 s. By 0.52 s the colour, alpha included, is back and
    // the component is gone.
    Tolvik::UIAnimation::SwapText(label, "new", 0.4f);
    RunFor(0.1f);
    EXPECT_EQ(label->GetText(), "old");
    EXPECT_LT(label->GetColor().a, 0.5f);
    RunFor(0.12f);
    EXPECT_EQ(label->GetText(), "new");
    RunFor(0.3f);
    EXPECT_EQ(label->GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(label->GameObject().GetComponent<Tolvik::UIAnimation>(), nullptr);
}

class Effects : public SceneTest {
protected:
    Tolvik::UIAnimationBehaviour* view = Make("view")->AddComponent<Tolvik::UIAnimationBehaviour>();
};

TEST_F(Effects, ShakeMovesLeftAndRightOfTheOriginThenBack) {
    // Origin 0, three swings of 10, 0.1 s each: -10 at 0.1 s, 10 at 0.2 s, -10 at 0.3 s, then back
    // at 0 by 0.45 s.
    view->Shake(0, 3, 10, 0.1f);
    RunFor(0.1f);
    EXPECT_NEAR(view->RectT()->AnchoredPosition().x, -10, 0.5f);
    RunFor(0.1f);
    EXPECT_NEAR(view->RectT()->AnchoredPosition().x, 10, 0.5f);
    RunFor(0.1f);
    EXPECT_NEAR(view->RectT()->AnchoredPosition().x, -10, 0.5f);
    RunFor(0.15f);
    EXPECT_EQ(view->RectT()->AnchoredPosition().x, 0);
    view->Shake();  // the empty overload does nothing
}

TEST_F(Effects, PulseReturnsToTheOriginalScale) {
    // Each of the two pulses takes 0.2 s, with the peak of 1.5 halfway. Both are over at 0.4 s, so
    // the check at 0.45 s finds the original scale.
    view->Pulse({1, 1, 1}, 2, 1.5f, 0.2f);
    RunFor(0.1f);
    EXPECT_NEAR(view->RectT()->LocalScale().x, 1.5f, 0.05f);
    EXPECT_NEAR(view->RectT()->LocalScale().y, 1.5f, 0.05f);
    RunFor(0.35f);
    EXPECT_EQ(view->RectT()->LocalScale().x, 1);
    EXPECT_EQ(view->RectT()->LocalScale().y, 1);
}

TEST_F(Effects, TwistRocksAndEndsAtZero) {
    // A count of 2 gives three swings here, -15, 15 and -15, before the return to 0. Shake gives
    // the same pattern for a count of 3.
    view->Twist(2, 15, 0.1f);
    RunFor(0.1f);
    EXPECT_NEAR(view->RectT()->LocalRotation().z, -15, 0.5f);
    RunFor(0.1f);
    EXPECT_NEAR(view->RectT()->LocalRotation().z, 15, 0.5f);
    RunFor(0.1f);
    EXPECT_NEAR(view->RectT()->LocalRotation().z, -15, 0.5f);
    RunFor(0.15f);
    EXPECT_EQ(view->RectT()->LocalRotation().z, 0);
}

TEST_F(Effects, ANewShakeReplacesARunningOne) {
    // Twenty swings of 0.1 s would last about 2 s. If this shake were still running at the final
    // check, 0.65 s in, it would keep pulling the position away from the new origin 50.
    view->Shake(0, 20, 10, 0.1f);
    RunFor(0.15f);
    view->Shake(50, 1, 5, 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(view->RectT()->AnchoredPosition().x, 50);
}

TEST_F(Effects, CGAddsAnAlphaGroupOnceAndCachesIt) {
    Engine::AlphaGroup* group = view->CG();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(view->CG(), group);
    // A second group would show up in this count, even if both calls had returned the same
    // pointer.
    EXPECT_EQ(view->GameObject().GetComponents<Engine::AlphaGroup>().size(), 1u);
}

}  // namespace
