// A guide picture's rings over the board: the holes still waiting for a peg of the guide's colour, shown
// as faint rings on screen and, with each colour's first letter in them, on paper; and the show that
// celebrates a guide filled.
#pragma once

#include "PegKinds.h"

#include <QColor>
#include <QRect>
#include <QString>

class CGlimmerixDoc;
class CGlimmerixView;
class QPainter;

// Draws the document's rings with painter's unit one board pixel, as the view's OnDraw and the print
// are set up: as vectors, so they are as sharp as the device can draw them at any zoom, ratio or printer
// resolution. Only the cells that meet area (board pixels) are drawn. With letters, as on a printed sheet
// for a peg board, the rings are solid and an empty hole's ring is a white circle holding its colour's
// letter (RingLetter) in black. Nothing without a guide.
void DrawGuideRings(QPainter& painter, CGlimmerixDoc& doc, const QRect& area, bool letters);

// The part of the board, in board pixels, that painter's device clips to while it paints (a widget's
// exposed region); the whole board when it paints everything (a printer, an image).
QRect BoardAreaToPaint(const QPainter& painter);

// What the view's OnDraw adds over the board: the rings where the painter paints, plain on a window,
// lettered on a page or an image (the print path). doc may be null.
void DrawGuideRingsOver(QPainter& painter, CGlimmerixDoc* doc);

// A ring of kind: its colour, and its letter, the first of the colour's name in the user's language.
QColor RingColour(EPegKind kind);
QString RingLetter(EPegKind kind);

// The guide's rings named for a screen reader ("red ring"); empty where the cell shows none.
QString RingName(const CGlimmerixDoc& doc, int col, int row);

// Has the view start its lights-on show in One by One, once, when the document's guide gets its last
// peg; the mode the user chose for the show is kept. The show starts after the edit that filled it has
// returned to the event loop, so a press or a key is never left half handled under a modal window.
void CelebrateGuidesIn(CGlimmerixView& view);
