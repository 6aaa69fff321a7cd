// The share code reader: any text opens a puzzle or is refused with a reason, and a puzzle that opens
// is whole (its grid sound, its code the same puzzle again). The input is read as a code as typed,
// and as the fields of a code sealed with a matching check of either version, so that hostile counts,
// ranks, grids and names get past the check and reach the reader's own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "maker/ShareCode.h"
#include "tests/maker/MakerFixture.h"

namespace {

void Open(const std::string& code, const ZedovIrod::PuzzleMaker& maker) {
    const auto puzzle = ZedovIrod::DecodeShareCode(code, maker);
    if (!puzzle) {
        if (puzzle.Error().empty()) std::abort();  // refused without a reason
        return;
    }
    if (!puzzle->IsList() && !puzzle->grid.Faults().empty()) std::abort();
    const auto again = ZedovIrod::EncodeShareCode(*puzzle, maker);
    if (!again) std::abort();
    const auto back = ZedovIrod::DecodeShareCode(*again, maker);
    if (!back || !(*back == *puzzle)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ZedovIrod::Testing::MakerFixture fixture;
    Open(std::string(reinterpret_cast<const char*>(data), size), fixture.maker);
    if (size > 64) return 0;  // longer payloads only spell longer names
    ZedovIrod::CodeNumber payload;
    for (size_t i = 0; i < size; ++i) payload.Push(data[i], 256);
    for (const int version : {ZedovIrod::ShareCode::kVersion, ZedovIrod::ShareCode::kLatinNameVersion})
        Open(ZedovIrod::ShareCode::Seal(payload, fixture.maker, version), fixture.maker);
    return 0;
}
