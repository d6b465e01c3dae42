// A view over a document larger than the window: fixed total size, scroll bars with line and page steps,
// and a whole-number zoom that repeats each document pixel as a square block of device pixels.
#pragma once

#include "View.h"

#include <QPointF>

#include <functional>

class CScrollView : public CView {
    GLIM_DECLARE_RUNTIME_CLASS(CScrollView)
public:
    // In document pixels. An empty page is a tenth of the total, an empty line a tenth of the page; all
    // three are scaled by the zoom on screen. Keeps the scroll position, only pulling it back within the
    // new range.
    void SetScrollSizes(QSize total, QSize page = {}, QSize line = {});
    QSize GetTotalSize() const { return m_totalSize; }

    // factor >= 1. Keeps the document point at the viewport's top-left corner in place where it can.
    void SetZoom(int factor);
    int GetZoom() const { return m_nZoom; }
    // Device pixels per document pixel at a zoom factor and device pixel ratio: the nearest whole number
    // to their product, at least 1, so a fractional ratio never splits a document pixel across a seam.
    static int DevicePixelsPerDocPixel(int factor, qreal dpr);
    // The on-screen size, in logical pixels, of size document pixels at a zoom factor and ratio.
    static QSize ZoomedSize(QSize size, int factor, qreal dpr);
    // The largest whole factor, counting down from maxFactor, at which sizeAt(factor) fits in room; 1 when
    // no larger one does.
    static int LargestZoomThatFits(int maxFactor, QSize room, const std::function<QSize(int)>& sizeAt);

    // With centring on, a document smaller than the viewport in a direction sits in the middle of it
    // there, by whole device pixels; off, it sits at the top-left corner.
    void SetCentring(bool bCentre);

    // Resizes the window the view sits in so the view shows the whole document at its zoom, as far as the
    // screen's available area allows (beyond it the view scrolls), moving the window back onto that area
    // where it would stick out. A maximised or full-screen window keeps its size.
    void ResizeParentToFit();

    // The document pixel under a viewport point, by floor: points left of or above the document map to
    // negative pixels.
    QPoint DocPixelAt(QPointF viewportPoint) const;
    // The viewport rectangle (logical pixels) that covers the document rectangle on screen; with inside,
    // the one the document rectangle covers wholly (they differ only at a fractional ratio).
    QRect ViewportRectOf(const QRect& docRect, bool inside = false) const;

    // Room for the whole document at its zoom, so a new window shows all of it where the screen allows.
    QSize sizeHint() const override;

protected:
    // Paints through OnDraw in document pixels: the painter is set up so that each document pixel is a
    // block of whole device pixels, without smoothing.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateBars();
    // Asking the viewport for its ratio walks up to its screen: the pointer and repaint paths ask once
    // and hand the ratio on.
    qreal Dpr() const;
    int Step() const { return Step(Dpr()); }
    int Step(qreal dpr) const { return DevicePixelsPerDocPixel(m_nZoom, dpr); }
    // The document origin's offset from the viewport's top-left corner, in device pixels.
    QPoint DeviceOrigin() const { return DeviceOrigin(Dpr()); }
    QPoint DeviceOrigin(qreal dpr) const;

    QSize m_totalSize;
    QSize m_pageSize;
    QSize m_lineSize;
    int m_nZoom = 1;
    bool m_bCentre = false;
    qreal m_dprBars = 0; // the ratio the scroll ranges were computed for
};
