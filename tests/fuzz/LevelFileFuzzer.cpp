// The level-file reader with its cipher: any file reads or is refused with a reason, and a level
// that reads answers every lookup.
#include <cstddef>
#include <cstdint>
#include <string>

#include "levels/LevelData.h"
#include "levels/XXTEA.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)ZedovIrod::XXTEA::DecryptBase64StringToString(text, ZedovIrod::LevelKey());
    auto level = ZedovIrod::LevelData::FromText(text);
    if (!level->TryLoad()) return level->LoadError().empty() ? 1 : 0;
    for (const auto& word : level->Words()) {
        (void)level->GetLevelWordData(word.Word());
        (void)level->GetLevelWordData(word.IsVerticalOnBoard(), word.BoardRowEndIndex(),
                                      word.BoardColEndIndex());
        int letter = 0;
        (void)level->GetLevelWordData(word.BoardRowStartIndex(), word.BoardColStartIndex(), letter);
    }
    return 0;
}
