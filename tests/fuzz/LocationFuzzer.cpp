// The location answer: any body a server sends reads as in or out of the EEA, or as no answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/LocationCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)ZedovIrod::LocationCheck::InEeaFromAnswer(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
