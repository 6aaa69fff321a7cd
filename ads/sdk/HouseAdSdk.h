#pragma once
// The desktop advert SDK: it serves the game's own house adverts and really shows them. A banner is a
// strip at its position; an interstitial is a full-screen card whose close button appears after a short
// countdown; a reward advert is a card with a visible countdown that grants its reward when the
// countdown runs out (closing it early forfeits the reward). Loads take `loadSeconds` of real play time
// and fill or fail per format as the settings say. Every callback is made on the SDK's own thread.
//
// Put the component on an object in the scene (it ticks its timers every frame) and, to see the adverts,
// give it `overlay`: a full-screen layer above everything else.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/sdk/AdSdk.h"
#include "ads/sdk/CallbackThread.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace ZedovIrod::AdSdk {

class HouseAdCards;

class HouseAdSdk : public Engine::Component, public MobileAds {
public:
    enum class Format { Banner = 0, Interstitial = 1, Reward = 2 };
    enum class OnScreen { None, Banner, Interstitial, Reward };

    struct Settings {
        bool fill[3] = {true, true, true};  // per Format: whether loads are filled
        float loadSeconds = 1.0f;
        std::string failMessage = "No fill";
        float closeButtonSeconds = 3.0f;  // interstitial: until the close button appears
        float rewardSeconds = 5.0f;       // reward: the countdown to the reward
        std::string rewardType = "coins";
        double rewardAmount = 25;
    };
    // What a house advert shows.
    struct Creative {
        std::string headline;
        std::string body;
        std::string picture;  // an image resource, or empty
        Engine::Color colour = Engine::Color(0.36f, 0.27f, 0.72f, 1);
    };
    struct Look {
        std::string titleFont = "bold";
        std::string textFont = "regular";
        std::string iconFont = "icons";
        std::string closeIcon = "\xef\x80\x8d";  // a cross
    };

    Settings settings;
    std::vector<Creative> creatives;
    // When set, the creative of the n-th advert served (n counts from 0); else `creatives` in turn.
    std::function<Creative(int n)> creativeFor;
    Look look;
    Engine::Object* overlay = nullptr;  // where the adverts are drawn; none: nothing is drawn

    HouseAdSdk();
    ~HouseAdSdk() override;

    // Whether the next loads of the format are filled.
    void SetFill(Format format, bool fill) { settings.fill[static_cast<int>(format)] = fill; }
    bool Fill(Format format) const { return settings.fill[static_cast<int>(format)]; }

    // What the player sees now; a full-screen advert hides the banner under it.
    OnScreen WhatIsOnScreen() const;
    static const char* OnScreenName(OnScreen what);  // null for None
    // Seconds until the advert on screen can be closed (0: now; reward adverts always can).
    float SecondsUntilClosable() const;
    // The player closes the full-screen advert: false when there is none or its close button is not
    // there yet.
    bool CloseAdOnScreen();
    // Reloads every banner as the network's refresh timer would; the old one stays up meanwhile.
    void RefreshBanners();
    // The reward countdown left, seconds (0 when no reward advert is shown or it has been granted).
    float RewardSecondsLeft() const;

    bool IsInitialized() const { return initialized; }
    const std::string& AppId() const { return appId; }
    // The last request a load of the format carried, and how many loads it has had.
    const AdRequest& LastRequest(Format format) const { return lastRequest[static_cast<int>(format)]; }
    int LoadCount(Format format) const { return loadCount[static_cast<int>(format)]; }
    std::thread::id CallbackThreadId() const { return callbacks.Id(); }

    // MobileAds.
    void Initialize(const std::string& appId) override;
    AdSize AdaptiveBannerSize() const override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                 AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    RewardBasedVideoAd& RewardVideo() override;

    std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

    // Runs due timers and delivers their callbacks; the component does it every frame.
    void Tick();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class HouseBannerView;
    friend class HouseInterstitialAd;
    friend class HouseRewardVideo;
    friend class HouseAdCards;

    enum class SlotState { Idle, Loading, Loaded, Showing };
    // One advert object of the SDK.
    struct Slot {
        Format format = Format::Banner;
        SlotState state = SlotState::Idle;
        double loadDoneAt = 0;
        bool visible = false;     // banner: asked to be on screen
        bool refreshing = false;  // banner: a reload while the loaded one stays up
        AdPosition position = AdPosition::Bottom;
        AdSize size;
        BannerView* banner = nullptr;
        InterstitialAd* interstitial = nullptr;
        RewardBasedVideoAd* reward = nullptr;
        int creative = 0;
    };
    // The full-screen advert on screen.
    struct FullScreen {
        int slot = 0;
        Format format = Format::Interstitial;
        double shownAt = 0;
        bool rewarded = false;
    };

    int AddSlot(Slot slot);
    void RemoveSlot(int id);
    Slot* FindSlot(int id);
    const Slot* FindSlot(int id) const;
    void Load(int id, const AdRequest& request);
    void ShowFullScreen(int id);
    void SetBannerVisible(int id, bool visible);
    // Queues a callback for the next tick.
    void Post(std::function<void()> callback);
    double Now() const;
    int NextCreative();

    bool initialized = false;
    bool claimsBackKey = false;
    std::string appId;
    std::map<int, Slot> slots;
    int nextSlotId = 1;
    int rewardSlot = 0;
    std::unique_ptr<RewardBasedVideoAd> rewardVideo;
    std::unique_ptr<FullScreen> fullScreen;
    std::vector<std::function<void()>> posted;
    AdRequest lastRequest[3];
    int loadCount[3] = {0, 0, 0};
    int creativeCursor = 0;
    std::unique_ptr<HouseAdCards> cards;
    std::shared_ptr<int> life = std::make_shared<int>(0);  // handles check it before touching the SDK
    CallbackThread callbacks;
};

}  // namespace ZedovIrod::AdSdk
