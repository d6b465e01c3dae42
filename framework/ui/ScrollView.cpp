// Scroll-bar ranges and steps of a fixed-size document view, and its zoomed painting.
#include "ScrollView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

GLIM_IMPLEMENT_RUNTIME_CLASS(CScrollView, CView, CRuntimeClass::kNoSchema, nullptr)

namespace {
// Whole numbers only: a pointer move converts a point at every step, and a division of doubles and a
// floor cost more than the rest of it.
int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}
} // namespace

int CScrollView::DevicePixelsPerDocPixel(int factor, qreal dpr)
{
    // Halves round up: at a ratio of 1.5 the board is drawn twice its size rather than shrunk to one.
    return std::max(1, int(std::floor(factor * dpr + 0.5)));
}

QSize CScrollView::ZoomedSize(QSize size, int factor, qreal dpr)
{
    const int step = DevicePixelsPerDocPixel(factor, dpr);
    return { int(std::ceil(size.width() * step / dpr - 1e-9)),
        int(std::ceil(size.height() * step / dpr - 1e-9)) };
}

int CScrollView::LargestZoomThatFits(int maxFactor, QSize room, const std::function<QSize(int)>& sizeAt)
{
    for (int factor = maxFactor; factor > 1; --factor) {
        const QSize size = sizeAt(factor);
        if (size.width() <= room.width() && size.height() <= room.height())
            return factor;
    }
    return 1;
}

void CScrollView::SetScrollSizes(QSize total, QSize page, QSize line)
{
    m_totalSize = total;
    m_pageSize = page.isEmpty() ? total / 10 : page;
    m_lineSize = line.isEmpty() ? QSize(m_pageSize.width() / 10, m_pageSize.height() / 10) : line;
    ForgetMapping(); // a centred document's place depends on its size
    UpdateBars();
    updateGeometry();
}

void CScrollView::SetZoom(int factor)
{
    factor = std::max(1, factor);
    if (factor == m_nZoom)
        return;
    const QPoint anchor = DocPixelAt(QPointF(0, 0));
    m_nZoom = factor;
    ForgetMapping();
    UpdateBars();
    updateGeometry();
    const qreal dpr = Dpr();
    const qreal perDoc = Step(dpr) / dpr;
    horizontalScrollBar()->setValue(int(std::lround(std::max(0, anchor.x()) * perDoc)));
    verticalScrollBar()->setValue(int(std::lround(std::max(0, anchor.y()) * perDoc)));
    viewport()->update();
}

qreal CScrollView::Dpr() const
{
    return viewport()->devicePixelRatioF();
}

void CScrollView::SetCentring(bool bCentre)
{
    m_bCentre = bCentre;
    ForgetMapping();
    viewport()->update();
}

void CScrollView::ResizeParentToFit()
{
    QWidget* frame = window();
    if (frame->isMaximized() || frame->isFullScreen())
        return;
    // The window less this view, plus the view as it shows the whole document without scroll bars.
    QSize fit = frame->size() - size() + sizeHint();
    if (const QScreen* where = frame->screen()) {
        const QRect available = where->availableGeometry();
        // The window manager's title bar and borders need their room on the screen as well.
        const QSize decoration = frame->frameGeometry().size() - frame->size();
        fit = fit.boundedTo(available.size() - decoration);
        QRect outer(frame->frameGeometry().topLeft(), fit + decoration);
        outer.moveRight(std::min(outer.right(), available.right()));
        outer.moveBottom(std::min(outer.bottom(), available.bottom()));
        outer.moveLeft(std::max(outer.left(), available.left()));
        outer.moveTop(std::max(outer.top(), available.top()));
        if (outer.topLeft() != frame->frameGeometry().topLeft())
            frame->move(outer.topLeft());
    }
    frame->resize(fit);
}

QPoint CScrollView::DeviceOrigin(qreal dpr) const
{
    // Rounded the same way for painting and for the pointer, so both agree on every pixel's edge.
    const QPoint scroll = GetScrollPosition();
    QPoint origin(-int(std::lround(scroll.x() * dpr)), -int(std::lround(scroll.y() * dpr)));
    if (m_bCentre) {
        // Where the document fits there is no scroll range in that direction, only room to share out.
        const int step = Step(dpr);
        const int spareX = int(std::floor(viewport()->width() * dpr)) - m_totalSize.width() * step;
        const int spareY = int(std::floor(viewport()->height() * dpr)) - m_totalSize.height() * step;
        origin += QPoint(std::max(0, spareX) / 2, std::max(0, spareY) / 2);
    }
    return origin;
}

const CScrollView::SDeviceMapping& CScrollView::Mapping() const
{
    // The size is compared rather than told: a hidden widget's resize reaches its events only when shown.
    if (!m_mapping || m_mapping->viewport != viewport()->size()) {
        const qreal dpr = Dpr();
        m_mapping = SDeviceMapping { dpr, Step(dpr), DeviceOrigin(dpr), viewport()->size() };
    }
    return *m_mapping;
}

QPoint CScrollView::DocPixelAt(QPointF viewportPoint) const
{
    const auto& [dpr, step, origin, size] = Mapping();
    // The device pixel the point lies in, then the document pixel that device pixel belongs to.
    const int dx = int(std::floor(viewportPoint.x() * dpr)) - origin.x();
    const int dy = int(std::floor(viewportPoint.y() * dpr)) - origin.y();
    // Unzoomed on an ordinary screen a device pixel is a document pixel: a drag converts the pointer at
    // every move, and two divisions by a step only known at run time cost more than the rest.
    if (step == 1)
        return { dx, dy };
    return { FloorDiv(dx, step), FloorDiv(dy, step) };
}

QRect CScrollView::ViewportRectOf(const QRect& docRect, bool inside) const
{
    const auto& [dpr, step, origin, size] = Mapping();
    const qreal left = (origin.x() + docRect.left() * step) / dpr;
    const qreal top = (origin.y() + docRect.top() * step) / dpr;
    const qreal right = (origin.x() + (docRect.right() + 1) * step) / dpr;
    const qreal bottom = (origin.y() + (docRect.bottom() + 1) * step) / dpr;
    if (inside)
        return QRect(QPoint(int(std::ceil(left)), int(std::ceil(top))),
            QPoint(int(std::floor(right)) - 1, int(std::floor(bottom)) - 1));
    return QRect(QPoint(int(std::floor(left)), int(std::floor(top))),
        QPoint(int(std::ceil(right)) - 1, int(std::ceil(bottom)) - 1));
}

QSize CScrollView::sizeHint() const
{
    if (m_totalSize.isEmpty())
        return CView::sizeHint();
    return ZoomedSize(m_totalSize, m_nZoom, Dpr()) + QSize(2 * frameWidth(), 2 * frameWidth());
}

void CScrollView::paintEvent(QPaintEvent* event)
{
    // Each paint asks the screen afresh, so a change of density no event told of lasts one frame at most.
    const qreal dpr = Dpr();
    if (m_mapping && m_mapping->dpr != dpr)
        ForgetMapping();
    if (dpr != m_dprBars) {
        // The window moved to a screen of another density; the bars are not changed while painting.
        m_dprBars = dpr;
        QMetaObject::invokeMethod(
            this,
            [this] {
                UpdateBars();
                updateGeometry();
                viewport()->update();
            },
            Qt::QueuedConnection);
    }
    QPainter painter(viewport());
    OnEraseBkgnd(painter, event->rect());
    // Device pixels from here on: a logical translation by the scroll position would land between device
    // pixels at a fractional ratio and blur or double every edge.
    const SDeviceMapping& mapping = Mapping();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(1 / mapping.dpr, 1 / mapping.dpr);
    painter.translate(mapping.origin);
    painter.scale(mapping.step, mapping.step);
    OnDraw(painter);
}

void CScrollView::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    ForgetMapping();
    UpdateBars();
    if (m_bCentre)
        viewport()->update(); // the middle moved: what was painted is in the wrong place
}

void CScrollView::scrollContentsBy(int dx, int dy)
{
    ForgetMapping();
    // At a fractional ratio a logical step is not a whole number of device pixels, so the moved pixels
    // would not line up with the freshly painted ones.
    const qreal dpr = Dpr();
    if (dpr == std::floor(dpr))
        viewport()->scroll(dx, dy);
    else
        viewport()->update();
}

bool CScrollView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal: // another screen, or the screen's density changed
    case QEvent::Show:
    case QEvent::ParentChange:
        ForgetMapping();
        break;
    default:
        break;
    }
    return CView::event(event);
}

void CScrollView::UpdateBars()
{
    const qreal dpr = Dpr();
    m_dprBars = dpr;
    const QSize total = ZoomedSize(m_totalSize, m_nZoom, dpr);
    const qreal perDoc = Step(dpr) / dpr;
    const QSize page(
        int(std::lround(m_pageSize.width() * perDoc)), int(std::lround(m_pageSize.height() * perDoc)));
    const QSize line(
        int(std::lround(m_lineSize.width() * perDoc)), int(std::lround(m_lineSize.height() * perDoc)));

    const QSize visible = maximumViewportSize();
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // One bar takes room from the other direction, so a second look settles the pair.
    bool showH = total.width() > visible.width();
    bool showV = total.height() > visible.height();
    showV = showV || (showH && total.height() > visible.height() - barExtent);
    showH = showH || (showV && total.width() > visible.width() - barExtent);
    const QSize room(visible.width() - (showV ? barExtent : 0), visible.height() - (showH ? barExtent : 0));

    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, total.width() - room.width()));
    h->setSingleStep(line.width());
    h->setPageStep(page.width());
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, total.height() - room.height()));
    v->setSingleStep(line.height());
    v->setPageStep(page.height());
}
