/*
 * Checks the cipher and the Base64 coding that level files rely on, from raw 32-bit words up to
 * whole texts. Encryption turns text into words with a length word at the end, enciphers them and
 * encodes the bytes; decryption goes the other way and returns an empty optional when a step
 * fails. Known values pin the cipher and the alphabet, while round trips cover padding and key
 * handling.
 */
#include <gtest/gtest.h>

#include "levels/Base64.h"
#include "levels/LevelKey.h"
#include "levels/XXTEA.h"

using namespace ZedovIrod;

// Both calls work in place on the vector. Two words are the smallest block that XXTEA can process.
TEST(XXTEA, EnciphersThePublishedZeroVector) {
    // All-zero key and two zero words.
    std::vector<uint32_t> v{0, 0};
    const uint32_t key[4] = {0, 0, 0, 0};
    XXTEA::EncryptWords(v, key);
    EXPECT_EQ(v[0], 0x053704abu);
    EXPECT_EQ(v[1], 0x575d8c80u);
    XXTEA::DecryptWords(v, key);
    EXPECT_EQ(v, (std::vector<uint32_t>{0, 0}));
}

TEST(XXTEA, RoundTripsTextsOfEveryLengthClass) {
    // The first four texts have 1 to 4 bytes, so every remainder modulo 4 occurs. The one with
    // \xC3\xA9 has four characters but five bytes, which shows that length is counted in bytes.
    const std::string texts[] = {"A",           "AT",
                                 "TEN",         "NEAT",
                                 "HELLO",       "a longer sentence with spaces",
                                 "caf\xC3\xA9", std::string(100, 'x')};
    for (const auto& text : texts) {
        const std::string stored = XXTEA::EncryptToBase64String(text, LevelKey());
        EXPECT_NE(stored, text);
        EXPECT_EQ(XXTEA::DecryptBase64StringToString(stored, LevelKey()), text) << text;
        // The stored form is whole words: the bytes, zero fill, and one length word.
        const size_t words = (text.size() + 3) / 4 + 1;
        EXPECT_EQ(Base64::Decode(stored)->size(), words * 4) << text;
    }
}

TEST(XXTEA, EmptyTextIsStoredAsEmptyAndDecodesToEmpty) {
    EXPECT_EQ(XXTEA::EncryptToBase64String("", LevelKey()), "");
    EXPECT_EQ(XXTEA::DecryptBase64StringToString("", LevelKey()), "");
}

TEST(XXTEA, DecodingFails) {
    const std::string stored = XXTEA::EncryptToBase64String("WORD", "wheel-words");
    struct Case {
        const char* name;
        std::string data;
        std::string key;
    };
    // There is no checksum. A wrong key just yields different words, and it is noticed because the
    // length word no longer fits the amount of data.
    const Case cases[] = {
        {"not Base64", "@@@@", "wheel-words"},
        {"Base64 of the wrong length", "QUJD=", "wheel-words"},
        {"fill in the middle", "QQ==QUJD", "wheel-words"},
        {"the wrong key breaks the length word", stored, "other-key!!"},
        {"a single word cannot hold a length", Base64::Encode({1, 0, 0, 0}), "wheel-words"},
    };
    for (const auto& c : cases) EXPECT_FALSE(XXTEA::DecryptBase64StringToString(c.data, c.key)) << c.name;
}

TEST(XXTEA, KeyIsCutOrZeroFilledToSixteenBytes) {
    const std::string longKey = "0123456789abcdefEXTRA";
    const std::string stored = XXTEA::EncryptToBase64String("GRID", longKey);
    // Only the first 16 bytes of the key count, so the text opens without the trailing "EXTRA".
    EXPECT_EQ(XXTEA::DecryptBase64StringToString(stored, "0123456789abcdef"), "GRID");

    const std::string shortKey = "wheel-words";  // 11 bytes
    const std::string filled = XXTEA::EncryptToBase64String("LIST", shortKey);
    // The explicit length of 16 is needed: built from the literal alone, the string would end at
    // the first zero byte. The 11 letters plus 5 zeros make the full key.
    EXPECT_EQ(XXTEA::DecryptBase64StringToString(filled, std::string("wheel-words\0\0\0\0\0", 16)), "LIST");
}

TEST(XXTEA, InvalidUtf8BecomesTheReplacementCharacter) {
    // Encrypts raw bytes rather than a text, to store 0xFF, a byte that never occurs in valid
    // UTF-8.
    const std::string stored = Base64::Encode(XXTEA::Encrypt({'A', 0xFF, 'B'}, LevelKey()));
    // The literal is split because 'B' is also a hex digit and would otherwise be read as part of
    // the \xBD escape.
    EXPECT_EQ(XXTEA::DecryptBase64StringToString(stored, LevelKey()),
              "A\xEF\xBF\xBD"
              "B");
}

TEST(XXTEA, BuildKeyIsTheSharedSetting) {
    // At 11 bytes the key is shorter than 16, so level files depend on the zero fill tested above.
    EXPECT_EQ(LevelKey().size(), 11u);
}

TEST(Base64, MatchesTheStandardAlphabetAndFill) {
    // Inputs of one to four bytes go through each fill length: two signs, one and none. The last
    // pair produces '+' and '/', the two characters in which the standard alphabet differs from
    // the URL variant.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
    for (const auto& [clear, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(std::vector<uint8_t>(clear.begin(), clear.end())), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), clear);
    }
}
