#pragma once
// What the level-complete popup is shown with: the level, whether it was a replay, and the points and
// coins paid by this completion with the balances before and after each payment. On the popup's input
// it travels as eleven values in this field order.
#include <optional>

#include "framework/Popup.h"
#include "rules/ActiveLevel.h"

namespace ZedovIrod {

struct LevelCompleteData {
    ActiveLevel level;
    bool completedBefore = false;
    int gamePointsBefore = 0;
    int gamePointsAwarded = 0;
    int categoryCoinsAwarded = 0;  // before the multiplier
    int categoryCoinsFrom = 0;
    int categoryCoinsTo = 0;
    int extraWordsCoinsAwarded = 0;  // the number of extra words paid for, before the multiplier
    int extraWordsCoinsFrom = 0;
    int extraWordsCoinsTo = 0;
    bool isLastLevel = false;

    static constexpr size_t kCount = 11;

    Tolvik::PopupData ToPopupData() const;
    // Nothing when the values are not eleven of the expected types.
    static std::optional<LevelCompleteData> FromPopupData(const Tolvik::PopupData& data);
};

}  // namespace ZedovIrod
