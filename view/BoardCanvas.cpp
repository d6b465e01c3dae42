// Board drawing by scanline copies: a QPainter per cell costs more than the whole copy it performs.
#include "BoardCanvas.h"

#include "Board.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PegArt.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kCell = kCellSize;
constexpr std::uint32_t kBlack = 0xff000000u;

bool HasPegImages(int kind)
{
    return kind >= 0 && kind <= 7;
}

// Peg art is kept opaque RGB32; anything else would be converted on every copy, so do it here once.
const QImage& AsRgb32(const QImage& image, QImage& converted)
{
    if (image.format() == QImage::Format_RGB32)
        return image;
    converted = image.convertToFormat(QImage::Format_RGB32);
    return converted;
}

// The document's map holds only CPeg values.
template <typename Visit> void ForEachPeg(const CMapStringToOb& pegs, Visit&& visit)
{
    pegs.ForEach(
        [&visit](std::string_view, const CObject& value) { visit(static_cast<const CPeg&>(value)); });
}

} // namespace

QImage CreateCanvas()
{
    QImage canvas(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    canvas.fill(kBlack);
    return canvas;
}

void DrawCellImage(QImage& canvas, int x, int y, const QImage& image)
{
    // 64-bit bounds: a file may place a peg near INT_MAX, where x + 16 would overflow.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + kCell, canvas.width());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + kCell, canvas.height());
    if (left >= right || top >= bottom || image.isNull())
        return;

    QImage converted;
    const QImage& source = AsRgb32(image, converted);
    const int sourceLeft = static_cast<int>(left - x);
    const int sourceTop = static_cast<int>(top - y);
    const int width = std::min(static_cast<int>(right - left), source.width() - sourceLeft);
    if (width <= 0)
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;

    // bits() detaches once; scanLine() per row would check for sharing on every call.
    uchar* const canvasBits = canvas.bits();
    const qsizetype canvasStride = canvas.bytesPerLine();
    for (int row = static_cast<int>(top); row < bottom; ++row) {
        const int sourceRow = sourceTop + (row - static_cast<int>(top));
        if (sourceRow >= source.height())
            break;
        std::memcpy(canvasBits + row * canvasStride + left * 4,
            source.constScanLine(sourceRow) + sourceLeft * 4, rowBytes);
    }
}

void DrawUnlitBoard(QImage& canvas, const CMapStringToOb& pegs)
{
    assert(canvas.format() == QImage::Format_RGB32 && canvas.width() == kCanvasWidth
        && canvas.height() == kCanvasHeight);

    // One band of 40 holes, then that band copied down the board: 1,200 tiles for the cost of 30 bands.
    const QImage& hole = PegArt::HoleImage();
    for (int x = 0; x < kBoardWidth; x += kCell)
        DrawCellImage(canvas, x, 0, hole);
    uchar* const bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    const std::size_t boardRowBytes = kBoardWidth * 4;
    for (int y = kCell; y < kBoardHeight; ++y)
        std::memcpy(bits + y * stride, bits + (y % kCell) * stride, boardRowBytes);

    ForEachPeg(pegs, [&canvas](const CPeg& peg) {
        if (HasPegImages(peg.m_nType))
            DrawCellImage(canvas, peg.m_nX, peg.m_nY, *PegArt::UnlitImage(peg.m_nType));
    });
}

bool DrawLitPicture(QImage& canvas, const CMapStringToOb& pegs)
{
    assert(canvas.format() == QImage::Format_RGB32);
    canvas.fill(kBlack);
    bool everyPegDrawn = true;
    ForEachPeg(pegs, [&canvas, &everyPegDrawn](const CPeg& peg) {
        if (HasPegImages(peg.m_nType))
            DrawCellImage(canvas, peg.m_nX, peg.m_nY, *PegArt::LitImage(peg.m_nType));
        else
            everyPegDrawn = false;
    });
    return everyPegDrawn;
}
