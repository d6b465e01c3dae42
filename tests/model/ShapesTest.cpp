// tests/model/ShapesTest.cpp — an outline with a gap lets a fill run out; a doubled cell is an undo record
// and a repaint too many; a lopsided ellipse or a line that misses its end cell looks wrong to a child.
#include "Shapes.h"

#include "BoardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// Chebyshev distance of exactly one: the eight neighbours touch and a cell does not touch itself;
// (3,4) and (4,5) give 1.
bool Touch8(CCell a, CCell b)
{
    return std::max(std::abs(a.col - b.col), std::abs(a.row - b.row)) == 1;
}

// Whether the cells form one piece when diagonal neighbours count as touching.
bool Connected8(const std::vector<CCell>& cells)
{
    // An empty list counts as one piece, so callers need no special case.
    if (cells.empty())
        return true;
    std::set<CCell> left(cells.begin() + 1, cells.end());
    std::vector<CCell> todo { cells.front() };
    while (!todo.empty()) {
        const CCell c = todo.back();
        todo.pop_back();
        for (auto it = left.begin(); it != left.end();) {
            if (Touch8(*it, c)) {
                todo.push_back(*it);
                it = left.erase(it);
            } else {
                ++it;
            }
        }
    }
    return left.empty();
}

// Whether a 4-neighbour walk from the middle of the box reaches outside it without crossing the outline.
bool Leaks(const std::vector<CCell>& outline, CCell from, CCell to)
{
    // The box is the shape's bounds widened by one cell on every side, so its frame ring lies
    // wholly outside the outline.
    const int left = std::min(from.col, to.col) - 1;
    const int right = std::max(from.col, to.col) + 1;
    const int top = std::min(from.row, to.row) - 1;
    const int bottom = std::max(from.row, to.row) + 1;
    const std::set<CCell> wall(outline.begin(), outline.end());
    // From (0,0) to (39,29) this gives left -1, right 40, top -1, bottom 30, and middle (19,14).
    const CCell middle { (left + right) / 2, (top + bottom) / 2 };
    // A middle on the outline itself has no inside to start from, so it is reported as not
    // leaking.
    if (wall.count(middle))
        return false;
    std::set<CCell> seen { middle };
    std::vector<CCell> todo { middle };
    while (!todo.empty()) {
        const CCell c = todo.back();
        todo.pop_back();
        // Reaching the frame ring means the walk got out through a gap.
        if (c.col == left || c.col == right || c.row == top || c.row == bottom)
            return true;
        // Only the four orthogonal neighbours are stepped to, so an outline whose cells meet only
        // at corners still counts as closed here.
        for (const CCell n : { CCell { c.col - 1, c.row }, CCell { c.col + 1, c.row },
                 CCell { c.col, c.row - 1 }, CCell { c.col, c.row + 1 } }) {
            if (!wall.count(n) && seen.insert(n).second)
                todo.push_back(n);
        }
    }
    return false;
}

// Takes the cells by value, so sorting does not reorder the caller's vector.
bool HasDoubles(std::vector<CCell> cells)
{
    std::sort(cells.begin(), cells.end());
    return std::adjacent_find(cells.begin(), cells.end()) != cells.end();
}

} // namespace

struct OctantCase {
    const char* name;
    CCell to; // from (20, 15)
};

TEST(ShapeLine, EveryOctantRunsGaplessAndThinFromEndToEnd)
{
    const CCell from { 20, 15 };
    const OctantCase cases[] = {
        { "east, shallow", { 33, 19 } },
        { "south-east, steep", { 24, 28 } },
        { "south-west, steep", { 17, 29 } },
        { "west, shallow", { 2, 20 } },
        { "west, shallow up", { 1, 9 } },
        { "north-west, steep", { 15, 0 } },
        { "north-east, steep", { 27, 1 } },
        { "east, shallow up", { 39, 10 } },
        { "straight right", { 30, 15 } },
        { "straight up", { 20, 3 } },
        { "diagonal", { 10, 5 } },
    };
    for (const OctantCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CCell> line = ShapeCells(EShape::Line, from, c.to, false);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), from);
        EXPECT_EQ(line.back(), c.to);
        // One cell per step along the longer axis: any more is a doubled or thick cell, any fewer a gap.
        const int steps = std::max(std::abs(c.to.col - from.col), std::abs(c.to.row - from.row));
        // East, shallow: (20,15) to (33,19) gives steps max(13, 4) = 13, so 14 cells.
        EXPECT_EQ(line.size(), static_cast<std::size_t>(steps) + 1);
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_TRUE(Touch8(line[i - 1], line[i])) << "gap after " << line[i - 1];
    }
}

TEST(ShapeLine, PlacesTheCellsAStrokeWouldPaint)
{
    // Each end is drawn twice: once as a drag stroke of EditCell then EditLine, once as a placed
    // line. Both documents must hold the same cells, and PlaceShape's count must match.
    for (const CCell to : { CCell { 37, 4 }, CCell { 3, 27 }, CCell { 22, 29 } }) {
        CGlimmerixDoc stroke;
        stroke.EditCell(8, 12, EKeyForm::Drag, EPegKind::Blue);
        stroke.EditLine(8, 12, to.col, to.row, EPegKind::Blue, [](int, int, const CPegEdit&) {});
        CGlimmerixDoc shape;
        EXPECT_EQ(
            shape.PlaceShape(EShape::Line, { 8, 12 }, to, false, EPegKind::Blue), PegCells(stroke).size());
        EXPECT_EQ(PegCells(shape), PegCells(stroke)) << "to " << to;
    }
}

struct ConstrainCase {
    const char* name;
    EShape shape;
    CCell from, to, end;
};

TEST(ShapeConstrain, TurnsLinesToTheNearestEighthAndBoxesToSquares)
{
    // Steep diagonal: (20,15) to (26,20) is 6 across and 5 down and snaps to the diagonal (26,21).
    // The lower-right square, 7 across and 3 down, takes the longer side both ways and ends at
    // (12,12).
    const ConstrainCase cases[] = {
        { "nearly level line", EShape::Line, { 20, 15 }, { 30, 18 }, { 30, 15 } },
        { "nearly upright line", EShape::Line, { 20, 15 }, { 22, 3 }, { 20, 3 } },
        { "steep diagonal", EShape::Line, { 20, 15 }, { 26, 20 }, { 26, 21 } },
        { "diagonal up and left", EShape::Line, { 20, 15 }, { 14, 10 }, { 14, 9 } },
        { "square to the lower right", EShape::Rectangle, { 5, 5 }, { 12, 8 }, { 12, 12 } },
        { "square to the lower left", EShape::Rectangle, { 5, 5 }, { 1, 7 }, { 1, 9 } },
        { "circle upwards", EShape::Ellipse, { 10, 20 }, { 13, 11 }, { 19, 11 } },
        { "a point stays a point", EShape::Ellipse, { 10, 20 }, { 10, 20 }, { 10, 20 } },
    };
    for (const ConstrainCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConstrainedEnd(c.shape, c.from, c.to, true), c.end);
        // Without the constraint, the end passes through unchanged.
        EXPECT_EQ(ConstrainedEnd(c.shape, c.from, c.to, false), c.to);
    }
}

TEST(ShapeConstrain, ASquareHasFourEqualSidesAndACircleIsRoundBothWays)
{
    for (int side = 1; side <= 30; ++side) {
        SCOPED_TRACE(side);
        // The drag ends at half the side's height; constrained, it becomes a side by side square.
        // Its border has 4 * side - 4 cells, so 5 gives 16, and it is a single cell when side is
        // 1.
        const std::vector<CCell> square
            = ShapeCells(EShape::Rectangle, { 0, 0 }, { side - 1, side / 2 }, true);
        EXPECT_EQ(square.size(), side == 1 ? 1u : static_cast<std::size_t>(4 * side - 4));
        const std::vector<CCell> circle = ShapeCells(EShape::Ellipse, { 0, 0 }, { side - 1, 0 }, true);
        const std::set<CCell> cells(circle.begin(), circle.end());
        // Swapping column and row mirrors a cell across the main diagonal; every cell's mirror
        // must be in the outline too.
        for (const CCell& c : circle)
            EXPECT_TRUE(cells.count({ c.row, c.col })) << c << " has no partner across the diagonal";
    }
}

TEST(ShapeRectangle, EverySizeIsItsBorderEachCellOnce)
{
    for (int width = 1; width <= kBoardColumns; ++width) {
        for (int height = 1; height <= kBoardRows; ++height) {
            SCOPED_TRACE(::testing::Message() << width << "x" << height);
            // Dragged from the lower right to the upper left: the corners' order must not matter.
            const std::vector<CCell> cells
                = ShapeCells(EShape::Rectangle, { width - 1, height - 1 }, { 0, 0 }, false);
            // A one-wide or one-high rectangle is solid, width * height cells; otherwise the
            // border is 2 * (w + h) - 4, so 4 x 3 gives 10.
            const std::size_t border = width == 1 || height == 1
                ? static_cast<std::size_t>(width * height)
                : static_cast<std::size_t>(2 * (width + height) - 4);
            ASSERT_EQ(cells.size(), border);
            ASSERT_FALSE(HasDoubles(cells));
            for (const CCell& c : cells)
                ASSERT_TRUE(c.col == 0 || c.row == 0 || c.col == width - 1 || c.row == height - 1) << c;
            // Diagonal steps count as touching, so a border missing a cell anywhere fails here.
            ASSERT_TRUE(Connected8(cells));
        }
    }
}

TEST(ShapeEllipse, EverySizeIsClosedSymmetricAndEachCellOnce)
{
    for (int width = 1; width <= kBoardColumns; ++width) {
        for (int height = 1; height <= kBoardRows; ++height) {
            SCOPED_TRACE(::testing::Message() << width << "x" << height);
            // Boxes hang from the board's top-right corner, so the widest ones span the whole
            // board.
            const CCell from { kBoardColumns - width, 0 };
            const CCell to { kBoardColumns - 1, height - 1 };
            // The corners go in as `to`, `from`, the reverse of their order in the next test, so
            // the outline must not depend on which corner comes first.
            const std::vector<CCell> cells = EllipseOutline(to, from);
            ASSERT_FALSE(HasDoubles(cells));
            ASSERT_TRUE(Connected8(cells));
            const std::set<CCell> set(cells.begin(), cells.end());
            int reached = 0;
            for (const CCell& c : cells) {
                ASSERT_TRUE(c.col >= from.col && c.col <= to.col && c.row >= from.row && c.row <= to.row)
                    << c;
                // A mirrored cell's column is from.col + to.col - c.col: in a box from column 35
                // to 39, column 36 pairs with 38.
                ASSERT_TRUE(set.count({ from.col + to.col - c.col, c.row }))
                    << c << " not mirrored left-right";
                ASSERT_TRUE(set.count({ c.col, from.row + to.row - c.row }))
                    << c << " not mirrored top-bottom";
                // One bit per side: 1 left, 2 right, 4 top, 8 bottom; 15 means each side was
                // touched.
                reached |= (c.col == from.col) | (c.col == to.col) << 1 | (c.row == from.row) << 2
                    | (c.row == to.row) << 3;
            }
            EXPECT_EQ(reached, 15) << "the outline must touch all four sides of its box";
            // A box under 3 cells either way has no inside cell that could leak.
            if (width >= 3 && height >= 3) {
                ASSERT_FALSE(Leaks(cells, from, to)) << "a fill inside would run out";
            }
        }
    }
}

TEST(ShapeEllipse, IsOneCellThickUnlessVeryFlat)
{
    // A filled 2 x 2 block is a corner drawn twice as thick. Only the two-row tips of an ellipse much longer
    // than it is high (or the reverse) are drawn so, and only there does the true curve pass through both.
    for (int width = 5; width <= kBoardColumns; ++width) {
        // Together with the skip below, these keep the box within 2 to 1 either way; flatter
        // ellipses may have the doubled tips the comment above allows.
        for (int height = 5; height <= kBoardRows && height <= 2 * width; ++height) {
            if (width > 2 * height)
                continue;
            SCOPED_TRACE(::testing::Message() << width << "x" << height);
            const std::vector<CCell> cells = EllipseOutline({ 0, 0 }, { width - 1, height - 1 });
            const std::set<CCell> set(cells.begin(), cells.end());
            for (const CCell& c : cells) {
                // c is the top-left of the 2 x 2 block checked, so every block the outline could
                // hold is looked at once.
                ASSERT_FALSE(set.count({ c.col + 1, c.row }) && set.count({ c.col, c.row + 1 })
                    && set.count({ c.col + 1, c.row + 1 }))
                    << "a block of four at " << c;
            }
        }
    }
}

TEST(ShapePlace, ClipsToTheBoardAsOneUndoStep)
{
    CGlimmerixDoc doc;
    // Half the circle lies beyond the right edge.
    const std::vector<CCell> preview = ShapeCells(EShape::Ellipse, { 30, 5 }, { 49, 24 }, false);
    for (const CCell& c : preview)
        EXPECT_TRUE(IsOnBoard(c)) << c;
    EXPECT_EQ(doc.PlaceShape(EShape::Ellipse, { 30, 5 }, { 49, 24 }, false, EPegKind::Green), preview.size());
    EXPECT_EQ(PegCells(doc), std::set<CCell>(preview.begin(), preview.end()));
    EXPECT_TRUE(doc.IsModified());
    std::vector<std::pair<int, int>> touched;
    // The whole shape went in as one step: a single Undo empties the board and leaves nothing more
    // to undo.
    EXPECT_TRUE(doc.Undo(touched));
    EXPECT_TRUE(doc.m_mapPegs.IsEmpty());
    EXPECT_FALSE(doc.CanUndo());
}
