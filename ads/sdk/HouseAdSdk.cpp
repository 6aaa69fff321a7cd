/*
 * Serves banners, interstitials and one reward video from a table of slots, with loading,
 * countdowns and rewards driven by a clock. A load makes its slot Loaded if Fill() agrees once the
 * load time is up, and Idle if not; a full-screen advert then goes through Showing and back to
 * Idle when closed. The objects handed to adapters hold a slot id and pass their calls on to the
 * SDK. Events are queued with Post() and delivered by Tick() on the callback thread, so no handler
 * runs inside the call that caused it.
 */
#include "ads/sdk/HouseAdSdk.h"

#include <algorithm>
#include <cmath>

#include "ads/sdk/HouseAdCards.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/FullScreenAdvert.h"

namespace ZedovIrod::AdSdk {

namespace {

// Copies the handler and its arguments when the event is posted, so the queued call no longer
// needs the slot or the object the handler came from. A handler that was not set turns into a call
// that does nothing.
template <class F, class... Args>
std::function<void()> Bind(const F& callback, Args... args) {
    return [callback, args...] {
        if (callback) callback(args...);
    };
}

}  // namespace

// The objects the SDK hands out are handles on its slots; once the SDK is gone they do nothing.
class HouseBannerView : public BannerView {
public:
    HouseBannerView(HouseAdSdk& owner, std::weak_ptr<int> ownerLife, int slotId)
        : sdk(owner), life(std::move(ownerLife)), id(slotId) {}
    ~HouseBannerView() override { Destroy(); }
    void LoadAd(const AdRequest& request) override {
        if (Alive()) sdk.Load(id, request);
    }
    void Show() override {
        if (Alive()) sdk.SetBannerVisible(id, true);
    }
    void Hide() override {
        if (Alive()) sdk.SetBannerVisible(id, false);
    }
    // Zeroing the id makes a second call do nothing, including the one from the destructor after
    // an explicit Destroy().
    void Destroy() override {
        if (Alive()) sdk.RemoveSlot(id);
        id = 0;
    }
    float GetHeightInPixels() const override {
        const HouseAdSdk::Slot* slot = Alive() ? sdk.FindSlot(id) : nullptr;
        return slot ? static_cast<float>(slot->size.height) : 0.f;
    }

private:
    bool Alive() const { return id != 0 && !life.expired(); }
    HouseAdSdk& sdk;
    std::weak_ptr<int> life;
    int id;
};

// One object can show many adverts in turn: closing one puts its slot back to Idle, and LoadAd()
// may then fill it again.
class HouseInterstitialAd : public InterstitialAd {
public:
    HouseInterstitialAd(HouseAdSdk& owner, std::weak_ptr<int> ownerLife, int slotId)
        : sdk(owner), life(std::move(ownerLife)), id(slotId) {}
    ~HouseInterstitialAd() override { Destroy(); }
    void LoadAd(const AdRequest& request) override {
        if (Alive()) sdk.Load(id, request);
    }
    void Show() override {
        if (Alive()) sdk.ShowFullScreen(id);
    }
    void Destroy() override {
        if (Alive()) sdk.RemoveSlot(id);
        id = 0;
    }

private:
    bool Alive() const { return id != 0 && !life.expired(); }
    HouseAdSdk& sdk;
    std::weak_ptr<int> life;
    int id;
};

// Checks no life token, unlike the two handles above, because the SDK itself owns this object. A
// reference to it must therefore not be used after the SDK is gone.
class HouseRewardVideo : public RewardBasedVideoAd {
public:
    HouseRewardVideo(HouseAdSdk& owner, int slotId) : sdk(owner), id(slotId) {}
    void LoadAd(const AdRequest& request, const std::string& /*unitId*/) override { sdk.Load(id, request); }
    void Show() override { sdk.ShowFullScreen(id); }

private:
    HouseAdSdk& sdk;
    int id;
};

HouseAdSdk::HouseAdSdk() = default;

HouseAdSdk::~HouseAdSdk() {
    MobileAds::Clear(this);
    if (claimsBackKey) Tolvik::FullScreenAdvert::ClearClaim();
}

void HouseAdSdk::Awake() {
    // An SDK that is already current keeps its place, and Clear() removes this one only if it is
    // the current one.
    if (!MobileAds::Current()) MobileAds::SetCurrent(this);
    // The back key closes a full-screen advert once it may be closed, and never reaches the game under it.
    claimsBackKey = true;
    Tolvik::FullScreenAdvert::SetClaim([this] {
        if (!fullScreen) return false;
        CloseAdOnScreen();
        return true;
    });
}

void HouseAdSdk::OnDestroy() {
    MobileAds::Clear(this);
    if (claimsBackKey) Tolvik::FullScreenAdvert::ClearClaim();
    // Keeps the destructor from clearing the claim a second time, when someone else may have set a
    // new one.
    claimsBackKey = false;
}

void HouseAdSdk::Update() {
    Tick();
}

double HouseAdSdk::Now() const {
    // Adverts run on play time that a paused game clock does not stop.
    return Engine::Time::UnscaledNow();
}

void HouseAdSdk::Initialize(const std::string& id) {
    appId = id;
    initialized = true;
}

// Works in points of 1/160 inch and turns the height back into pixels. A screen 1080 pixels wide
// at 480 dpi is 360 points wide, 15% of that is 54 points, and the result is 162 pixels. An
// unknown dpi counts as 160, where a point equals a pixel.
AdSize HouseAdSdk::AdaptiveBannerSize() const {
    const int width = std::max(1, Engine::Application::ScreenWidth());
    float dpi = Engine::Application::Dpi();
    if (dpi <= 0) dpi = 160;
    const float widthDp = static_cast<float>(width) * 160.f / dpi;
    // Anchored adaptive banners on a phone in portrait: about 15% of the width, 50 to 90 points tall.
    const float heightDp = std::clamp(std::round(widthDp * 0.15f), 50.f, 90.f);
    return {width, static_cast<int>(std::lround(heightDp * dpi / 160.f))};
}

// The creative is picked once here, so a slot keeps it through all its reloads. Id 0 means a
// destroyed handle here and no advert in the cards, so nextSlotId must not start at 0.
int HouseAdSdk::AddSlot(Slot slot) {
    const int id = nextSlotId++;
    slot.creative = NextCreative();
    slots.emplace(id, std::move(slot));
    return id;
}

// Removing the slot that is on screen takes its advert down with no OnAdClosed.
void HouseAdSdk::RemoveSlot(int id) {
    if (fullScreen && fullScreen->slot == id) fullScreen.reset();
    slots.erase(id);
}

HouseAdSdk::Slot* HouseAdSdk::FindSlot(int id) {
    auto it = slots.find(id);
    return it == slots.end() ? nullptr : &it->second;
}

const HouseAdSdk::Slot* HouseAdSdk::FindSlot(int id) const {
    auto it = slots.find(id);
    return it == slots.end() ? nullptr : &it->second;
}

int HouseAdSdk::NextCreative() {
    return creativeCursor++;
}

std::unique_ptr<BannerView> HouseAdSdk::CreateBannerView(const std::string& /*unitId*/, AdSize size,
                                                         AdPosition position) {
    Slot slot;
    slot.format = Format::Banner;
    slot.size = size;
    slot.position = position;
    const int id = AddSlot(slot);
    auto view = std::make_unique<HouseBannerView>(*this, life, id);
    // The table holds its own copy of the slot, so the pointer has to be set on that one. The view
    // removes the slot in its destructor, which keeps the pointer from outliving it.
    FindSlot(id)->banner = view.get();
    return view;
}

std::unique_ptr<InterstitialAd> HouseAdSdk::CreateInterstitialAd(const std::string& /*unitId*/) {
    Slot slot;
    slot.format = Format::Interstitial;
    const int id = AddSlot(slot);
    auto ad = std::make_unique<HouseInterstitialAd>(*this, life, id);
    FindSlot(id)->interstitial = ad.get();
    return ad;
}

RewardBasedVideoAd& HouseAdSdk::RewardVideo() {
    if (!rewardVideo) {
        Slot slot;
        slot.format = Format::Reward;
        rewardSlot = AddSlot(slot);
        rewardVideo = std::make_unique<HouseRewardVideo>(*this, rewardSlot);
        FindSlot(rewardSlot)->reward = rewardVideo.get();
    }
    return *rewardVideo;
}

// Does nothing for a slot on screen. A loaded banner stays Loaded and is only marked as
// refreshing, so it remains visible meanwhile; a loaded interstitial or reward goes back to
// Loading and cannot be shown until that ends. Loading again restarts the wait: with loadSeconds
// at 2, calls at 10 and 11 finish at 13.
void HouseAdSdk::Load(int id, const AdRequest& request) {
    Slot* slot = FindSlot(id);
    if (!slot || slot->state == SlotState::Showing) return;
    const int f = static_cast<int>(slot->format);
    lastRequest[f] = request;
    ++loadCount[f];
    if (slot->format == Format::Banner && slot->state == SlotState::Loaded)
        slot->refreshing = true;
    else
        slot->state = SlotState::Loading;
    slot->loadDoneAt = Now() + settings.loadSeconds;
}

// Leaves lastRequest and loadCount alone, so those record only loads asked for through Load().
void HouseAdSdk::RefreshBanners() {
    for (auto& [id, slot] : slots)
        if (slot.format == Format::Banner && slot.state == SlotState::Loaded) {
            slot.refreshing = true;
            slot.loadDoneAt = Now() + settings.loadSeconds;
        }
}

void HouseAdSdk::SetBannerVisible(int id, bool visible) {
    if (Slot* slot = FindSlot(id)) slot->visible = visible;
}

// Takes interstitial and reward slots only, since one of the two pointers must be set for the
// handlers to be read.
void HouseAdSdk::ShowFullScreen(int id) {
    Slot* slot = FindSlot(id);
    if (!slot) return;
    AdFailedCallback failed =
        slot->interstitial ? slot->interstitial->OnAdFailedToShow : slot->reward->OnAdFailedToShow;
    AdCallback opening = slot->interstitial ? slot->interstitial->OnAdOpening : slot->reward->OnAdOpening;
    // The first two refusals leave the slot as it was, so a loaded advert can be shown later. The
    // third uses it up, and it has to be loaded again.
    if (slot->state != SlotState::Loaded) {
        Post(Bind(failed, std::string("The advert has not been loaded")));
    } else if (fullScreen) {
        Post(Bind(failed, std::string("Another advert is on screen")));
    } else if (!Fill(slot->format)) {
        // The network has nothing to serve any more: the loaded advert has expired.
        slot->state = SlotState::Idle;
        Post(Bind(failed, settings.failMessage));
    } else {
        slot->state = SlotState::Showing;
        fullScreen = std::make_unique<FullScreen>();
        fullScreen->slot = id;
        fullScreen->format = slot->format;
        fullScreen->shownAt = Now();
        Post(Bind(opening));
    }
}

// A full-screen advert hides any banner from the answer. The banner test is the same as in
// HouseAdCards::Refresh(); keep the two in step.
HouseAdSdk::OnScreen HouseAdSdk::WhatIsOnScreen() const {
    if (fullScreen) return fullScreen->format == Format::Reward ? OnScreen::Reward : OnScreen::Interstitial;
    for (auto& [id, slot] : slots)
        if (slot.format == Format::Banner && slot.visible && slot.state == SlotState::Loaded)
            return OnScreen::Banner;
    return OnScreen::None;
}

const char* HouseAdSdk::OnScreenName(OnScreen what) {
    switch (what) {
        case OnScreen::Banner:
            return "banner";
        case OnScreen::Interstitial:
            return "interstitial";
        case OnScreen::Reward:
            return "reward";
        case OnScreen::None:
            break;
    }
    return nullptr;
}

// With closeButtonSeconds at 5, an advert shown at 100 has 2 seconds left at 103 and stays at 0
// from 105 on. A reward advert gives 0 from the start.
float HouseAdSdk::SecondsUntilClosable() const {
    if (!fullScreen || fullScreen->format == Format::Reward) return 0;
    return static_cast<float>(std::max(0.0, fullScreen->shownAt + settings.closeButtonSeconds - Now()));
}

float HouseAdSdk::RewardSecondsLeft() const {
    if (!fullScreen || fullScreen->format != Format::Reward || fullScreen->rewarded) return 0;
    return static_cast<float>(std::max(0.0, fullScreen->shownAt + settings.rewardSeconds - Now()));
}

// Returns false when nothing is on screen or the countdown is still running. A reward advert
// closed before its time posts OnAdClosed without OnAdRewarded.
bool HouseAdSdk::CloseAdOnScreen() {
    if (!fullScreen || SecondsUntilClosable() > 0) return false;
    Slot* slot = FindSlot(fullScreen->slot);
    fullScreen.reset();
    if (!slot) return true;
    slot->state = SlotState::Idle;  // an advert is shown once
    Post(Bind(slot->interstitial ? slot->interstitial->OnAdClosed : slot->reward->OnAdClosed));
    return true;
}

void HouseAdSdk::Post(std::function<void()> callback) {
    posted.push_back(std::move(callback));
}

void HouseAdSdk::Tick() {
    const double now = Now();
    for (auto& [id, slot] : slots) {
        if ((slot.state != SlotState::Loading && !slot.refreshing) || slot.loadDoneAt > now) continue;
        slot.refreshing = false;
        const bool filled = Fill(slot.format);
        slot.state = filled ? SlotState::Loaded : SlotState::Idle;
        if (slot.banner)
            Post(filled ? Bind(slot.banner->OnAdLoaded)
                        : Bind(slot.banner->OnAdFailedToLoad, settings.failMessage));
        else if (slot.interstitial)
            Post(filled ? Bind(slot.interstitial->OnAdLoaded)
                        : Bind(slot.interstitial->OnAdFailedToLoad, settings.failMessage));
        else if (slot.reward)
            Post(filled ? Bind(slot.reward->OnAdLoaded)
                        : Bind(slot.reward->OnAdFailedToLoad, settings.failMessage));
    }
    if (fullScreen && fullScreen->format == Format::Reward && !fullScreen->rewarded &&
        now >= fullScreen->shownAt + settings.rewardSeconds) {
        // The flag limits the reward to one per showing. With rewardSeconds at 15, an advert shown
        // at 50 earns it in the first Tick() at or after 65.
        fullScreen->rewarded = true;
        if (const Slot* slot = FindSlot(fullScreen->slot))
            Post(Bind(slot->reward->OnAdRewarded, settings.rewardType, settings.rewardAmount));
    }
    if (!posted.empty()) {
        std::vector<std::function<void()>> batch;
        // Empties posted before any handler runs, so an event posted during delivery waits for the
        // next Tick().
        batch.swap(posted);
        // Blocks this thread until the batch has run or the default 2000 ms have passed, so a
        // handler must not wait for the main thread.
        callbacks.Run(std::move(batch));
    }
    // Comes last so that the cards already show the loads and the reward settled above. Without an
    // overlay, adverts still load, show and close, but nothing is drawn.
    if (overlay) {
        if (!cards) cards = std::make_unique<HouseAdCards>(*this);
        cards->Refresh();
    }
}

}  // namespace ZedovIrod::AdSdk
