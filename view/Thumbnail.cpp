// Draws the full lit canvas and scales it: one drawing path, so a thumbnail can never disagree with the
// export.
#include "Thumbnail.h"

#include "BoardCanvas.h"

#include <cassert>

QImage DrawThumbnail(const CMapStringToOb& pegs, int size)
{
    assert(size >= kMinThumbnailSize && size <= kMaxThumbnailSize);
    QImage canvas = CreateCanvas();
    DrawLitPicture(canvas, pegs);
    // Smooth scaling keeps a lone peg visible as a dimmer dot at 16 pixels instead of dropping it.
    return canvas.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
