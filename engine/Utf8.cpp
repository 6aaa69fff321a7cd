#include "engine/Utf8.h"

#include <cstdint>

namespace Engine {

namespace {

constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// Length of the valid sequence starting at i, or 0 when it is not valid (overlong forms, surrogates and
// code points past U+10FFFF are not).
size_t ValidSequence(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) return 1;
    size_t len = 0;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c == 0xE0) {
        len = 3;
        lo = 0xA0;
    } else if (c >= 0xE1 && c <= 0xEC) {
        len = 3;
    } else if (c == 0xED) {
        len = 3;
        hi = 0x9F;
    } else if (c >= 0xEE && c <= 0xEF) {
        len = 3;
    } else if (c == 0xF0) {
        len = 4;
        lo = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
        len = 4;
    } else if (c == 0xF4) {
        len = 4;
        hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return len;
}

}  // namespace

size_t Utf8::CharacterBytes(std::string_view text, size_t i) {
    if (i >= text.size()) return 0;
    const size_t len = ValidSequence(text, i);
    return len == 0 ? 1 : len;
}

char32_t Utf8::Decode(std::string_view text, size_t i, size_t* bytes) {
    const size_t len = i < text.size() ? ValidSequence(text, i) : 0;
    if (bytes) *bytes = i < text.size() ? (len == 0 ? 1 : len) : 0;
    if (len == 0) return kReplacement;
    const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<uint8_t>(text[i + k])); };
    if (len == 1) return b(0);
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
    const size_t start = Prefix(text, index).size();
    return text.substr(start, CharacterBytes(text, start));
}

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
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

}  // namespace Engine
