// tests/model/LetterTypingTest.cpp — a letter placed one hole off or mirrored, a Backspace that leaves pegs
// or loses what was under them, a word that takes several undos, a letter that wraps past the right edge.
#include "LetterTyping.h"

#include "BoardText.h"
#include "PegFont.h"
#include "PictureTestUtil.h"

#include <gtest/gtest.h>

namespace {

std::set<CCell> GlyphCells(char32_t ch, CCell at)
{
    std::set<CCell> cells;
    const CGlyph* glyph = FindGlyph(ch);
    for (int row = 0; glyph && row < kGlyphHeight; ++row) {
        for (int col = 0; col < kGlyphWidth; ++col) {
            if (PegInGlyph(*glyph, col, row) && IsOnBoard({ at.col + col, at.row + row }))
                cells.insert({ at.col + col, at.row + row });
        }
    }
    return cells;
}

std::set<CCell> Union(std::initializer_list<std::set<CCell>> parts)
{
    std::set<CCell> all;
    for (const auto& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

} // namespace

TEST(LetterTyping, EachGlyphPlacesExactlyItsPegsAtTheCursor)
{
    for (const char32_t ch : FontCharacters()) {
        SCOPED_TRACE(static_cast<std::uint32_t>(ch));
        CGlimmerixDoc doc;
        CLetterTyping word(doc, { 3, 2 }, EPegKind::Red);
        EXPECT_TRUE(word.Type(ch));
        EXPECT_EQ(PegCells(doc), GlyphCells(ch, { 3, 2 }));
        // The rows as the bitmap has them, top first and the leftmost column first.
        const CGlyph& glyph = *FindGlyph(ch);
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col)
                ASSERT_EQ(doc.ShownKindAt((3 + col) * kCellSize, (2 + row) * kCellSize) == EPegKind::Red,
                    ((glyph[row] >> (4 - col)) & 1) != 0);
        }
        EXPECT_EQ(word.Cursor(), (CCell { 9, 2 }));
    }
}

TEST(LetterTyping, BackspaceRestoresExactlyWhatWasUnderTheLetter)
{
    CGlimmerixDoc doc;
    // A green peg where T's bar goes, a blue one inside T's box where it places nothing, and a click key
    // and a drag key of one row so the chains have something to keep in order.
    Draw(doc, { ".G...", ".....", ".....", "B....", "....." });
    doc.EditCell(2, 0, EKeyForm::Drag, EPegKind::Yellow);
    doc.ClearHistory();
    doc.SetModifiedFlag(false);
    const std::string before = WriteToBytes(doc.m_mapPegs);
    const std::vector<std::string> shown = Shown(doc);

    CLetterTyping word(doc, { 0, 0 }, EPegKind::Red);
    word.Type("T");
    EXPECT_EQ(Shown(doc, 5, 1)[0], "RRRRR");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(word.Backspace());
    EXPECT_EQ(Shown(doc), shown);
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), before) << "records back in their places, as the file has them";
    EXPECT_EQ(word.Cursor(), (CCell { 0, 0 }));
    EXPECT_FALSE(doc.IsModified()) << "the picture is the saved one again";
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(word.Backspace()) << "nothing left to take back";
}

TEST(LetterTyping, EnterStartsALineEightRowsLowerAndBackspaceCrossesBack)
{
    CGlimmerixDoc doc;
    CLetterTyping word(doc, { 2, 1 }, EPegKind::Blue);
    word.Type("AB\nC");
    EXPECT_EQ(PegCells(doc),
        Union({ GlyphCells('A', { 2, 1 }), GlyphCells('B', { 8, 1 }), GlyphCells('C', { 2, 9 }) }));
    EXPECT_EQ(word.Cursor(), (CCell { 8, 9 }));
    ASSERT_TRUE(word.Backspace()); // C
    ASSERT_TRUE(word.Backspace()); // the new line
    EXPECT_EQ(word.Cursor(), (CCell { 14, 1 }));
    word.Type(U'D');
    EXPECT_EQ(PegCells(doc),
        Union({ GlyphCells('A', { 2, 1 }), GlyphCells('B', { 8, 1 }), GlyphCells('D', { 14, 1 }) }));
}

TEST(LetterTyping, LettersAreCutAtTheRightEdgeAndNeverWrap)
{
    CGlimmerixDoc doc;
    CLetterTyping word(doc, { 36, 25 }, EPegKind::Green);
    word.Type("HH");
    // H's left stem and its bar up to the edge; the rows below the board are cut too.
    EXPECT_EQ(PegCells(doc), GlyphCells('H', { 36, 25 }));
    for (const CCell& c : PegCells(doc))
        EXPECT_TRUE(c.col >= 36 && c.row >= 25) << c << " wrapped round";
    EXPECT_EQ(word.Cursor(), (CCell { 48, 25 }));
    EXPECT_TRUE(word.Backspace()); // the H wholly past the edge is a letter too
    EXPECT_EQ(word.Cursor(), (CCell { 42, 25 }));
    EXPECT_TRUE(word.Backspace());
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
}

TEST(LetterTyping, AMissingGlyphLeavesAnEmptyLetterPlace)
{
    CGlimmerixDoc doc;
    CLetterTyping word(doc, { 0, 0 }, EPegKind::Orange);
    word.Type("A\xE2\x82\xAC"
              "B"); // A, the euro sign, B
    EXPECT_EQ(PegCells(doc), Union({ GlyphCells('A', { 0, 0 }), GlyphCells('B', { 12, 0 }) }));
    EXPECT_FALSE(word.Type(U'\t')) << "a control character is no letter";
    EXPECT_EQ(word.Cursor(), (CCell { 18, 0 }));
}

TEST(LetterTyping, TheWordIsOneUndoStep)
{
    CGlimmerixDoc doc;
    doc.EditCell(30, 20, EKeyForm::Click, EPegKind::Red); // a stroke left open before the word
    {
        CLetterTyping word(doc, { 1, 1 }, EPegKind::Purple);
        word.Type("Hi");
        word.Backspace();
        word.Type("ey\nyou");
    } // Esc or a click elsewhere
    EXPECT_EQ(PegCells(doc).size(),
        1 + GlyphCells('H', {}).size() + GlyphCells('e', {}).size() + 2 * GlyphCells('y', {}).size()
            + GlyphCells('o', {}).size() + GlyphCells('u', {}).size());
    std::vector<std::pair<int, int>> touched;
    ASSERT_TRUE(doc.Undo(touched));
    EXPECT_EQ(PegCells(doc), (std::set<CCell> { { 30, 20 } }))
        << "the word went in one step, the peg before it stayed";
    ASSERT_TRUE(doc.Redo(touched));
    EXPECT_EQ(PegCells(doc).size(),
        1 + GlyphCells('H', {}).size() + GlyphCells('e', {}).size() + 2 * GlyphCells('y', {}).size()
            + GlyphCells('o', {}).size() + GlyphCells('u', {}).size());
}

TEST(LetterTyping, BackspaceLeavesLettersAloneOnceTheirStepWasClosedFromOutside)
{
    CGlimmerixDoc doc;
    CLetterTyping word(doc, { 0, 0 }, EPegKind::Red);
    word.Type("OK");
    doc.EndStroke(); // a save, or an undo, ends the step the word was building
    const std::set<CCell> placed = PegCells(doc);
    EXPECT_FALSE(word.Backspace());
    EXPECT_EQ(PegCells(doc), placed);
    std::vector<std::pair<int, int>> touched;
    EXPECT_TRUE(doc.Undo(touched));
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
}

TEST(LetterTyping, EndsAndThenTypesNothing)
{
    CGlimmerixDoc doc;
    CLetterTyping word(doc, { 0, 0 }, EPegKind::Red);
    word.End();
    EXPECT_FALSE(word.IsActive());
    EXPECT_FALSE(word.Type(U'A'));
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
}
