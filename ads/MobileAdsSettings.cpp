/*
 * Turns the JSON text of the advert settings into a MobileAdsSettings object. FromFile reads the
 * text under a size limit and hands it to FromText, which checks the overall shape and the consent
 * value, then lets Load fill a default-built object block by block. The small readers write only
 * when a value has the expected type, so a wrong type is passed over in silence and the earlier
 * value stands. Failures come back as sentence endings without a subject, such as "is not JSON",
 * so a caller can put the file's name in front.
 */
#include "ads/MobileAdsSettings.h"

#include <algorithm>

#include "engine/FileIo.h"

namespace ZedovIrod {

namespace {

using Engine::JsonNode;

void ReadText(const JsonNode& j, const char* key, std::string& out) {
    if (j[key].IsString()) out = j[key].AsString();
}
void ReadBool(const JsonNode& j, const char* key, bool& out) {
    if (j[key].IsBool()) out = j[key].AsBool();
}
// `last` is the highest value the enum defines. The range is checked on the wide integer before
// the cast, so a number outside it never becomes an enumerator: with last = 5, a 3 gives Bottom,
// while 6 or -1 leaves `out` as it was.
template <class E>
void ReadEnum(const JsonNode& j, const char* key, E& out, int last) {
    if (!j[key].IsNumber()) return;
    const long long v = j[key].AsInt();
    if (v >= 0 && v <= last) out = static_cast<E>(v);
}

void ReadPlatform(const JsonNode& j, MobileAdsSettings::PlatformSettings& p) {
    ReadText(j, "bannerNetworkId", p.bannerNetworkId);
    ReadText(j, "interstitialNetworkId", p.interstitialNetworkId);
    ReadText(j, "rewardNetworkId", p.rewardNetworkId);
}

void ReadAdMob(const JsonNode& j, MobileAdsSettings::AdMobConfig::Config& c) {
    ReadText(j, "appId", c.appId);
    ReadText(j, "bannerUnitId", c.bannerUnitId);
    ReadText(j, "interstitialUnitId", c.interstitialUnitId);
    ReadText(j, "rewardUnitId", c.rewardUnitId);
    ReadBool(j, "showBannerOnStart", c.showBannerOnStart);
    // An array replaces the whole list, so an empty one clears it; anything else leaves the list
    // alone. Elements that are not strings are skipped.
    if (j["deviceTestIds"].IsArray()) {
        c.deviceTestIds.clear();
        for (auto& id : j["deviceTestIds"].Elements())
            if (id.IsString()) c.deviceTestIds.push_back(id.AsString());
    }
    // These limits repeat the last enumerators, SmartBanner = 4 and BottomRight = 5, and must be
    // raised with the enums or new values would be ignored.
    ReadEnum(j, "bannerSize", c.bannerSize, 4);
    ReadEnum(j, "bannerPosition", c.bannerPosition, 5);
}

void ReadEngineAds(const JsonNode& j, MobileAdsSettings::EngineAdsConfig::Config& c) {
    ReadText(j, "gameId", c.gameId);
    ReadText(j, "bannerPlacement", c.bannerPlacement);
    ReadText(j, "interstitialPlacement", c.interstitialPlacement);
    ReadText(j, "rewardPlacement", c.rewardPlacement);
    ReadBool(j, "showBannerOnAppStart", c.showBannerOnAppStart);
    ReadEnum(j, "bannerPosition", c.bannerPosition, 5);
}

}  // namespace

// Built once on the first call, so the returned reference stays valid for later callers.
const std::vector<std::string>& MobileAdsSettings::NetworkIds() {
    static const std::vector<std::string> ids{DisabledNetworkId, AdMobNetworkId, EngineAdsNetworkId};
    return ids;
}

// Picks the Android block on every platform; iosConfig is loaded but has no effect on the
// accessors built on this.
const MobileAdsSettings::AdMobConfig::Config& MobileAdsSettings::AdMobConfig::Current() const {
    return androidConfig;
}

const MobileAdsSettings::EngineAdsConfig::Config& MobileAdsSettings::EngineAdsConfig::Current() const {
    return androidConfig;
}

// Overlays the JSON on the values already held and resets nothing first, so loading into a used
// object mixes old and new. The chained lookups rely on an absent block reading as a node of no
// type.
void MobileAdsSettings::Load(const JsonNode& j) {
    ReadBool(j, "adsEnabled", adsEnabled);
    ReadEnum(j, "consentSetting", consentSetting, 2);
    ReadPlatform(j["androidSettings"], androidSettings);
    ReadPlatform(j["iosSettings"], iosSettings);
    ReadAdMob(j["adMobConfig"]["androidConfig"], adMobConfig.androidConfig);
    ReadAdMob(j["adMobConfig"]["iosConfig"], adMobConfig.iosConfig);
    ReadBool(j["adMobConfig"], "isChildDirected", adMobConfig.isChildDirected);
    ReadEngineAds(j["engineAdsConfig"]["androidConfig"], engineAdsConfig.androidConfig);
    ReadEngineAds(j["engineAdsConfig"]["iosConfig"], engineAdsConfig.iosConfig);
    ReadBool(j["engineAdsConfig"], "enableTestAds", engineAdsConfig.enableTestAds);
    ReadText(j, "locationEndpoint", locationEndpoint);
    // For loadSeconds, 90 is cut to 60, and -1 leaves the earlier value.
    const JsonNode house = j["houseAds"];
    ReadBool(house["fill"], "banner", houseAds.fillBanner);
    ReadBool(house["fill"], "interstitial", houseAds.fillInterstitial);
    ReadBool(house["fill"], "reward", houseAds.fillReward);
    // Cut to a minute before the narrowing: a float cannot hold every double a file may give.
    if (house["loadSeconds"].IsNumber() && house["loadSeconds"].AsDouble() >= 0)
        houseAds.loadSeconds = static_cast<float>(
            std::min(house["loadSeconds"].AsDouble(), static_cast<double>(HouseAds::kMostLoadSeconds)));
    ReadText(house, "failMessage", houseAds.failMessage);
}

Engine::Expected<MobileAdsSettings> MobileAdsSettings::FromText(const std::string& text) {
    auto json = JsonNode::Parse(text);
    if (!json) return Engine::Failure("is not JSON");
    if (!json->IsObject()) return Engine::Failure("is not a JSON object");
    // Checked here because ReadEnum would drop a bad value quietly and leave RequireOnlyInEEA in
    // force; a consentSetting of 3 must fail the load instead. An absent one is accepted.
    const JsonNode consent = (*json)["consentSetting"];
    if (consent.Exists() && (!consent.IsNumber() || consent.AsInt() < 0 || consent.AsInt() > 2))
        return Engine::Failure("has a consentSetting that is not 0, 1 or 2");
    MobileAdsSettings settings;
    settings.Load(*json);
    return settings;
}

Engine::Expected<MobileAdsSettings> MobileAdsSettings::FromFile(const std::string& path) {
    // A regular file of a settings file's size: a FIFO or a device named here is refused at once.
    const Engine::Expected<std::optional<std::string>> read =
        Engine::FileIo::ReadAll(path, kMaxFileBytes, Engine::FileIo::Links::Follow);
    if (!read) {
        return Engine::Failure(Engine::FileIo::TooLarge(read.Error())
                                   ? "is too large for a settings file"
                                   : "cannot be read (" + read.Error() + ")");
    }
    // The read can succeed and still hold no text, so this second layer is tested before the
    // double dereference below.
    if (!*read) return Engine::Failure("cannot be read");
    return FromText(**read);
}

}  // namespace ZedovIrod
