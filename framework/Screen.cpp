/*
 * Show and Hide both go through Transition with their own settings, which either switches the
 * alpha group at once or starts a fade or a horizontal move. A hiding animation switches the group
 * off in its finish handler, so the screen stays visible while it leaves. Show also settles the
 * banner, at once when ads are initialized, otherwise through a one-shot subscription.
 */
#include "framework/Screen.h"

#include "engine/Object.h"
#include "framework/BannerAds.h"
#include "framework/ReducedMotion.h"

namespace Tolvik {

void Screen::Show(Direction direction, Animate animate) {
    Transition(showTransition, direction, animate, Visible::Yes);
    IBannerAds* ads = BannerAds::Current();
    if (!ads) return;
    if (ads->IsInitialized())
        SetBannerVisibility();
    else if (!bannerInit->Active())
        *bannerInit = ads->OnInitialized().Subscribe([this] { OnAdManagerInitialized(); });
}

void Screen::Hide(Direction direction, Animate animate) {
    Transition(hideTransition, direction, animate, Visible::No);
    IBannerAds* ads = BannerAds::Current();
    if (ads && !ads->IsInitialized()) bannerInit->Reset();
}

void Screen::OnDestroy() {
    SafeAreaAdjuster::OnDestroy();
    bannerInit->Reset();
}

void Screen::OnAdManagerInitialized() {
    bannerInit->Reset();
    SetBannerVisibility();
}

void Screen::SetBannerVisibility() {
    IBannerAds* ads = BannerAds::Current();
    if (!ads || !ads->AreBannerAdsEnabled()) return;
    if (adjustForBannerAd)
        ads->ShowBannerAd();
    else
        ads->HideBannerAd();
}

void Screen::Transition(TransitionInfo& info, Direction direction, Animate animate, Visible end) {
    const bool back = direction == Direction::Back;
    const bool immediate = animate == Animate::No;
    const bool show = end == Visible::Yes;
    if (info.animate) {
        // Needed for hiding as well: the group must be visible for its exit to be seen.
        SetVisibility(true);
        const float duration = immediate ? 0 : info.animationDuration;
        // With reduced motion on, a swipe becomes a fade of the same duration.
        if (info.animationType == TransitionInfo::Type::Swipe && !ReducedMotion::On())
            StartSwipeAnimation(info, show, back, duration);
        else
            StartFadeAnimation(info, show, duration);
        // An immediate hide does not rely on the finish handler: the screen is already off when
        // this call returns.
        if (immediate && !show) SetVisibility(false);
    } else {
        SetVisibility(show);
    }
    // Raised once the transition has been started, not when its animation ends.
    info.onTransition.Raise();
}

void Screen::SetVisibility(bool visible) {
    Engine::AlphaGroup* group = CG();
    group->SetAlpha(visible ? 1 : 0);
    group->SetInteractable(visible);
    group->SetBlocksPointer(visible);
}

namespace {
void Configure(UIAnimation* animation, const Screen::TransitionInfo& info) {
    animation->style = info.animationStyle;
    animation->animationCurve = info.animationCurve;
    animation->startOnFirstFrame = true;
}
}  // namespace

void Screen::StartFadeAnimation(const TransitionInfo& info, bool show, float duration) {
    UIAnimation* fade = UIAnimation::Alpha(&GameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
    Configure(fade, info);
    // A handler that hides the screen must not remain on a show, or the screen would go dark once
    // faded in.
    if (show)
        fade->OnAnimationFinished = nullptr;
    else
        fade->OnAnimationFinished = [this](Engine::Object*) { SetVisibility(false); };
    fade->Play();
}

void Screen::StartSwipeAnimation(const TransitionInfo& info, bool show, bool back, float duration) {
    const float w = RectT()->Size().x;
    float from, to;
    if (show) {
        // Both screens of a change travel the same way. At width 1080, going forward brings the
        // new one from 1080 to 0 and sends the old one from 0 to -1080; going back runs from -1080
        // to 0 and from 0 to 1080.
        from = back ? -w : w;
        to = 0;
    } else {
        from = 0;
        to = back ? w : -w;
    }
    UIAnimation* swipe = UIAnimation::PositionX(RectT(), from, to, duration);
    Configure(swipe, info);
    if (show)
        swipe->OnAnimationFinished = nullptr;
    else
        swipe->OnAnimationFinished = [this](Engine::Object*) { SetVisibility(false); };
    swipe->Play();
}

}  // namespace Tolvik
