#pragma once
// Keeps its rectangle inside the device's safe area, leaving room for the banner advert when asked.
#include "engine/Event.h"
#include "framework/RuntimeState.h"
#include "framework/UIComponent.h"

namespace Tolvik {

class SafeAreaAdjuster : public UIComponent {
public:
    bool adjustForBannerAd = false;

    void AdjustScreen();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdManagerInitialized();
    RuntimeState<Engine::Subscription> adInit;
};

}  // namespace Tolvik
