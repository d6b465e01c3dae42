// A view over a document larger than the window: fixed total size, scroll bars with line and page steps,
// and a whole-number zoom that repeats each document pixel as a square block of device pixels.
#pragma once

#include "View.h"

#include <QPointF>
#include <QSize>

#include <functional>
#include <optional>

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
    bool event(QEvent* event) override;

private:
    // How document pixels lie on the viewport's device pixels, worked out once and kept until a change
    // of size, scroll position, zoom, centring or screen: asking the viewport for its ratio walks up to
    // its screen, which cost a drag step more than the rest of its conversions together.
    struct SDeviceMapping {
        qreal dpr = 1;
        int step = 1; // device pixels per document pixel
        QPoint origin; // the document origin's offset from the viewport's top-left corner, device pixels
        QSize viewport; // the viewport's size it was made for: a new size makes it anew
    };
    const SDeviceMapping& Mapping() const;
    void ForgetMapping() { m_mapping.reset(); }

    void UpdateBars();
    qreal Dpr() const; // asks the viewport afresh
    int Step(qreal dpr) const { return DevicePixelsPerDocPixel(m_nZoom, dpr); }
    QPoint DeviceOrigin(qreal dpr) const;

    QSize m_totalSize;
    QSize m_pageSize;
    QSize m_lineSize;
    int m_nZoom = 1;
    bool m_bCentre = false;
    qreal m_dprBars = 0; // the ratio the scroll ranges were computed for
    mutable std::optional<SDeviceMapping> m_mapping; // none: to be worked out at the next use
};
