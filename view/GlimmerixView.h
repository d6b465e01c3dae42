// The board view: shows the document's 640x480 board from the off-screen canvas, grey around it.
#pragma once

#include "ScrollView.h"

#include <QImage>

class CGlimmerixDoc;

class CGlimmerixView : public CScrollView {
    GLIM_DECLARE_RUNTIME_CLASS(CGlimmerixView)
public:
    CGlimmerixView();
    ~CGlimmerixView() override;

    CGlimmerixDoc* GetDocument() const;

    // Redraws the unlit board from the document into the canvas (made on the first run) and repaints.
    void OnInitialUpdate() override;
    void OnDraw(QPainter& painter) override; // copies the board part of the canvas
    void OnEraseBkgnd(QPainter& painter, const QRect& rect) override; // grey around the board

    // Copies m_bmpPeg into the canvas with its top-left at board pixel (x, y) and repaints that cell
    // only. Any x and y: what falls outside the canvas is clipped.
    void PaintCell(int x, int y);

    QImage m_bmpPeg; // the image PaintCell copies; the caller puts it here first
    QImage m_bmpCanvas; // kCanvasWidth x kCanvasHeight; null until the first OnInitialUpdate
};
