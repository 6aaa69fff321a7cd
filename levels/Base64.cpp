/*
 * Converts between bytes and Base64 text by regrouping bits: three bytes of eight bits become four
 * characters of six, and back. Encode handles whole groups first and then pads the remainder.
 * Decode drops whitespace, sets the fill aside and gathers bits until a byte is complete.
 */
#include "levels/Base64.h"

namespace ZedovIrod {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (static_cast<uint32_t>(bytes[i]) << 16) | (static_cast<uint32_t>(bytes[i + 1]) << 8) |
                     bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    // A single byte spreads over two characters, the second filled up with zero bits: 0x4D gives
    // the indices 19 and 16, so "TQ==".
    if (rest == 1) {
        uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = (static_cast<uint32_t>(bytes[i]) << 16) | (static_cast<uint32_t>(bytes[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean += c;
    // Empty text passes and decodes to an empty vector, which is not the same as nullopt.
    if (clean.size() % 4 != 0) return std::nullopt;

    // At most two '=' are set aside; a third stays in the text and is refused by Value.
    size_t fill = 0;
    while (fill < 2 && fill < clean.size() && clean[clean.size() - 1 - fill] == '=') ++fill;
    std::vector<uint8_t> out;
    out.reserve(clean.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < clean.size() - fill; ++i) {
        int v = Value(clean[i]);
        if (v < 0) return std::nullopt;  // includes a '=' before the end
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        // For "TQ==" 12 bits are gathered, 1232 >> 4 gives 77, and the 4 bits left over are
        // dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

}  // namespace ZedovIrod
