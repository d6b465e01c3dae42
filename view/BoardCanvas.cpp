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
#include <memory>
#include <vector>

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

constexpr int kCells = kBoardColumns * kBoardRows;

// What each of the board's cells shows once every peg is drawn: the art of the last peg standing in it in
// map order, which is what drawing them one over the other leaves, or empty. Null when some peg is not
// in a hole of the board (a file may put one anywhere): such a peg covers parts of cells, and the
// picture must be drawn peg by peg.
using TCellArt = std::array<const uchar*, kCells>; // each cell's art's pixels, or null
template <typename ArtOf> std::unique_ptr<TCellArt> CellArt(const CMapStringToOb& pegs, ArtOf&& artOf)
{
    auto cells = std::make_unique<TCellArt>();
    cells->fill(nullptr);
    bool inHoles = true;
    pegs.ForEach([&](std::string_view, const CObject& value) {
        const auto& peg = static_cast<const CPeg&>(value);
        if (peg.m_nX < 0 || peg.m_nY < 0 || peg.m_nX >= kBoardWidth || peg.m_nY >= kBoardHeight
            || peg.m_nX % kCell != 0 || peg.m_nY % kCell != 0) {
            inHoles = false;
            return;
        }
        if (const QImage* art = artOf(peg))
            (*cells)[static_cast<std::size_t>(peg.m_nY / kCell * kBoardColumns + peg.m_nX / kCell)]
                = art->constBits();
    });
    return inHoles ? std::move(cells) : nullptr;
}

bool IsPlainCellArt(const QImage* art)
{
    return !art
        || (art->format() == QImage::Format_RGB32 && art->width() == kCell && art->height() == kCell
            && art->bytesPerLine() == static_cast<qsizetype>(kCellRowBytes));
}

// The board's 640x480 pixels written once, row by row: each cell's art, or empty's where it has none.
// Empty is plain cell art (IsPlainCellArt), as every cell's art is.
void DrawCells(const CCanvasBits& canvas, const TCellArt& cells, const QImage& empty)
{
    const uchar* emptyBits = empty.constBits();
    for (int cellRow = 0; cellRow < kBoardRows; ++cellRow) {
        const uchar* const* rowArt = cells.data() + cellRow * kBoardColumns;
        for (int y = 0; y < kCell; ++y) {
            uchar* to = canvas.bits + (cellRow * kCell + y) * canvas.stride;
            const std::size_t from = y * kCellRowBytes;
            for (int col = 0; col < kBoardColumns; ++col, to += kCellRowBytes)
                std::memcpy(to, (rowArt[col] ? rowArt[col] : emptyBits) + from, kCellRowBytes);
        }
    }
}

// Plain cell art made factor times smaller: each pixel the rounded mean of its block, channel by channel.
std::vector<std::uint32_t> ReduceCell(const uchar* art, int factor)
{
    const int side = kCell / factor, block = factor * factor;
    std::vector<std::uint32_t> reduced(static_cast<std::size_t>(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::array<int, 3> sums {};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    std::uint32_t pixel;
                    std::memcpy(&pixel, art + (y * factor + dy) * kCellRowBytes + (x * factor + dx) * 4, 4);
                    for (int c = 0; c < 3; ++c)
                        sums[c] += static_cast<int>((pixel >> (8 * c)) & 0xffu);
                }
            std::uint32_t mean = kBlack;
            for (int c = 0; c < 3; ++c)
                mean |= static_cast<std::uint32_t>((sums[c] + block / 2) / block) << (8 * c);
            reduced[static_cast<std::size_t>(y * side + x)] = mean;
        }
    return reduced;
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
    const CKindArt<&PegArt::UnlitImage> unlit;

    // A hole under a peg is never seen: a picture of pegs in holes writes each cell once.
    const QImage& hole = PegArt::HoleImage();
    if (IsPlainCellArt(&hole) && std::all_of(unlit.images.begin(), unlit.images.end(), IsPlainCellArt)) {
        if (const auto cells = CellArt(pegs, [&unlit](const CPeg& peg) { return unlit[peg.GetKind()]; })) {
            DrawCells(bits, *cells, hole);
            return;
        }
    }

    // One band of 40 holes, then that band copied down the board: 1,200 tiles for the cost of 30 bands.
    for (int x = 0; x < kBoardWidth; x += kCell)
        CopyCell(bits, x, 0, hole);
    const std::size_t boardRowBytes = kBoardWidth * 4;
    for (int y = kCell; y < kBoardHeight; ++y)
        std::memcpy(bits.bits + y * bits.stride, bits.bits + (y % kCell) * bits.stride, boardRowBytes);

    ForEachPeg(pegs, [&bits, &unlit](const CPeg& peg) {
        if (const QImage* art = unlit[peg.GetKind()])
            CopyCell(bits, peg.m_nX, peg.m_nY, *art);
    });
}

bool DrawLitPicture(QImage& canvas, const CMapStringToOb& pegs)
{
    assert(canvas.format() == QImage::Format_RGB32);
    const CKindArt<&PegArt::LitImage> lit;
    bool everyPegDrawn = true;
    const auto litArt = [&lit, &everyPegDrawn](const CPeg& peg) {
        const QImage* art = lit[peg.GetKind()];
        everyPegDrawn = everyPegDrawn && art;
        return art;
    };

    // Black under a peg is never seen: a picture of pegs in holes writes each cell once, and only the
    // canvas's spare column and row are filled black besides.
    if (canvas.width() == kCanvasWidth && canvas.height() == kCanvasHeight
        && std::all_of(lit.images.begin(), lit.images.end(), IsPlainCellArt)) {

        if (const auto cells = CellArt(pegs, litArt)) {
            static const QImage kBlackCell = [] {
                QImage black(kCell, kCell, QImage::Format_RGB32);
                black.fill(kBlack);
                return black;
            }();
            const CCanvasBits bits(canvas);
            DrawCells(bits, *cells, kBlackCell);
            for (int y = 0; y < kBoardHeight; ++y)
                reinterpret_cast<std::uint32_t*>(bits.bits + y * bits.stride)[kBoardWidth] = kBlack;
            auto* lastRow = reinterpret_cast<std::uint32_t*>(bits.bits + kBoardHeight * bits.stride);
            std::fill(lastRow, lastRow + kCanvasWidth, kBlack);
            return everyPegDrawn;
        }
        everyPegDrawn = true; // the pegs are drawn one by one below, and counted again
    }

    canvas.fill(kBlack);
    const CCanvasBits bits(canvas);
    ForEachPeg(pegs, [&bits, &lit, &everyPegDrawn](const CPeg& peg) {
        if (const QImage* art = lit[peg.GetKind()])
            CopyCell(bits, peg.m_nX, peg.m_nY, *art);
        else
            everyPegDrawn = false;
    });
    return everyPegDrawn;
}

QImage DrawReducedLitBoard(const CMapStringToOb& pegs, int factor)
{
    assert(factor > 1 && kCell % factor == 0);
    const CKindArt<&PegArt::LitImage> lit;
    if (!std::all_of(lit.images.begin(), lit.images.end(), IsPlainCellArt))
        return {};
    const auto cells = CellArt(pegs, [&lit](const CPeg& peg) { return lit[peg.GetKind()]; });
    if (!cells)
        return {};

    // Each colour's art reduced once; the cells name their art by its pixels.
    std::array<std::vector<std::uint32_t>, kColourCount> reducedArt;
    for (std::size_t k = 0; k < kColourCount; ++k)
        if (lit.images[k])
            reducedArt[k] = ReduceCell(lit.images[k]->constBits(), factor);
    const int side = kCell / factor;
    const std::vector<std::uint32_t> black(static_cast<std::size_t>(side * side), kBlack);
    const auto reducedOf = [&](const uchar* art) -> const std::vector<std::uint32_t>& {
        for (std::size_t k = 0; k < kColourCount; ++k)
            if (art && lit.images[k] && lit.images[k]->constBits() == art)
                return reducedArt[k];
        return black;
    };

    QImage board(kBoardColumns * side, kBoardRows * side, QImage::Format_RGB32);
    const qsizetype stride = board.bytesPerLine();
    uchar* bits = board.bits();
    for (int cell = 0; cell < kCells; ++cell) {
        const std::uint32_t* from = reducedOf((*cells)[static_cast<std::size_t>(cell)]).data();
        uchar* to = bits + (cell / kBoardColumns) * side * stride + (cell % kBoardColumns) * side * 4;
        for (int y = 0; y < side; ++y, from += side, to += stride)
            std::memcpy(to, from, static_cast<std::size_t>(side) * 4);
    }
    return board;
}
