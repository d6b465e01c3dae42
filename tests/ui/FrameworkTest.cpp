// The window layer's contracts with fakes on every stop of the route: which target a command reaches,
// what the idle update sets, scroll steps and the message pane.
#include "AppTestMain.h"
#include "CommandTable.h"
#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "Resource.h"
#include "ScriptedDialogs.h"
#include "ScrollView.h"
#include "StatusBar.h"
#include "WinApp.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Catalogue commands with keys but no handler in the program, free for the fakes to claim.
constexpr unsigned kViewAndDoc = ID_EDIT_UNDO;
// Claimed by both the document and the frame fakes, so its row checks that the document, which the
// command meets first, wins.
constexpr unsigned kDocAndFrame = ID_EDIT_CUT;
// Claimed by both the frame and the application fakes, so its row checks that the frame wins.
constexpr unsigned kFrameAndApp = ID_EDIT_COPY;
// Only the application fake claims it, so the command must travel the whole route to reach it.
constexpr unsigned kAppOnly = ID_EDIT_PASTE;
// No fake lists it: triggering it logs nothing, and the idle update is expected to disable it.
constexpr unsigned kNobody = ID_NEXT_PANE;
// The view runs it, the document decides whether it is enabled (Save Bitmap's arrangement).
constexpr unsigned kViewRunsDocEnables = ID_PREV_PANE;

// Each fake's OnCmd appends its layer's name here, so a case can see which handlers ran and in
// what order; init clears it after the window is created, so nothing logged during creation
// counts.
std::vector<std::string> g_log;
// Read by CFakeDoc::OnUpdateEnable to decide the enabled state of kViewRunsDocEnables; init resets
// it to false.
bool g_bDocEnables = false;

// The document layer of the route.
class CFakeDoc : public CDocument {
    GLIM_DECLARE_RUNTIME_CLASS(CFakeDoc)
public:
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override
    {
        // The third entry has no command handler, only an update handler, so the document decides
        // whether the command is enabled but never runs it.
        static constexpr TCmdEntry<CFakeDoc> map[] = {
            { kViewAndDoc, &CFakeDoc::OnCmd },
            { kDocAndFrame, &CFakeDoc::OnCmd },
            { kViewRunsDocEnables, nullptr, &CFakeDoc::OnUpdateEnable },
        };
        // The built-in || skips the base class once this table has claimed the ID, so the route
        // goes on past this layer only when nothing here matched.
        return DispatchCmdMsg(*this, map, nID, pCmdUI) || CDocument::OnCmdMsg(nID, pCmdUI);
    }
    void OnCmd() { g_log.push_back("document"); }
    void OnUpdateEnable(CCmdUI* pCmdUI) { pCmdUI->Enable(g_bDocEnables); }
};
// Registering the class with a creator lets a template build it from its runtime record alone.
GLIM_IMPLEMENT_RUNTIME_CLASS(CFakeDoc, CDocument, CRuntimeClass::kNoSchema, &CreateObjectOf<CFakeDoc>)

class CFakeView : public CScrollView {
    GLIM_DECLARE_RUNTIME_CLASS(CFakeView)
public:
    // The view's map appears to be consulted before the document's: the view-and-document row
    // expects "view".
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override
    {
        static constexpr TCmdEntry<CFakeView> map[] = {
            { kViewAndDoc, &CFakeView::OnCmd },
            { kViewRunsDocEnables, &CFakeView::OnCmd },
        };
        return DispatchCmdMsg(*this, map, nID, pCmdUI) || CScrollView::OnCmdMsg(nID, pCmdUI);
    }
    void OnCmd() { g_log.push_back("view"); }
    // Paints a fixed 640 by 480 area, the same total size the scroll cases give to SetScrollSizes.
    void OnDraw(QPainter& painter) override { painter.fillRect(QRect(0, 0, 640, 480), Qt::white); }
};
GLIM_IMPLEMENT_RUNTIME_CLASS(CFakeView, CScrollView, CRuntimeClass::kNoSchema, &CreateObjectOf<CFakeView>)

class CFakeFrame : public CFrameWnd {
    GLIM_DECLARE_RUNTIME_CLASS(CFakeFrame)
public:
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override
    {
        static constexpr TCmdEntry<CFakeFrame> map[] = {
            { kDocAndFrame, &CFakeFrame::OnCmd },
            { kFrameAndApp, &CFakeFrame::OnCmd },
        };
        return DispatchCmdMsg(*this, map, nID, pCmdUI) || CFrameWnd::OnCmdMsg(nID, pCmdUI);
    }
    void OnCmd() { g_log.push_back("frame"); }

protected:
    // The first indicator, ID_SEPARATOR, becomes pane 0, which MessagePane reads. Registering the
    // bar under AFX_IDW_STATUS_BAR is what lets GetControlBar find it and gives the status-bar
    // toggle something to act on. No bar is registered for the toolbar, which is why that toggle
    // stays disabled.
    bool OnCreate() override
    {
        m_bar.SetIndicators(std::initializer_list<unsigned> { ID_SEPARATOR, ID_INDICATOR_APPNAME });
        setStatusBar(&m_bar);
        RegisterControlBar(AFX_IDW_STATUS_BAR, &m_bar);
        return true;
    }

private:
    // Owned by the frame, so the bar lives exactly as long as the frame does.
    CStatusBar m_bar;
};
GLIM_IMPLEMENT_RUNTIME_CLASS(CFakeFrame, CFrameWnd, CRuntimeClass::kNoSchema, &CreateObjectOf<CFakeFrame>)

// The program's own menus, keys and texts stand in for any program's.
class CFakeApp : public CWinApp {
public:
    // The program's real resources supply the menus, keys and texts that the title and
    // message-pane cases compare against.
    CFakeApp()
        : CWinApp(Res::AppResources())
    {
    }
    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override
    {
        static constexpr TCmdEntry<CFakeApp> map[] = {
            { kFrameAndApp, &CFakeApp::OnCmd },
            { kAppOnly, &CFakeApp::OnCmd },
        };
        return DispatchCmdMsg(*this, map, nID, pCmdUI) || CWinApp::OnCmdMsg(nID, pCmdUI);
    }
    void OnCmd() { g_log.push_back("application"); }
};

// Every event that reaches the frame, a widget inside it or one of its actions while it lives.
class CEventCounter : public QObject {
public:
    // The filter is installed on the whole application, so it sees events for every object;
    // eventFilter then keeps only the events that concern the frame.
    explicit CEventCounter(QWidget* frame)
        : m_frame(frame)
    {
        qApp->installEventFilter(this);
    }
    // Removing the filter on destruction stops recording once the counter goes out of scope in the
    // case that made it.
    ~CEventCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Actions are not widgets, so qobject_cast yields null for them; the parent test catches
        // the actions the frame owns.
        if (watched == m_frame || m_frame->isAncestorOf(qobject_cast<QWidget*>(watched))
            || watched->parent() == m_frame)
            m_seen << QStringLiteral("%1 to %2")
                          .arg(int(event->type()))
                          .arg(QString::fromLatin1(watched->metaObject()->className()));
        // Only records: returning false lets every event reach its target, so watching does not
        // change what it watches.
        return false;
    }
    // One entry per event, holding the numeric event type and the class name of the receiver, for
    // example a paint to the view followed by "CFakeView".
    QStringList m_seen;

private:
    QWidget* m_frame;
};

} // namespace

class FrameworkTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init and destroyed in cleanup, so each case starts with a fresh application,
    // window and document.
    std::unique_ptr<CFakeApp> m_app;
    // Not owned: it points at the application's main window and becomes invalid once m_app is
    // reset.
    CFrameWnd* m_frame = nullptr;

    // The static_cast relies on the template having created a CFakeView, which
    // templateCreatesEachClassByItsRecord checks.
    CFakeView* View() const { return static_cast<CFakeView*>(m_frame->GetActiveView()); }
    QString MessagePane() const
    {
        // Pane 0 is the message pane, as set by the indicator order in CFakeFrame::OnCreate.
        return static_cast<CStatusBar*>(m_frame->GetControlBar(AFX_IDW_STATUS_BAR))->GetPaneText(0);
    }

private slots:
    // Runs before every case. Opening an empty document through the template creates the frame,
    // the view and the document, and sets m_pMainWnd.
    void init()
    {
        m_app = std::make_unique<CFakeApp>();
        m_app->AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            IDR_MAINFRAME, RUNTIME_CLASS(CFakeDoc), RUNTIME_CLASS(CFakeFrame), RUNTIME_CLASS(CFakeView)));
        QVERIFY(m_app->GetDocTemplate()->OpenDocumentFile({}));
        m_frame = m_app->m_pMainWnd;
        QVERIFY(m_frame);
        // Cleared only after the window exists, so anything logged during creation does not count
        // as a command.
        g_log.clear();
        g_bDocEnables = false;
    }
    void cleanup() { m_app.reset(); }

    void templateCreatesEachClassByItsRecord()
    {
        QVERIFY(m_frame->IsKindOf(RUNTIME_CLASS(CFakeFrame)));
        QVERIFY(View()->IsKindOf(RUNTIME_CLASS(CFakeView)));
        QVERIFY(m_frame->GetActiveDocument()->IsKindOf(RUNTIME_CLASS(CFakeDoc)));
        QCOMPARE(m_frame->centralWidget(), View());
        // An empty document with no file is titled Untitled, followed by the program's name taken
        // from the resources.
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Untitled - Glimmerix"));
    }

    void templateRefusesClassesOfTheWrongKind()
    {
        // The frame and view classes are swapped, so the template receives a view where the frame
        // belongs.
        CSingleDocTemplate wrong(
            IDR_MAINFRAME, RUNTIME_CLASS(CFakeDoc), RUNTIME_CLASS(CFakeView), RUNTIME_CLASS(CFakeFrame));
        // Records the messages shown while it lives; the refusal must show exactly one, carrying
        // the empty-document text and the program's caption.
        CScriptedDialogs dialogs;
        QVERIFY(!wrong.OpenDocumentFile({}));
        QCOMPARE(dialogs.m_shown.size(), std::size_t { 1 });
        QCOMPARE(dialogs.m_shown[0].text, QStringLiteral("Failed to create empty document."));
        QCOMPARE(dialogs.m_shown[0].caption, QStringLiteral("Glimmerix"));
    }

    void commandReachesTheFirstHandlerOnTheRoute_data()
    {
        QTest::addColumn<unsigned>("nID");
        QTest::addColumn<QString>("expected");
        QTest::newRow("view before document") << kViewAndDoc << "view";
        QTest::newRow("document before frame") << kDocAndFrame << "document";
        QTest::newRow("frame before application") << kFrameAndApp << "frame";
        QTest::newRow("application last") << kAppOnly << "application";
        // An empty expected value means no layer may log anything.
        QTest::newRow("nobody") << kNobody << "";
    }
    void commandReachesTheFirstHandlerOnTheRoute()
    {
        QFETCH(unsigned, nID);
        QFETCH(QString, expected);
        // Each catalogue ID has an action on the frame even when no handler claims it.
        QAction* action = m_frame->GetCommandAction(nID);
        QVERIFY(action);
        action->setEnabled(true); // the idle update would disable the unhandled one
        action->trigger();
        // An empty expected value becomes an empty log; any other value becomes a log holding that
        // single entry.
        const std::vector<std::string> want
            = expected.isEmpty() ? std::vector<std::string> {} : std::vector { expected.toStdString() };
        QCOMPARE(g_log, want);
    }

    void idleUpdateEnablesHandledAndDisablesUnhandledCommands()
    {
        // One pass asks every command along the route whether something handles it.
        m_frame->OnIdleUpdateCmdUI();
        for (unsigned nID : { kViewAndDoc, kDocAndFrame, kFrameAndApp, kAppOnly })
            QVERIFY2(m_frame->GetCommandAction(nID)->isEnabled(), qPrintable(QString::number(nID)));
        QVERIFY(!m_frame->GetCommandAction(kNobody)->isEnabled());
    }

    // The view, earlier on the route, runs the command, but the document's update handler alone
    // decides whether it is enabled.
    void laterUpdateHandlerOutranksEarlierCommandHandler()
    {
        QAction* action = m_frame->GetCommandAction(kViewRunsDocEnables);
        // g_bDocEnables is still false, so the document disables the command even though the view
        // could run it.
        m_frame->OnIdleUpdateCmdUI();
        QVERIFY(!action->isEnabled());
        g_bDocEnables = true;
        m_frame->OnIdleUpdateCmdUI();
        QVERIFY(action->isEnabled());
        // Triggering reaches the view, because the document's entry for this ID carries no command
        // handler.
        action->trigger();
        QCOMPARE(g_log, std::vector<std::string> { "view" });
    }

    void idleUpdateRunsWhenTheLoopGoesIdle()
    {
        // Enabled by hand first, so that only an idle pass can have disabled it again.
        m_frame->GetCommandAction(kNobody)->setEnabled(true);
        // Only a loop that may sleep goes idle; processEvents alone never does.
        QEventLoop loop;
        // The timer ends the loop after 20 ms, giving it time to run out of work and go idle at
        // least once.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(!m_frame->GetCommandAction(kNobody)->isEnabled());
    }

    // The idle pass runs each time the loop is about to sleep. One that tells a widget, an action or the
    // display server anything when nothing changed wakes the loop again at once, and the program never
    // rests: a second pass must find nothing to say.
    void secondIdlePassTellsNobodyAnything_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("barHidden");
        QTest::addColumn<bool>("docEnables");
        QTest::newRow("untouched") << false << false << false;
        QTest::newRow("unsaved changes") << true << false << false;
        // The third row combines unsaved changes, a hidden bar and an update handler that enables,
        // so each state has to settle into silence.
        QTest::newRow("status bar hidden, update handler enabling") << true << true << true;
    }
    void secondIdlePassTellsNobodyAnything()
    {
        QFETCH(bool, modified);
        QFETCH(bool, barHidden);
        QFETCH(bool, docEnables);
        // Only a window that is shown and exposed gets repaints and display-server traffic, which
        // a needless update would set going.
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_frame->GetActiveDocument()->SetModifiedFlag(modified);
        m_frame->GetControlBar(AFX_IDW_STATUS_BAR)->setHidden(barHidden);
        g_bDocEnables = docEnables;
        m_frame->OnIdleUpdateCmdUI();
        // What the first pass and the bar's hiding set going (layouts, repaints) settles first.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The first pass must already have copied the document's modified flag onto the window.
        QCOMPARE(m_frame->isWindowModified(), modified);

        // Made only after everything has settled, so it records nothing except what the second
        // pass causes.
        CEventCounter events(m_frame);
        m_frame->OnIdleUpdateCmdUI();
        // Delivers anything the pass posted, so the filter sees it before the check below.
        QCoreApplication::sendPostedEvents();
        QVERIFY2(events.m_seen.isEmpty(), qPrintable(events.m_seen.join(QStringLiteral(", "))));
    }

    // The toggle is checked while the bar shows; triggering it hides the bar, and the next idle
    // pass clears the check.
    void statusBarToggleHidesAndChecks()
    {
        QWidget* bar = m_frame->GetControlBar(AFX_IDW_STATUS_BAR);
        QAction* toggle = m_frame->GetCommandAction(ID_VIEW_STATUS_BAR);
        m_frame->OnIdleUpdateCmdUI();
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        m_frame->OnIdleUpdateCmdUI();
        QVERIFY(bar->isHidden());
        QVERIFY(!toggle->isChecked());
        // Without a bar under its identifier the toggle has nothing to act on.
        QVERIFY(!m_frame->GetCommandAction(ID_VIEW_TOOLBAR)->isEnabled());
    }

    // An empty status tip, such as the one sent when the pointer leaves an item, must restore
    // Ready rather than leave the pane blank.
    void messagePaneShowsPromptsAndFallsBackToReady()
    {
        QCOMPARE(MessagePane(), QStringLiteral("Ready"));
        QStatusTipEvent prompt(QStringLiteral("Red Peg"));
        QApplication::sendEvent(m_frame, &prompt);
        QCOMPARE(MessagePane(), QStringLiteral("Red Peg"));
        QStatusTipEvent left { QString() };
        QApplication::sendEvent(m_frame, &left);
        QCOMPARE(MessagePane(), QStringLiteral("Ready"));
    }

    // While a menu is open, an item with no prompt empties the pane instead of showing Ready;
    // Ready comes back only when the menu closes.
    void menuItemWithoutPromptEmptiesMessagePane()
    {
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        QMenu* help = nullptr;
        // Keeps the first QMenu among the objects the action is attached to; the ternary ignores
        // any later ones.
        for (QObject* owner : m_frame->GetCommandAction(ID_HELP_GUIDE)->associatedObjects())
            help = help ? help : qobject_cast<QMenu*>(owner);
        QVERIFY(help);
        help->popup(m_frame->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // About has a prompt text, so the pane takes it.
        m_frame->GetCommandAction(ID_APP_ABOUT)->showStatusText(m_frame);
        QCOMPARE(MessagePane(), QStringLiteral("Display program information, version number and copyright"));
        m_frame->GetCommandAction(ID_HELP_GUIDE)->showStatusText(m_frame);
        QCOMPARE(MessagePane(), QString());
        help->close();
        QCOMPARE(MessagePane(), QStringLiteral("Ready"));
    }

    // Work queued before the first paint waits for it; once the window has painted, a new call
    // runs at once, during the call itself.
    void workAfterTheFirstFrameWaitsForItThenRunsAtOnce()
    {
        int runs = 0;
        m_frame->CallAfterFirstPaint([&runs] { ++runs; });
        QCoreApplication::processEvents();
        // processEvents alone cannot run the work, because the window has not been shown and so
        // has never painted.
        QCOMPARE(runs, 0); // nothing painted yet
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        // QTRY_COMPARE polls, because the first paint arrives later through the event loop.
        QTRY_COMPARE(runs, 1);
        m_frame->CallAfterFirstPaint([&runs] { ++runs; });
        // Checked without processing any events: the second call must already have run.
        QCOMPARE(runs, 2);
    }

    void scrollStepsDeriveFromTheTotalSize_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("line");
        QTest::addColumn<QSize>("wantPage");
        QTest::addColumn<QSize>("wantLine");
        // Rows expect a page one tenth of the 640 by 480 total, giving 64 by 48, and a line one
        // tenth of the page rounded down, giving 6 by 4; a given page of 100 by 50 gives lines of
        // 10 by 5.
        QTest::newRow("defaults") << QSize() << QSize() << QSize(64, 48) << QSize(6, 4);
        QTest::newRow("page given") << QSize(100, 50) << QSize() << QSize(100, 50) << QSize(10, 5);
        QTest::newRow("both given") << QSize(100, 50) << QSize(3, 2) << QSize(100, 50) << QSize(3, 2);
    }
    void scrollStepsDeriveFromTheTotalSize()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, line);
        QFETCH(QSize, wantPage);
        QFETCH(QSize, wantLine);
        View()->SetScrollSizes(QSize(640, 480), page, line);
        QCOMPARE(QSize(View()->horizontalScrollBar()->pageStep(), View()->verticalScrollBar()->pageStep()),
            wantPage);
        QCOMPARE(
            QSize(View()->horizontalScrollBar()->singleStep(), View()->verticalScrollBar()->singleStep()),
            wantLine);
    }

    // The maximum scroll position equals the total size minus the viewport. Once the window is
    // large enough to show everything, the maximum becomes 0 and the position of 100 is pulled
    // back to the origin.
    void scrollRangeCoversWhatTheWindowCannotShow()
    {
        View()->SetScrollSizes(QSize(640, 480));
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_frame->resize(300, 200);
        // QTRY_COMPARE waits, because the resize reaches the layout asynchronously.
        QTRY_COMPARE(View()->horizontalScrollBar()->maximum(), 640 - View()->viewport()->width());
        QCOMPARE(View()->verticalScrollBar()->maximum(), 480 - View()->viewport()->height());
        View()->horizontalScrollBar()->setValue(100);
        m_frame->resize(1000, 800);
        QTRY_COMPARE(View()->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(View()->GetScrollPosition(), QPoint(0, 0));
        // With nothing left to scroll, no scroll bar takes room, so the viewport fits the whole
        // 640-pixel width.
        QVERIFY(View()->viewport()->width() >= 640);
    }
};

GLIM_APP_TEST_MAIN(FrameworkTest)

#include "FrameworkTest.moc"
