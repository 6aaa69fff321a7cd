#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" fill).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZedovIrod {

class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // Whitespace is skipped; nothing when a character is outside the alphabet, the length is not a
    // multiple of four, or the fill is misplaced.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace ZedovIrod
