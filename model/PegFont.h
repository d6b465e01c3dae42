// The peg font of the letters tool: each character a 5 x 7 pattern of holes, with one empty column
// between letters.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kLetterAdvance = kGlyphWidth + 1; // the cursor's step: a letter and the gap after it
inline constexpr int kLineAdvance = kGlyphHeight + 1; // Enter: one empty row between lines

// Row by row from the top; in each row bit 4 is the leftmost column, bit 0 the rightmost.
using CGlyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph the letters tool draws for ch; nullptr when the font lacks it. Covers the space, A-Z, a-z,
// the digits, . , ! ? - + = : ; / ' " ( ), the heart U+2665 (and U+2764), the accented and extra letters
// of French, Spanish, Portuguese, Italian, Dutch, German, Polish and Turkish, the Ukrainian alphabet,
// Spanish ¡ ¿ and the quotes « » „ “ ” ‘ ’ ʼ.
const CGlyph* FindGlyph(char32_t ch);
// Every character FindGlyph knows, ascending.
std::vector<char32_t> FontCharacters();
// Whether the glyph has a peg at (col, row) of its box; false outside the box.
bool PegInGlyph(const CGlyph& glyph, int col, int row);
