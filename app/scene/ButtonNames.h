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
inline constexpr const char* kMaker = "maker_button";    // home: opens the maker screen
inline constexpr const char* kMyPuzzles = "my_puzzles_button";  // home and the maker screen
inline constexpr const char* kMake = "make_button";             // the maker screen's MAKE
inline constexpr const char* kAddWord = "add_word_button";      // adds the word field's word
inline constexpr const char* kOpenCode = "open_code_button";    // opens the code field's code
inline constexpr const char* kCopyCode = "copy_code_button";    // the code made, to the clipboard
inline constexpr const char* kPlayMade = "play_made_button";    // plays the puzzle made
inline constexpr const char* kMyPuzzlesClose = "my_puzzles_close_button";
// The maker's word chips' remove buttons are "remove_word_1", "remove_word_2", ...
inline constexpr const char* kRemoveWordPrefix = "remove_word_";
// The maker screen's text fields.
inline constexpr const char* kWordField = "maker_word_field";
inline constexpr const char* kNameField = "maker_name_field";
inline constexpr const char* kCodeField = "maker_code_field";

}  // namespace ZedovIrod::ButtonName
