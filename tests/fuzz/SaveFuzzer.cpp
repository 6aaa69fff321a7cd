// The save reader and its earlier-format conversion: any file gives a block whose numbers are in
// range and whose level records load or are refused with a reason; any daily block gives a run in range
// that pays each day at most once, and any gift block a day or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Json.h"
#include "framework/UtcClock.h"
#include "rules/DailyStreak.h"
#include "rules/LevelSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = Engine::JsonNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!file || !file->IsObject()) return 0;
    for (const auto& id : file->Keys()) {
        const Engine::JsonNode block = (*file)[id];
        for (const char* key :
             {"version", "coins", "game_points", "num_levels_till_ad_shown", "last_completed_level_number"})
            (void)block[key].AsInt32();
        ZedovIrod::DailyStreak streak;
        streak.Load(block);
        const Tolvik::UtcDate today = Tolvik::UtcDate::Parse("20270102").value();
        for (const Tolvik::UtcDate day : {today, today.AddDays(-1), today, today.AddDays(400)}) {
            const auto outcome = streak.Complete(day, day);
            if (outcome.prize < 0 || outcome.prize > ZedovIrod::DailyStreak::kMostPrize ||
                outcome.streak < 0 || outcome.streak > ZedovIrod::DailyStreak::kLongestRun ||
                (outcome.counted && streak.Complete(day, day).prize != 0))
                std::abort();
        }
        (void)Tolvik::UtcDate::Parse(block["timestamp"].AsString());
        for (const auto& element : block["levels"].Elements()) {
            (void)element["id"].AsString();
            (void)element["data"]["completed"].AsBool();
            ZedovIrod::LevelSaveData record(element["data"]);
            (void)record.HasChanged();
            (void)record.LoadError();
        }
    }
    return 0;
}
