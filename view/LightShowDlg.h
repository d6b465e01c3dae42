// The lights-on show: the lit picture in the middle of a black, frameless, topmost full-screen window
// until the left button is released or Enter or Esc is pressed.
#pragma once

#include "Dialog.h"

#include <QSize>

class QImage;

class CLightShowDlg : public CDialog {
public:
    explicit CLightShowDlg(QWidget* parent = nullptr); // nullptr: owned by the main window

    const QImage* m_pCanvasDC = nullptr; // the picture to show, 640x480 from its top-left; not owned
    int m_cxScreen = 0; // the primary screen, set by OnInitDialog
    int m_cyScreen = 0;
    int m_nZoom = 1; // the board's zoom factor; the show uses it where the screen has room

    // The largest whole factor, from 1 to boardZoom, at which the 640x480 picture fits a screen of that
    // logical size and device pixel ratio; 1 when even that does not fit.
    static int ShowZoom(int boardZoom, QSize screen, qreal dpr);

    int DoModal(); // OnInitDialog, then the modal loop; the result of exec()
    bool OnInitDialog(); // covers the primary screen
    void OnPaint(QPainter& painter);
    void OnLButtonUp();
    void OnOK();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
