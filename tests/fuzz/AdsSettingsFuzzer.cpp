// The advert settings reader: any --ads file is taken with every number in range, or refused with a
// reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ads/MobileAdsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto settings =
        ZedovIrod::MobileAdsSettings::FromText(std::string(reinterpret_cast<const char*>(data), size));
    if (!settings) return settings.Error().empty() ? (std::abort(), 0) : 0;
    const float load = settings->houseAds.loadSeconds;
    if (!(load >= 0 && load <= ZedovIrod::MobileAdsSettings::HouseAds::kMostLoadSeconds)) std::abort();
    return 0;
}
