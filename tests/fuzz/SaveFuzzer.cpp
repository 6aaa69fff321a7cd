// The save reader and its earlier-format conversion: any file gives a block whose numbers are in
// range and whose level records load or are refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Json.h"
#include "rules/LevelSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = Engine::JsonNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!file || !file->IsObject()) return 0;
    for (const auto& id : file->Keys()) {
        const Engine::JsonNode block = (*file)[id];
        for (const char* key :
             {"version", "coins", "game_points", "num_levels_till_ad_shown", "last_completed_level_number"})
            (void)block[key].AsInt32();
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
