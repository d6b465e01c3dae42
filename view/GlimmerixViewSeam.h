// What benchmarks and tests reach below the board view's public face, on purpose and in one place: the
// one-cell paint that every repaint of the board's cells ends in, to weigh it and check it on its own.
#pragma once

class CGlimmerixView;
class QImage;

struct CGlimmerixViewSeam {
    // The view's PaintCell: image copied into the canvas at board pixel (x, y), that cell repainted.
    static void PaintCell(CGlimmerixView& view, int x, int y, const QImage& image);
};
