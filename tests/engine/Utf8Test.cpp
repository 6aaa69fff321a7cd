// Text positions count characters: accented letters, a letter of two bytes, an emoji of four, and broken
// sequences (a lone lead byte, a cut sequence, a stray continuation, an overlong form, a surrogate), which
// count one character per byte and never read past the text.
#include <gtest/gtest.h>

#include "engine/Utf8.h"

using Engine::Utf8;

TEST(Utf8, CountsAndSplitsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::vector<std::string> characters;
    };
    const Case cases[] = {
        {"", {}},
        {"cat", {"c", "a", "t"}},
        {"caf\xC3\xA9", {"c", "a", "f", "\xC3\xA9"}},  // é
        {"Stra\xC3\x9F"
         "e",
         {"S", "t", "r", "a", "\xC3\x9F", "e"}},  // ß
        {"\xE2\x82\xAC"
         "5",
         {"\xE2\x82\xAC", "5"}},  // the euro sign, three bytes
        {"a\xF0\x9F\x98\x80"
         "b",
         {"a", "\xF0\x9F\x98\x80", "b"}},  // an emoji, four bytes
        {"a\xC3", {"a", "\xC3"}},          // lead byte at the end
        {"\xE2\x82"
         "x",
         {"\xE2", "\x82", "x"}},                                 // a cut sequence
        {"\x80\xBF", {"\x80", "\xBF"}},                          // stray continuations
        {"\xC0\xAF", {"\xC0", "\xAF"}},                          // overlong '/'
        {"\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},              // a surrogate
        {"\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Characters(c.text), c.characters) << c.text;
        EXPECT_EQ(Utf8::Length(c.text), c.characters.size()) << c.text;
        for (size_t k = 0; k < c.characters.size(); ++k) EXPECT_EQ(Utf8::At(c.text, k), c.characters[k]);
        EXPECT_EQ(Utf8::At(c.text, c.characters.size()), "");
        EXPECT_EQ(Utf8::Prefix(c.text, c.characters.size() + 3), c.text);
    }
    EXPECT_EQ(Utf8::Prefix("caf\xC3\xA9s", 4), "caf\xC3\xA9") << "a cut never splits a character";
}

TEST(Utf8, DecodesCodePointsAndReplacesBrokenBytes) {
    const std::pair<std::string, char32_t> cases[] = {
        {"A", U'A'},
        {"\xC3\xA9", U'\u00E9'},
        {"\xC3\x9F", U'\u00DF'},
        {"\xE2\x82\xAC", U'\u20AC'},
        {"\xF0\x9F\x98\x80", U'\U0001F600'},
        {"\xC3", Utf8::kReplacement},
        {"\xFF", Utf8::kReplacement},
        {"\xED\xA0\x80", Utf8::kReplacement},
    };
    for (const auto& [text, expected] : cases) {
        size_t bytes = 0;
        EXPECT_EQ(Utf8::Decode(text, 0, &bytes), expected) << text;
        EXPECT_EQ(bytes, expected == Utf8::kReplacement ? 1 : text.size()) << text;
    }
    EXPECT_EQ(Utf8::Sanitize("A\xFF"
                             "B\xC3\xA9\xE2\x82"),
              "A\xEF\xBF\xBD"
              "B\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, CapitalsForCaptions) {
    const std::pair<std::string, std::string> cases[] = {
        {"Morning Garden", "MORNING GARDEN"},
        {"For\xC3\xAAt d'\xC3\xA9t\xC3\xA9", "FOR\xC3\x8AT D'\xC3\x89T\xC3\x89"},  // Forêt d'été
        {"Stra\xC3\x9F"
         "e",
         "STRASSE"},                                 // ß
        {"\xC3\xBF \xC3\xB7", "\xC5\xB8 \xC3\xB7"},  // ÿ to Ÿ; the division sign stays
        {"\xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x81\xC3\x93"
         "D\xC5\xB9"},                                                                             // łódź
        {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", "\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3"},  // λόγος
        {"\xD0\xBB\xD0\xB5\xD1\x81", "\xD0\x9B\xD0\x95\xD0\xA1"},                                  // лес
        {"a\xF0\x9F\x98\x80\xFF\xC3", "A\xF0\x9F\x98\x80\xFF\xC3"},  // an emoji, broken bytes kept
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(Utf8::ToUpper(text), upper) << text;
    EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
    // Small letters keep every character's byte length (a word found in the lowered text is found in it).
    for (const auto& [lower, upper] : cases) {
        if (lower.find("\xC3\x9F") != std::string::npos || lower.find("\xC3\xB7") != std::string::npos)
            continue;
        const std::string lowered = Utf8::ToLower(upper);
        EXPECT_EQ(lowered.size(), upper.size()) << upper;
        EXPECT_EQ(Utf8::ToUpper(lowered), upper) << upper;
    }
    EXPECT_EQ(Utf8::ToLower("CAF\xC3\x89 \xC3\x97 \xC4\xB0"), "caf\xC3\xA9 \xC3\x97 \xC4\xB0");
}
