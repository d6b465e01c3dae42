// tests/model/FillTest.cpp — a fill that slips through a diagonal, stops short of the board's edge, spills
// over pegs of another colour, or leaves an undo step for a click that changed nothing.
#include "BoardText.h"

#include <gtest/gtest.h>

namespace {

struct FillCase {
    const char* name;
    std::vector<std::string> before; // from the top-left hole; the rest of the board is empty
    int col, row;
    char kind; // a colour letter, or 'X' for the red X
    std::size_t changed; // cells changed on the whole board
    std::vector<std::string> after; // the same rows afterwards
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class FillTest : public ::testing::TestWithParam<FillCase> { };

} // namespace

TEST_P(FillTest, FillsTheConnectedAreaAndNothingElse)
{
    const FillCase& c = GetParam();
    CGlimmerixDoc doc;
    Draw(doc, c.before);
    CCellsHintRecorder view;
    doc.AddView(&view);
    const EPegKind kind = c.kind == 'X' ? EPegKind::Hole : KindOfLetter(c.kind);

    EXPECT_EQ(doc.Fill(c.col, c.row, kind), c.changed);
    EXPECT_EQ(Shown(doc, static_cast<int>(c.after[0].size()), static_cast<int>(c.after.size())), c.after);
    EXPECT_EQ(doc.IsModified(), c.changed > 0);
    EXPECT_EQ(doc.CanUndo(), c.changed > 0) << "one step, or none for a fill that changed nothing";
    ASSERT_EQ(view.cellUpdates.size(), c.changed > 0 ? 1u : 0u);
    if (c.changed > 0) {
        EXPECT_EQ(view.cellUpdates[0].size(), c.changed) << "every changed cell is repainted";
        std::vector<std::pair<int, int>> touched;
        ASSERT_TRUE(doc.Undo(touched));
        for (std::size_t row = 0; row < c.before.size(); ++row)
            EXPECT_EQ(Shown(doc, static_cast<int>(c.before[row].size()), static_cast<int>(row + 1))[row],
                c.before[row]);
        EXPECT_FALSE(doc.CanUndo()) << "the whole fill is one step";
        EXPECT_FALSE(doc.IsModified());
    }
    doc.RemoveView(&view);
}

INSTANTIATE_TEST_SUITE_P(Areas, FillTest,
    ::testing::Values(FillCase { "ClosedRing", { "RRRRR.", "R...R.", "R...R.", "RRRRR.", "......" }, 2, 1,
                          'B', 6, { "RRRRR.", "RBBBR.", "RBBBR.", "RRRRR.", "......" } },
        FillCase { "RingWithAGapRunsOutOverTheBoard", { "RRRRR", "R...R", "R....", "RRRRR" }, 2, 1, 'B',
            kBoardCells - 13, { "RRRRRB", "RBBBRB", "RBBBBB", "RRRRRB", "BBBBBB" } },
        // Four-neighbour filling: a diagonal chain of pegs is a wall.
        FillCase {
            "DiagonalWallHolds", { "..R", ".R.", "R.." }, 0, 0, 'Y', 3, { "YYR.", "YR..", "R...", "...." } },
        FillCase { "EmptyBoard", {}, 17, 11, 'G', kBoardCells, { "GGGG", "GGGG" } },
        FillCase { "RegionTouchingTheEdge", { "..R", "..R", "RRR" }, 0, 0, 'O', 4,
            { "OOR.", "OOR.", "RRR.", "...." } },
        FillCase { "RecoloursTheConnectedPegsOfOneColour", { "GGA.G", "G.G.G", "GGG.." }, 0, 0, 'P', 7,
            { "PPA.G", "P.P.G", "PPP..", "....." } },
        FillCase { "RedXPullsOutTheConnectedPegsOfTheClickedColour", { "GGA.G", "G.G.G", "GGG.." }, 1, 2, 'X',
            7, { "..A.G", "....G", ".....", "....." } },
        FillCase { "RedXOnAnEmptyHoleDoesNothing", { "GG" }, 3, 3, 'X', 0, { "GG.." } },
        FillCase { "ClickOnTheChosenColourDoesNothing", { "BB.", "B.B" }, 1, 0, 'B', 0, { "BB.", "B.B" } },
        FillCase { "OffTheBoardDoesNothing", { "R" }, 40, 0, 'B', 0, { "R." } }),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });
