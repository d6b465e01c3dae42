// Line, rectangle and ellipse outlines on the cell grid, integer only, so a shape lands on the same cells
// on every machine.
#include "Shapes.h"

#include "CellLine.h"

#include <algorithm>
#include <cstdlib>

namespace {

int SignOr1(int v)
{
    return v < 0 ? -1 : 1;
}

} // namespace

CCell ConstrainedEnd(EShape shape, CCell from, CCell to, bool constrain)
{
    if (!constrain)
        return to;
    const int dx = to.col - from.col;
    const int dy = to.row - from.row;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const int side = std::max(ax, ay);
    if (shape == EShape::Line) {
        // tan 22.5 degrees is 0.41421...; 5741 / 13860 is below it by less than 1e-8, far finer than any
        // angle the board's 40 columns can make.
        if (static_cast<long>(ay) * 13860 <= static_cast<long>(ax) * 5741)
            return { to.col, from.row };
        if (static_cast<long>(ax) * 13860 <= static_cast<long>(ay) * 5741)
            return { from.col, to.row };
    }
    return { from.col + SignOr1(dx) * side, from.row + SignOr1(dy) * side };
}

std::vector<CCell> LineCells(CCell from, CCell to)
{
    std::vector<CCell> cells;
    ForEachCellOnLine(from.col, from.row, to.col, to.row, [&](int col, int row) {
        cells.push_back({ col, row });
    });
    return cells;
}

std::vector<CCell> RectangleOutline(CCell from, CCell to)
{
    const int left = std::min(from.col, to.col);
    const int right = std::max(from.col, to.col);
    const int top = std::min(from.row, to.row);
    const int bottom = std::max(from.row, to.row);
    std::vector<CCell> cells;
    // A box one cell wide or high is a single run: walking its four sides would place cells twice.
    if (left == right || top == bottom) {
        for (int row = top; row <= bottom; ++row)
            for (int col = left; col <= right; ++col)
                cells.push_back({ col, row });
        return cells;
    }
    for (int col = left; col <= right; ++col)
        cells.push_back({ col, top });
    for (int row = top + 1; row <= bottom; ++row)
        cells.push_back({ right, row });
    for (int col = right - 1; col >= left; --col)
        cells.push_back({ col, bottom });
    for (int row = bottom - 1; row > top; --row)
        cells.push_back({ left, row });
    return cells;
}

std::vector<CCell> EllipseOutline(CCell from, CCell to)
{
    // The error-term walk of an ellipse inscribed in a box, all four quadrants at once: each step places a
    // cell and its three reflections in the box, which is what keeps the outline symmetric even when the
    // box has an even width or height and its centre lies between cells. The error terms are scaled so
    // that such a centre still needs no fractions.
    int x0 = std::min(from.col, to.col);
    int x1 = std::max(from.col, to.col);
    int y0 = std::min(from.row, to.row);
    int y1 = std::max(from.row, to.row);
    const long a = x1 - x0;
    const long b = y1 - y0;
    const long b1 = b & 1;
    long dx = 4 * (1 - a) * b * b;
    long dy = 4 * (b1 + 1) * a * a;
    long err = dx + dy + b1 * a * a;
    y0 += static_cast<int>((b + 1) / 2);
    y1 = y0 - static_cast<int>(b1);
    const long aa8 = 8 * a * a;
    const long bb8 = 8 * b * b;

    std::vector<CCell> cells;
    const auto put = [&](int col, int row) { cells.push_back({ col, row }); };
    do {
        put(x1, y0);
        put(x0, y0);
        put(x0, y1);
        put(x1, y1);
        const long e2 = 2 * err;
        if (e2 <= dy) {
            ++y0;
            --y1;
            dy += aa8;
            err += dy;
        }
        if (e2 >= dx || 2 * err > dy) {
            ++x0;
            --x1;
            dx += bb8;
            err += dx;
        }
    } while (x0 <= x1);
    // A box one or two cells wide ends the walk before the tips at the top and bottom are reached.
    while (y0 - y1 <= b) {
        put(x0 - 1, y0);
        put(x1 + 1, y0++);
        put(x0 - 1, y1);
        put(x1 + 1, y1--);
    }
    // Where the reflections meet (the middle column or row of an odd box), one cell came several times.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::vector<CCell> ShapeCells(EShape shape, CCell from, CCell to, bool constrain)
{
    const CCell end = ConstrainedEnd(shape, from, to, constrain);
    std::vector<CCell> cells;
    switch (shape) {
    case EShape::Line:
        cells = LineCells(from, end);
        break;
    case EShape::Rectangle:
        cells = RectangleOutline(from, end);
        break;
    case EShape::Ellipse:
        cells = EllipseOutline(from, end);
        break;
    }
    std::erase_if(cells, [](CCell c) { return !IsOnBoard(c); });
    return cells;
}
