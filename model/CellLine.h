// The cells a straight stroke crosses between two cells of the board.
#pragma once

#include <cstdlib>

// Visits the cells of the Bresenham line from (fromCol, fromRow) to (toCol, toRow), both ends included,
// in order from the first: one cell per column on a shallow line, one per row on a steep one, so a
// diagonal is a thin chain of cells, never a staircase. Any cells, on the board or off it. Integer only,
// so a stroke lands on the same cells on every machine. visit(int col, int row) is called directly, not
// through a std::function: a drag walks a line at every step of the pointer.
template <class F> void ForEachCellOnLine(int fromCol, int fromRow, int toCol, int toRow, F&& visit)
{
    const int dx = std::abs(toCol - fromCol);
    const int dy = -std::abs(toRow - fromRow);
    const int stepX = fromCol < toCol ? 1 : -1;
    const int stepY = fromRow < toRow ? 1 : -1;
    // err carries both axes' distance from the ideal line: a step on one axis only while the other's
    // share stays within half a cell, which is what keeps diagonals one cell thick.
    int err = dx + dy;
    int col = fromCol;
    int row = fromRow;
    for (;;) {
        visit(col, row);
        if (col == toCol && row == toRow)
            return;
        const int twice = 2 * err;
        if (twice >= dy) {
            err += dy;
            col += stepX;
        }
        if (twice <= dx) {
            err += dx;
            row += stepY;
        }
    }
}
