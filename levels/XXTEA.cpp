/*
 * Enciphers bytes by packing them into 32-bit words, mixing those as one block and unpacking the
 * result. Encrypt adds the byte count as a last word before the mixing, and Decrypt uses it to cut
 * the padding off and to refuse data that does not fit. The two string functions wrap this pair in
 * Base64. DecryptWords undoes EncryptWords step by step in reverse, so a change to the one needs
 * its mirror in the other.
 */
#include "levels/XXTEA.h"

#include "engine/Utf8.h"
#include "levels/Base64.h"

namespace ZedovIrod {

namespace {
constexpr uint32_t kDelta = 0x9E3779B9u;

inline uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const uint32_t k[4]) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// The size is rounded up and the gap is zero: 5 bytes give two words, the second with three zero
// bytes on top.
std::vector<uint32_t> ToWords(const XXTEA::Bytes& bytes) {
    std::vector<uint32_t> words((bytes.size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= static_cast<uint32_t>(bytes[i]) << (8 * (i % 4));
    return words;
}

// count may be at most four times the number of words.
XXTEA::Bytes ToBytes(const std::vector<uint32_t>& words, size_t count) {
    XXTEA::Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}
}  // namespace

void XXTEA::KeyWords(std::string_view key, uint32_t out[4]) {
    uint8_t bytes[16] = {};
    for (size_t i = 0; i < key.size() && i < 16; ++i) bytes[i] = static_cast<uint8_t>(key[i]);
    for (size_t w = 0; w < 4; ++w)
        out[w] = static_cast<uint32_t>(bytes[4 * w]) | (static_cast<uint32_t>(bytes[4 * w + 1]) << 8) |
                 (static_cast<uint32_t>(bytes[4 * w + 2]) << 16) |
                 (static_cast<uint32_t>(bytes[4 * w + 3]) << 24);
}

void XXTEA::EncryptWords(std::vector<uint32_t>& v, const uint32_t key[4]) {
    const uint32_t n = static_cast<uint32_t>(v.size());
    if (n < 2) return;
    // Short blocks get more rounds: 2 words take 6 + 26 = 32, and from 53 words on it is 6. The
    // block is treated as a ring, so the first word's left neighbour is the last.
    uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
    do {
        sum += kDelta;
        uint32_t e = (sum >> 2) & 3, p;
        for (p = 0; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, key);
        }
        // p has left the loop as n - 1, the index that Mx needs for the last word.
        y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, key);
    } while (--rounds);
}

void XXTEA::DecryptWords(std::vector<uint32_t>& v, const uint32_t key[4]) {
    const uint32_t n = static_cast<uint32_t>(v.size());
    if (n < 2) return;
    // The sum that EncryptWords ended on, wrapped to 32 bits in the same way.
    uint32_t rounds = 6 + 52 / n, sum = rounds * kDelta, y = v[0], z;
    do {
        uint32_t e = (sum >> 2) & 3, p;
        for (p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, key);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, key);
        sum -= kDelta;
    } while (--rounds);
}

XXTEA::Bytes XXTEA::Encrypt(const Bytes& data, std::string_view key) {
    if (data.empty()) return {};
    std::vector<uint32_t> words = ToWords(data);
    // With this word even one byte of data makes two words, the least that EncryptWords changes.
    words.push_back(static_cast<uint32_t>(data.size()));
    uint32_t k[4];
    KeyWords(key, k);
    EncryptWords(words, k);
    return ToBytes(words, words.size() * 4);
}

std::optional<XXTEA::Bytes> XXTEA::Decrypt(const Bytes& data, std::string_view key) {
    if (data.empty()) return Bytes{};
    std::vector<uint32_t> words = ToWords(data);
    uint32_t k[4];
    KeyWords(key, k);
    DecryptWords(words, k);
    const uint64_t n = words.size();
    const uint64_t length = words.back();
    const uint64_t most = 4 * (n - 1);
    // The length must fall in the last data word: with 3 words most is 8, so 5 to 8 pass. The
    // 64-bit type keeps length + 3 from wrapping.
    if (length > most || length + 3 < most) return std::nullopt;
    return ToBytes(words, static_cast<size_t>(length));
}

std::string XXTEA::EncryptToBase64String(std::string_view data, std::string_view key) {
    if (data.empty()) return {};
    return Base64::Encode(Encrypt(Bytes(data.begin(), data.end()), key));
}

std::optional<std::string> XXTEA::DecryptBase64StringToString(std::string_view data, std::string_view key) {
    auto cipher = Base64::Decode(data);
    if (!cipher) return std::nullopt;
    auto clear = Decrypt(*cipher, key);
    if (!clear) return std::nullopt;
    return Engine::Utf8::Sanitize(std::string(clear->begin(), clear->end()));
}

}  // namespace ZedovIrod
