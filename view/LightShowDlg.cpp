// The full-screen show of the glowing picture.
#include "LightShowDlg.h"

#include "Board.h"
#include "ScrollView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// What a screen reader says when the show starts or changes its mode, in mode order.
constexpr const char* kModeNames[kLightShowModeCount] = {
    QT_TRANSLATE_NOOP("Texts", "Light show: steady"),
    QT_TRANSLATE_NOOP("Texts", "Light show: twinkle"),
    QT_TRANSLATE_NOOP("Texts", "Light show: wave"),
    QT_TRANSLATE_NOOP("Texts", "Light show: one by one"),
};

// A screen that does not say its rate is taken to refresh at the common 60 Hz.
constexpr qreal kFallbackRefreshRate = 60.0;

CLightShowDlg::EventSink g_sink = &QAccessible::updateAccessibility;

} // namespace

CLightShowDlg::CLightShowDlg(QWidget* parent)
    : CDialog(DialogFont({ "MS Sans Serif" }, 8), QSize(186, 94), parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Frames are due at the screen's rate; a coarse timer would let them slip by a few milliseconds.
    m_timerFrame.setTimerType(Qt::PreciseTimer);
    m_timerFrame.setSingleShot(true);
    QObject::connect(&m_timerFrame, &QTimer::timeout, this, [this] { OnFrameTimer(); });
    AnnounceMode(); // what a screen reader says as the show opens
}

CLightShowDlg::~CLightShowDlg() = default;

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

void CLightShowDlg::SetPicture(std::vector<CLamp> lamps)
{
    m_lamps = std::move(lamps);
    m_pRenderer.reset();
    m_frame = QImage(); // the new picture may light other pixels than the old: start from black
    StartMode();
}

void CLightShowDlg::SetMode(ELightShowMode mode)
{
    m_nMode = mode;
    AnnounceMode();
    // A screen reader reads the window's new name when it hears that it changed.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    g_sink(&event);
    StartMode();
}

CLightShowDlg::EventSink CLightShowDlg::SetEventSink(EventSink sink)
{
    return std::exchange(g_sink, sink);
}

void CLightShowDlg::AnnounceMode()
{
    setAccessibleName(QCoreApplication::translate("Texts", kModeNames[static_cast<int>(m_nMode)]));
}

void CLightShowDlg::StartMode()
{
    m_clock.restart();
    m_tFrame = -1;
    m_nFramesDue = 0;
    const bool moves = LightShowSettlesAt(m_nMode, m_lamps.size()) > 0;
    if (isVisible() && moves) {
        const QScreen* where = screen();
        m_msFramePeriod
            = 1000.0 / (where && where->refreshRate() > 1 ? where->refreshRate() : kFallbackRefreshRate);
        ScheduleFrame();
    } else {
        m_timerFrame.stop();
    }
    update();
}

void CLightShowDlg::ScheduleFrame()
{
    // Each frame is due a whole period after the mode's start, not after the last frame: a timer of whole
    // milliseconds (17 for 60 Hz) would otherwise fall one frame a second behind the screen. A frame that
    // came late is not caught up with a burst of others: the next is the next one due from now.
    const double now = m_clock.nsecsElapsed() / 1e6;
    m_nFramesDue = std::max(m_nFramesDue + 1, static_cast<long long>(now / m_msFramePeriod) + 1);
    m_timerFrame.start(std::max(1, static_cast<int>(std::ceil(m_nFramesDue * m_msFramePeriod - now))));
}

double CLightShowDlg::ShowTime() const
{
    const double settles = LightShowSettlesAt(m_nMode, m_lamps.size());
    return std::min(m_clock.isValid() ? m_clock.nsecsElapsed() / 1e9 : 0.0, settles);
}

void CLightShowDlg::OnFrameTimer()
{
    // The last frame of a mode that comes to rest is drawn once more at its resting moment, then nothing.
    if (m_clock.nsecsElapsed() / 1e9 < LightShowSettlesAt(m_nMode, m_lamps.size()))
        ScheduleFrame();
    const qreal dpr = devicePixelRatioF();
    update(
        QRectF(QPointF(m_rectPicture.topLeft()) / dpr, QSizeF(m_rectPicture.size()) / dpr).toAlignedRect());
}

void CLightShowDlg::DrawFrame(QImage& frame, double t, qreal dpr)
{
    const int step
        = CScrollView::DevicePixelsPerDocPixel(ShowZoom(m_nZoom, QSize(m_cxScreen, m_cyScreen), dpr), dpr);
    if (!m_pRenderer || m_pRenderer->Step() != step)
        m_pRenderer = std::make_unique<CGlowRenderer>(m_lamps, step);
    // Signed halves: on a screen smaller than the board the picture is clipped on all sides.
    const QPoint origin((frame.width() - kBoardWidth * step) / 2, (frame.height() - kBoardHeight * step) / 2);
    if (m_nMode == ELightShowMode::Steady) {
        m_pRenderer->Render(frame, origin);
    } else {
        LightShowGains(m_nMode, m_lamps, m_nSeed, t, m_gains);
        m_pRenderer->Render(frame, origin, m_gains);
    }
    m_rectPicture = m_pRenderer->Reach(origin) & frame.rect();
}

QImage CLightShowDlg::RenderFrame(double t, qreal dpr)
{
    QImage frame(qRound(m_cxScreen * dpr), qRound(m_cyScreen * dpr), QImage::Format_RGB32);
    frame.fill(Qt::black);
    DrawFrame(frame, t, dpr);
    return frame;
}

void CLightShowDlg::OnPaint(QPainter& painter)
{
    // In device pixels, so the picture is drawn at the size it is seen at and copied without scaling.
    const qreal dpr = painter.device()->devicePixelRatioF();
    const QSize device(qRound(m_cxScreen * dpr), qRound(m_cyScreen * dpr));
    if (m_frame.size() != device) {
        m_frame = QImage(device, QImage::Format_RGB32);
        m_frame.fill(Qt::black);
        m_tFrame = -1;
    }
    // A picture at rest is drawn once; painting it again only copies it.
    const double t = ShowTime();
    if (t != m_tFrame) {
        DrawFrame(m_frame, t, dpr);
        m_tFrame = t;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(1 / dpr, 1 / dpr);
    painter.drawImage(QPoint(0, 0), m_frame);
    painter.restore();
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
    else if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) // a held key steps once, not through every mode
            SetMode(NextLightShowMode(m_nMode));
    } else
        CDialog::keyPressEvent(event);
}

void CLightShowDlg::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    StartMode();
}

void CLightShowDlg::hideEvent(QHideEvent* event)
{
    m_timerFrame.stop();
    CDialog::hideEvent(event);
}
