// The shape preview's overlay: a see-through peg per cell, drawn after the canvas has been copied.
#include "ShapePreview.h"

#include "PegArt.h"

#include <QPainter>

#include <array>

namespace {
// Light enough that the pegs under it still show, dark enough to read as the shape about to be placed.
constexpr int kPreviewAlpha = 150;

} // namespace

void CShapePreview::Show(
    const std::vector<CCell>& cells, EMirror mirror, EPegKind kind, std::vector<CCell>& changed)
{
    if (kind != m_nKind)
        Clear(changed);
    const std::bitset<kBoardCells> before = m_shown;
    const std::vector<CCell> old = std::move(m_cells);
    m_cells.clear();
    m_shown.reset();
    m_bShown = true;
    m_nKind = kind;
    std::array<CCell, 4> images {};
    for (const CCell& cell : cells) {
        const std::size_t count = MirrorImages(mirror, cell, images);
        for (std::size_t i = 0; i < count; ++i) {
            const CCell image = images[i];
            if (!IsOnBoard(image) || m_shown.test(CellIndexOf(image)))
                continue;
            m_shown.set(CellIndexOf(image));
            m_cells.push_back(image);
            if (!before.test(CellIndexOf(image)))
                changed.push_back(image);
        }
    }
    for (const CCell& cell : old)
        if (!m_shown.test(CellIndexOf(cell)))
            changed.push_back(cell);
}

void CShapePreview::Clear(std::vector<CCell>& changed)
{
    changed.insert(changed.end(), m_cells.begin(), m_cells.end());
    m_cells.clear();
    m_shown.reset();
    m_bShown = false;
}

void CShapePreview::Paint(
    QPainter& painter, const std::function<QRect(CCell)>& cellRect, const QRect& clip) const
{
    if (m_cells.empty())
        return;
    if (m_nImageKind != m_nKind) {
        // Premultiplied with the alpha baked in: each cell is then one plain blend, no opacity pass.
        const QImage* peg = PegArt::UnlitImage(m_nKind);
        QImage see = (peg ? *peg : PegArt::HoleImage()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < see.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(see.scanLine(y));
            for (int x = 0; x < see.width(); ++x)
                line[x] = qPremultiply(qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), kPreviewAlpha));
        }
        m_imgPeg = std::move(see);
        m_nImageKind = m_nKind;
    }
    for (const CCell& cell : m_cells) {
        const QRect target = cellRect(cell);
        if (target.intersects(clip))
            painter.drawImage(target, m_imgPeg);
    }
}

void PaintMirrorAxes(QPainter& painter, EMirror mirror, const QRect& board)
{
    if (mirror == EMirror::Off)
        return;
    // Two board pixels wide at every zoom, straddling the line between the two middle columns or rows.
    const int wide = std::max(2, board.width() * 2 / kBoardWidth);
    const int high = std::max(2, board.height() * 2 / kBoardHeight);
    const QColor faint(255, 255, 255, 130);
    const int midX = board.left() + board.width() / 2;
    const int midY = board.top() + board.height() / 2;
    if (mirror == EMirror::LeftRight || mirror == EMirror::FourWays)
        painter.fillRect(QRect(midX - wide / 2, board.top(), wide, board.height()), faint);
    if (mirror == EMirror::TopBottom || mirror == EMirror::FourWays)
        painter.fillRect(QRect(board.left(), midY - high / 2, board.width(), high), faint);
}
