#pragma once
// Positions and lengths of texts in characters (code points), not in the bytes of their UTF-8 form. A
// broken byte sequence counts one character per byte, as it is drawn: one replacement mark each.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Bytes of the character that starts at byte i: its sequence when valid, else 1.
    static size_t CharacterBytes(std::string_view text, size_t i);
    // The code point that starts at byte i, and how many bytes it takes (U+FFFD and 1 when broken).
    static char32_t Decode(std::string_view text, size_t i, size_t* bytes = nullptr);
    static size_t Length(std::string_view text);
    // The characters one string each, a broken byte on its own.
    static std::vector<std::string> Characters(std::string_view text);
    // The character at position index (empty past the end), and the first count characters.
    static std::string_view At(std::string_view text, size_t index);
    static std::string_view Prefix(std::string_view text, size_t count);
    // The text with every broken byte replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    // The UTF-8 form of a code point (U+FFFD's for a surrogate or past U+10FFFF).
    static std::string Encode(char32_t codePoint);
    // Capitals for a caption: the Latin, Greek and Cyrillic letters of European languages ("ß" becomes
    // "SS"); every other character, and every broken byte, is kept as it is.
    static std::string ToUpper(std::string_view text);
    // Small letters for comparing words, of the same letters; each character keeps its byte length, so
    // that a position found in the lowered text is the same in the text.
    static std::string ToLower(std::string_view text);
};

}  // namespace Engine
