// tests/model/CellLineTest.cpp — a line walk that skips a cell leaves a gap in a fast stroke; one that
// steps both ways at once paints a thick staircase; one that overshoots paints past the pointer.
#include "CellLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>; // column, row

Cells Walk(int fromCol, int fromRow, int toCol, int toRow)
{
    Cells cells;
    ForEachCellOnLine(
        fromCol, fromRow, toCol, toRow, [&](int col, int row) { cells.emplace_back(col, row); });
    return cells;
}

struct LineCase {
    const char* name;
    int fromCol, fromRow, toCol, toRow;
    Cells expected;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class CellLineTest : public ::testing::TestWithParam<LineCase> { };

} // namespace

TEST_P(CellLineTest, VisitsTheExpectedCellsInStrokeOrder)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(Walk(c.fromCol, c.fromRow, c.toCol, c.toRow), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Strokes, CellLineTest,
    ::testing::Values(LineCase { "Rightwards", 1, 2, 4, 2, { { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 } } },
        LineCase { "Leftwards", 4, 2, 1, 2, { { 4, 2 }, { 3, 2 }, { 2, 2 }, { 1, 2 } } },
        LineCase { "Downwards", 3, 1, 3, 4, { { 3, 1 }, { 3, 2 }, { 3, 3 }, { 3, 4 } } },
        LineCase { "Upwards", 3, 4, 3, 2, { { 3, 4 }, { 3, 3 }, { 3, 2 } } },
        LineCase { "DiagonalDownRight", 0, 0, 3, 3, { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 } } },
        LineCase { "DiagonalDownLeft", 3, 0, 0, 3, { { 3, 0 }, { 2, 1 }, { 1, 2 }, { 0, 3 } } },
        LineCase { "DiagonalUpLeft", 5, 5, 3, 3, { { 5, 5 }, { 4, 4 }, { 3, 3 } } },
        LineCase { "DiagonalUpRight", 0, 2, 2, 0, { { 0, 2 }, { 1, 1 }, { 2, 0 } } },
        // One cell per column, each in the row nearest the true line (y = x / 3).
        LineCase {
            "Shallow", 0, 0, 6, 2, { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 2 }, { 6, 2 } } },
        LineCase {
            "Steep", 0, 0, 2, 6, { { 0, 0 }, { 0, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 2, 5 }, { 2, 6 } } },
        LineCase { "SameCell", 7, 9, 7, 9, { { 7, 9 } } },
        // A drag reports the pointer beside the board too; the walk must not treat those as special.
        LineCase { "FromLeftOfTheBoard", -2, 1, 1, 1, { { -2, 1 }, { -1, 1 }, { 0, 1 }, { 1, 1 } } }),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Every direction and slope: the ends are the given cells, each step goes to one of the eight
// neighbours, and there is exactly one cell per column (shallow) or row (steep): no gaps, no doubling.
TEST(CellLine, EveryLineIsUnbrokenAndOneCellThick)
{
    for (int dx = -9; dx <= 9; ++dx)
        for (int dy = -9; dy <= 9; ++dy) {
            SCOPED_TRACE(::testing::Message() << "to " << dx << "," << dy);
            const Cells cells = Walk(10, 20, 10 + dx, 20 + dy);
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)) + 1));
            EXPECT_EQ(cells.front(), std::make_pair(10, 20));
            EXPECT_EQ(cells.back(), std::make_pair(10 + dx, 20 + dy));
            for (std::size_t i = 1; i < cells.size(); ++i) {
                const int stepX = std::abs(cells[i].first - cells[i - 1].first);
                const int stepY = std::abs(cells[i].second - cells[i - 1].second);
                EXPECT_TRUE(stepX <= 1 && stepY <= 1 && stepX + stepY > 0) << "step " << i;
            }
        }
}
