// Building the bars of the main window, and the two things the frame answers itself.
#include "MainFrame.h"

#include "CommandTable.h"
#include "DocumentFlows.h"
#include "GlimmerixView.h"
#include "HelpDlg.h"
#include "PegKinds.h"
#include "Resource.h"
#include "WinApp.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <array>

namespace {

// The tools' buttons in the tool table's order, then the lightbulb.
constexpr auto kColorToolbar = [] {
    std::array<unsigned, ColourBarTools().size() + 2> ids {};
    std::size_t i = 0;
    for (const CToolRow& row : ColourBarTools())
        ids[i++] = row.command;
    ids[i++] = ID_SEPARATOR;
    ids[i] = ID_VIEW_LIGHTS_ON;
    return ids;
}();

} // namespace

GLIM_IMPLEMENT_RUNTIME_CLASS(CMainFrame, CFrameWnd, CRuntimeClass::kNoSchema, &CreateObjectOf<CMainFrame>)

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

bool CMainFrame::OnCreate()
{
    // Object names let a saved window state or a test find each bar.
    m_wndToolBar.setObjectName(QStringLiteral("MainToolBar"));
    m_wndToolBar.setWindowTitle(QCoreApplication::translate("Texts", "Toolbar"));
    m_wndColorBar.setObjectName(QStringLiteral("ColorBar"));
    m_wndColorBar.setWindowTitle(QCoreApplication::translate("Texts", "Color Bar"));
    m_wndToolsBar.setObjectName(QStringLiteral("ToolsBar"));
    m_wndToolsBar.setWindowTitle(QCoreApplication::translate("Texts", "Tools"));
    m_wndStatusBar.setObjectName(QStringLiteral("StatusBar"));
    m_wndStatusBar.SetIndicators(Res::Indicators());
    m_nMousePane = m_wndStatusBar.CommandToIndex(ID_INDICATOR_MOUSEPOS);

    for (QToolBar* bar : { &m_wndToolBar, &m_wndColorBar, &m_wndToolsBar }) {
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        bar->setMovable(true);
        bar->setFloatable(true);
    }
    addToolBar(Qt::TopToolBarArea, &m_wndToolBar);
    addToolBar(Qt::LeftToolBarArea, &m_wndColorBar);
    // A column of its own beside the colours, so neither is cut short on a low screen.
    addToolBarBreak(Qt::LeftToolBarArea);
    addToolBar(Qt::LeftToolBarArea, &m_wndToolsBar);
    // Filled once docked: a side bar turned upright afterwards would lay out each of its buttons again.
    LoadToolBar(m_wndToolBar, Res::MainToolbar());
    LoadToolBar(m_wndColorBar, kColorToolbar);
    LoadToolBar(m_wndToolsBar, Res::ToolsToolbar());
    setStatusBar(&m_wndStatusBar);

    // Each bar under its own identifier, so View > Toolbar and View > Color Bar each reach theirs.
    RegisterControlBar(AFX_IDW_TOOLBAR, &m_wndToolBar, Qt::TopToolBarArea);
    RegisterControlBar(ID_VIEW_COLORBAR, &m_wndColorBar, Qt::LeftToolBarArea);
    RegisterControlBar(ID_VIEW_TOOLSBAR, &m_wndToolsBar, Qt::LeftToolBarArea);
    RegisterControlBar(AFX_IDW_STATUS_BAR, &m_wndStatusBar);
    ApplyStartZoom();
    ApplyLightShowMode();
    if (auto* view = dynamic_cast<CGlimmerixView*>(GetActiveView()))
        view->ApplyMirrorSetting();
    return true;
}

void CMainFrame::ApplyLightShowMode()
{
    auto* view = dynamic_cast<CGlimmerixView*>(GetActiveView());
    const CWinApp* app = AfxGetApp();
    if (view && app)
        view->SetLightShowMode(
            LightShowModeFrom(app->GetProfile()->value(QLatin1String(kLightShowSettingsKey)).toInt()));
}

int FirstZoomFactor(QSize available, QSize chrome, const std::function<QSize(int)>& viewAt, int maxFactor)
{
    return CScrollView::LargestZoomThatFits(
        maxFactor, available, [&](int factor) { return chrome + viewAt(factor); });
}

void CMainFrame::ApplyStartZoom()
{
    auto* view = dynamic_cast<CGlimmerixView*>(GetActiveView());
    if (!view)
        return;
    const CWinApp* app = AfxGetApp();
    bool stored = false;
    const int chosen = app ? app->GetProfile()->value(QLatin1String(kZoomSettingsKey)).toInt(&stored) : 0;
    if (stored) {
        view->SetZoomFactor(chosen); // a hand-edited value out of range is clamped
        return;
    }
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (where)
        ZoomToFit(*view, where->availableGeometry().size());
}

void CMainFrame::ZoomToFit(CGlimmerixView& view, QSize available)
{
    // Measured at factor 1; the bars keep their size at every factor.
    ensurePolished();
    view.SetZoomFactor(1);
    const QSize chrome = sizeHint() - view.sizeHint();
    const qreal dpr = view.viewport()->devicePixelRatioF();
    const QSize frame = view.sizeHint() - CScrollView::ZoomedSize(view.GetTotalSize(), 1, dpr);
    view.SetZoomFactor(FirstZoomFactor(
        available, chrome,
        [&](int factor) { return CScrollView::ZoomedSize(view.GetTotalSize(), factor, dpr) + frame; },
        kMaxZoom));
}

void CMainFrame::SetMousePositionText(const QString& text)
{
    // A drag names a new cell at every step: only the text is handed on here, and the pane is sized where
    // the idle pass shows it.
    if (m_nMousePane < 0)
        return;
    m_wndStatusBar.SetPaneText(m_nMousePane, text);
    m_bMousePaneNamed = true;
}

void CMainFrame::FitMousePane()
{
    // Measured in the bar's own font: the original measured in a default one and could cut the text.
    if (m_cxMousePane < 0 || m_wndStatusBar.font() != m_fontMousePane) {
        m_fontMousePane = m_wndStatusBar.font();
        m_cxMousePane = m_wndStatusBar.fontMetrics().horizontalAdvance(QStringLiteral("OO, OO"));
        m_wndStatusBar.SetPaneWidth(m_nMousePane, m_cxMousePane);
    }
}

bool CMainFrame::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    static constexpr TCmdEntry<CMainFrame> map[] = {
        { ID_HELP_GUIDE, &CMainFrame::OnHelpGuide },
        { ID_INDICATOR_MOUSEPOS, nullptr, &CMainFrame::OnUpdateIndicator },
        { ID_INDICATOR_APPNAME, nullptr, &CMainFrame::OnUpdateIndicator },
    };
    return DispatchCmdMsg(*this, map, nID, pCmdUI) || CFrameWnd::OnCmdMsg(nID, pCmdUI);
}

void CMainFrame::OnHelpGuide()
{
    CHelpDlg dlg;
    dlg.DoModal();
}

void CMainFrame::OnUpdateIndicator(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
    // Until the first cell is named the pane shows its own name, at the width the bar gave it.
    if (pCmdUI->m_nID == ID_INDICATOR_MOUSEPOS && m_bMousePaneNamed)
        FitMousePane();
}

void CMainFrame::ApplyLocks(const SClassroomSettings& settings, const CConfinedFileDialogs* pConfined)
{
    m_pConfined = pConfined;
    const auto hide = [this](unsigned nID) {
        if (QAction* action = GetCommandAction(nID)) {
            // A hidden action's keys would still be typed into the window's shortcut map by a style or a
            // later setShortcuts: without keys it cannot be reached at all.
            action->setShortcuts({});
            action->setVisible(false);
        }
    };
    // No recent files are kept in a classroom: the list's greyed placeholder would only puzzle a child.
    if (settings.IsClassroom())
        hide(ID_FILE_MRU_FILE1);
    if (settings.m_bNoPrint) {
        for (unsigned nID :
            { ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_FILE_PRINT_DIRECT })
            hide(nID);
    }
    if (settings.m_bNoQuit) {
        m_bNoQuit = true;
        hide(ID_APP_EXIT);
        auto* teacher = new QAction(this); // owned by this frame
        teacher->setObjectName(QStringLiteral("TeacherQuit"));
        teacher->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_Q));
        teacher->setShortcutContext(Qt::ApplicationShortcut);
        addAction(teacher);
        connect(teacher, &QAction::triggered, this, [this] {
            m_bTeacherLeaving = true;
            close(); // asks to save as usual; Cancel keeps the room locked
            m_bTeacherLeaving = false;
        });
    }
}

void CMainFrame::ShowFullScreen()
{
    // A kiosk session often runs no window manager, and then the full-screen request alone leaves the
    // window at its own size in a corner; a manager that does full screen gives it this same geometry.
    if (const QScreen* where = screen()) {
        setGeometry(where->geometry());
        // The whole screen is the window's, panels included; a zoom the user kept for a window does not
        // count here. Not kept in the settings: the same account may draw in a window another day.
        if (auto* view = dynamic_cast<CGlimmerixView*>(GetActiveView()))
            ZoomToFit(*view, where->geometry().size());
    }
    showFullScreen(); // the platform's own: Wayland lets no program place itself
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The window's close button, Alt+F4 and File > Exit all end here.
    if (m_bNoQuit && !m_bTeacherLeaving) {
        event->ignore();
        return;
    }
    CFrameWnd::closeEvent(event);
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    if (m_pConfined && event->mimeData()) {
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile()
                && !IsInsideFolder(ToPath(url.toLocalFile()), ToPath(m_pConfined->Folder()))) {
                event->ignore();
                // After the drop: a message inside it would keep the dragging program waiting.
                const QString path = url.toLocalFile();
                QTimer::singleShot(0, this, [this, path] { m_pConfined->Admit(path); });
                return;
            }
        }
    }
    CFrameWnd::dropEvent(event);
}
