#pragma once
// The names of the game's buttons: the objects the scene builder makes, and what the automation
// driver's "press NAME" and its hint commands look for.
namespace ZedovIrod::ButtonName {

inline constexpr const char* kShuffle = "shuffle_button";
inline constexpr const char* kDictionary = "dictionary_button";
inline constexpr const char* kExtraWords = "extra_words_button";
inline constexpr const char* kHint = "hint_button";
inline constexpr const char* kMultiHint = "multihint_button";
inline constexpr const char* kTargetHint = "targethint_button";
inline constexpr const char* kDictionaryClose = "dictionary_close_button";
inline constexpr const char* kExtraWordsClose = "extra_words_close_button";
inline constexpr const char* kNext = "next_button";  // the level-complete popup's
inline constexpr const char* kOk = "ok_button";      // the not-enough-coins popup's (an advert when ready)
inline constexpr const char* kNotEnoughCoinsClose = "not_enough_coins_close_button";
// The daily gift popup's boxes are "gift_box_1", "gift_box_2", ...
inline constexpr const char* kGiftBoxPrefix = "gift_box_";
inline constexpr const char* kDailyGiftClose = "daily_gift_close_button";
inline constexpr const char* kRewardAd = "reward_button";           // beside the coin counter
inline constexpr const char* kRewardClaim = "reward_claim_button";  // the reward popup's
inline constexpr const char* kConsentPersonalized = "consent_personalized_button";
inline constexpr const char* kConsentNonPersonalized = "consent_non_personalized_button";
inline constexpr const char* kAdClose = "ad_close_button";  // the close button of a house advert
inline constexpr const char* kDaily = "daily_button";       // starts today's daily puzzle
inline constexpr const char* kStats = "stats_button";       // home: opens the statistics
inline constexpr const char* kStatsClose = "stats_close_button";
inline constexpr const char* kDailyCalendar = "daily_calendar_button";  // home: opens the calendar
inline constexpr const char* kCalendarClose = "calendar_close_button";
inline constexpr const char* kCalendarPrevious = "calendar_previous_button";
inline constexpr const char* kCalendarNext = "calendar_next_button";
inline constexpr const char* kExport = "export_button";  // settings: the progress to the documents folder
inline constexpr const char* kImport = "import_button";  // settings: the progress from it

}  // namespace ZedovIrod::ButtonName
