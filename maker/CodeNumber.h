#pragma once
// A share code is one whole number built of mixed-radix fields: each field is a value below its own
// radix, so a field of 26 choices costs log2(26) bits and not five. Push puts a field below the ones
// pushed before it and Pop takes the lowest one off, so a writer pushes its fields last to first and
// the reader pops them first to last. Radices up to 2^126 are enough for the largest field (the rank
// of a set of words among the words a wheel spells).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Expected.h"

namespace ZedovIrod {

__extension__ typedef unsigned __int128 CodeField;  // NOLINT: the one 128-bit type

class CodeNumber {
public:
    static constexpr CodeField kLargestRadix = static_cast<CodeField>(1) << 126;

    // number = number * radix + value (value below radix, radix at least 1 and at most kLargestRadix).
    void Push(CodeField value, CodeField radix);
    // The value of the lowest field of the given radix; the number keeps what lies above it.
    CodeField Pop(CodeField radix);
    bool IsZero() const { return limbs.empty(); }

    // The number's bytes, lowest first, with no high zero bytes (empty for zero).
    std::vector<uint8_t> Bytes() const;
    // Digits in the given alphabet, most significant first; "" for zero.
    std::string Digits(std::string_view alphabet) const;
    // Reads digits of the alphabet; refuses a leading zero digit, which no written code has.
    static Engine::Expected<CodeNumber> FromDigits(std::string_view digits, std::string_view alphabet);

private:
    void Trim();

    std::vector<uint32_t> limbs;  // lowest first; no high zero limbs
};

}  // namespace ZedovIrod
