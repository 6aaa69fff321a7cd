#pragma once
// The advert SDK the network adapters are written against: initialise; a banner view (create, load,
// show, hide, destroy, height); an interstitial (create, load, show, destroy); one shared reward video
// (load, show); and a request builder. Callbacks may arrive on any thread: an adapter hands each one to
// the main thread before it touches game state. A callback is set before the load that fires it and
// left alone while a load is under way.
//
//   AdSdk::MobileAds* sdk = AdSdk::MobileAds::Current();
//   sdk->Initialize(appId);
//   auto banner = sdk->CreateBannerView(unitId, sdk->AdaptiveBannerSize(), AdSdk::AdPosition::Bottom);
//   banner->OnAdLoaded = [] { /* SDK thread */ };
//   banner->LoadAd(AdSdk::AdRequest::Builder().AddTestDevice("dev").Build());
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZedovIrod::AdSdk {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// In screen pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

struct AdRequest {
    std::vector<std::string> testDevices;
    std::map<std::string, std::string> extras;
    bool childDirected = false;

    class Builder;
};

class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string id) {
        request.testDevices.push_back(std::move(id));
        return *this;
    }
    Builder& AddExtra(const std::string& key, std::string value) {
        request.extras[key] = std::move(value);
        return *this;
    }
    Builder& TagForChildDirectedTreatment(bool isChildDirected) {
        request.childDirected = isChildDirected;
        return *this;
    }
    AdRequest Build() const { return request; }

private:
    AdRequest request;
};

using AdCallback = std::function<void()>;
using AdFailedCallback = std::function<void(const std::string& message)>;
using AdRewardCallback = std::function<void(const std::string& type, double amount)>;

class BannerView {
public:
    virtual ~BannerView() = default;
    AdCallback OnAdLoaded;
    AdFailedCallback OnAdFailedToLoad;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // No callback of this view fires after it.
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() const = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    AdCallback OnAdLoaded;
    AdFailedCallback OnAdFailedToLoad;
    AdCallback OnAdOpening;
    AdCallback OnAdClosed;
    // A loaded advert that could not be put on screen; it is used up.
    AdFailedCallback OnAdFailedToShow;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;
    AdCallback OnAdLoaded;
    AdFailedCallback OnAdFailedToLoad;
    AdRewardCallback OnAdRewarded;
    AdCallback OnAdOpening;
    AdCallback OnAdClosed;
    AdFailedCallback OnAdFailedToShow;

    virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
    virtual void Show() = 0;
};

class MobileAds {
public:
    virtual ~MobileAds() = default;

    virtual void Initialize(const std::string& appId) = 0;
    // The anchored adaptive banner for portrait at the full screen width.
    virtual AdSize AdaptiveBannerSize() const = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) = 0;
    // The one shared reward video object.
    virtual RewardBasedVideoAd& RewardVideo() = 0;

    // The SDK this build runs on; null when there is none.
    static MobileAds* Current() { return current; }
    static void SetCurrent(MobileAds* sdk) { current = sdk; }
    static void Clear(MobileAds* sdk) {
        if (current == sdk) current = nullptr;
    }

private:
    static inline MobileAds* current = nullptr;
};

}  // namespace ZedovIrod::AdSdk
