#include "screens/DailyGiftManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/UtcClock.h"

namespace ZedovIrod {

namespace {

constexpr const char* kTimestampKey = "timestamp";

void LogWarning(const std::string& message) {
    Engine::Log::Warning(std::string(DailyGiftManager::kLogTag) + " " + message);
}

}  // namespace

// PickGift pays by this test and the popup flies its coins by the same one, so an id added here
// takes effect in both.
bool DailyGiftManager::IsCoinGift(const std::string& giftId) {
    return giftId == "coin" || giftId == "coin1" || giftId == "coin2";
}

void DailyGiftManager::Awake() {
    SingletonComponent<DailyGiftManager>::Awake();
    if (auto* saveManager = Tolvik::SaveManager::Instance()) saveManager->Register(this);
    // A new save has no old day count to restart: the flag is set with it, so that the next day's start
    // offers the gift. A saved day is the player's record and wins over a missing flag (preferences lost
    // or removed beside a good save).
    if (!LoadSave()) SetTimestamp();
    if (Engine::Prefs::GetInt(kSaveFlagPref, 0) == 0) Engine::Prefs::SetInt(kSaveFlagPref, 1);
    const auto day = Tolvik::UtcDate::Parse(lastGiftTimestamp);
    if (!day) {
        LogWarning("The stored day \"" + lastGiftTimestamp +
                   "\" is not a date (yyyyMMdd); it is taken as today");
        SetTimestamp();
    } else if (*day > Tolvik::UtcClock::Today()) {
        LogWarning("The stored day \"" + lastGiftTimestamp + "\" is after today (" +
                   Tolvik::UtcClock::Today().Format() + ", a clock that was set ahead); the gift is due");
    }
}

void DailyGiftManager::Start() {
    ShowPopupIfDue();
}

bool DailyGiftManager::ShowPopupIfDue() {
#ifdef NDEBUG
    const bool forced = false;
#else
    const bool forced = debugShowPopup;
#endif
    if (!CheckTimestamp() && !forced) return false;
    if (giftInfos.empty()) {
        LogWarning("The gift table is empty; no gift is offered");
        return false;
    }
    auto* popups = Tolvik::PopupManager::Instance();
    if (!popups) return false;
    popups->Show(kPopupId);  // logs an unknown id
    return popups->GetPopupById(kPopupId) != nullptr;
}

void DailyGiftManager::OnDestroy() {
    Tolvik::SaveManager::Unregister(this);
}

// False stands for a missing save manager as well as for a missing block; Awake treats both as a
// new save.
bool DailyGiftManager::LoadSave() {
    auto* saveManager = Tolvik::SaveManager::Instance();
    if (!saveManager) return false;
    const Engine::JsonNode block = saveManager->LoadSave(this);
    if (block.IsNull()) return false;
    lastGiftTimestamp = block[kTimestampKey].AsString();
    return true;
}

Tolvik::SaveMap DailyGiftManager::Save() {
    Tolvik::SaveMap block;
    block.Add(kTimestampKey, lastGiftTimestamp);
    return block;
}

void DailyGiftManager::SetTimestamp() {
    lastGiftTimestamp = Tolvik::UtcClock::Today().Format();
}

bool DailyGiftManager::CheckTimestamp() const {
    const auto last = Tolvik::UtcDate::Parse(lastGiftTimestamp);
    if (!last) return false;
    // A stored day after today is no day the gift was really taken: it is due, not locked out until then.
    return Tolvik::UtcClock::Today().DayNumber() != last->DayNumber();
}

DailyGiftManager::GiftInfo DailyGiftManager::PickGift() {
    if (giftInfos.empty()) {
        LogWarning("The gift table is empty; there is no gift to pick");
        return {};
    }
    GiftInfo gift =
        giftInfos[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(giftInfos.size())))];
    // Stamped before the save below, so that the written file already holds today; saved the other
    // way round, a restart on the same day could offer a second gift.
    SetTimestamp();
    if (IsCoinGift(gift.giftId) && giveCoins) giveCoins(gift.giftAmount);
    if (auto* saveManager = Tolvik::SaveManager::Instance()) saveManager->Save();
    return gift;
}

}  // namespace ZedovIrod
