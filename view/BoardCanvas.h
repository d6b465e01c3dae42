// The off-screen board canvas and the two ways it is drawn (unlit board, lit picture); no window needed.
#pragma once

#include <QImage>

class CMapStringToOb;

// One pixel column and row more than the 640x480 board; only the board part is ever shown.
constexpr int kCanvasWidth = 641, kCanvasHeight = 481;

// A kCanvasWidth x kCanvasHeight Format_RGB32 image, all black.
QImage CreateCanvas();

// Tiles the 40x30 board with holes, then copies each peg's unlit image to its own (m_nX, m_nY) in the
// map's enumeration order, clipped to the canvas. A peg whose kind is no colour is skipped and the rest
// are still drawn. Never touches the spare column (x = 640) or row (y = 480) except for a peg placed there.
// The canvas must come from CreateCanvas.
void DrawUnlitBoard(QImage& canvas, const CMapStringToOb& pegs);

// Fills the whole canvas black, spare column and row included, then copies each peg's lit image to its
// position in map order, clipped. Returns false when some peg had a kind that is no colour: it is skipped,
// every other peg is drawn, so the picture is still worth showing or exporting.
bool DrawLitPicture(QImage& canvas, const CMapStringToOb& pegs);

// The lit picture's 640x480 board made factor times smaller (factor 2, 4, 8 or 16), each pixel the mean of
// the factor x factor pixels it stands for; the spare column and row are left out. Scaling from it reads a
// fraction of the pixels, and the full-size canvas is never made. A null image when a picture must be drawn
// peg by peg (a peg off the board's holes) or the art is not plain cell art: draw the canvas then. Pegs of a
// kind that is no colour are left out, as DrawLitPicture leaves them.
QImage DrawReducedLitBoard(const CMapStringToOb& pegs, int factor);

// Copies one 16x16 image opaquely with its top-left pixel at (x, y); whatever falls outside the canvas is
// clipped, any x and y are accepted.
void DrawCellImage(QImage& canvas, int x, int y, const QImage& image);
