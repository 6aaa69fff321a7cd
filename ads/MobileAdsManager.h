#pragma once
// The game's single entry point to adverts. Until advert networks are configured for the build, no
// format has a network handler: requests answer as the description of a disabled format says (a
// warning and false), and the game goes on without waiting for an advert.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ZedovIrod {

class MobileAdsManager : public Engine::Component {
public:
    static constexpr const char* LogTag = "MobileAdsManager";
    using AdEvent = std::function<void()>;

    // The instance; found in the scene, else created on an object named "MobileAdsManager".
    static MobileAdsManager* Instance();
    static bool Exists() { return instance != nullptr; }

    bool IsInitialized() const { return isInstanceInitialized && isAdsInitialized; }
    bool AdsRemoved() const { return adsRemoved; }
    bool AreAdsEnabled() const { return !adsRemoved; }
    bool AreInterstitialAdsEnabled() const;

    bool ShowInterstitialAd();
    bool ShowInterstitialAd(AdEvent onFinished);

    Engine::Event<> OnInterstitialAdShowing;
    Engine::Event<> OnInterstitialAdClosed;

    ~MobileAdsManager() override;
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;
    void Start() override;

private:
    void InitializeInstance();
    void InitializeAds();

    static inline MobileAdsManager* instance = nullptr;
    bool isInstanceInitialized = false;
    bool isAdsInitialized = false;
    bool adsRemoved = false;
    AdEvent onInterstitialAdClosedCallback;
};

}  // namespace ZedovIrod
