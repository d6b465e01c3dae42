// The program's window as the user meets it: title, menus, keys, toolbars, status panes, enabling,
// help and about boxes, the board view's painting and scrolling, and printing.
#include "AboutDlg.h"
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "GlimmerixViewSeam.h"
#include "HelpDlg.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PegArt.h"
#include "Resource.h"
#include "ScriptedDialogs.h"
#include "StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Records the rectangles the viewport is asked to paint.
class CPaintSpy : public QObject {
public:
    // Union of every paint region the viewport received since the filter was installed, in
    // viewport coordinates; it only grows.
    QRegion m_painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets each paint event go on to the viewport, so the spy records without
        // changing what is drawn.
        return false;
    }
};

// Runs check on the modal dialog a command opens, then closes it, so the command returns.
void WithModalDialog(const std::function<void(QDialog&)>& check, const std::function<void()>& open)
{
    bool seen = false;
    // The zero-delay timer fires inside the nested event loop that open() enters when the command
    // runs the dialog modally, which is when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        seen = true;
        check(*dlg);
        // Check runs while the dialog is still up; reject() then ends its loop so open() can
        // return to the test.
        dlg->reject();
    });
    open();
    // seen is set only when the timer found a modal dialog during open(), so a command that opens
    // nothing fails here instead of passing silently.
    QVERIFY2(seen, "no modal dialog came up");
}

QStringList LabelTexts(const QWidget& dlg)
{
    QStringList texts;
    // Labels with empty text are dropped, so picture-only labels do not appear; the order is the
    // order findChildren returns.
    for (const QLabel* label : dlg.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// The first compressed stream whose text holds needle. Qt writes zlib streams, which qUncompress reads
// behind a four-byte size hint.
QByteArray InflatedStreamHolding(const QByteArray& pdf, const QByteArray& needle)
{
    // Walks each "\nstream\n" marker in turn; start skips the eight bytes of the marker itself, so
    // packed is the raw stream body up to the next endstream.
    for (qsizetype at = pdf.indexOf("\nstream\n"); at >= 0; at = pdf.indexOf("\nstream\n", at + 1)) {
        const qsizetype start = at + 8;
        const QByteArray packed = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        if (!packed.startsWith('\x78')) // a zlib header; images and fonts are skipped
            continue;
        // The prefix only fills the expected-size header qUncompress reads before zlib data; the
        // real length of the stream is not known at this point.
        const QByteArray plain = qUncompress(QByteArray::fromHex("00100000") + packed);
        // A stream that does not inflate comes back empty from qUncompress and so never matches.
        if (plain.contains(needle))
            return plain;
    }
    return {};
}

// Composes every "a b c d e f cm" before the first "Do" and maps the image's unit square.
QRectF PlacementOfFirstImage(const QByteArray& content)
{
    // Only text before the first " Do" is read; simplified() folds line breaks into single spaces
    // so each operand and operator becomes one word.
    const QList<QByteArray> words = content.left(content.indexOf(" Do")).simplified().split(' ');
    QTransform ctm;
    // Starting at 6 guarantees six operands exist before each cm; words of any other operator are
    // passed over.
    for (qsizetype i = 6; i < words.size(); ++i) {
        if (words[i] != "cm")
            continue;
        const QTransform m(words[i - 6].toDouble(), words[i - 5].toDouble(), words[i - 4].toDouble(),
            words[i - 3].toDouble(), words[i - 2].toDouble(), words[i - 1].toDouble());
        // m * ctm applies the new matrix before the ones already gathered, as each PDF cm does.
        // Example: "480 0 0 360 66 216 cm" after the identity maps the unit square to 480 x 360 at
        // 66, 216.
        ctm = m * ctm;
    }
    // The rectangle is in the page's coordinates from the stream start, with y counted up from the
    // bottom, which is how the PDF test below reads it.
    return ctm.mapRect(QRectF(0, 0, 1, 1));
}

} // namespace

// Helpers reach the frame's bars by object name and its commands by ID; every test starts from a
// new app made in init and dropped in cleanup.
class AppWindowTest : public CAppWindowFixture {
    Q_OBJECT

private:
    CStatusBar* StatusBar() const { return m_frame->findChild<CStatusBar*>(QStringLiteral("StatusBar")); }
    QToolBar* Bar(const char* name) const { return m_frame->findChild<QToolBar*>(QLatin1String(name)); }
    // GetCommandAction maps a command ID to the QAction the frame made for it; ButtonIds relies on
    // the same call in reverse.
    QAction* Command(unsigned nID) const { return m_frame->GetCommandAction(nID); }

    QList<unsigned> ButtonIds(const QToolBar& bar) const
    {
        QList<unsigned> ids;
        for (QAction* action : bar.actions()) {
            unsigned id = ID_SEPARATOR;
            // Reverse lookup by trying every 16-bit ID until one yields this action; separators
            // skip the search and stay ID_SEPARATOR, as does any action no ID maps to.
            for (unsigned candidate = 0; candidate < 65536 && !action->isSeparator(); ++candidate) {
                if (Command(candidate) == action) {
                    id = candidate;
                    break;
                }
            }
            ids << id;
        }
        return ids;
    }

    void AddPeg(const char* key, int kind, int x, int y)
    {
        // Writes straight into the document's map; the tests pass keys of the form "x,y" matching
        // the peg's pixel position, such as "16,32" with x 16 and y 32.
        Doc()->m_mapPegs.SetAt(key, std::make_unique<CPeg>(kind, x, y));
    }

    // Keys reach the menu's shortcuts only in the active window.
    bool Activate() const
    {
        m_frame->activateWindow();
        // qWaitForWindowActive returns false if the window never becomes active within its
        // timeout, and every caller turns that into a failure.
        return QTest::qWaitForWindowActive(m_frame);
    }

    // Drags the bar by its handle to a spot well outside the window, the way a user floats it.
    void FloatByItsHandle(QToolBar& bar) const
    {
        // The handle sits at the bar's leading end, 4 pixels in: the left edge of a horizontal
        // bar, the top edge of a vertical one.
        const QPoint handle
            = bar.orientation() == Qt::Horizontal ? QPoint(4, bar.height() / 2) : QPoint(bar.width() / 2, 4);
        const QPoint from = bar.mapToGlobal(handle);
        // The target is 150 pixels past the frame's bottom-right corner, outside every dock area,
        // so the bar cannot dock on release.
        const QPoint to = m_frame->mapToGlobal(QPoint(m_frame->width() + 150, m_frame->height() + 150));
        QTest::mousePress(&bar, Qt::LeftButton, {}, handle);
        // Global targets: once the bar comes loose its own coordinates move with it.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(&bar, bar.mapFromGlobal(from + (to - from) * step / 8));
        // Released at the same global target the moves ended on, converted through the bar's
        // position at that moment.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.mapFromGlobal(to));
    }

private slots:
    void init()
    {
        QVERIFY(StartApp());
        // One idle pass before any test runs, as the tests below also do after each change, so
        // states read from actions and panes are current.
        m_app->OnIdle();
    }
    // Dropping m_app here means the next init builds a new frame and document instead of reusing
    // this test's.
    void cleanup() { m_app.reset(); }

    void startsAsAnUntitledPictureInTheBoardView()
    {
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Untitled - Glimmerix"));
        QVERIFY(View()->IsKindOf(RUNTIME_CLASS(CGlimmerixView)));
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 0 });
        // Set once the first frame is out, in the sizes a title bar uses.
        QTRY_VERIFY(!m_frame->windowIcon().isNull());
        QVERIFY(m_frame->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void menusHoldTheirItemsInOrder()
    {
        QStringList menus;
        QStringList items;
        // Only visible items are collected, so the list matches what the user sees; separators
        // show up as "-".
        for (QAction* menuAction : m_frame->menuBar()->actions()) {
            menus << menuAction->text();
            for (QAction* item : menuAction->menu()->actions()) {
                if (item->isVisible())
                    items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            }
        }
        QCOMPARE(menus, (QStringList { "&File", "&Edit", "&Tools", "&View", "&Help" }));
        QCOMPARE(items,
            (QStringList { "&New\tCtrl+N", "New from &Guide...", "&Open...\tCtrl+O", "&Save\tCtrl+S",
                "Save &As...", "Save &Bitmap\tCtrl+B", "Sho&w All Pictures", "-", "&Print...\tCtrl+P",
                "Print Pre&view", "-", "Recent File", "-", "E&xit", "&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-",
                "&Copy\tCtrl+C", "-", "Remove &Guide", "&Pegs\tP", "&Fill\tF", "&Line\tL", "&Rectangle\tR",
                "&Ellipse\tE", "Le&tters\tT", "&Toolbar", "&Color Bar", "Tools &Bar", "&Status Bar", "-",
                "Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-", "&Actual Size\tCtrl+0", "-", "So&unds",
                "&Light Show", "&Mirror", "&About Glimmerix...", "&Help\tF1" }));
        // With no file opened yet, the recent-file placeholder is listed but stays disabled.
        QVERIFY(!Command(ID_FILE_MRU_FILE1)->isEnabled());
    }

    void keysSendTheirCommands_data()
    {
        QTest::addColumn<unsigned>("nID");
        QTest::addColumn<QString>("keys");
        QTest::newRow("new") << ID_FILE_NEW << "Ctrl+N";
        QTest::newRow("open") << ID_FILE_OPEN << "Ctrl+O";
        QTest::newRow("save") << ID_FILE_SAVE << "Ctrl+S";
        QTest::newRow("print") << ID_FILE_PRINT << "Ctrl+P";
        QTest::newRow("save bitmap, mended") << ID_FILE_SAVE_BITMAP << "Ctrl+B";
        QTest::newRow("undo") << ID_EDIT_UNDO << "Ctrl+Z, Alt+Backspace";
        QTest::newRow("redo") << ID_EDIT_REDO << "Ctrl+Y, Ctrl+Shift+Z";
        QTest::newRow("help") << ID_HELP_GUIDE << "F1";
        QTest::newRow("cut") << ID_EDIT_CUT << "Ctrl+X, Shift+Del";
        QTest::newRow("copy") << ID_EDIT_COPY << "Ctrl+C, Ctrl+Ins";
        QTest::newRow("paste") << ID_EDIT_PASTE << "Ctrl+V, Shift+Ins";
        QTest::newRow("next pane") << ID_NEXT_PANE << "F6";
        QTest::newRow("previous pane") << ID_PREV_PANE << "Shift+F6";
        // An empty expectation is what the join gives when the action has no shortcuts at all.
        QTest::newRow("no key for exit") << ID_APP_EXIT << "";
    }
    void keysSendTheirCommands()
    {
        QFETCH(unsigned, nID);
        QFETCH(QString, keys);
        QStringList actual;
        for (const QKeySequence& key : Command(nID)->shortcuts())
            actual << key.toString(QKeySequence::PortableText);
        QCOMPARE(actual.join(QStringLiteral(", ")), keys);
    }

    void keysWithoutAHandlerDoNothing()
    {
        // Cut, paste and the pane keys have shortcuts but are disabled, so pressing them must
        // leave the document alone.
        for (unsigned nID : { ID_EDIT_CUT, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE })
            QVERIFY2(!Command(nID)->isEnabled(), qPrintable(QString::number(nID)));
        // Yellow rather than the starting red, so a stray tool change caused by Ctrl+X or F6 would
        // show.
        Doc()->m_nTool = ETool::Yellow;
        QTest::keyClick(m_frame, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(m_frame, Qt::Key_F6);
        QCOMPARE(Doc()->m_nTool, ETool::Yellow);
        // Neither key may mark the document modified either.
        QVERIFY(!Doc()->IsModified());
    }

    void toolbarsShowTheirButtonsInOrder()
    {
        QCOMPARE(ButtonIds(*Bar("MainToolBar")),
            (QList<unsigned> { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_UNDO,
                ID_EDIT_REDO, ID_SEPARATOR, ID_APP_ABOUT }));
        QCOMPARE(ButtonIds(*Bar("ColorBar")),
            (QList<unsigned> { ID_PEG_RED, ID_PEG_BLUE, ID_PEG_GREEN, ID_PEG_YELLOW, ID_PEG_ORANGE,
                ID_PEG_AQUA, ID_PEG_PURPLE, ID_PEG_CLEAR, ID_TOOL_DELETE, ID_SEPARATOR, ID_VIEW_LIGHTS_ON }));
        QCOMPARE(m_frame->toolBarArea(Bar("MainToolBar")), Qt::TopToolBarArea);
        QCOMPARE(m_frame->toolBarArea(Bar("ColorBar")), Qt::LeftToolBarArea);
        // Vertical orientation is what places the colours in a single column down the left edge.
        QCOMPARE(Bar("ColorBar")->orientation(), Qt::Vertical); // one column
        for (const char* name : { "MainToolBar", "ColorBar" }) {
            QToolBar* bar = Bar(name);
            QVERIFY(bar->isMovable() && bar->isFloatable());
            QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
            // Every action that is not a separator must carry an icon; the tooltip names the
            // failing button.
            for (QAction* action : bar->actions())
                QVERIFY2(action->isSeparator() || !action->icon().isNull(), qPrintable(action->toolTip()));
        }
    }

    void tooltipsAndPrompts_data()
    {
        QTest::addColumn<unsigned>("nID");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("new") << ID_FILE_NEW << "New"
                             << "Create a new document";
        QTest::newRow("about") << ID_APP_ABOUT << "About"
                               << "Display program information, version number and copyright";
        QTest::newRow("red") << ID_PEG_RED << "Red"
                             << "Red Peg";
        QTest::newRow("seventh is purple") << ID_PEG_PURPLE << "Purple"
                                           << "Purple Peg";
        QTest::newRow("eighth is clear") << ID_PEG_CLEAR << "Clear"
                                         << "Clear Peg";
        QTest::newRow("delete") << ID_TOOL_DELETE << "Delete"
                                << "Delete Pegs";
        QTest::newRow("lightbulb") << ID_VIEW_LIGHTS_ON << "On"
                                   << "Turn on Glimmerix";
        // An empty tooltip here means the tooltip is not compared; this command has no button on
        // either bar, so only its prompt is checked.
        QTest::newRow("save bitmap") << ID_FILE_SAVE_BITMAP << ""
                                     << "Save this picture as a bitmap with lit pegs.";
        QTest::newRow("exit") << ID_APP_EXIT << "Exit"
                              << "Quit the application; prompts to save documents";
        QTest::newRow("help has no string") << ID_HELP_GUIDE << ""
                                            << "";
        QTest::newRow("undo") << ID_EDIT_UNDO << "Undo"
                              << "Undo the last action";
        QTest::newRow("redo") << ID_EDIT_REDO << "Redo"
                              << "Redo the previously undone action";
        QTest::newRow("copy") << ID_EDIT_COPY << "Copy"
                              << "Copy this picture with lit pegs to the clipboard";
        QTest::newRow("print preview") << ID_FILE_PRINT_PREVIEW << "Print Preview"
                                       << "Display full pages";
        QTest::newRow("color bar") << ID_VIEW_COLORBAR << "Toggle Color Bar"
                                   << "Show or hide the color bar";
    }
    void tooltipsAndPrompts()
    {
        QFETCH(unsigned, nID);
        QFETCH(QString, tooltip);
        QFETCH(QString, prompt);
        QCOMPARE(Command(nID)->statusTip(), prompt);
        // Rows with an empty tooltip skip the action's own tooltip check; the prompt is always
        // compared.
        if (!tooltip.isEmpty())
            QCOMPARE(Command(nID)->toolTip(), tooltip);
        // Resting the pointer on a button puts its prompt in the message pane; leaving brings "Ready" back.
        QWidget* button = nullptr;
        for (const char* bar : { "MainToolBar", "ColorBar" })
            button = button ? button : Bar(bar)->widgetForAction(Command(nID));
        if (!button)
            return;
        QCOMPARE(button->toolTip(), tooltip);
        // Synthetic enter and leave events stand in for moving the pointer, so no real cursor
        // motion is needed.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter);
        // Pane 0 is the message pane; the prompt replaces "Ready" only while the pointer rests on
        // the button.
        QCOMPARE(StatusBar()->GetPaneText(0), prompt);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QCOMPARE(StatusBar()->GetPaneText(0), QStringLiteral("Ready"));
    }

    void statusBarHasItsThreePanes()
    {
        CStatusBar* bar = StatusBar();
        QCOMPARE(bar->GetCount(), 3);
        // Pane 0 carries ID_SEPARATOR rather than an indicator ID; the other two are the app-name
        // and mouse-position indicators.
        const QList<unsigned> ids { bar->GetItemID(0), bar->GetItemID(1), bar->GetItemID(2) };
        QCOMPARE(ids, (QList<unsigned> { ID_SEPARATOR, ID_INDICATOR_APPNAME, ID_INDICATOR_MOUSEPOS }));
        QCOMPARE(bar->GetPane(0)->text(), QStringLiteral("Ready"));
        QCOMPARE(bar->GetPane(1)->text(), QStringLiteral("Glimmerix"));
        QCOMPARE(bar->GetPane(2)->text(), QStringLiteral("Mouse Position"));
        const QFontMetrics metrics(bar->font());
        // The pane's inner width must hold its placeholder text in the bar's own font.
        QVERIFY(bar->GetPane(2)->contentsRect().width()
            >= metrics.horizontalAdvance(QStringLiteral("Mouse Position")));
    }

    void mousePositionPaneFitsAnyCellInTheBarsFont()
    {
        // A large bar font is where measuring in some other font cuts the text.
        QFont big = StatusBar()->font();
        // Twice the point size makes any mismatch between the measuring font and the shown font
        // large enough to cut text.
        big.setPointSize(big.pointSize() * 2);
        StatusBar()->setFont(big);
        const int index = StatusBar()->CommandToIndex(ID_INDICATOR_MOUSEPOS);
        QLabel* pane = StatusBar()->GetPane(index);
        const QFontMetrics metrics(pane->font());
        int width = -1;
        // Samples from the first cell to "40, 30"; each must show unchanged, fit within the width
        // of "OO, OO" in the pane's font, and leave the pane's width unchanged.
        for (const char* text : { "1, 1", "39, 29", "40, 30" }) {
            m_frame->SetMousePositionText(QString::fromLatin1(text));
            // Reading the pane before this call would still find the previous text.
            m_app->OnIdle(); // the pane shows its text from the next idle pass on
            QCOMPARE(pane->text(), QString::fromLatin1(text));
            QVERIFY(pane->contentsRect().width() >= metrics.horizontalAdvance(QStringLiteral("OO, OO")));
            QVERIFY(width < 0 || pane->width() == width); // the same width whatever the text
            width = pane->width();
        }
    }

    // Each View item hides and shows its own bar and no other; a toolbar comes back at its edge.
    void viewItemHidesAndShowsItsBarOnly_data()
    {
        QTest::addColumn<unsigned>("nID");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<Qt::ToolBarArea>("home"); // NoToolBarArea: no toolbar
        QTest::newRow("toolbar") << ID_VIEW_TOOLBAR << "MainToolBar" << Qt::TopToolBarArea;
        QTest::newRow("color bar") << ID_VIEW_COLORBAR << "ColorBar" << Qt::LeftToolBarArea;
        QTest::newRow("status bar") << ID_VIEW_STATUS_BAR << "StatusBar" << Qt::NoToolBarArea;
    }
    void viewItemHidesAndShowsItsBarOnly()
    {
        QFETCH(unsigned, nID);
        QFETCH(QString, bar);
        QFETCH(Qt::ToolBarArea, home);
        // All three bar toggles with their widgets' object names, so the two not under test can be
        // checked to stay shown and checked.
        const QList<std::pair<unsigned, QString>> bars { { ID_VIEW_TOOLBAR, QStringLiteral("MainToolBar") },
            { ID_VIEW_COLORBAR, QStringLiteral("ColorBar") },
            { ID_VIEW_STATUS_BAR, QStringLiteral("StatusBar") } };
        const auto widget = [this](const QString& name) { return m_frame->findChild<QWidget*>(name); };
        QWidget* own = widget(bar);
        QVERIFY(own);
        QAction* toggle = Command(nID);
        // Every bar starts shown, so the first trigger hides and the second shows.
        QVERIFY(toggle->isChecked());

        toggle->trigger();
        // OnIdle runs before reading check marks, as the tests here do after every command.
        m_app->OnIdle();
        QVERIFY(own->isHidden());
        QVERIFY(!toggle->isChecked());
        for (const auto& [otherID, other] : bars) {
            if (otherID == nID)
                continue;
            QVERIFY2(!widget(other)->isHidden(), qPrintable(other));
            QVERIFY2(Command(otherID)->isChecked(), qPrintable(other));
        }

        toggle->trigger();
        m_app->OnIdle();
        QVERIFY(!own->isHidden());
        QVERIFY(toggle->isChecked());
        // Only toolbars have a dock area; the status bar fails the cast and skips this check,
        // matching its NoToolBarArea row.
        if (auto* toolBar = qobject_cast<QToolBar*>(own))
            QCOMPARE(m_frame->toolBarArea(toolBar), home);
    }

    void barClosedWhileFloatingComesBackDockedAtItsEdge_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<unsigned>("nID");
        QTest::addColumn<Qt::ToolBarArea>("home");
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("main toolbar")
            << "MainToolBar" << ID_VIEW_TOOLBAR << Qt::TopToolBarArea << Qt::Horizontal;
        QTest::newRow("color bar") << "ColorBar" << ID_VIEW_COLORBAR << Qt::LeftToolBarArea << Qt::Vertical;
        QTest::newRow("tools bar") << "ToolsBar" << ID_VIEW_TOOLSBAR << Qt::LeftToolBarArea << Qt::Vertical;
    }
    void barClosedWhileFloatingComesBackDockedAtItsEdge()
    {
        QFETCH(QString, bar);
        QFETCH(unsigned, nID);
        QFETCH(Qt::ToolBarArea, home);
        QFETCH(Qt::Orientation, orientation);
        QToolBar* toolBar = Bar(qPrintable(bar));
        FloatByItsHandle(*toolBar);
        // Floating confirms the drag left every dock area before the close is tried.
        QVERIFY(toolBar->isFloating());

        // A floating bar has no close box: the bars' context menu is where it is closed. It offers the
        // View menu's own items and nothing the View menu could not undo.
        const std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
        QCOMPARE(menu->actions(),
            (QList<QAction*> {
                Command(ID_VIEW_TOOLBAR), Command(ID_VIEW_COLORBAR), Command(ID_VIEW_TOOLSBAR) }));
        // Closing through the View command hides the floating bar and clears its check mark.
        Command(nID)->trigger();
        m_app->OnIdle();
        QVERIFY(toolBar->isHidden());
        QVERIFY(!Command(nID)->isChecked());

        // Showing it again must dock it at its home edge in its home orientation, not bring it
        // back floating where it was dropped.
        Command(nID)->trigger();
        m_app->OnIdle();
        QVERIFY(!toolBar->isHidden());
        QVERIFY(!toolBar->isFloating());
        QCOMPARE(m_frame->toolBarArea(toolBar), home);
        QCOMPARE(toolBar->orientation(), orientation);
        QVERIFY(Command(nID)->isChecked());
    }

    void editCommandsFollowStrokesUndoAndRedo()
    {
        // Keys below are sent to the view, and the menu shortcuts fire only while the frame is
        // active.
        QVERIFY(Activate());
        const QList<unsigned> edit { ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_COPY };
        // Undo, redo, copy enabled; the toolbar's buttons follow their menu items.
        const auto enabled = [&] {
            m_app->OnIdle();
            QList<bool> on;
            for (unsigned nID : edit) {
                on << Command(nID)->isEnabled();
                if (QWidget* button = Bar("MainToolBar")->widgetForAction(Command(nID)))
                    on.back() = on.back() && button->isEnabled();
            }
            return on;
        };
        QCOMPARE(enabled(), (QList<bool> { false, false, false }));

        // With 16-pixel cells, 40/16 and 24/16 round down to 2 and 1, the third column and second
        // row.
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(40, 24)); // cell 3, 2
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 1 });
        // After one stroke, undo and copy are on and redo is off.
        QCOMPARE(enabled(), (QList<bool> { true, false, true }));

        struct SKey {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            bool pegAfter;
        };
        // Undo and redo alternate, first with the main keys and then with the second ones, so the
        // peg count goes 1, 0, 1, 0, 1.
        const SKey keys[] { { Qt::Key_Z, Qt::ControlModifier, false },
            { Qt::Key_Y, Qt::ControlModifier, true }, { Qt::Key_Backspace, Qt::AltModifier, false },
            { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true } };
        for (const SKey& k : keys) {
            QTest::keyClick(View(), k.key, k.mods);
            const QString what = QKeySequence(k.key | k.mods).toString();
            QVERIFY2((Doc()->m_mapPegs.GetCount() == 1) == k.pegAfter, qPrintable(what));
            // Redo is on exactly when undo is off, since the single stroke sits on one stack or
            // the other.
            QVERIFY2(enabled() == (QList<bool> { k.pegAfter, !k.pegAfter, k.pegAfter }), qPrintable(what));
        }

        // The toolbar's arrows do what the keys do.
        QTest::mouseClick(Bar("MainToolBar")->widgetForAction(Command(ID_EDIT_UNDO)), Qt::LeftButton);
        // The keys left the peg in place, so the undo button takes it out again.
        QVERIFY(Doc()->m_mapPegs.IsEmpty());
        QCOMPARE(enabled(), (QList<bool> { false, true, false }));
        QTest::mouseClick(Bar("MainToolBar")->widgetForAction(Command(ID_EDIT_REDO)), Qt::LeftButton);
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 1 });
        QCOMPARE(enabled(), (QList<bool> { true, false, true }));

        // Both copy shortcuts must put an image the size of the view's canvas on the clipboard;
        // clearing first makes each check see only its own key's copy.
        for (const QKeySequence& copy :
            { QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert) }) {
            QGuiApplication::clipboard()->clear();
            QTest::keySequence(View(), copy);
            QCOMPARE(QGuiApplication::clipboard()->image().size(), View()->Canvas().size());
        }
    }

    void titleMarksUnsavedChanges_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("shown");
        QTest::newRow("saved") << "garden.glim" << false << "garden.glim - Glimmerix";
        QTest::newRow("modified") << "garden.glim" << true << "garden.glim* - Glimmerix";
        // Qt's own marker in a file name must neither vanish nor turn into the modified mark.
        QTest::newRow("marker in the name, saved") << "a[*]b.glim" << false << "a[*]b.glim - Glimmerix";
        QTest::newRow("marker in the name, modified") << "a[*]b.glim" << true << "a[*]b.glim* - Glimmerix";
    }
    void titleMarksUnsavedChanges()
    {
        QFETCH(QString, title);
        QFETCH(bool, modified);
        QFETCH(QString, shown);
        // SetTitle takes a std::string, so the row's title is converted first.
        Doc()->SetTitle(title.toStdString());
        // From the other state first: the mark must come and go, not only start right.
        Doc()->SetModifiedFlag(!modified);
        m_app->OnIdle();
        Doc()->SetModifiedFlag(modified);
        m_app->OnIdle();
        // windowHandle()->title() is the text handed to the platform after Qt has dealt with
        // "[*]"; in the marker rows the literal "[*]" must survive and only the trailing "*" may
        // show the change.
        QCOMPARE(m_frame->windowHandle()->title(), shown);
        // The frame's modified flag must follow the document's flag both ways.
        QCOMPARE(m_frame->isWindowModified(), modified);
    }

    void printItemsReachTheViewsPrintHandlers_data()
    {
        QTest::addColumn<unsigned>("nID");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("print") << ID_FILE_PRINT << "QPrintDialog";
        QTest::newRow("print preview") << ID_FILE_PRINT_PREVIEW << "QPrintPreviewDialog";
    }
    void printItemsReachTheViewsPrintHandlers()
    {
        QFETCH(unsigned, nID);
        QFETCH(QString, dialogClass);
        // The File menu is the first entry in the menu bar.
        QMenu* file = m_frame->menuBar()->actions().at(0)->menu();
        QVERIFY(file->actions().contains(Command(nID)));
        QVERIFY(Command(nID)->isEnabled());
        // The dialog's class name tells the print dialog from the preview dialog.
        WithModalDialog(
            [&](QDialog& dlg) { QCOMPARE(QString::fromLatin1(dlg.metaObject()->className()), dialogClass); },
            [&] { Command(nID)->trigger(); });
    }

    void colourCommandsReachTheDocumentAndCheckTheirButton()
    {
        // Red is the tool a new document starts with; delete, save bitmap and lights start
        // disabled, and delete turns on once a peg exists.
        QVERIFY(Command(ID_PEG_RED)->isChecked());
        QVERIFY(!Command(ID_PEG_BLUE)->isChecked());
        for (unsigned nID : { ID_PEG_RED, ID_PEG_BLUE, ID_PEG_PURPLE, ID_PEG_CLEAR })
            QVERIFY(Command(nID)->isEnabled());
        for (unsigned nID : { ID_TOOL_DELETE, ID_FILE_SAVE_BITMAP, ID_VIEW_LIGHTS_ON })
            QVERIFY2(!Command(nID)->isEnabled(), qPrintable(QString::number(nID)));

        // Choosing a colour sets the document's tool and moves the check mark off red.
        Command(ID_PEG_PURPLE)->trigger();
        m_app->OnIdle();
        QCOMPARE(Doc()->m_nTool, ETool::Purple);
        QVERIFY(Command(ID_PEG_PURPLE)->isChecked());
        QVERIFY(!Command(ID_PEG_RED)->isChecked());

        // A peg placed straight into the map gives the delete tool something to act on.
        AddPeg("0,0", 0, 0, 0);
        m_app->OnIdle();
        QVERIFY(Command(ID_TOOL_DELETE)->isEnabled());
        Command(ID_TOOL_DELETE)->trigger();
        m_app->OnIdle();
        QCOMPARE(Doc()->m_nTool, ETool::Delete);
        QVERIFY(Command(ID_TOOL_DELETE)->isChecked());
        QVERIFY(!Command(ID_PEG_PURPLE)->isChecked());
        QVERIFY(!Doc()->IsModified()); // choosing a tool is no change to the picture
    }

    void helpCommandAndF1OpenTheHelpBox()
    {
        // The menu command and F1 must open the same box; the second way runs after the first box
        // was rejected.
        const std::function<void()> ways[] = { [this] { Command(ID_HELP_GUIDE)->trigger(); },
            [this] { QTest::keyClick(View(), Qt::Key_F1); } };
        for (const std::function<void()>& open : ways) {
            QVERIFY(Activate()); // the box just closed may have taken the activation with it
            WithModalDialog(
                [](QDialog& dlg) {
                    QVERIFY(dynamic_cast<CHelpDlg*>(&dlg));
                    QCOMPARE(dlg.windowTitle(), QStringLiteral("Glimmerix Help"));
                },
                open);
        }
    }

    void aboutCommandAndButtonOpenTheAboutBox()
    {
        WithModalDialog([](QDialog& dlg) { QVERIFY(dynamic_cast<CAboutDlg*>(&dlg)); },
            [this] { Command(ID_APP_ABOUT)->trigger(); });
        QVERIFY(ButtonIds(*Bar("MainToolBar")).contains(ID_APP_ABOUT));
    }

    void helpBoxTextsAndLayout()
    {
        // Built directly, without a command, so its texts and layout are checked apart from the
        // frame.
        CHelpDlg dlg;
        QCOMPARE(LabelTexts(dlg),
            (QStringList { "Ok Kids... Glimmerix is really easy to use because all you need is your "
                           "imagination!  Just pick a color from the color bar and begin drawing!",
                "Use the red X to delete lights from the board.  When you're done, click the lightbulb to "
                "turn out the lights and turn on your drawing!!!",
                "You can save your picture as a .glim file, which Glimmerix can open again.  Do this by "
                "clicking the File menu, then clicking Save or Save As.",
                "You can also save your drawing as a bitmap picture, which is a computer picture that you "
                "can send to your friends so that they can see your great work!",
                "The most important thing of all is to Have fun!  Let your imagination run wild.",
                "When you save as a bitmap, it is a picture of your drawing with the \"lights off\".  To "
                "Save your picture as a bitmap, click on the File menu, then choose Save Bitmap.",
                "Oops, a peg in the wrong place?  Click the arrow that points back, or press Ctrl+Z, to undo "
                "it.  The arrow that points forward, or Ctrl+Y, brings it back again.",
                "You can draw with the keyboard too!  Move around the board with the arrow keys and press "
                "Space to push in a peg.  The keys 1 to 8 pick a color and 9 picks the red X.",
                "When the lights are out, press Space and the pegs twinkle, make a wave or light up one by "
                "one; Light Show in the View menu picks how they start.  Show All Pictures in the File menu "
                "shows all the pictures in your folder, one after another!",
                "The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write "
                "your name in pegs.  Mirror in the View menu draws everything twice, and New from Guide in "
                "the File menu gives you a picture to follow!" }));
        auto* ok = dlg.findChild<QPushButton*>();
        QCOMPARE(ok->text(), QStringLiteral("Have a great time!"));
        QVERIFY(ok->isDefault());
        // The template's font where it is installed, else its look-alike that the build's packages bring.
        const bool original = QFontDatabase::families().contains(QStringLiteral("Comic Sans MS"));
        QCOMPARE(
            dlg.font().family(), original ? QStringLiteral("Comic Sans MS") : QStringLiteral("Comic Neue"));
        // 8 points is the size used whichever family was found.
        QCOMPARE(dlg.font().pointSize(), 8);
        for (const QLabel* label : dlg.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) {
                // Labels without text carry the colour-bar picture and must match its size.
                QCOMPARE(label->pixmap().size(), PegArt::ColorBarStrip().size());
                continue;
            }
            // heightForWidth at the label's own width tells whether the wrapped text needs more
            // height than the label got.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
            // Every label must lie wholly inside the dialog.
            QVERIFY(dlg.rect().contains(label->geometry()));
            // Texts placed over one another, or over the button, would be unreadable.
            for (const QWidget* other : dlg.findChildren<QWidget*>()) {
                if (other != label && !other->isHidden())
                    QVERIFY2(!label->geometry().intersects(other->geometry()), qPrintable(label->text()));
            }
        }
        // The button must also lie wholly inside the dialog.
        QVERIFY(dlg.rect().contains(ok->geometry()));
    }

    void aboutBoxTexts()
    {
        CAboutDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About Glimmerix"));
        QCOMPARE(LabelTexts(dlg),
            (QStringList { "Glimmerix Version " GLIMMERIX_VERSION, "Written by the Glimmerix developers",
                "Free software under the MIT licence" }));
        auto* ok = dlg.findChild<QPushButton*>();
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        for (const QLabel* label : dlg.findChildren<QLabel*>()) {
            // Each text's natural width must fit its label, so none is cut off; labels without
            // text are skipped.
            QVERIFY2(label->text().isEmpty() || label->sizeHint().width() <= label->width(),
                qPrintable(label->text()));
            QVERIFY(dlg.rect().contains(label->geometry()));
        }
    }

    void documentFailuresAreReportedInAGlimmerixBox()
    {
        // The boxes raised while dialogs lives are read back from dialogs.m_shown below.
        CScriptedDialogs dialogs;
        // A path in a folder that does not exist makes the open fail; the box must name that path.
        QVERIFY(!Doc()->DoOpen("/nonexistent/folder/picture.glim"));
        QCOMPARE(dialogs.m_shown.size(), std::size_t { 1 });
        QCOMPARE(dialogs.m_shown[0].caption, QStringLiteral("Glimmerix"));
        QCOMPARE(dialogs.m_shown[0].icon, EMsgIcon::Exclamation);
        QCOMPARE(dialogs.m_shown[0].buttons, EMsgButtons::Ok);
        QVERIFY(dialogs.m_shown[0].text.contains(QStringLiteral("/nonexistent/folder/picture.glim")));
    }

    void boardIsPaintedFromTheCanvasWithGreyAround()
    {
        // The peg at 16,32 fills 16..31 by 32..47, so the sampled point 20,40 checks a drawn peg.
        AddPeg("16,32", 1, 16, 32);
        // OnInitialUpdate makes the canvas take in the peg added straight to the map.
        View()->OnInitialUpdate();
        m_frame->resize(1000, 800);
        // The viewport must exceed 640 x 480 with room for grey on every side before grabbing.
        QTRY_VERIFY(View()->viewport()->width() > 700 && View()->viewport()->height() > 520);
        const QImage shown = View()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& canvas = View()->Canvas();
        // In the middle of the window, the grey shared out on every side.
        const QPoint origin((shown.width() - 640) / 2, (shown.height() - 480) / 2);
        for (const QPoint p : { QPoint(0, 0), QPoint(20, 40), QPoint(639, 479), QPoint(320, 240) })
            QCOMPARE(QColor(shown.pixel(origin + p)), QColor(canvas.pixel(p)));
        const QColor grey(120, 120, 120);
        for (const QPoint p :
            { QPoint(0, 0), origin - QPoint(1, 0), origin - QPoint(0, 1), origin + QPoint(640, 0),
                origin + QPoint(0, 480), QPoint(shown.width() - 1, shown.height() - 1) })
            QCOMPARE(QColor(shown.pixel(p)), grey);
        // The canvas's spare column and row are never shown.
        QCOMPARE(QColor(shown.pixel(origin + QPoint(640, 479))), grey);
    }

    void scrollStepsAreSixAndFourLinesAndATenthPages()
    {
        // A 400 x 300 frame is smaller than the 640 x 480 board, so both scroll bars get a range.
        m_frame->resize(400, 300);
        QTRY_VERIFY(
            View()->horizontalScrollBar()->maximum() > 0 && View()->verticalScrollBar()->maximum() > 0);
        // Single steps are 6 and 4 pixels; page steps are a tenth of the board, 640 / 10 = 64 and
        // 480 / 10 = 48.
        QCOMPARE(View()->horizontalScrollBar()->singleStep(), 6);
        QCOMPARE(View()->verticalScrollBar()->singleStep(), 4);
        QCOMPARE(View()->horizontalScrollBar()->pageStep(), 64);
        QCOMPARE(View()->verticalScrollBar()->pageStep(), 48);
        // Qt shows the bars a moment after their ranges change, and the viewport narrows then.
        QTRY_COMPARE(View()->horizontalScrollBar()->maximum(), 640 - View()->viewport()->width());
        // The maximum is the board minus the viewport, e.g. 480 - 240 = 240 for a 240-pixel-high
        // viewport.
        QCOMPARE(View()->verticalScrollBar()->maximum(), 480 - View()->viewport()->height());
    }

    void paintCellRepaintsOnlyThatCell()
    {
        m_frame->resize(400, 300);
        QTRY_VERIFY(View()->horizontalScrollBar()->maximum() > 0);
        // Scrolled by 30 across and 20 down, so viewport and board coordinates differ.
        View()->horizontalScrollBar()->setValue(30);
        View()->verticalScrollBar()->setValue(20);
        // The short wait lets the repaints from scrolling pass before the spy is installed, so
        // only PaintCell's repaint is recorded.
        QTest::qWait(10);
        CPaintSpy spy;
        View()->viewport()->installEventFilter(&spy);
        // Board pixel 48, 64 shows at viewport 48 - 30 = 18 and 64 - 20 = 44 after the scroll.
        CGlimmerixViewSeam::PaintCell(*View(), 48, 64, *PegArt::UnlitImage(EPegKind::Green));
        QTRY_VERIFY(!spy.m_painted.isEmpty());
        // Exactly the 16 x 16 cell may be repainted, nothing larger.
        QCOMPARE(spy.m_painted, QRegion(48 - 30, 64 - 20, 16, 16));
        // The cell's image must also be written into the canvas, not only painted on screen.
        QCOMPARE(View()->Canvas().copy(48, 64, 16, 16), PegArt::UnlitImage(EPegKind::Green)->copy());
    }

    void printedBoardHasItsScreenSizeCentredAndStaysCrisp()
    {
        AddPeg("0,0", 0, 0, 0);
        // Pegs in the top-left and bottom-right cells: 624 + 16 = 640 and 464 + 16 = 480, so the
        // board's corner pixels are peg pixels.
        AddPeg("624,464", 5, 624, 464);
        View()->OnInitialUpdate();
        const QImage& canvas = View()->Canvas();

        // A 300-dpi letter page: 640x480 screen pixels are 6.67 x 5 inches, 2000 x 1500 dots, centred.
        QImage page(2550, 3300, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            // At 300 dpi the board scales by 300 / 96 = 3.125: 640 x 3.125 = 2000 and 480 x 3.125
            // = 1500 dots.
            View()->OnPrint(painter, 300);
        }
        // (2550 - 2000) / 2 = 275 and (3300 - 1500) / 2 = 900 place the board in the middle of the
        // page.
        const QPoint at(275, 900);
        QCOMPARE(QColor(page.pixel(at)), QColor(canvas.pixel(0, 0)));
        QCOMPARE(QColor(page.pixel(at + QPoint(1999, 1499))), QColor(canvas.pixel(639, 479)));
        // One dot past the right edge, one past the bottom, and one before the top-left corner
        // must all be page white.
        QCOMPARE(QColor(page.pixel(at + QPoint(2000, 700))), QColor(Qt::white));
        QCOMPARE(QColor(page.pixel(at + QPoint(1000, 1500))), QColor(Qt::white));
        QCOMPARE(QColor(page.pixel(at - QPoint(1, 1))), QColor(Qt::white));
        // Smoothing would blend neighbouring pixels into colours the board does not have.
        QSet<QRgb> boardColours;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x)
                boardColours.insert(canvas.pixel(x, y));
        }
        // Samples every third dot across and every seventh down; each must be a colour found
        // somewhere on the board.
        for (int y = 0; y < 1500; y += 7) {
            for (int x = 0; x < 2000; x += 3)
                QVERIFY2(boardColours.contains(page.pixel(at + QPoint(x, y))),
                    qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    void printsOnePdfPageWithTheBoardAtScreenSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.pdf"));
        // HighResolution gives the printer device resolution, so the board is scaled up rather
        // than drawn at screen resolution.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // PrintTo reports whether printing succeeded; the file is read only after it returns.
        QVERIFY(View()->PrintTo(printer));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        // The trailing newline keeps the "/Type /Pages" tree object from counting as a page.
        QCOMPARE(pdf.count("/Type /Page\n"), 1);
        // The embedded image keeps the canvas's 640 x 480 pixels; it is placed larger, not
        // resampled.
        QVERIFY(pdf.contains("/Width 640"));
        QVERIFY(pdf.contains("/Height 480"));
        // Interpolation would let a viewer smooth the enlarged pixels.
        QVERIFY(!pdf.contains("/Interpolate true"));
        QVERIFY(!pdf.contains("/DCTDecode")); // JPEG would fringe the pixel edges

        // Where the image lands: the page's transforms up to the image, in points.
        const QByteArray page = InflatedStreamHolding(pdf, " Do");
        QVERIFY(!page.isEmpty());
        const QRectF placed = PlacementOfFirstImage(page);
        const QRectF printable = printer.pageRect(QPrinter::Point);
        const qreal pageHeight = printer.pageLayout().fullRect(QPageLayout::Point).height();
        // At 72 points per inch, 640 px / 96 x 72 = 480 points and 480 px / 96 x 72 = 360 points.
        QVERIFY2(qAbs(placed.width() - 480) < 0.5, qPrintable(QString::number(placed.width()))); // 6.67 in
        QVERIFY2(qAbs(placed.height() - 360) < 0.5, qPrintable(QString::number(placed.height()))); // 5 in
        // Centred on the printable area; PDF counts up from the bottom.
        QVERIFY(qAbs(placed.left() - (printable.left() + (printable.width() - 480) / 2)) < 1);
        // PDF y grows upward, so the image's distance from the top of the page is pageHeight minus
        // its bottom edge.
        QVERIFY(
            qAbs((pageHeight - placed.bottom()) - (printable.top() + (printable.height() - 360) / 2)) < 1);
    }
};

GLIM_APP_TEST_MAIN(AppWindowTest)

#include "AppWindowTest.moc"
