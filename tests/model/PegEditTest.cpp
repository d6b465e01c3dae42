// tests/model/PegEditTest.cpp — an edit that finds the wrong records recolours or removes a peg in another
// cell, leaves a deleted peg to come back at the next redraw, or stores pegs nobody can see.
#include "GlimmerixDoc.h"

#include "PictureTestUtil.h"

#include <gtest/gtest.h>

#include "Archive.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <type_traits>

namespace {

constexpr int kHole = 8;

// The tables hold kinds as files store them, so a record's kind and an edit's read alike.
constexpr EPegKind Kind(int stored)
{
    return static_cast<EPegKind>(stored);
}

std::vector<PegAt> Sorted(std::vector<PegAt> pegs)
{
    std::sort(pegs.begin(), pegs.end(), [](const PegAt& a, const PegAt& b) { return a.key < b.key; });
    return pegs;
}

void Fill(CGlimmerixDoc& doc, const std::vector<PegAt>& pegs)
{
    for (const PegAt& p : pegs)
        doc.m_mapPegs.SetAt(p.key, std::make_unique<CPeg>(p.type, p.x, p.y));
}

struct EditCase {
    const char* name;
    std::vector<PegAt> before;
    int col, row;
    EKeyForm form;
    int kind;
    std::vector<PegAt> after;
    bool changed;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class PegEditTest : public ::testing::TestWithParam<EditCase> { };

} // namespace

TEST_P(PegEditTest, ChangesExactlyTheRecordsOfTheCell)
{
    const EditCase& c = GetParam();
    CGlimmerixDoc doc;
    Fill(doc, c.before);
    const CPegEdit edit = doc.EditCell(c.col, c.row, c.form, Kind(c.kind));
    EXPECT_EQ(Sorted(Contents(doc.m_mapPegs)), Sorted(c.after));
    EXPECT_EQ(edit.changed, c.changed);
    EXPECT_EQ(doc.IsModified(), c.changed);
    EXPECT_EQ(edit.shownKind, c.changed ? std::optional(Kind(c.kind)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cells, PegEditTest,
    ::testing::Values(EditCase { "ClickStoresTopLeftPixels", {}, 3, 2, EKeyForm::Click, 0,
                          { { "32,48", 0, 48, 32 } }, true },
        EditCase { "DragStoresRowColumn", {}, 3, 2, EKeyForm::Drag, 0, { { "2,3", 0, 48, 32 } }, true },
        EditCase {
            "LastCellOfTheBoard", {}, 39, 29, EKeyForm::Click, 5, { { "464,624", 5, 624, 464 } }, true },
        // The original added a second record under the click key; a redraw then picked either colour.
        EditCase { "ClickRecoloursADragRecord", { { "2,3", 0, 48, 32 } }, 3, 2, EKeyForm::Click, 1,
            { { "2,3", 1, 48, 32 } }, true },
        EditCase { "SameColourStillCounts", { { "2,3", 4, 48, 32 } }, 3, 2, EKeyForm::Drag, 4,
            { { "2,3", 4, 48, 32 } }, true },
        EditCase { "RecolourReachesBothForms", { { "2,3", 0, 48, 32 }, { "32,48", 2, 48, 32 } }, 3, 2,
            EKeyForm::Drag, 6, { { "2,3", 6, 48, 32 }, { "32,48", 6, 48, 32 } }, true },
        // The original left the other record, whose peg came back at the next redraw.
        EditCase { "DeleteRemovesBothForms", { { "2,3", 0, 48, 32 }, { "32,48", 2, 48, 32 } }, 3, 2,
            EKeyForm::Click, kHole, {}, true },
        EditCase { "DeleteOnAnEmptyHole", { { "2,3", 0, 48, 32 } }, 4, 2, EKeyForm::Click, kHole,
            { { "2,3", 0, 48, 32 } }, false },
        // Key 0,16 is the drag key of row 0, column 16: the original recoloured or removed that peg.
        EditCase { "ClickNextToTheCornerLeavesTheFarPeg", { { "0,16", 3, 256, 0 } }, 1, 0, EKeyForm::Click, 1,
            { { "0,16", 3, 256, 0 }, { "0,1", 1, 16, 0 } }, true },
        EditCase { "ClickDeleteNextToTheCornerLeavesTheFarPeg", { { "0,16", 3, 256, 0 } }, 1, 0,
            EKeyForm::Click, kHole, { { "0,16", 3, 256, 0 } }, false },
        EditCase { "DragOverAClickKeyLeavesThatPeg", { { "16,32", 3, 32, 16 } }, 32, 16, EKeyForm::Drag, 1,
            { { "16,32", 3, 32, 16 }, { "256,512", 1, 512, 256 } }, true },
        EditCase { "DragDeleteOverAClickKeyLeavesThatPeg", { { "16,32", 3, 32, 16 } }, 32, 16, EKeyForm::Drag,
            kHole, { { "16,32", 3, 32, 16 } }, false },
        // Only a made-up file fills both keys of a cell with pegs elsewhere; neither may be thrown away.
        EditCase { "BothKeysHeldElsewhere", { { "0,0", 3, 5, 5 } }, 0, 0, EKeyForm::Click, 1,
            { { "0,0", 3, 5, 5 } }, false },
        // The original stored invisible pegs beyond the board, saved with the picture.
        EditCase { "RightOfTheBoard", {}, 40, 0, EKeyForm::Click, 0, {}, false },
        EditCase { "BelowTheBoard", {}, 0, 30, EKeyForm::Drag, 0, {}, false },
        EditCase { "LeftOfTheBoard", {}, -1, 0, EKeyForm::Drag, 0, {}, false },
        EditCase { "SelectToolHasNoKind", { { "2,3", 0, 48, 32 } }, 3, 2, EKeyForm::Click, -1,
            { { "2,3", 0, 48, 32 } }, false }),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// A change made through the map itself would pass the cell index by: only a read-only view is given out.
static_assert(!std::is_convertible_v<CPegMap&, CMapStringToOb&>);
static_assert(std::is_convertible_v<const CPegMap&, const CMapStringToOb&>);

// The cell index must follow every way the map changes, or an edit misses records or finds ghosts.
TEST(PegEditIndex, FollowsEveryChangeOfThePicture)
{
    const std::string file
        = WriteToBytes(Picture({ { "2,3", 0, 48, 32 }, { "32,48", 1, 48, 32 }, { "9,9", 2, 144, 144 } }));
    const auto atCell = [](const PegAt& p) { return p.x == 48 && p.y == 32; };
    struct Step {
        const char* name;
        std::function<void(CGlimmerixDoc&)> change;
    };
    const Step steps[] = {
        { "edits alone", [](CGlimmerixDoc&) {} },
        { "load through Serialize",
            [&](CGlimmerixDoc& d) {
                std::istringstream in(file);
                CArchive ar(in);
                d.Serialize(ar);
            } },
        { "replaced by a peg elsewhere",
            [](CGlimmerixDoc& d) { d.m_mapPegs.SetAt("2,3", std::make_unique<CPeg>(0, 0, 0)); } },
        { "replaced by a peg in the cell",
            [](CGlimmerixDoc& d) { d.m_mapPegs.SetAt("10,10", std::make_unique<CPeg>(5, 48, 32)); } },
        { "removed", [](CGlimmerixDoc& d) { d.m_mapPegs.RemoveKey("32,48"); } },
        { "emptied, then a click",
            [](CGlimmerixDoc& d) {
                d.DeleteContents();
                d.EditCell(3, 2, EKeyForm::Click, Kind(0));
            } },
        { "emptied, then a drag",
            [](CGlimmerixDoc& d) {
                d.m_mapPegs.RemoveAll();
                d.EditCell(3, 2, EKeyForm::Drag, Kind(0));
            } },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        CGlimmerixDoc doc;
        // Built before the change, so the change has to be followed, not merely found by a fresh build.
        doc.EditCell(3, 2, EKeyForm::Click, Kind(0));
        doc.EditCell(10, 10, EKeyForm::Drag, Kind(1));
        doc.m_mapPegs.SetAt("2,3", std::make_unique<CPeg>(0, 48, 32)); // a second record in the cell
        s.change(doc);

        std::vector<PegAt> elsewhere = Contents(doc.m_mapPegs);
        const bool hadAny = std::erase_if(elsewhere, atCell) > 0;
        EXPECT_EQ(doc.EditCell(3, 2, EKeyForm::Click, Kind(kHole)).changed, hadAny);
        EXPECT_EQ(Sorted(Contents(doc.m_mapPegs)), Sorted(elsewhere))
            << "the cell's records go, every other stays";
    }
}

// The board's cells are indexed in a table of their own: undo and redo put records back and take them
// out through other doors than an edit, and New, Open and a picture taken from another document replace
// the whole table. A stale table hides a peg from the next edit or hands it one that is gone.
TEST(PegEditIndex, FollowsUndoRedoAndWholePictureChanges)
{
    struct Step {
        const char* name;
        std::function<void(CGlimmerixDoc&)> change;
    };
    const auto undo = [](CGlimmerixDoc& d) {
        std::vector<std::pair<int, int>> touched;
        ASSERT_TRUE(d.Undo(touched));
    };
    const auto redo = [](CGlimmerixDoc& d) {
        std::vector<std::pair<int, int>> touched;
        ASSERT_TRUE(d.Redo(touched));
    };
    const Step steps[] = {
        { "a delete undone",
            [&](CGlimmerixDoc& d) {
                d.EditCell(3, 2, EKeyForm::Click, Kind(kHole));
                undo(d);
            } },
        { "a delete undone and redone",
            [&](CGlimmerixDoc& d) {
                d.EditCell(3, 2, EKeyForm::Click, Kind(kHole));
                undo(d);
                redo(d);
            } },
        { "a recolour undone and redone",
            [&](CGlimmerixDoc& d) {
                d.EditCell(3, 2, EKeyForm::Drag, Kind(4));
                undo(d);
                redo(d);
            } },
        { "a peg in an emptied cell undone",
            [&](CGlimmerixDoc& d) {
                d.EditCell(3, 2, EKeyForm::Click, Kind(kHole));
                d.EndStroke();
                d.EditCell(3, 2, EKeyForm::Drag, Kind(4));
                undo(d);
            } },
        { "a peg in an emptied cell undone and redone",
            [&](CGlimmerixDoc& d) {
                d.EditCell(3, 2, EKeyForm::Click, Kind(kHole));
                d.EndStroke();
                d.EditCell(3, 2, EKeyForm::Drag, Kind(4));
                undo(d);
                redo(d);
            } },
        { "a new picture", [](CGlimmerixDoc& d) { d.OnNewDocument(); } },
        { "another document's picture",
            [](CGlimmerixDoc& d) {
                CGlimmerixDoc other;
                other.EditCell(9, 9, EKeyForm::Click, Kind(2)); // its own table built and in use
                other.m_mapPegs.SetAt("7,7", std::make_unique<CPeg>(3, 48, 32));
                d.ReplaceContents(other);
            } },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        CGlimmerixDoc doc;
        doc.EditCell(3, 2, EKeyForm::Click, Kind(0));
        doc.EditCell(10, 10, EKeyForm::Drag, Kind(1));
        doc.m_mapPegs.SetAt("2,3", std::make_unique<CPeg>(0, 48, 32)); // a second record in the cell
        doc.EndStroke();
        s.change(doc);
        doc.EndStroke();

        std::vector<PegAt> elsewhere = Contents(doc.m_mapPegs);
        const bool hadAny
            = std::erase_if(elsewhere, [](const PegAt& p) { return p.x == 48 && p.y == 32; }) > 0;
        EXPECT_EQ(doc.EditCell(3, 2, EKeyForm::Click, Kind(kHole)).changed, hadAny);
        EXPECT_EQ(Sorted(Contents(doc.m_mapPegs)), Sorted(elsewhere))
            << "the cell's records go, every other stays";
    }
}

// A stroke's stretch between two reported cells: the cells in between get pegs as a drag gives them,
// follow the same rules as one cell and are repainted, and leave with one undo, or a fast line stays half
// drawn.
TEST(PegEditLine, FillsTheCellsBetweenAsADragAndUndoesInOneStep)
{
    using Cells = std::vector<std::pair<int, int>>;
    struct LineCase {
        const char* name;
        std::vector<PegAt> before;
        int fromCol, fromRow, toCol, toRow, kind;
        std::vector<PegAt> after;
        Cells changed;
    };
    const LineCase cases[] = {
        // The first cell is where the stroke already is: it is not edited again.
        { "a shallow line, drag keys", {}, 0, 0, 4, 1, 2,
            { { "0,1", 2, 16, 0 }, { "1,2", 2, 32, 16 }, { "1,3", 2, 48, 16 }, { "1,4", 2, 64, 16 } },
            { { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 } } },
        { "recolours every record of a cell, adds no key there",
            { { "48,32", 0, 32, 48 }, { "3,2", 1, 32, 48 } }, 2, 0, 2, 3, 5,
            { { "48,32", 5, 32, 48 }, { "3,2", 5, 32, 48 }, { "1,2", 5, 32, 16 }, { "2,2", 5, 32, 32 } },
            { { 2, 1 }, { 2, 2 }, { 2, 3 } } },
        { "delete pulls out both key forms, skips empty holes, leaves the rest",
            { { "4,4", 0, 64, 64 }, { "5,5", 1, 80, 80 }, { "96,96", 2, 96, 96 }, { "6,6", 3, 96, 96 },
                { "9,9", 4, 144, 144 } },
            4, 4, 7, 7, kHole, { { "4,4", 0, 64, 64 }, { "9,9", 4, 144, 144 } }, { { 5, 5 }, { 6, 6 } } },
        // The pointer left the board and came back: only the board's cells on the way are painted.
        { "across the board's corner", {}, 37, -1, 41, 3, 6,
            { { "0,38", 6, 608, 0 }, { "1,39", 6, 624, 16 } }, { { 38, 0 }, { 39, 1 } } },
        { "select paints nothing", { { "0,1", 2, 16, 0 } }, 0, 0, 3, 0, -1, { { "0,1", 2, 16, 0 } }, {} },
        // A steady drag's steps: into a neighbouring cell, along a side or a corner, the line is that cell.
        { "a step into the next cell", {}, 3, 3, 4, 3, 1, { { "3,4", 1, 64, 48 } }, { { 4, 3 } } },
        { "a step across a corner", { { "32,32", 4, 32, 32 } }, 3, 3, 2, 2, 1, { { "32,32", 1, 32, 32 } },
            { { 2, 2 } } },
        { "no step: the stroke's own cell is not edited again", { { "3,3", 0, 48, 48 } }, 3, 3, 3, 3, 1,
            { { "3,3", 0, 48, 48 } }, {} },
        { "a step off the board edits nothing", {}, 39, 0, 40, 0, 1, {}, {} },
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGlimmerixDoc doc;
        Fill(doc, c.before);
        doc.EditCell(20, 20, EKeyForm::Click, Kind(0)); // an earlier stroke, which the undo must leave alone
        doc.EndStroke();
        const std::vector<PegAt> beforeStroke = Sorted(Contents(doc.m_mapPegs));
        Cells changed;
        const bool any = doc.EditLine(c.fromCol, c.fromRow, c.toCol, c.toRow, Kind(c.kind),
            [&](int col, int row, const CPegEdit& edit) {
                changed.emplace_back(col, row);
                EXPECT_EQ(edit.shownKind, Kind(c.kind));
            });
        std::vector<PegAt> after = c.after;
        after.push_back({ "320,320", 0, 320, 320 });
        EXPECT_EQ(Sorted(Contents(doc.m_mapPegs)), Sorted(after));
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(any, !c.changed.empty());

        std::vector<std::pair<int, int>> touched;
        ASSERT_TRUE(doc.Undo(touched));
        if (!c.changed.empty()) {
            EXPECT_EQ(Sorted(Contents(doc.m_mapPegs)), beforeStroke) << "one undo takes the whole stroke";
        }
    }
}
