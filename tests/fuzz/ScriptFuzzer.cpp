// The driver's script parser: any line is a command with arguments in range, or one error line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/driver/ScriptCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    auto result = ZedovIrod::ScriptCommand::Parse(line, 1);
    if (!result.command) return 0;
    for (float n : result.command->numbers)
        if (!std::isfinite(n) || std::fabs(n) > static_cast<float>(ZedovIrod::ScriptCommand::kMaxWholeNumber))
            std::abort();
    return 0;
}
