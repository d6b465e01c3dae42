// Mirror painting: every cell an edit touches is repeated around the board's centre lines.
#pragma once

#include "BoardCell.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class EMirror : std::int32_t { Off, LeftRight, TopBottom, FourWays };

// The cell itself first, then its images: column c and 39 - c, row r and 29 - r. The board has an even
// number of columns and rows, so an image never falls on the cell it comes from; a cell off the board has
// its images off the board too. Returns how many of out are filled (1, 2 or 4).
constexpr std::size_t MirrorImages(EMirror mode, CCell cell, std::array<CCell, 4>& out)
{
    const CCell across { kBoardColumns - 1 - cell.col, cell.row };
    const CCell down { cell.col, kBoardRows - 1 - cell.row };
    out[0] = cell;
    switch (mode) {
    case EMirror::LeftRight:
        out[1] = across;
        return 2;
    case EMirror::TopBottom:
        out[1] = down;
        return 2;
    case EMirror::FourWays:
        out[1] = across;
        out[2] = down;
        out[3] = { across.col, down.row };
        return 4;
    case EMirror::Off:
        break;
    }
    return 1;
}
