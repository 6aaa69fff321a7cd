#pragma once
// The game's sound ids: each is a clip of the sound manager and the file <id>.wav that the sound
// generator writes. The build reads the generated files' names from this list: one id a line.
#include <array>

namespace ZedovIrod::SoundId {

inline constexpr const char* kLetterSelected = "letter-selected";
inline constexpr const char* kWordCorrect = "word-correct";
inline constexpr const char* kWordExtra = "word-extra";
inline constexpr const char* kWordInvalid = "word-invalid";
inline constexpr const char* kWordAlreadyFound = "word-already-found";
inline constexpr const char* kHintUsed = "hint-used";
inline constexpr const char* kCoinsAwarded = "coins-awarded";
inline constexpr const char* kCategoryComplete = "category-complete";
inline constexpr const char* kButtonClick = "btn-click";
inline constexpr const char* kMusic = "music";

// The sound effects, in the order the game's scene lists them; the music loops apart from them.
inline constexpr std::array<const char*, 9> kEffects{kLetterSelected, kWordCorrect,      kWordExtra,
                                                     kWordInvalid,    kWordAlreadyFound, kHintUsed,
                                                     kCoinsAwarded,   kCategoryComplete, kButtonClick};

}  // namespace ZedovIrod::SoundId
