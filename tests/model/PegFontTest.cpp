// tests/model/PegFontTest.cpp — a letter the font lacks leaves a hole in a child's name; two letters drawn
// alike (a copied row, a wrong accent) make a word unreadable.
#include "PegFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "LetterTyping.h"

namespace {

// One language's letters: capitals and smalls each need a glyph and must differ within their own
// string, while the others only need a glyph.
struct Alphabet {
    const char* name;
    const char* capitals; // UTF-8
    const char* smalls;
    // Left empty by default, so an alphabet without extras decodes to nothing and its presence
    // loop runs zero times.
    const char* others = ""; // digits, punctuation, quotes: present, not necessarily distinct
};

const Alphabet kAlphabets[] = {
    { "basic Latin", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
        "0123456789 .,!?-+=:'\"()♥" },
    { "French", "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", "abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ",
        "«»" },
    { "Spanish", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ", "abcdefghijklmnñopqrstuvwxyzáéíóúü", "¡¿" },
    { "Portuguese", "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÂÃÀÇÉÊÍÓÔÕÚ", "abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú" },
    { "Italian", "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÌÍÎÒÓÙÚ", "abcdefghijklmnopqrstuvwxyzàèéìíîòóùú" },
    { "Dutch", "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÀÈËÏÖÜ", "abcdefghijklmnopqrstuvwxyzáéíóúàèëïöü" },
    { "German", "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜẞ", "abcdefghijklmnopqrstuvwxyzäöüß", "„“" },
    { "Polish", "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ", "aąbcćdeęfghijklłmnńoóprsśtuwyzźż", "„”" },
    { "Turkish", "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZÂÎÛ", "abcçdefgğhıijklmnoöprsştuüvyzâîû" },
    { "Ukrainian", "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ", "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", "ʼ’" },
};

// Encodes one code point as UTF-8 for failure messages only; for example U+00E9 is below 0x800, so
// it becomes 0xC3 (0xC0 | 0xE9 >> 6, which is 3) then 0xA9 (0x80 | 0x29).
std::string Utf8(char32_t ch)
{
    std::string s;
    if (ch < 0x80) {
        s += static_cast<char>(ch);
    } else if (ch < 0x800) {
        s += static_cast<char>(0xC0 | (ch >> 6));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        s += static_cast<char>(0xE0 | (ch >> 12));
        s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (ch >> 18));
        s += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return s;
}

} // namespace

TEST(PegFont, CoversEveryLetterOfTheProgramsAlphabetsAndTellsEachApart)
{
    for (const Alphabet& a : kAlphabets) {
        SCOPED_TRACE(a.name);
        for (const char* letters : { a.capitals, a.smalls }) {
            // A fresh map for each string, so a capital is compared only with capitals and a small
            // only with smalls; a capital drawn like its own small letter still passes.
            std::map<CGlyph, char32_t> seen;
            for (const char32_t ch : DecodeUtf8(letters)) {
                const CGlyph* glyph = FindGlyph(ch);
                ASSERT_NE(glyph, nullptr) << "no glyph for " << Utf8(ch);
                // emplace keeps the first letter stored under a bitmap, so fresh is false when an
                // earlier letter of the same string has the same glyph, and at then names that
                // earlier letter.
                const auto [at, fresh] = seen.emplace(*glyph, ch);
                EXPECT_TRUE(fresh) << Utf8(ch) << " looks the same as " << Utf8(at->second);
            }
        }
        for (const char32_t ch : DecodeUtf8(a.others))
            EXPECT_NE(FindGlyph(ch), nullptr) << "no glyph for " << Utf8(ch);
    }
}

TEST(PegFont, EveryGlyphButTheSpacesHasPegsInsideItsBox)
{
    const std::vector<char32_t> chars = FontCharacters();
    // Order is checked first because adjacent_find only finds a repeated character when equal
    // values sit side by side.
    EXPECT_TRUE(std::is_sorted(chars.begin(), chars.end()));
    EXPECT_EQ(std::adjacent_find(chars.begin(), chars.end()), chars.end()) << "a character twice";
    for (const char32_t ch : chars) {
        SCOPED_TRACE(Utf8(ch));
        const CGlyph* glyph = FindGlyph(ch);
        ASSERT_NE(glyph, nullptr);
        const bool blank
            = std::all_of(glyph->begin(), glyph->end(), [](std::uint8_t row) { return row == 0; });
        // Only the space and the no-break space may be empty; any other blank glyph would type as
        // a gap.
        EXPECT_EQ(blank, ch == U' ' || ch == U'\u00A0');
        // A row's low five bits are its five columns, so any higher bit would lie outside the
        // glyph box.
        for (const std::uint8_t row : *glyph)
            EXPECT_EQ(row & ~0x1F, 0) << "a peg right of the fifth column";
    }
}

TEST(PegFont, LacksWhatItDoesNotDraw)
{
    // Besides letters the font leaves out, a control character and the null character must also
    // find no glyph.
    for (const char32_t ch : { U'€', U'中', U'\uFFFD', U'\t', U'\0', U'ø', U'Ё' })
        EXPECT_EQ(FindGlyph(ch), nullptr) << Utf8(ch);
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(DecodeUtf8, TurnsEachBadSequenceIntoOneReplacement)
{
    // Each case pairs raw bytes with the code points expected: a malformed sequence, however many
    // bytes it spans, yields one U+FFFD, and a valid byte after it is still decoded on its own.
    const Utf8Case cases[] = {
        { "every length", "A\xC3\xA9\xE2\x99\xA5\xF0\x9F\x98\x80", U"A\u00E9\u2665\U0001F600" },
        { "cut off at the end", "a\xE2\x99", U"a\uFFFD" },
        { "a lone continuation byte", "\x80x", U"\uFFFDx" },
        { "an overlong slash", "\xC0\xAF", U"\uFFFD" },
        { "a surrogate", "\xED\xA0\x80", U"\uFFFD" },
        { "a lead byte then ASCII",
            "\xC3"
            "b",
            U"\uFFFDb" },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD" },
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    }
}
