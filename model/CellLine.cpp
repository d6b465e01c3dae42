// Bresenham's walk over cells, integer only, so a stroke lands on the same cells on every machine.
#include "CellLine.h"

#include <cstdlib>

void ForEachCellOnLine(
    int fromCol, int fromRow, int toCol, int toRow, const std::function<void(int col, int row)>& visit)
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
