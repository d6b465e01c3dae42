// Painting and repainting the board from its canvas.
#include "GlimmerixView.h"

#include "Board.h"
#include "BoardCanvas.h"
#include "GlimmerixDoc.h"

#include <QPainter>
#include <QRegion>

GLIM_IMPLEMENT_RUNTIME_CLASS(
    CGlimmerixView, CScrollView, CRuntimeClass::kNoSchema, &CreateObjectOf<CGlimmerixView>)

namespace {
const QColor kBackground(120, 120, 120);
const QRect kBoardRect(0, 0, kBoardWidth, kBoardHeight);
} // namespace

// The size is known from the start, so the frame can be sized to the board before the first redraw.
CGlimmerixView::CGlimmerixView()
{
    SetScrollSizes(kBoardRect.size());
}
CGlimmerixView::~CGlimmerixView() = default;

CGlimmerixDoc* CGlimmerixView::GetDocument() const
{
    return static_cast<CGlimmerixDoc*>(CScrollView::GetDocument());
}

void CGlimmerixView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(kBoardRect.size());
    if (m_bmpCanvas.isNull())
        m_bmpCanvas = CreateCanvas();
    DrawUnlitBoard(m_bmpCanvas, GetDocument()->m_mapPegs);
    viewport()->update();
}

void CGlimmerixView::OnDraw(QPainter& painter)
{
    if (!m_bmpCanvas.isNull())
        painter.drawImage(kBoardRect.topLeft(), m_bmpCanvas, kBoardRect);
}

void CGlimmerixView::OnEraseBkgnd(QPainter& painter, const QRect& rect)
{
    // The board covers its own part opaquely, so only what lies around it needs the grey.
    QRegion grey(rect);
    if (!m_bmpCanvas.isNull())
        grey -= kBoardRect.translated(-GetScrollPosition());
    for (const QRect& part : grey)
        painter.fillRect(part, kBackground);
}

void CGlimmerixView::PaintCell(int x, int y)
{
    DrawCellImage(m_bmpCanvas, x, y, m_bmpPeg);
    const QPoint scroll = GetScrollPosition();
    viewport()->update(QRect(x - scroll.x(), y - scroll.y(), kCellSize, kCellSize));
}
