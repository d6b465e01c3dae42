// Draws the full lit canvas and scales it: one drawing path, so a thumbnail can never disagree with the
// export.
#include "Thumbnail.h"

#include "BoardCanvas.h"

#include <algorithm>
#include <cassert>

QImage DrawThumbnail(const CMapStringToOb& pegs, int size)
{
    assert(size >= kMinThumbnailSize && size <= kMaxThumbnailSize);
    QImage canvas = CreateCanvas();
    DrawLitPicture(canvas, pegs);
    // Never made larger: blown up, the thumbnail shows nothing the picture does not, blurs the pegs, and
    // costs PNG several times the export's time; file managers scale up for display themselves.
    if (size >= std::max(canvas.width(), canvas.height()))
        return canvas;
    // Smooth scaling keeps a lone peg visible as a dimmer dot instead of dropping it.
    return canvas.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
