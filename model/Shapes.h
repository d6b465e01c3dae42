// The outlines the shape tools draw between the cell where the drag began and the cell under the pointer.
#pragma once

#include "BoardCell.h"

#include <cstdint>
#include <vector>

enum class EShape : std::int32_t { Line, Rectangle, Ellipse };

// Where a drag with the constraint (Shift) ends: a line turns to the nearest of 0, 45 and 90 degrees, a
// rectangle's or ellipse's box becomes a square as large as the drag's longer side, reaching from `from`
// toward `to`. Without the constraint, `to` itself.
CCell ConstrainedEnd(EShape shape, CCell from, CCell to, bool constrain);

// The cells of the shape, each once, on the board or off it:
// - Line: the cells a stroke from `from` to `to` paints, in stroke order (ForEachCellOnLine).
// - Rectangle: the border of the box with corners `from` and `to`, clockwise from its top left.
// - Ellipse: the closed outline inscribed in that box, touching its four sides; 8-connected and one cell
//   thick, so a fill inside it stays inside, and symmetric about the box's centre lines.
std::vector<CCell> LineCells(CCell from, CCell to);
std::vector<CCell> RectangleOutline(CCell from, CCell to);
std::vector<CCell> EllipseOutline(CCell from, CCell to);

// What the preview shows and the shape tool places: the shape after the constraint, only the cells on the
// board, each once.
std::vector<CCell> ShapeCells(EShape shape, CCell from, CCell to, bool constrain);
