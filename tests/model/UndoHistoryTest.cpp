// tests/model/UndoHistoryTest.cpp — an undo that puts a record back at the front of its chain, under the
// wrong key or with the wrong kind changes the saved bytes; a wrong saved mark leaves the modified flag
// lying about what is on disk.
#include "GlimmerixDoc.h"

#include "PictureTestUtil.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr EPegKind kHole = EPegKind::Hole;
constexpr EPegKind kRed = EPegKind::Red, kBlue = EPegKind::Blue, kGreen = EPegKind::Green,
                   kPurple = EPegKind::Purple;

// Kinds as files store them, for records put into the map directly.
constexpr std::int32_t Stored(EPegKind kind)
{
    return static_cast<std::int32_t>(kind);
}

struct Edit {
    int col, row;
    EKeyForm form;
    EPegKind kind;
};

// Rows 3 and 4 by click, rows 5 and 6 by drag, and one cell holding both forms: enough keys that every
// chain has several, so a removal from a chain's middle is among the cases.
CGlimmerixDoc& StartingPicture(CGlimmerixDoc& doc)
{
    for (int col = 0; col < 40; col += 2) {
        doc.EditCell(col, 3 + col % 4 / 2, EKeyForm::Click, static_cast<EPegKind>(col % 7));
        doc.EditCell(col, 5 + col % 4 / 2, EKeyForm::Drag, static_cast<EPegKind>((col + 3) % 7));
    }
    doc.m_mapPegs.SetAt("16,32", std::make_unique<CPeg>(Stored(kGreen), 32, 16)); // click key of row 1, col 2
    doc.m_mapPegs.SetAt("1,2", std::make_unique<CPeg>(Stored(kBlue), 32, 16)); // drag key of the same cell
    doc.ClearHistory();
    doc.SetModifiedFlag(false);
    return doc;
}

struct StrokeCase {
    const char* name;
    std::vector<Edit> stroke;
};

void PrintTo(const StrokeCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<Edit> Line(int row, int fromCol, int toCol, EKeyForm form, EPegKind kind)
{
    std::vector<Edit> edits;
    for (int col = fromCol; col <= toCol; ++col)
        edits.push_back({ col, row, form, kind });
    return edits;
}

class UndoStrokeTest : public ::testing::TestWithParam<StrokeCase> { };

} // namespace

TEST_P(UndoStrokeTest, UndoGivesBackTheSavedBytesAndRedoTheEditedOnes)
{
    CGlimmerixDoc doc;
    StartingPicture(doc);
    const std::string before = WriteToBytes(doc.m_mapPegs);
    for (const Edit& e : GetParam().stroke)
        doc.EditCell(e.col, e.row, e.form, e.kind);
    doc.EndStroke();
    const std::string after = WriteToBytes(doc.m_mapPegs);
    ASSERT_NE(before, after);

    std::vector<std::pair<int, int>> touched;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(doc.Undo(touched));
        EXPECT_EQ(WriteToBytes(doc.m_mapPegs), before);
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_FALSE(doc.IsModified());
        ASSERT_TRUE(doc.Redo(touched));
        EXPECT_EQ(WriteToBytes(doc.m_mapPegs), after);
        EXPECT_FALSE(doc.CanRedo());
        EXPECT_TRUE(doc.IsModified());
    }
    // Every touched cell is one the stroke edited.
    for (const auto& [x, y] : touched) {
        const bool edited = std::any_of(GetParam().stroke.begin(), GetParam().stroke.end(),
            [&](const Edit& e) { return e.col * 16 == x && e.row * 16 == y; });
        EXPECT_TRUE(edited) << x << ',' << y;
    }
    // The records' cell index followed: a later edit still finds every record of a cell.
    doc.Undo(touched);
    for (const Edit& e : GetParam().stroke)
        doc.EditCell(e.col, e.row, e.form, kHole);
    for (const Edit& e : GetParam().stroke)
        EXPECT_EQ(doc.ShownKindAt(e.col * 16, e.row * 16), kHole) << e.col << ',' << e.row;
}

INSTANTIATE_TEST_SUITE_P(Strokes, UndoStrokeTest,
    ::testing::Values(StrokeCase { "ClickOnAHole", { { 7, 20, EKeyForm::Click, kRed } } },
        StrokeCase { "ClickRecoloursAClickPeg", { { 2, 4, EKeyForm::Click, kPurple } } },
        StrokeCase { "ClickRecoloursADragPeg", { { 4, 5, EKeyForm::Click, kPurple } } },
        StrokeCase { "ClickRecoloursBothFormsOfACell", { { 2, 1, EKeyForm::Click, kRed } } },
        StrokeCase { "DragOverFilledAndEmptyCells", Line(5, 0, 39, EKeyForm::Drag, kGreen) },
        StrokeCase { "DragDeletesFromTheChainsMiddles", Line(3, 0, 39, EKeyForm::Drag, kHole) },
        StrokeCase { "ClickDeletesBothFormsOfACell", { { 2, 1, EKeyForm::Click, kHole } } },
        StrokeCase { "DeleteThenPaintAgainInOneStroke",
            { { 0, 3, EKeyForm::Drag, kHole }, { 0, 3, EKeyForm::Drag, kBlue } } },
        StrokeCase { "PaintThenDeleteAgainInOneStroke",
            { { 9, 9, EKeyForm::Click, kBlue }, { 9, 9, EKeyForm::Click, kHole },
                { 10, 9, EKeyForm::Click, kBlue } } }),
    [](const auto& info) { return std::string(info.param.name); });

// Strokes are undone one at a time, newest first, and a stroke is everything up to EndStroke.
TEST(UndoHistory, StepsAreStrokesAndTheSavedMarkFollowsSaves)
{
    CGlimmerixDoc doc;
    StartingPicture(doc);
    const std::string s0 = WriteToBytes(doc.m_mapPegs);
    std::vector<std::pair<int, int>> touched;
    EXPECT_FALSE(doc.CanUndo());

    doc.EditCell(10, 10, EKeyForm::Click, kRed);
    doc.EndStroke();
    const std::string s1 = WriteToBytes(doc.m_mapPegs);
    for (const Edit& e : Line(11, 0, 5, EKeyForm::Drag, kBlue))
        doc.EditCell(e.col, e.row, e.form, e.kind);
    doc.EndStroke();
    // A delete on an empty hole changes nothing and leaves no step.
    doc.EditCell(30, 29, EKeyForm::Click, kHole);
    doc.EndStroke();

    // Saved after two strokes: undoing marks modified, redoing back to it clears the flag.
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(doc.Undo(touched));
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), s1);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Redo(touched));
    EXPECT_FALSE(doc.IsModified());

    // A new stroke after an undo drops what could be redone, and with it the saved picture.
    doc.Undo(touched);
    doc.EditCell(20, 20, EKeyForm::Drag, kGreen);
    doc.EndStroke();
    EXPECT_FALSE(doc.CanRedo());
    doc.Undo(touched);
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), s1);
    EXPECT_TRUE(doc.IsModified());
    doc.Undo(touched);
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), s0);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.IsModified()) << "the starting picture is no longer the one on disk";

    // New and Open start the history afresh.
    doc.Redo(touched);
    doc.OnNewDocument();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
}

// Undo picks up an open stroke too, so a stroke whose end never came is not lost to undo.
TEST(UndoHistory, UndoClosesAnOpenStroke)
{
    CGlimmerixDoc doc;
    doc.EditCell(1, 1, EKeyForm::Drag, kRed);
    doc.EditCell(2, 1, EKeyForm::Drag, kRed);
    EXPECT_TRUE(doc.CanUndo());
    std::vector<std::pair<int, int>> touched;
    ASSERT_TRUE(doc.Undo(touched));
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(touched.size(), 2u);
}

// A take-back forgets the stroke's last changes and their keys; the changes made after it are kept under
// their own keys, so undoing the whole stroke still finds each removed record's neighbour in its chain.
TEST(UndoHistory, ChangesAfterATakeBackUndoAndRedoUnderTheirOwnKeys)
{
    CGlimmerixDoc doc;
    StartingPicture(doc);
    const std::string saved = WriteToBytes(doc.m_mapPegs);
    for (const Edit& e : Line(3, 0, 19, EKeyForm::Drag, kHole))
        doc.EditCell(e.col, e.row, e.form, e.kind);
    const CUndoHistory::CMark mark = doc.MarkEdits();
    const std::string atMark = WriteToBytes(doc.m_mapPegs);
    for (const Edit& e : Line(6, 0, 39, EKeyForm::Drag, kHole))
        doc.EditCell(e.col, e.row, e.form, e.kind);
    ASSERT_TRUE(doc.TakeBackEdits(mark));
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), atMark);
    for (const Edit& e : Line(3, 20, 39, EKeyForm::Drag, kHole))
        doc.EditCell(e.col, e.row, e.form, e.kind);
    doc.EditCell(2, 1, EKeyForm::Click, kRed);
    doc.EndStroke();
    const std::string edited = WriteToBytes(doc.m_mapPegs);

    std::vector<std::pair<int, int>> touched;
    ASSERT_TRUE(doc.Undo(touched));
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), saved);
    EXPECT_FALSE(doc.CanUndo());
    ASSERT_TRUE(doc.Redo(touched));
    EXPECT_EQ(WriteToBytes(doc.m_mapPegs), edited);
}
