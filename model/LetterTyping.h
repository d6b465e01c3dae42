// The letters tool's word: typed characters become pegs in the picture, one undo step for the word.
#pragma once

#include "BoardCell.h"
#include "PegKinds.h"
#include "UndoHistory.h"

#include <string>
#include <string_view>
#include <vector>

class CGlimmerixDoc;

// Decodes UTF-8; each malformed or cut-off sequence becomes one U+FFFD, which the font lacks.
std::u32string DecodeUtf8(std::string_view text);

class CLetterTyping {
public:
    // A word beginning with its first letter's top-left hole at start, in kind (a colour, or Hole to pull
    // pegs out in the letters' shapes). Ends the stroke open before, so the word is a step of its own. The
    // document must outlive the word.
    CLetterTyping(CGlimmerixDoc& doc, CCell start, EPegKind kind);
    ~CLetterTyping(); // ends the word
    CLetterTyping(const CLetterTyping&) = delete;
    CLetterTyping& operator=(const CLetterTyping&) = delete;

    // Places ch's glyph with its top-left at the cursor, cut at the board's edges, and moves the cursor
    // one letter on; a character the font lacks leaves its place empty. '\n' and '\r' are NewLine. Other
    // control characters, and anything after End, change nothing: false.
    bool Type(char32_t ch);
    void Type(std::string_view utf8);
    // Takes back the last letter, or the last new line: the pegs it placed go, whatever was under them
    // comes back, the cursor returns. False when nothing is left to take back, or when the word's undo
    // step was ended from outside (an undo, a save) so its letters are no longer the word's to take.
    bool Backspace();
    // The cursor to the start column, one letter's height and an empty row lower.
    void NewLine();
    // Ends the word (Esc, a click elsewhere): its letters stay, as one undo step.
    void End();

    bool IsActive() const { return m_bActive; }
    CCell Cursor() const { return m_cursor; }

private:
    struct CTyped {
        CCell cursorBefore;
        CUndoHistory::CMark mark; // the picture before it; unused for a new line
        bool newLine;
    };
    CGlimmerixDoc& m_doc;
    CCell m_start;
    CCell m_cursor;
    EPegKind m_kind;
    bool m_bActive = true;
    std::vector<CTyped> m_typed;
};
