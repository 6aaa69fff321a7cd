#pragma once
// The cipher of the enciphered level fields (wheel letters and target words): XXTEA, the corrected
// block TEA, over 32-bit little-endian words, with the clear-text length kept in one extra word.
// Shared by the game and the level-writing tool, so it needs nothing but the standard library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZedovIrod {

class XXTEA {
public:
    using Bytes = std::vector<uint8_t>;

    // Clear bytes to ciphertext: the bytes, one word holding their count, enciphered. Empty stays empty.
    static Bytes Encrypt(const Bytes& data, std::string_view key);
    // Ciphertext to clear bytes; nothing when the length word fails its check. Empty stays empty.
    static std::optional<Bytes> Decrypt(const Bytes& data, std::string_view key);

    // The stored form of a level field: Base64 of the ciphertext of the text's UTF-8 bytes.
    static std::string EncryptToBase64String(std::string_view data, std::string_view key);
    // Nothing when the data is not Base64 or its length word fails the check. Invalid UTF-8 in the
    // clear bytes becomes U+FFFD.
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data,
                                                                  std::string_view key);

    // The raw block cipher over words in place; fewer than two words are left unchanged.
    static void EncryptWords(std::vector<uint32_t>& v, const uint32_t key[4]);
    static void DecryptWords(std::vector<uint32_t>& v, const uint32_t key[4]);
    // The key text as exactly 16 bytes (zero-filled or cut) in four little-endian words.
    static void KeyWords(std::string_view key, uint32_t out[4]);
};

}  // namespace ZedovIrod
