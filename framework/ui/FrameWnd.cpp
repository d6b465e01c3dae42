// Commands as actions, their route, their idle update, and the control bars.
#include "FrameWnd.h"

#include "Document.h"
#include "DocumentFlows.h"
#include "FrameworkTexts.h"
#include "Resource.h"
#include "StatusBar.h"
#include "View.h"
#include "WinApp.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

GLIM_IMPLEMENT_RUNTIME_CLASS(CFrameWnd, CCmdTarget, CRuntimeClass::kNoSchema, nullptr)

namespace {

// A right-to-left menu would carry a key text's closing "+" or "-" round to its far side ("++Ctrl"); a
// left-to-right mark after it keeps the keys in the order they are pressed.
QString KeysReadAsPressed(QString menuText)
{
    if (menuText.contains(QLatin1Char('\t')) && QGuiApplication::layoutDirection() == Qt::RightToLeft)
        menuText.append(QChar(0x200E));
    return menuText;
}

// A menu item and the toolbar buttons showing the same command share one action.
// Every idle pass sets every state again: only a real change may reach the action, since a change wakes the
// event loop (and may reach the display server), and a loop woken at every pass never rests.
class CActionCmdUI : public CCmdUI {
public:
    CActionCmdUI(unsigned nID, QAction* action)
        : CCmdUI(nID)
        , m_pAction(action)
    {
    }
    void Enable(bool bOn) override
    {
        // A hidden action reads as disabled whatever it was told: it is told again, and Qt keeps the
        // answer for when it shows.
        if (m_pAction->isEnabled() != bOn || !m_pAction->isVisible())
            m_pAction->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override
    {
        if (!m_pAction->isCheckable())
            m_pAction->setCheckable(true);
        if (m_pAction->isChecked() != (nCheck != 0))
            m_pAction->setChecked(nCheck != 0);
    }
    void SetRadio(bool bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(const std::string& text) override
    {
        const QString shown = QString::fromStdString(text);
        if (m_pAction->text() != shown)
            m_pAction->setText(shown);
    }

private:
    QAction* m_pAction;
};

class CPaneCmdUI : public CCmdUI {
public:
    CPaneCmdUI(CStatusBar& bar, int index)
        : CCmdUI(bar.GetItemID(index))
        , m_bar(bar)
        , m_nIndex(index)
    {
    }
    void Enable(bool bOn) override { m_bar.EnablePane(m_nIndex, bOn); }
    void SetText(const std::string& text) override
    {
        m_bar.SetPaneText(m_nIndex, QString::fromStdString(text));
    }

private:
    CStatusBar& m_bar;
    int m_nIndex;
};

// A command's prompt and tooltip: its whole string is translated, which keeps the "\n" where the English
// has it, then cut there.
QString TrPromptOf(std::string_view commandString)
{
    return TrFw(kPromptsContext, commandString).section(QLatin1Char('\n'), 0, 0);
}
QString TrTooltipOf(std::string_view commandString)
{
    const QString translated = TrFw(kPromptsContext, commandString);
    const qsizetype lf = translated.indexOf(QLatin1Char('\n'));
    return lf < 0 ? QString() : translated.mid(lf + 1);
}

QIcon AppIcon(unsigned nIDResource)
{
    const CWinApp* app = AfxGetApp();
    return app ? app->LoadIcon(nIDResource) : QIcon();
}

} // namespace

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

bool CFrameWnd::LoadFrame(unsigned nIDResource, std::unique_ptr<CView> pView)
{
    // The catalogue holds one menu and one key table, both under IDR_MAINFRAME.
    if (nIDResource == IDR_MAINFRAME) {
        CreateCommands();
        CreateMenu();
    }
    m_pViewActive = pView.get();
    setCentralWidget(pView.release());
    return OnCreate();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible)
{
    // Shown first: the window system maps the window while the view draws, and nothing is painted
    // before control returns to the event loop, by which time the view is ready.
    if (bMakeVisible)
        ActivateFrame();
    if (m_pViewActive && m_pViewActive->GetDocument() == pDoc)
        m_pViewActive->OnInitialUpdate();
    // The first frame already shows which buttons are enabled and checked.
    OnIdleUpdateCmdUI();
}

void CFrameWnd::ActivateFrame()
{
    if (!m_bSized) {
        m_bSized = true;
        ensurePolished();
        const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
        QSize size = sizeHint();
        if (where)
            size = size.boundedTo(where->availableGeometry().size());
        resize(size);
    }
    show();
    raise();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

QAction* CFrameWnd::GetCommandAction(unsigned nID) const
{
    const auto it = m_actions.find(nID);
    return it == m_actions.end() ? nullptr : it->second;
}

void CFrameWnd::CreateCommands()
{
    const SAppResources& resources = AfxGetResources();
    for (const SCommand& command : resources.commands) {
        auto* action = new QAction(this); // owned by this frame, as QObject children are
        const QString tooltip = TrTooltipOf(command.prompt);
        action->setText(
            KeysReadAsPressed(command.menuText.empty() ? tooltip : TrFw(kMenuContext, command.menuText)));
        action->setStatusTip(TrPromptOf(command.prompt));
        action->setToolTip(tooltip);
        action->setIcon(AppIcon(command.nID));
        // The menu shows its own key text after the tab; the icon would only crowd it.
        action->setIconVisibleInMenu(false);
        QList<QKeySequence> keys;
        for (const SAccel& accel : resources.keys) {
            if (accel.nID == command.nID)
                keys.append(QKeySequence(Untranslated(accel.key), QKeySequence::PortableText));
        }
        action->setShortcuts(keys);
        // Keys must work even for commands no menu or visible bar shows.
        addAction(action);
        const unsigned nID = command.nID;
        connect(action, &QAction::triggered, this, [this, nID] { RouteCmdMsg(nID, nullptr); });
        m_actions.emplace(nID, action);
    }
}

void CFrameWnd::CreateMenu()
{
    const SAppResources& resources = AfxGetResources();
    for (const SMenu& menuRes : resources.menus) {
        QMenu* menu = menuBar()->addMenu(TrFw(kMenuContext, menuRes.title));
        for (const unsigned nID : menuRes.items) {
            if (nID == ID_SEPARATOR)
                menu->addSeparator();
            else if (QAction* action = GetCommandAction(nID))
                menu->addAction(action);
            else if (const SSubmenu* sub = resources.FindSubmenu(nID))
                AddSubmenu(*menu, *sub);
            // The placeholder stands for the whole list: the other entries wait, hidden, right below it.
            if (nID == ID_FILE_MRU_FILE1) {
                for (unsigned more = ID_FILE_MRU_FILE1 + 1; more <= ID_FILE_MRU_FILE4; ++more) {
                    if (QAction* action = GetCommandAction(more)) {
                        action->setVisible(false);
                        menu->addAction(action);
                    }
                }
            }
        }
        // Closing a menu leaves the last prompt behind otherwise.
        connect(menu, &QMenu::aboutToHide, this, [this] { SetMessageText({}); });
    }
}

void CFrameWnd::AddSubmenu(QMenu& parent, const SSubmenu& sub)
{
    QMenu* menu = parent.addMenu(TrFw(kMenuContext, sub.title));
    // Grouped only for the radio look; which item is checked is still the update handlers' to say.
    auto* group = sub.radio ? new QActionGroup(menu) : nullptr; // owned by the menu
    for (const unsigned nID : sub.items) {
        if (QAction* action = GetCommandAction(nID)) {
            menu->addAction(action);
            if (group)
                group->addAction(action);
        }
    }
    connect(menu, &QMenu::aboutToHide, this, [this] { SetMessageText({}); });
}

void CFrameWnd::LoadToolBar(QToolBar& bar, std::span<const unsigned> ids)
{
    for (const unsigned nID : ids) {
        if (nID == ID_SEPARATOR)
            bar.addSeparator();
        else if (QAction* action = GetCommandAction(nID)) {
            bar.addAction(action);
            // The button's own text is the menu's, "&New\tCtrl+N": a screen reader would read the key
            // and the ampersand. The tooltip is the short name sighted users read.
            if (QWidget* button = bar.widgetForAction(action))
                button->setAccessibleName(action->toolTip());
        }
    }
}

void CFrameWnd::RegisterControlBar(unsigned nID, QWidget* pBar, Qt::ToolBarArea home)
{
    m_controlBars.push_back({ nID, pBar, home });
}

const CFrameWnd::SControlBar* CFrameWnd::FindControlBar(unsigned nID) const
{
    for (const SControlBar& bar : m_controlBars) {
        if (bar.nID == nID)
            return &bar;
    }
    return nullptr;
}

QWidget* CFrameWnd::GetControlBar(unsigned nID) const
{
    const SControlBar* bar = FindControlBar(nID);
    return bar ? bar->pBar : nullptr;
}

bool CFrameWnd::RouteCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    return RouteCommand({ m_pViewActive, GetActiveDocument(), this, AfxGetApp() }, nID, pCmdUI);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (const auto& [nID, action] : m_actions) {
        CActionCmdUI state(nID, action);
        // First the update handlers along the whole route (the document decides when the view's
        // Save Bitmap is enabled), then any command handler enables; nobody at all disables.
        state.m_bUpdateHandlersOnly = true;
        if (RouteCmdMsg(nID, &state))
            continue;
        state.m_bUpdateHandlersOnly = false;
        if (!RouteCmdMsg(nID, &state))
            state.Enable(false);
    }
    if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) {
        for (int i = 0; i < bar->GetCount(); ++i) {
            if (bar->GetItemID(i) == ID_SEPARATOR)
                continue;
            CPaneCmdUI state(*bar, i);
            RouteCmdMsg(state.m_nID, &state); // a pane nobody answers keeps its state
        }
        bar->UpdatePanes();
    }
    UpdateFrameTitle();
}

void CFrameWnd::UpdateFrameTitle()
{
    const CDocument* doc = GetActiveDocument();
    const bool modified = doc && doc->IsModified();
    QString title = Untranslated(AfxGetResources().DocTemplateField(0));
    if (doc) {
        // Qt turns "[*]" into the modified mark; a file name's own "[*]" is doubled so that it shows as is.
        QString docTitle = QString::fromStdString(doc->GetTitle());
        docTitle.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        // The mark's placeholder only while modified: a saved picture's title stays its plain text.
        title = docTitle + (modified ? QStringLiteral("[*]") : QString()) + QStringLiteral(" - ") + title;
    }
    // In this order Qt never sees the modified flag without a placeholder to show it in. Each call sends
    // the title to the display server, whose answer wakes the loop for the next idle pass: only changes go.
    if (!modified && isWindowModified())
        setWindowModified(false);
    if (windowTitle() != title)
        setWindowTitle(title);
    if (modified && !isWindowModified())
        setWindowModified(true);
}

void CFrameWnd::SetMessageText(const QString& text)
{
    if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)); bar && bar->GetCount() > 0)
        bar->SetPaneText(0, text.isEmpty() ? TrFw(AfxGetResources().LoadString(AFX_IDS_IDLEMESSAGE)) : text);
}

bool CFrameWnd::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_bIconSet) {
        // Decoding the icon costs about as much as the whole first frame, and nobody needs it before
        // that frame is out.
        m_bIconSet = true;
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(AppIcon(IDR_MAINFRAME));
            m_bPainted = true;
            for (const std::function<void()>& fn : std::exchange(m_afterFirstPaint, {}))
                fn();
        });
    }
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    // A highlighted menu item without a prompt leaves the pane empty; anywhere else an empty tip means
    // the pointer left its button, and "Ready" comes back.
    if (tip.isEmpty() && qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
            bar && bar->GetCount() > 0)
            bar->SetPaneText(0, QString());
    } else {
        SetMessageText(tip);
    }
    return true;
}

void CFrameWnd::CallAfterFirstPaint(std::function<void()> fn)
{
    if (m_bPainted)
        fn();
    else
        m_afterFirstPaint.push_back(std::move(fn));
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    CDocument* doc = GetActiveDocument();
    if (doc && !SaveModified(*doc)) {
        event->ignore();
        return;
    }
    if (doc)
        doc->OnCloseDocument();
    QMainWindow::closeEvent(event);
}

namespace {

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (data) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile())
                paths << url.toLocalFile();
        }
    }
    return paths;
}

} // namespace

void CFrameWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CFrameWnd::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over: a save prompt inside the drop would keep the dragging program
    // waiting for its answer.
    QTimer::singleShot(0, this, [this, paths] { OnDropFiles(paths); });
}

void CFrameWnd::OnDropFiles(const QStringList& paths)
{
    ActivateFrame();
    activateWindow();
    for (const QString& path : paths) {
        if (CWinApp* app = AfxGetApp())
            app->OpenDocumentFile(ToPath(path));
    }
}

bool CFrameWnd::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    if (nID >= AFX_IDW_CONTROLBAR_FIRST && nID <= AFX_IDW_CONTROLBAR_LAST && GetControlBar(nID)) {
        if (pCmdUI)
            OnUpdateControlBarMenu(pCmdUI);
        else
            OnBarCheck(nID);
        return true;
    }
    return CCmdTarget::OnCmdMsg(nID, pCmdUI);
}

void CFrameWnd::OnBarCheck(unsigned nID)
{
    const SControlBar* entry = FindControlBar(nID);
    if (!entry)
        return;
    QWidget* bar = entry->pBar;
    if (!bar->isHidden()) {
        bar->hide();
        return;
    }
    auto* toolBar = qobject_cast<QToolBar*>(bar);
    if (toolBar && toolBar->isFloating() && entry->home != Qt::NoToolBarArea)
        addToolBar(entry->home, toolBar); // docks it again, at the end of that edge
    bar->show();
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    QWidget* bar = GetControlBar(pCmdUI->m_nID);
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(bar && !bar->isHidden() ? 1 : 0);
}

QMenu* CFrameWnd::createPopupMenu()
{
    // Qt's own menu would offer each toolbar's toggle under its window title, including bars the View
    // menu has no item for.
    auto menu = std::make_unique<QMenu>(this);
    for (const SControlBar& bar : m_controlBars) {
        if (!qobject_cast<QToolBar*>(bar.pBar) || FindControlBar(bar.nID) != &bar)
            continue; // a second bar under the same id is out of the View menu's reach too
        if (QAction* action = GetCommandAction(bar.nID))
            menu->addAction(action);
    }
    if (menu->isEmpty())
        return nullptr;
    return menu.release(); // QMainWindow deletes it once it closes
}
