/*
 * Copies text while checking it against the well-formed UTF-8 ranges, and puts U+FFFD in place of
 * each byte that starts no valid sequence.
 */
#include "levels/Utf8.h"

#include <cstdint>

namespace ZedovIrod {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the valid sequence starting at i, or 0 when it is not valid.
size_t ValidSequence(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) return 1;
    size_t len;
    // The narrowed ranges shut out overlong forms (after E0 and F0), surrogates (after ED) and
    // values above U+10FFFF (after F4).
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        len = 2;
    else if (c == 0xE0) {
        len = 3;
        lo = 0xA0;
    } else if (c >= 0xE1 && c <= 0xEC)
        len = 3;
    else if (c == 0xED) {
        len = 3;
        hi = 0x9F;
    } else if (c >= 0xEE && c <= 0xEF)
        len = 3;
    else if (c == 0xF0) {
        len = 4;
        lo = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3)
        len = 4;
    else if (c == 0xF4) {
        len = 4;
        hi = 0x8F;
    } else
        return 0;
    // Must come before the later bytes are read, or a sequence cut off by the end of the text
    // would be read past it.
    if (i + len > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return len;
}
}  // namespace

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = ValidSequence(text, i);
        if (len == 0) {
            out += kReplacement;
            // Skips one byte only, so E2 82 41 gives two replacements and keeps the A.
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

}  // namespace ZedovIrod
