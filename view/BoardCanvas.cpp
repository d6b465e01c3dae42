// Board drawing by scanline copies: a QPainter per cell costs more than the whole copy it performs.
#include "BoardCanvas.h"

#include "Board.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PegArt.h"
#include "PegKinds.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kCell = kCellSize;
constexpr std::uint32_t kBlack = 0xff000000u;
constexpr std::size_t kCellRowBytes = kCell * 4;

// The art of each colour, looked up once per drawing rather than per peg; null for any other kind.
template <const QImage* (*Art)(EPegKind)> struct CKindArt {
    std::array<const QImage*, kColourCount> images {};
    CKindArt()
    {
        for (std::size_t k = 0; k < kColourCount; ++k)
            images[k] = Art(static_cast<EPegKind>(k));
    }
    const QImage* operator[](EPegKind kind) const
    {
        return IsColour(kind) ? images[static_cast<std::size_t>(kind)] : nullptr;
    }
};

// The canvas's pixels, taken once per drawing: bits() checks for sharing on every call.
struct CCanvasBits {
    explicit CCanvasBits(QImage& canvas)
        : bits(canvas.bits())
        , stride(canvas.bytesPerLine())
        , width(canvas.width())
        , height(canvas.height())
    {
    }
    uchar* bits;
    qsizetype stride;
    int width, height;
};

// Peg art is kept opaque RGB32; anything else is converted here, once per call.
const QImage& AsRgb32(const QImage& image, QImage& converted)
{
    if (image.format() == QImage::Format_RGB32)
        return image;
    converted = image.convertToFormat(QImage::Format_RGB32);
    return converted;
}

void CopyClipped(const CCanvasBits& canvas, int x, int y, const QImage& source)
{
    // 64-bit bounds: a file may place a peg near INT_MAX, where x + 16 would overflow.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right
        = std::min<long long>(static_cast<long long>(x) + std::min(kCell, source.width()), canvas.width);
    const long long bottom
        = std::min<long long>(static_cast<long long>(y) + std::min(kCell, source.height()), canvas.height);
    if (left >= right || top >= bottom)
        return;
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * 4;
    const qsizetype sourceStride = source.bytesPerLine();
    const uchar* from = source.constBits() + (top - y) * sourceStride + (left - x) * 4;
    uchar* to = canvas.bits + top * canvas.stride + left * 4;
    for (long long row = top; row < bottom; ++row, from += sourceStride, to += canvas.stride)
        std::memcpy(to, from, rowBytes);
}

// The common case, a whole cell on the canvas from tightly packed 16x16 art: fixed-size copies the
// compiler turns into a few vector moves per row.
void CopyCell(const CCanvasBits& canvas, int x, int y, const QImage& art)
{
    if (x < 0 || y < 0 || x > canvas.width - kCell || y > canvas.height - kCell || art.width() != kCell
        || art.height() != kCell || art.bytesPerLine() != static_cast<qsizetype>(kCellRowBytes)
        || art.format() != QImage::Format_RGB32) {
        QImage converted;
        CopyClipped(canvas, x, y, AsRgb32(art, converted));
        return;
    }
    const uchar* from = art.constBits();
    uchar* to = canvas.bits + y * canvas.stride + x * 4;
    for (int row = 0; row < kCell; ++row, from += kCellRowBytes, to += canvas.stride)
        std::memcpy(to, from, kCellRowBytes);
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
    if (image.isNull())
        return;
    CopyCell(CCanvasBits(canvas), x, y, image);
}

void DrawUnlitBoard(QImage& canvas, const CMapStringToOb& pegs)
{
    assert(canvas.format() == QImage::Format_RGB32 && canvas.width() == kCanvasWidth
        && canvas.height() == kCanvasHeight);
    const CCanvasBits bits(canvas);

    // One band of 40 holes, then that band copied down the board: 1,200 tiles for the cost of 30 bands.
    const QImage& hole = PegArt::HoleImage();
    for (int x = 0; x < kBoardWidth; x += kCell)
        CopyCell(bits, x, 0, hole);
    const std::size_t boardRowBytes = kBoardWidth * 4;
    for (int y = kCell; y < kBoardHeight; ++y)
        std::memcpy(bits.bits + y * bits.stride, bits.bits + (y % kCell) * bits.stride, boardRowBytes);

    const CKindArt<&PegArt::UnlitImage> unlit;
    ForEachPeg(pegs, [&bits, &unlit](const CPeg& peg) {
        if (const QImage* art = unlit[peg.GetKind()])
            CopyCell(bits, peg.m_nX, peg.m_nY, *art);
    });
}

bool DrawLitPicture(QImage& canvas, const CMapStringToOb& pegs)
{
    assert(canvas.format() == QImage::Format_RGB32);
    canvas.fill(kBlack);
    const CCanvasBits bits(canvas);

    const CKindArt<&PegArt::LitImage> lit;
    bool everyPegDrawn = true;
    ForEachPeg(pegs, [&bits, &lit, &everyPegDrawn](const CPeg& peg) {
        if (const QImage* art = lit[peg.GetKind()])
            CopyCell(bits, peg.m_nX, peg.m_nY, *art);
        else
            everyPegDrawn = false;
    });
    return everyPegDrawn;
}
