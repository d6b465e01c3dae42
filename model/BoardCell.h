// A hole of the board by column and row: the unit the drawing tools, the mirror and the guide work in.
#pragma once

#include "Board.h"

#include <cstddef>
#include <cstdint>
#include <optional>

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

// The per-cell table index of the cell whose top-left pixel is (x, y); none for any other pixel, which
// only a file's peg can stand at.
constexpr std::optional<std::size_t> CellIndexAtPixel(std::int32_t x, std::int32_t y)
{
    if (x < 0 || y < 0 || x % kCellSize != 0 || y % kCellSize != 0)
        return std::nullopt;
    const CCell cell { x / kCellSize, y / kCellSize };
    if (!IsOnBoard(cell))
        return std::nullopt;
    return CellIndexOf(cell);
}
