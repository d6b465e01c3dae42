// tests/model/PlacementOrderTest.cpp — the show lights the pegs one by one in the order the child pushed
// them in: a slip here lights a picture in an order the child never drew it in, or loses a peg from it.
#include "GlimmerixDoc.h"

#include "PictureTestUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>; // top-left pixels

// Column and row to the cell's top-left pixel.
std::pair<std::int32_t, std::int32_t> At(int col, int row)
{
    return { col * 16, row * 16 };
}

void Click(CGlimmerixDoc& doc, int col, int row, EPegKind kind = EPegKind::Red)
{
    doc.EditCell(col, row, EKeyForm::Click, kind);
    doc.EndStroke();
}

struct OrderCase {
    const char* name;
    std::function<void(CGlimmerixDoc&)> act; // on an empty document
    Cells expected;
};

class PlacementOrderTest : public ::testing::TestWithParam<OrderCase> { };

TEST_P(PlacementOrderTest, LightsTheCellsInTheOrderTheyWentIn)
{
    CGlimmerixDoc doc;
    GetParam().act(doc);
    EXPECT_EQ(doc.CellsInPlacementOrder(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, PlacementOrderTest,
    ::testing::Values(
        // Bottom-right first: row order would be the opposite.
        OrderCase { "clicks in pushing order, not row order",
            [](CGlimmerixDoc& d) {
                Click(d, 39, 29);
                Click(d, 0, 0);
                Click(d, 5, 3);
            },
            { At(39, 29), At(0, 0), At(5, 3) } },
        OrderCase { "a drag in the order it crossed the cells",
            [](CGlimmerixDoc& d) {
                d.EditCell(6, 2, EKeyForm::Click, EPegKind::Blue);
                d.EditLine(6, 2, 3, 2, EPegKind::Blue, [](int, int, const CPegEdit&) {});
                d.EndStroke();
            },
            { At(6, 2), At(5, 2), At(4, 2), At(3, 2) } },
        OrderCase { "a recoloured peg is pushed in anew",
            [](CGlimmerixDoc& d) {
                Click(d, 1, 1);
                Click(d, 2, 1);
                Click(d, 1, 1, EPegKind::Green);
            },
            { At(2, 1), At(1, 1) } },
        OrderCase { "a peg pulled out is forgotten, one pushed in there again goes last",
            [](CGlimmerixDoc& d) {
                Click(d, 1, 1);
                Click(d, 2, 1);
                Click(d, 3, 1);
                Click(d, 1, 1, EPegKind::Hole);
                Click(d, 2, 1, EPegKind::Hole);
                Click(d, 2, 1);
            },
            { At(3, 1), At(2, 1) } },
        OrderCase { "an undone peg is gone; redone, it comes back last",
            [](CGlimmerixDoc& d) {
                Click(d, 1, 1);
                Click(d, 2, 1);
                Click(d, 3, 1);
                std::vector<std::pair<int, int>> touched;
                d.Undo(touched);
                d.Undo(touched);
                d.Redo(touched);
                Click(d, 4, 1);
            },
            { At(1, 1), At(2, 1), At(4, 1) } },
        OrderCase { "an undone removal brings the peg back where the undo happened",
            [](CGlimmerixDoc& d) {
                Click(d, 1, 1);
                Click(d, 2, 1);
                Click(d, 1, 1, EPegKind::Hole);
                std::vector<std::pair<int, int>> touched;
                d.Undo(touched);
                Click(d, 3, 1);
            },
            { At(2, 1), At(1, 1), At(3, 1) } },
        OrderCase { "with the mirror on, each peg's image goes in right after it",
            [](CGlimmerixDoc& d) {
                d.m_nMirror = EMirror::LeftRight;
                Click(d, 2, 5);
                Click(d, 10, 1);
            },
            { At(2, 5), At(37, 5), At(10, 1), At(29, 1) } },
        OrderCase { "a new picture starts afresh",
            [](CGlimmerixDoc& d) {
                Click(d, 9, 9);
                Click(d, 8, 8);
                d.DeleteContents();
                Click(d, 7, 7);
                Click(d, 3, 3);
            },
            { At(7, 7), At(3, 3) } }),
    [](const ::testing::TestParamInfo<OrderCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Every tool pushes pegs in: a fill's pegs come after those pushed in before it, none of them left out.
TEST(PlacementOrderTools, AFillsPegsComeAfterThoseBeforeIt)
{
    CGlimmerixDoc doc;
    Click(doc, 20, 10);
    ASSERT_EQ(doc.Fill(0, 0, EPegKind::Blue), 1199u);
    const Cells cells = doc.CellsInPlacementOrder();
    ASSERT_EQ(cells.size(), 1200u);
    EXPECT_EQ(cells.front(), At(20, 10));
}

// Pegs that came from a file were pushed in before this session: they light after the session's own,
// row by row from the top, each row from the left, whatever order the file holds them in.
TEST(PlacementOrderFromFile, FilePegsLightRowByRowAfterTheSessionsOwn)
{
    CGlimmerixDoc source;
    // Two records in one cell (both key forms) must light once.
    source.m_mapPegs.SetAt("48,160", std::make_unique<CPeg>(1, 160, 48));
    source.m_mapPegs.SetAt("3,10", std::make_unique<CPeg>(2, 160, 48));
    source.m_mapPegs.SetAt("0,320", std::make_unique<CPeg>(0, 320, 0));
    source.m_mapPegs.SetAt("48,16", std::make_unique<CPeg>(3, 16, 48));
    source.m_mapPegs.SetAt("0,32", std::make_unique<CPeg>(4, 32, 0));
    CGlimmerixDoc doc;
    Click(doc, 39, 29); // before the open: belongs to the old picture
    doc.ReplaceContents(source);
    Click(doc, 20, 20);
    Click(doc, 0, 29);
    EXPECT_EQ(doc.CellsInPlacementOrder(),
        (Cells { At(20, 20), At(0, 29), { 32, 0 }, { 320, 0 }, { 16, 48 }, { 160, 48 } }));
}

} // namespace
