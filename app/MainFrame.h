// The program's window: menu, main toolbar at the top, colour and tools bars down the left, the board view,
// and a status bar with the message, program-name and pointer-cell panes.
#pragma once

#include "Classroom.h"
#include "FrameWnd.h"
#include "MousePositionPane.h"
#include "StatusBar.h"

#include <QFont>
#include <QToolBar>

#include <functional>

class CGlimmerixView;

// The zoom a first start shows the board at: the largest factor from 1 to maxFactor at which the window,
// its bars (chrome) plus the view at that factor (viewAt), fits the screen's available area; 1 when none
// does.
int FirstZoomFactor(QSize available, QSize chrome, const std::function<QSize(int)>& viewAt, int maxFactor);

class CMainFrame : public CFrameWnd, public IMousePositionPane {
    GLIM_DECLARE_RUNTIME_CLASS(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Shows text (the board cell under the pointer) from the next idle pass on, the pane sized there to
    // "OO, OO" in the bar's font.
    void SetMousePositionText(const QString& text) override;

    // Classroom mode's locks on this window: Exit and printing hidden with their keys, closing ignored
    // except by the teacher's Ctrl+Alt+Shift+Q, drops from outside the folder refused (pConfined: null
    // outside classroom mode). Nothing changes for settings that lock nothing.
    void ApplyLocks(const SClassroomSettings& settings, const CConfinedFileDialogs* pConfined);

    // Fills the screen without a title bar, also where no window manager would do it for us, with the
    // board at the largest whole zoom that fits.
    void ShowFullScreen();

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnHelpGuide();
    void OnUpdateIndicator(CCmdUI* pCmdUI);

protected:
    bool OnCreate() override;
    void closeEvent(QCloseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Destroyed in reverse order, before the window they sit in.
    CStatusBar m_wndStatusBar;
    QToolBar m_wndToolBar;
    QToolBar m_wndColorBar;
    QToolBar m_wndToolsBar;

private:
    bool m_bNoQuit = false;
    bool m_bTeacherLeaving = false; // the one close no-quit lets through
    const CConfinedFileDialogs* m_pConfined = nullptr;
    // The zoom the user chose last, or on a first start the largest the screen has room for.
    void ApplyStartZoom();
    void ApplyLightShowMode(); // the mode the show was last chosen in, Steady at first
    // The largest whole factor at which the window, bars included, fits in available.
    void ZoomToFit(CGlimmerixView& view, QSize available);

    // Sizes the pointer pane to "OO, OO" in the bar's font, when that font is new.
    void FitMousePane();

    int m_nMousePane = -1; // the pointer pane's index among the bar's indicators
    bool m_bMousePaneNamed = false; // a cell was named in it
    // The width of "OO, OO" in the font it was measured in: a drag names a new cell at every step, and
    // shaping the text each time cost more than the edit itself.
    QFont m_fontMousePane;
    int m_cxMousePane = -1;
};
