// A hole of the board by column and row: the unit the drawing tools, the mirror and the guide work in.
#pragma once

#include "Board.h"

#include <cstddef>

struct CCell {
    int col = 0;
    int row = 0;
    bool operator==(const CCell&) const = default;
    // Row by row from the top, each row from the left: the order the board is read in.
    bool operator<(const CCell& other) const { return row != other.row ? row < other.row : col < other.col; }
};

constexpr bool IsOnBoard(CCell cell)
{
    return cell.col >= 0 && cell.col < kBoardColumns && cell.row >= 0 && cell.row < kBoardRows;
}

inline constexpr std::size_t kBoardCells = static_cast<std::size_t>(kBoardColumns) * kBoardRows;

// Row by row from the top left: an index into per-cell tables. The cell must be on the board.
constexpr std::size_t CellIndexOf(CCell cell)
{
    return static_cast<std::size_t>(cell.row) * kBoardColumns + static_cast<std::size_t>(cell.col);
}
