#include "ads/MobileAdsManager.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace ZedovIrod {

namespace {
void LogInfo(const std::string& message) {
    Engine::Log::Info(std::string("[") + MobileAdsManager::LogTag + "] " + message);
}
void LogWarning(const std::string& message) {
    Engine::Log::Warning(std::string("[") + MobileAdsManager::LogTag + "] " + message);
}
}  // namespace

MobileAdsManager* MobileAdsManager::Instance() {
    if (!instance) {
        auto* scene = Engine::Scene::Current();
        if (!scene) return nullptr;
        auto* found = scene->FindObjectOfType<MobileAdsManager>(true);
        if (!found) found = scene->CreateObject("MobileAdsManager")->AddComponent<MobileAdsManager>();
        found->InitializeInstance();
    }
    return instance;
}

MobileAdsManager::~MobileAdsManager() {
    if (instance == this) instance = nullptr;
}

void MobileAdsManager::Awake() {
    InitializeInstance();
}

void MobileAdsManager::InitializeInstance() {
    if (isInstanceInitialized) return;
    if (instance && instance != this) {
        LogInfo(
            "There is already an instance of MobileAdsManager in the scene, destroying second instance now.");
        Engine::Destroy(this);
        return;
    }
    LogInfo("Initializing instance");
    instance = this;
    isInstanceInitialized = true;
}

void MobileAdsManager::Start() {
    InitializeAds();
}

void MobileAdsManager::InitializeAds() {
    // No advert network is configured for this build: every format is without a handler.
    isAdsInitialized = true;
}

bool MobileAdsManager::AreInterstitialAdsEnabled() const {
    return false;
}

bool MobileAdsManager::ShowInterstitialAd() {
    return ShowInterstitialAd(nullptr);
}

bool MobileAdsManager::ShowInterstitialAd(AdEvent onFinished) {
    if (!IsInitialized() || adsRemoved) return false;
    if (!AreInterstitialAdsEnabled()) {
        LogWarning("Interstitial ads are not enabled");
        return false;
    }
    onInterstitialAdClosedCallback = std::move(onFinished);
    return false;
}

}  // namespace ZedovIrod
