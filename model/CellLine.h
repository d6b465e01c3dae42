// The cells a straight stroke crosses between two cells of the board.
#pragma once

#include <functional>

// Visits the cells of the Bresenham line from (fromCol, fromRow) to (toCol, toRow), both ends included,
// in order from the first: one cell per column on a shallow line, one per row on a steep one, so a
// diagonal is a thin chain of cells, never a staircase. Any cells, on the board or off it.
void ForEachCellOnLine(
    int fromCol, int fromRow, int toCol, int toRow, const std::function<void(int col, int row)>& visit);
