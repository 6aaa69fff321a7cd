/*
 * Reads, slices, repairs and re-cases UTF-8 text with free-standing functions that share no state.
 * ValidSequence decides what counts as a character, and the public functions reach it directly or
 * through CharacterBytes and Decode. Where it rejects a sequence, the walk moves on by a single
 * byte, so each loop advances until the text ends. The case functions decode a letter, map it
 * through Upper or Lower, and write it back with Encode.
 */
#include "engine/Utf8.h"

#include <cstdint>

namespace Engine {

namespace {

constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// Length of the valid sequence starting at i, or 0 when it is not valid (overlong forms, surrogates and
// code points past U+10FFFF are not).
size_t ValidSequence(std::string_view s, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below. The caller must ensure i < s.size(), since b(i) is read unchecked.
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) return 1;
    size_t len = 0;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which fit in
    // one byte.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c == 0xE0) {
        len = 3;
        // E0 A0 80 is U+0800, the first code point that needs three bytes; a lower second byte
        // would be an overlong form.
        lo = 0xA0;
    } else if (c >= 0xE1 && c <= 0xEC) {
        len = 3;
    } else if (c == 0xED) {
        len = 3;
        // ED 9F BF is U+D7FF; the next sequence, ED A0 80, would be the first surrogate.
        hi = 0x9F;
    } else if (c >= 0xEE && c <= 0xEF) {
        len = 3;
    } else if (c == 0xF0) {
        len = 4;
        // F0 90 80 80 is U+10000, the first code point that needs four bytes.
        lo = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
        len = 4;
    } else if (c == 0xF4) {
        len = 4;
        // F4 8F BF BF is U+10FFFF, the last code point.
        hi = 0x8F;
    } else {
        return 0;
    }
    // Must precede the reads of later bytes: a sequence cut off by the end of the text is broken,
    // not read past.
    if (i + len > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return len;
}

// The capital of a lower-case letter, or the letter itself.
char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // Latin-1, but for the division sign
    if (c == 0xFF) return 0x178;
    // Has to come before the pair rule, which would turn this odd value into 0x130.
    if (c == 0x131) return U'I';  // dotless i
    if (c == 0x17F) return U'S';  // long s
    // Latin Extended-A pairs its capitals and small letters, capital first.
    const bool oddSmall = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool evenSmall = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // 0x101 gives 0x100 and 0x13A gives 0x139. 0x138 and 0x149 lie in neither range and stay as
    // they are.
    if ((oddSmall && c % 2 == 1) || (evenSmall && c % 2 == 0)) return c - 1;
    // Tested before the Greek range, where subtracting 0x20 would give 0x3A2, which is no letter.
    if (c == 0x3C2) return 0x3A3;                   // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;  // Greek
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// The small letter of a capital, or the letter itself; each pair takes as many bytes in both cases.
char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;  // Latin-1, but for the multiplication sign
    if (c == 0x178) return 0xFF;
    // 0x130 is excluded because adding one would give the dotless i, and a plain i would take one
    // byte instead of two.
    const bool evenCapital = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
    const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenCapital && c % 2 == 0) || (oddCapital && c % 2 == 1)) return c + 1;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;  // Greek
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

}  // namespace

size_t Utf8::CharacterBytes(std::string_view text, size_t i) {
    if (i >= text.size()) return 0;
    const size_t len = ValidSequence(text, i);
    return len == 0 ? 1 : len;
}

char32_t Utf8::Decode(std::string_view text, size_t i, size_t* bytes) {
    const size_t len = i < text.size() ? ValidSequence(text, i) : 0;
    // Zero bytes marks the end of the text; a broken byte reports one, so a loop stepping by this
    // count does not stall.
    if (bytes) *bytes = i < text.size() ? (len == 0 ? 1 : len) : 0;
    if (len == 0) return kReplacement;
    const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<uint8_t>(text[i + k])); };
    if (len == 1) return b(0);
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. C3
    // A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = b(0) & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (b(k) & 0x3F);
    return cp;
}

size_t Utf8::Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += CharacterBytes(text, i)) ++n;
    return n;
}

std::vector<std::string> Utf8::Characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t len = CharacterBytes(text, i);
        out.emplace_back(text.substr(i, len));
        i += len;
    }
    return out;
}

std::string_view Utf8::At(std::string_view text, size_t index) {
    // Prefix stops at the end of the text, so start is at most text.size() and substr cannot
    // throw. Each call walks from the beginning, so visiting a whole text this way takes quadratic
    // time.
    const size_t start = Prefix(text, index).size();
    return text.substr(start, CharacterBytes(text, start));
}

// The result points into the caller's bytes and is valid only as long as they are. A count beyond
// the length gives the whole text.
std::string_view Utf8::Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (; count > 0 && i < text.size(); --count) i += CharacterBytes(text, i);
    return text.substr(0, i);
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t len = ValidSequence(text, i);
        if (len == 0) {
            out += kReplacementBytes;
            // Only the one byte is skipped, so a valid character right after it is still found;
            // each broken byte grows to three.
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string Utf8::Encode(char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+03A3 splits into 0x0E and 0x23, giving CE A3.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Utf8::ToLower(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size();) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {  // the common case, in place
            if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 0x20);
            ++i;
            continue;
        }
        size_t bytes = 0;
        const char32_t letter = Decode(out, i, &bytes);
        // A broken byte decodes to U+FFFD, which Lower returns unchanged, so it is not
        // overwritten. Stepping by the old byte count is right only while Lower keeps each
        // letter's encoded length.
        if (const char32_t lower = Lower(letter); lower != letter) out.replace(i, bytes, Encode(lower));
        i += bytes;
    }
    return out;
}

std::string Utf8::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t bytes = 0;
        const char32_t c = Decode(text, i, &bytes);
        // Handled here because Upper can return only one code point. Other letters may shrink, as
        // dotless i goes from two bytes to one, so byte offsets do not carry over to the result.
        if (c == 0xDF)
            out += "SS";
        else if (const char32_t upper = Upper(c); upper != c)
            out += Encode(upper);
        else
            out.append(text.substr(i, bytes));  // a broken byte stays the byte it was
        i += bytes;
    }
    return out;
}

}  // namespace Engine
