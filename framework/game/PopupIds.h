#pragma once
// The ids of the game's popups, as the popup manager knows them and the automation driver's state
// reports them.
#include <array>

namespace ZedovIrod::PopupId {

inline constexpr const char* kLevelComplete = "level_complete";
inline constexpr const char* kDictionary = "dictionary";
inline constexpr const char* kExtraWords = "extra_words";
inline constexpr const char* kNotEnoughCoins = "not_enough_coins";
inline constexpr const char* kDailyGift = "daily_gift";
inline constexpr const char* kRewardAdGranted = "reward_ad_granted";
inline constexpr const char* kConsent = "consent";               // the advert manager's consent popup
inline constexpr const char* kStats = "stats";                   // the player's statistics
inline constexpr const char* kDailyCalendar = "daily_calendar";  // the month of daily puzzles
inline constexpr const char* kMyPuzzles = "my_puzzles";          // the player's own puzzles

// The popups the game controller opens.
inline constexpr std::array<const char*, 4> kGamePopups{kLevelComplete, kDictionary, kExtraWords,
                                                        kNotEnoughCoins};

}  // namespace ZedovIrod::PopupId
