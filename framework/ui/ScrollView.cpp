// Scroll-bar ranges and steps of a fixed-size document view.
#include "ScrollView.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

GLIM_IMPLEMENT_RUNTIME_CLASS(CScrollView, CView, CRuntimeClass::kNoSchema, nullptr)

void CScrollView::SetScrollSizes(QSize total, QSize page, QSize line)
{
    m_totalSize = total;
    m_pageSize = page.isEmpty() ? total / 10 : page;
    m_lineSize = line.isEmpty() ? QSize(m_pageSize.width() / 10, m_pageSize.height() / 10) : line;
    UpdateBars();
    updateGeometry();
}

QSize CScrollView::sizeHint() const
{
    if (m_totalSize.isEmpty())
        return CView::sizeHint();
    return m_totalSize + QSize(2 * frameWidth(), 2 * frameWidth());
}

void CScrollView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    UpdateBars();
}

void CScrollView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

void CScrollView::UpdateBars()
{
    const QSize visible = maximumViewportSize();
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // One bar takes room from the other direction, so a second look settles the pair.
    bool showH = m_totalSize.width() > visible.width();
    bool showV = m_totalSize.height() > visible.height();
    showV = showV || (showH && m_totalSize.height() > visible.height() - barExtent);
    showH = showH || (showV && m_totalSize.width() > visible.width() - barExtent);
    const QSize room(visible.width() - (showV ? barExtent : 0), visible.height() - (showH ? barExtent : 0));

    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, m_totalSize.width() - room.width()));
    h->setSingleStep(m_lineSize.width());
    h->setPageStep(m_pageSize.width());
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, m_totalSize.height() - room.height()));
    v->setSingleStep(m_lineSize.height());
    v->setPageStep(m_pageSize.height());
}
