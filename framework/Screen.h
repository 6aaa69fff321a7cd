#pragma once
// A full-size screen with a text id, shown and hidden by the ScreenManager with its own transitions
// (a fade or a horizontal swipe).
#include <functional>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Event.h"
#include "framework/RuntimeState.h"
#include "framework/SafeAreaAdjuster.h"
#include "framework/UIAnimation.h"

namespace Tolvik {

class Screen : public SafeAreaAdjuster {
public:
    using OnTransitionEvent = Engine::Event<>;
    // A screen change goes forward or back (a back swipe runs the other way), animated or at once.
    enum class Direction { Forward, Back };
    enum class Animate { No, Yes };

    struct TransitionInfo {
        enum class Type { Fade = 0, Swipe = 1 };
        // When false, visibility switches at once and the animation fields below are ignored, but
        // onTransition is still raised.
        bool animate = false;
        Type animationType = Type::Fade;
        float animationDuration = 0.3f;
        UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
        Engine::AnimationCurve animationCurve;
        OnTransitionEvent onTransition;
    };

    std::string id;
    TransitionInfo showTransition, hideTransition;

    const std::string& Id() const { return id; }
    virtual void Initialize() {}
    virtual void Show(Direction direction, Animate animate);
    virtual void Hide(Direction direction, Animate animate);

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void OnDestroy() override;

private:
    friend class ScreenManager;
    enum class Visible { No, Yes };  // what the transition leaves: the screen shown or hidden
    void Transition(TransitionInfo& info, Direction direction, Animate animate, Visible end);
    void StartFadeAnimation(const TransitionInfo& info, bool show, float duration);
    void StartSwipeAnimation(const TransitionInfo& info, bool show, bool back, float duration);
    void SetVisibility(bool visible);
    void SetBannerVisibility();
    void OnAdManagerInitialized();
    RuntimeState<Engine::Subscription> bannerInit;
};

}  // namespace Tolvik
