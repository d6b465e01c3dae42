// What a shape tool's drag will place, shown over the board as a light overlay before it is placed, and
// the mirror's axis lines. Both are drawn on the screen only: never into the canvas, the picture, prints
// or exports.
#pragma once

#include "BoardCell.h"
#include "Mirror.h"
#include "PegKinds.h"

#include <QImage>
#include <QRect>

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

class CShapePreview {
public:
    // Shows cells (on the board) and, under mirror, their images, each once, as pegs of kind. Appends to
    // changed the cells whose look changed: those that came or went, or all of both with another kind. A
    // drag moves the shape's end a cell at a time, and the cells it shares with the last frame stay.
    void Show(const std::vector<CCell>& cells, EMirror mirror, EPegKind kind, std::vector<CCell>& changed);
    void Clear(std::vector<CCell>& changed); // hides the preview; appends the cells it covered

    bool IsShown() const { return m_bShown; }
    const std::vector<CCell>& Cells() const { return m_cells; } // images included, each once
    bool Shows(CCell cell) const { return IsOnBoard(cell) && m_shown.test(CellIndexOf(cell)); }

    // Draws the preview's pegs see-through, each into the rectangle cellRect gives for its cell (the
    // painter's coordinates), skipping those outside clip.
    void Paint(QPainter& painter, const std::function<QRect(CCell)>& cellRect, const QRect& clip) const;

private:
    std::vector<CCell> m_cells;
    std::bitset<kBoardCells> m_shown;
    bool m_bShown = false;
    EPegKind m_nKind = EPegKind::Hole;
    // The kind's unlit peg made see-through, once per kind: a cache of how the kind looks, not state.
    mutable QImage m_imgPeg;
    mutable std::optional<EPegKind> m_nImageKind;
};

// Draws the mirror's axes as faint lines across board, the board's rectangle in the painter's
// coordinates: the middle column line for Left and Right, the middle row line for Top and Bottom, both
// for Four Ways, none when the mirror is off.
void PaintMirrorAxes(QPainter& painter, EMirror mirror, const QRect& board);
