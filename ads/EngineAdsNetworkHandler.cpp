/*
 * Logs that this network is not set up, leaving isInitialized false, and works out a banner height
 * from the screen density.
 */
#include "ads/EngineAdsNetworkHandler.h"

#include <cmath>

#include "engine/Application.h"

namespace ZedovIrod {

void EngineAdsNetworkHandler::DoInitialize() {
    Log("Initializing the engine advert network, Game Id: " + GameId());
    LogError("The engine advert network has not been set up in the advert settings of this build");
}

// At 160 dpi this gives 50 pixels, at 320 it gives 100.
float EngineAdsNetworkHandler::DoGetBannerHeightInPixels() {
    // A 50-point banner.
    return static_cast<float>(std::lround(50.0 * Engine::Application::Dpi() / 160.0));
}

}  // namespace ZedovIrod
