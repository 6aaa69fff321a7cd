/*
 * Packs a level's completion result into the popup's list of untyped values and unpacks it again.
 * Both directions rely on the same positions and exact types, so a field added or moved in one
 * must change in the other and in kCount.
 */
#include "rules/LevelCompleteData.h"

namespace ZedovIrod {

Tolvik::PopupData LevelCompleteData::ToPopupData() const {
    return {level,
            completedBefore,
            gamePointsBefore,
            gamePointsAwarded,
            categoryCoinsAwarded,
            categoryCoinsFrom,
            categoryCoinsTo,
            extraWordsCoinsAwarded,
            extraWordsCoinsFrom,
            extraWordsCoinsTo,
            isLastLevel};
}

std::optional<LevelCompleteData> LevelCompleteData::FromPopupData(const Tolvik::PopupData& data) {
    if (data.size() != kCount) return std::nullopt;
    try {
        LevelCompleteData d;
        d.level = std::any_cast<ActiveLevel>(data[0]);
        d.completedBefore = std::any_cast<bool>(data[1]);
        // The eight ints sit between the two bools: ints[0] is read from data[2] and ints[7] from
        // data[9]. any_cast converts nothing, so a value stored as another integer type throws.
        int* ints[] = {&d.gamePointsBefore,    &d.gamePointsAwarded, &d.categoryCoinsAwarded,
                       &d.categoryCoinsFrom,   &d.categoryCoinsTo,   &d.extraWordsCoinsAwarded,
                       &d.extraWordsCoinsFrom, &d.extraWordsCoinsTo};
        for (size_t i = 0; i < 8; ++i) *ints[i] = std::any_cast<int>(data[2 + i]);
        d.isLastLevel = std::any_cast<bool>(data[10]);
        return d;
    } catch (const std::bad_any_cast&) {
        return std::nullopt;
    }
}

}  // namespace ZedovIrod
