// The game settings reader: any game.json applies or is refused with a reason, and a catalogue it
// accepts is built within the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "levels/ContentLimits.h"
#include "levels/LevelCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    ZedovIrod::GameController controller;
    const Engine::Expected<void> applied =
        ZedovIrod::GameSettings::Apply(std::string(reinterpret_cast<const char*>(data), size), controller);
    if (!applied) return applied.Error().empty() ? (std::abort(), 0) : 0;
    ZedovIrod::LevelCatalogue::Build(controller.PackInfos());
    long long levels = 0;
    for (const auto& pack : controller.PackInfos())
        for (const auto& category : pack.categoryInfos) levels += (long long)category.LevelDatas().size();
    if (levels > ZedovIrod::ContentLimits::kMaxLevels) std::abort();
    return 0;
}
