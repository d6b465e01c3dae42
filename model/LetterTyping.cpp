// A word typed in pegs: its letters are parts of one open stroke, each with the point to take it back to.
#include "LetterTyping.h"

#include "GlimmerixDoc.h"
#include "PegFont.h"

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t ch = 0;
        char32_t least = 0; // below it the sequence is an overlong form
        if (lead < 0x80) {
            ch = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            // For example, "é" is C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | (0xA9 & 0x3F) = 0xE9.
            extra = 1;
            ch = lead & 0x1Fu;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            ch = lead & 0x0Fu;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            ch = lead & 0x07u;
            least = 0x10000;
        } else {
            // A stray continuation byte, or a lead of 0xF8 and above, costs exactly one byte.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        std::size_t n = 1;
        for (; n <= static_cast<std::size_t>(extra); ++n) {
            // Stopping here leaves n at the bytes consumed, so a byte that is not a continuation
            // is read again as the next lead.
            if (i + n >= text.size() || (static_cast<unsigned char>(text[i + n]) & 0xC0) != 0x80)
                break;
            ch = (ch << 6) | (static_cast<unsigned char>(text[i + n]) & 0x3Fu);
        }
        // This covers a cut-off sequence, an overlong form (C0 80 yields 0, below 0x80), values
        // past U+10FFFF and surrogates.
        if (n <= static_cast<std::size_t>(extra) || ch < least || ch > 0x10FFFF
            || (ch >= 0xD800 && ch <= 0xDFFF))
            ch = U'\uFFFD';
        out.push_back(ch);
        i += n;
    }
    return out;
}

CLetterTyping::CLetterTyping(CGlimmerixDoc& doc, CCell start, EPegKind kind)
    : m_doc(doc)
    , m_start(start)
    , m_cursor(start)
    , m_kind(kind)
{
    // Closing any open stroke first makes the word's edits a step of their own.
    m_doc.EndStroke();
}

CLetterTyping::~CLetterTyping()
{
    End();
}

bool CLetterTyping::Type(char32_t ch)
{
    if (!m_bActive)
        return false;
    if (ch == U'\n' || ch == U'\r') {
        NewLine();
        return true;
    }
    // C0 and C1 control characters and DEL are refused.
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0))
        return false;
    // The mark is taken before placing, so Backspace can restore the picture to it. A character
    // without a glyph still gets an entry, so Backspace moves the cursor back over its gap.
    m_typed.push_back({ m_cursor, m_doc.MarkEdits(), false });
    if (const CGlyph* glyph = FindGlyph(ch)) {
        std::vector<CCell> cells;
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if (PegInGlyph(*glyph, col, row))
                    cells.push_back({ m_cursor.col + col, m_cursor.row + row });
            }
        }
        m_doc.PlaceCells(cells, m_kind); // cells past the board's edges are cut there
    }
    // The cursor advances even when the font lacks the character.
    m_cursor.col += kLetterAdvance;
    return true;
}

void CLetterTyping::Type(std::string_view utf8)
{
    for (const char32_t ch : DecodeUtf8(utf8))
        Type(ch);
}

bool CLetterTyping::Backspace()
{
    if (!m_bActive || m_typed.empty())
        return false;
    const CTyped last = m_typed.back();
    // A new line placed no pegs, so only the cursor goes back.
    if (!last.newLine && !m_doc.TakeBackEdits(last.mark)) {
        // The step holding the word was closed from outside: what is on the board is history's now.
        m_typed.clear();
        return false;
    }
    m_typed.pop_back();
    m_cursor = last.cursorBefore;
    return true;
}

void CLetterTyping::NewLine()
{
    if (!m_bActive)
        return;
    m_typed.push_back({ m_cursor, {}, true });
    // From row 2 the cursor goes to row 10: seven rows of glyph and one empty row.
    m_cursor = { m_start.col, m_cursor.row + kLineAdvance };
}

void CLetterTyping::End()
{
    if (!m_bActive)
        return;
    m_bActive = false;
    m_typed.clear();
    // This closes the step holding the word's letters.
    m_doc.EndStroke();
}
