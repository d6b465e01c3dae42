// The full-screen show of the lit picture.
#include "LightShowDlg.h"

#include "Board.h"
#include "ScrollView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

CLightShowDlg::CLightShowDlg(QWidget* parent)
    : CDialog(DialogFont({ "MS Sans Serif" }, 8), QSize(186, 94), parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int CLightShowDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

bool CLightShowDlg::OnInitDialog()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, kBoardWidth, kBoardHeight);
    m_cxScreen = area.width();
    m_cyScreen = area.height();
    // The dialog base fixes the template's size; the show needs the whole screen instead.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A screen and a size, never a position: Wayland does not let a client place its window, and the
    // full-screen state below puts it on that screen everywhere. A window manager may keep its panels
    // above a plain topmost window; full screen covers them too.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        setScreen(primary);
    resize(area.size());
    setWindowState(windowState() | Qt::WindowFullScreen);
    return true;
}

int CLightShowDlg::ShowZoom(int boardZoom, QSize screen, qreal dpr)
{
    const QSize board(kBoardWidth, kBoardHeight);
    return CScrollView::LargestZoomThatFits(
        boardZoom, screen, [&](int factor) { return CScrollView::ZoomedSize(board, factor, dpr); });
}

void CLightShowDlg::OnPaint(QPainter& painter)
{
    painter.fillRect(0, 0, m_cxScreen, m_cyScreen, Qt::black);
    if (m_pCanvasDC) {
        // In device pixels, so every picture pixel is a block of whole ones at any ratio, never smoothed.
        const qreal dpr = painter.device()->devicePixelRatioF();
        const int step = CScrollView::DevicePixelsPerDocPixel(
            ShowZoom(m_nZoom, QSize(m_cxScreen, m_cyScreen), dpr), dpr);
        const int screenWidth = qRound(m_cxScreen * dpr);
        const int screenHeight = qRound(m_cyScreen * dpr);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.scale(1 / dpr, 1 / dpr);
        // Signed halves: on a screen smaller than the board the picture is clipped on all sides.
        painter.translate(
            QPoint((screenWidth - kBoardWidth * step) / 2, (screenHeight - kBoardHeight * step) / 2));
        painter.scale(step, step);
        painter.drawImage(QPoint(0, 0), *m_pCanvasDC, QRect(0, 0, kBoardWidth, kBoardHeight));
        painter.restore();
    }
}

void CLightShowDlg::OnLButtonUp()
{
    OnOK();
}

void CLightShowDlg::OnOK()
{
    accept();
}

void CLightShowDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnPaint(painter);
}

void CLightShowDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp();
}

void CLightShowDlg::keyPressEvent(QKeyEvent* event)
{
    // A dialog without buttons has no default button for Enter to press; Esc is the base's.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnOK();
    else
        CDialog::keyPressEvent(event);
}
