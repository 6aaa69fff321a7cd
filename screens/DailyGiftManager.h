#pragma once
// Offers, at most once per UTC calendar day, a popup of gift boxes ("daily_gift"). The day of the last
// gift taken (or of the first run) is kept in the save block "daily_gift_manager" as {"timestamp":
// "yyyyMMdd"}; the day comes from Tolvik::UtcClock.
//
// A coin gift's coins reach the player's balance when it is picked, through the giveCoins hook the
// scene sets, and the save file is written at once: a quit during the opening animation loses nothing.
#include <functional>
#include <string>
#include <vector>

#include "framework/ISaveable.h"
#include "framework/game/PopupIds.h"
#include "framework/game/SingletonComponent.h"

namespace ZedovIrod {

class DailyGiftManager : public SingletonComponent<DailyGiftManager>, public Tolvik::ISaveable {
public:
    static constexpr const char* kSaveId = "daily_gift_manager";
    static constexpr const char* kPopupId = PopupId::kDailyGift;
    static constexpr const char* kSaveFlagPref = "saveFlag";
    static constexpr const char* kLogTag = "[DailyGiftManager]";

    struct GiftInfo {
        std::string giftId;
        int giftAmount = 0;
        std::string giftImage;  // picture shown in the opened box (image resource path)
    };

    // Settings.
    bool debugShowPopup = false;  // show the popup at every start (development builds)
    std::vector<GiftInfo> giftInfos;
    // How the coins of a gift reach the player, and the balance they start from (set by the scene).
    std::function<void(int amount)> giveCoins;
    std::function<int()> coinBalance;

    // The ids whose gift is coins.
    static bool IsCoinGift(const std::string& giftId);

    // A gift drawn at random from giftInfos; today is marked as taken, a coin gift is paid and the save
    // file written. Nothing (an empty giftId) when the table is empty.
    GiftInfo PickGift();
    // Shows the popup when the gift is due (or debugShowPopup in a development build); true when shown.
    // Runs when the manager first runs: the popup only appears at start-up.
    bool ShowPopupIfDue();
    // True when the gift is due: today is another UTC day than the stored one (a later one, or an earlier
    // one when the stored day came from a clock set ahead).
    bool CheckTimestamp() const;
    const std::string& LastGiftTimestamp() const { return lastGiftTimestamp; }
    // The player's coins as the gift sees them (0 without a balance hook).
    int Coins() const { return coinBalance ? coinBalance() : 0; }

    std::string SaveId() const override { return kSaveId; }
    Tolvik::SaveMap Save() override;
    // Reads the saved block; true when there was one.
    bool LoadSave();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetTimestamp();

    std::string lastGiftTimestamp;
};

}  // namespace ZedovIrod
