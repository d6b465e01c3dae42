// When each cell's peg went in during this session, so the show can light the pegs in the order the child
// pushed them in. Kept beside the picture, never in its file: a file knows nothing of how it was drawn.
#pragma once

#include "BoardCell.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CPlacementOrder {
public:
    // Cells are named by their top-left board pixel (x, y), as pegs are. Only the board's cells are kept,
    // the only ones an edit reaches: any other position sorts as a peg from a file.
    void Placed(std::int32_t x, std::int32_t y); // the cell's peg went in now: it moves behind all others
    void Removed(std::int32_t x, std::int32_t y); // the cell is empty again; a new peg there counts anew
    void Clear(); // a new or opened picture: nothing was pushed in yet

    // The cells, each named once, in lighting order: first those placed in this session, in the order
    // they went in, then the rest (pegs that came from a file) row by row from the top, each row from
    // the left.
    std::vector<std::pair<std::int32_t, std::int32_t>> Sort(
        std::vector<std::pair<std::int32_t, std::int32_t>> cells) const;

private:
    // A table of the board's cells rather than a hash map: a drag places a peg at every step, and a map
    // paid a node for each.
    std::array<std::uint64_t, kBoardCells> m_tickOf {}; // by CellIndexOf; 0: not placed this session
    std::uint64_t m_nNextTick = 1;
};
