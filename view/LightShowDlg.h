// The lights-on show: the glowing picture in the middle of a black, frameless, topmost full-screen window,
// still or moving in one of the show's modes, until the left button is released or Enter or Esc is
// pressed. Space steps to the next mode. The picture may be changed while the show runs, so a run of
// pictures can be shown in one show.
#pragma once

#include "Dialog.h"
#include "GlowRenderer.h"
#include "LightShowModes.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

class QAccessibleEvent;

class CLightShowDlg : public CDialog {
public:
    explicit CLightShowDlg(QWidget* parent = nullptr); // nullptr: owned by the main window
    ~CLightShowDlg() override;

    // The lamps to show (LampsOf). Shown from the mode's beginning, also while the show runs.
    void SetPicture(std::vector<CLamp> lamps);
    const std::vector<CLamp>& GetPicture() const { return m_lamps; }
    // Shows the picture in mode from its beginning, and tells screen readers the mode's name.
    void SetMode(ELightShowMode mode);
    ELightShowMode GetMode() const { return m_nMode; }
    // True while frames are being drawn at the screen's rate; a picture that stands still draws none.
    bool IsAnimating() const { return m_timerFrame.isActive(); }
    // Where the mode's announcements go: QAccessible::updateAccessibility, or a test's recorder on a
    // platform without an accessibility bridge (where Qt drops every event). Returns the one it replaces.
    using EventSink = void (*)(QAccessibleEvent*);
    static EventSink SetEventSink(EventSink sink);

    int m_cxScreen = 0; // the primary screen, set by OnInitDialog
    int m_cyScreen = 0;
    int m_nZoom = 1; // the board's zoom factor; the show uses it where the screen has room
    std::uint32_t m_nSeed = 1; // picks each peg's twinkle; the same seed twinkles the same way

    // The largest whole factor, from 1 to boardZoom, at which the 640x480 picture fits a screen of that
    // logical size and device pixel ratio; 1 when even that does not fit.
    static int ShowZoom(int boardZoom, QSize screen, qreal dpr);

    // The whole screen t seconds into the mode, in device pixels at ratio dpr, as the show paints it.
    QImage RenderFrame(double t, qreal dpr);

    int DoModal(); // OnInitDialog, then the modal loop; the result of exec()
    bool OnInitDialog(); // covers the primary screen
    void OnPaint(QPainter& painter);
    void OnLButtonUp();
    void OnOK();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Draws the frame at t into frame, a black image of the screen in device pixels, with the picture at
    // the show's zoom in its middle; remembers where it went in m_rectPicture.
    void DrawFrame(QImage& frame, double t, qreal dpr);
    double ShowTime() const; // seconds into the mode, held at the moment it stands still
    void StartMode(); // the mode's clock from 0, and its timer if it moves
    void OnFrameTimer();
    void ScheduleFrame(); // the timer for the next frame due
    void AnnounceMode(); // names the window after its mode

    std::vector<CLamp> m_lamps;
    ELightShowMode m_nMode = ELightShowMode::Steady;
    std::unique_ptr<CGlowRenderer> m_pRenderer; // for the zoom the show runs at
    std::vector<CLampGain> m_gains;
    QImage m_frame; // what the screen shows, in device pixels
    double m_tFrame = -1; // the moment m_frame shows; negative: it must be drawn again
    QRect m_rectPicture; // device pixels of m_frame the picture can light
    QElapsedTimer m_clock;
    QTimer m_timerFrame; // one shot for each frame of a moving mode
    double m_msFramePeriod = 0; // the screen's refresh period
    long long m_nFramesDue = 0; // frames of the mode so far, counting the one scheduled
};
