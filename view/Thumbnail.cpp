// Scales the lit picture down: from the board made smaller by a whole factor where every peg sits in a
// hole, otherwise from the full canvas the export draws.
#include "Thumbnail.h"

#include "Board.h"
#include "BoardCanvas.h"

#include <algorithm>
#include <cassert>

QImage DrawThumbnail(const CMapStringToOb& pegs, int size)
{
    assert(size >= kMinThumbnailSize && size <= kMaxThumbnailSize);
    // The largest whole reduction that keeps at least size pixels across: a file manager's 128 or 256
    // pixels scale from a quarter or half of the board, and the full-size canvas is never made (a fresh
    // megabyte costs a short process more than all the drawing).
    int factor = kCellSize;
    while (factor > 1 && kBoardWidth / factor < size)
        factor /= 2;
    if (factor > 1)
        if (const QImage reduced = DrawReducedLitBoard(pegs, factor); !reduced.isNull())
            return reduced.width() == size
                ? reduced
                : reduced.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage canvas = CreateCanvas();
    DrawLitPicture(canvas, pegs);
    // Never made larger: blown up, the thumbnail shows nothing the picture does not, blurs the pegs, and
    // costs PNG several times the export's time; file managers scale up for display themselves.
    if (size >= std::max(canvas.width(), canvas.height()))
        return canvas;
    // Smooth scaling keeps a lone peg visible as a dimmer dot instead of dropping it.
    return canvas.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
