#pragma once
// What the screens ask of the advert manager about the banner. The advert layer sits above the
// framework, so its manager registers itself here (SetCurrent) when it is created; with none registered
// the screens simply leave no room for a banner.
#include "engine/Event.h"

namespace Tolvik {

class IBannerAds {
public:
    enum class BannerPosition {
        Top = 0,
        TopLeft = 1,
        TopRight = 2,
        Bottom = 3,
        BottomLeft = 4,
        BottomRight = 5
    };

    virtual ~IBannerAds() = default;
    virtual bool IsInitialized() const = 0;
    virtual Engine::Event<>& OnInitialized() = 0;
    virtual bool AreBannerAdsEnabled() const = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual float GetBannerHeightInPixels() const = 0;
    virtual BannerPosition GetBannerPosition() const = 0;
};

class BannerAds {
public:
    static IBannerAds* Current() { return current; }
    static void SetCurrent(IBannerAds* ads) { current = ads; }
    // Clears the registration when it is still this one.
    static void Clear(IBannerAds* ads) {
        if (current == ads) current = nullptr;
    }

private:
    static inline IBannerAds* current = nullptr;
};

}  // namespace Tolvik
