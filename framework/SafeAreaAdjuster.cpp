/*
 * Insets the rectangle vertically by the unsafe screen edges, plus the banner's height where one
 * is enabled. Start adjusts at once and, if the adverts are not initialized yet, subscribes to
 * adjust once more when they are. AdjustScreen works from the current screen values and not from
 * its previous result, so repeated calls do not add up.
 */
#include "framework/SafeAreaAdjuster.h"

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "framework/BannerAds.h"
#include "framework/Utilities.h"

namespace Tolvik {

void SafeAreaAdjuster::Start() {
    AdjustScreen();
    IBannerAds* ads = BannerAds::Current();
    if (ads && !ads->IsInitialized() && !adInit->Active())
        *adInit = ads->OnInitialized().Subscribe([this] { OnAdManagerInitialized(); });
}

void SafeAreaAdjuster::OnDestroy() {
    adInit->Reset();
}

void SafeAreaAdjuster::OnAdManagerInitialized() {
    // One notice is enough; dropping the subscription makes this a single late adjustment.
    adInit->Reset();
    AdjustScreen();
}

void SafeAreaAdjuster::AdjustScreen() {
    const Engine::Rect safe = Engine::Application::SafeArea();  // window pixels, y down
    float top = safe.y;
    // On a screen 2000 pixels high with a safe area from y 100 and height 1850, top is 100 and
    // bottom is 50.
    float bottom = static_cast<float>(Engine::Application::ScreenHeight()) - (safe.y + safe.height);
    IBannerAds* ads = BannerAds::Current();
    if (adjustForBannerAd && ads && ads->AreBannerAdsEnabled()) {
        const float h = ads->GetBannerHeightInPixels();
        switch (ads->GetBannerPosition()) {
            case IBannerAds::BannerPosition::Top:
            case IBannerAds::BannerPosition::TopLeft:
            case IBannerAds::BannerPosition::TopRight:
                top += h;
                break;
            // Any position not at the top takes its room from the lower edge.
            default:
                bottom += h;
                break;
        }
    }
    Engine::Canvas* canvas = Utilities::GetCanvas(RectT());
    // Turns pixels into canvas units; with no canvas or a zero scale factor, pixels are used as
    // they are.
    const float s = canvas && canvas->ScaleFactor() > 0 ? 1 / canvas->ScaleFactor() : 1;

    // Only the vertical offsets change: the lower edge sits bottom × s above the anchors' bottom, the
    // upper edge top × s below their top.
    Engine::RectTransform* r = RectT();
    const Engine::Vector2 pivot = r->Pivot();
    const Engine::Vector2 size = r->SizeDelta();
    const Engine::Vector2 position = r->AnchoredPosition();
    const float offsetMinY = bottom * s;
    const float offsetMaxY = -top * s;
    // Negative when there are insets. With top 100, bottom 50 and a scale factor of 2, the offsets
    // are 25 and -50 and the height is -75, which is 75 units less than the span of the anchors.
    const float height = offsetMaxY - offsetMinY;
    r->SetSizeDelta({size.x, height});
    // The anchored position refers to the pivot, not the lower edge: with pivot.y 0.5 the same
    // numbers give 25 - 37.5 = -12.5.
    r->SetAnchoredPosition({position.x, offsetMinY + height * pivot.y});
}

}  // namespace Tolvik
