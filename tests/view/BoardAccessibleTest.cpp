// tests/view/BoardAccessibleTest.cpp — the board and the window as a screen reader sees them, through
// Qt's accessibility API: a table of the wrong size or with shifted cells reads out another hole than
// the one painted, a name that lags the picture tells a blind child the peg is not there, a focus move
// that is not announced leaves them lost, and a command without a key is out of their reach.
#include "BoardAccessible.h"
#include "AppWindowFixture.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "LightShowDlg.h"
#include "MainFrame.h"
#include "PegKinds.h"
#include "Resource.h"
#include "ScriptedDialogs.h"
#include "StatusBar.h"
#include "TestHome.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace {

struct SSeen {
    QAccessible::Event type;
    QObject* object;
    int child;
};
std::vector<SSeen> g_seen;

void RecordEvent(QAccessibleEvent* event)
{
    g_seen.push_back({ event->type(), event->object(), event->child() });
}

int Index(int col, int row)
{
    return row * 40 + col;
}

} // namespace

class BoardAccessibleTest : public CAppWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<CScriptedDialogs> m_dialogs;

    QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(View()); }
    QAccessibleTableInterface* Table() const { return Board()->tableInterface(); }
    QString CellName(int col, int row) const { return Table()->cellAt(row, col)->text(QAccessible::Name); }
    bool Seen(QAccessible::Event type, int child) const
    {
        return std::any_of(g_seen.begin(), g_seen.end(),
            [&](const SSeen& e) { return e.type == type && e.object == View() && e.child == child; });
    }
    // Where the window shows the board's top-left corner: in the middle of the room it has.
    QPoint BoardOrigin() const
    {
        const QSize spare = View()->viewport()->size() - QSize(640, 480);
        return { std::max(0, spare.width()) / 2, std::max(0, spare.height()) / 2 };
    }
    void TabToTheBoard()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        View()->clearFocus(); // the window gives the board the keys when it opens
        View()->setFocus(Qt::TabFocusReason); // as from the keyboard: the focus cell shows
        QVERIFY(View()->hasFocus());
    }

private slots:
    void initTestCase()
    {
        // The recorder stands in for an assistive client, which the offscreen platform has none of.
        CBoardAccessible::SetEventSink(&RecordEvent);
    }
    void init()
    {
        m_dialogs = std::make_unique<CScriptedDialogs>();
        QVERIFY(StartApp({}, QSize(900, 700)));
        QVERIFY(Board()); // a client reads the tree before it hears of changes
        g_seen.clear();
    }
    void cleanup()
    {
        m_app.reset();
        m_dialogs.reset();
    }

    void theBoardIsATableOfEveryHole()
    {
        QAccessibleInterface* board = Board();
        QVERIFY(board && Table());
        QCOMPARE(board->role(), QAccessible::Table);
        QVERIFY(!board->text(QAccessible::Name).isEmpty());
        QCOMPARE(Table()->rowCount(), 30);
        QCOMPARE(Table()->columnCount(), 40);
        QCOMPARE(board->childCount(), 1200);
        QVERIFY(!Table()->cellAt(30, 0) && !Table()->cellAt(0, 40) && !Table()->cellAt(-1, 0));
        QVERIFY(!board->child(1200) && !board->child(-1));

        // Corners and a cell inside, by child index and by table place alike.
        const QList<QPoint> cells { { 0, 0 }, { 39, 0 }, { 0, 29 }, { 39, 29 }, { 2, 4 } };
        for (const QPoint& at : cells) {
            const int col = at.x();
            const int row = at.y();
            QAccessibleInterface* cell = Table()->cellAt(row, col);
            QVERIFY(cell);
            QCOMPARE(board->child(Index(col, row)), cell);
            QCOMPARE(board->indexOfChild(cell), Index(col, row));
            QCOMPARE(cell->parent(), board);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), col);
            // A screen reader keeps a cell by its id: asking again must give the same one.
            QCOMPARE(QAccessible::uniqueId(Table()->cellAt(row, col)), QAccessible::uniqueId(cell));
            const QRect onScreen(
                View()->viewport()->mapToGlobal(BoardOrigin() + QPoint(col * 16, row * 16)), QSize(16, 16));
            QCOMPARE(cell->rect(), onScreen);
            QCOMPARE(board->childAt(onScreen.center().x(), onScreen.center().y()), cell);
        }
        QCOMPARE(Table()->cellAt(4, 2)->text(QAccessible::Description), QStringLiteral("column 3, row 5"));
    }

    void cellsFollowTheScrolledBoard()
    {
        m_frame->resize(400, 300); // smaller than the board: it scrolls
        QTRY_VERIFY(View()->horizontalScrollBar()->maximum() > 0);
        View()->horizontalScrollBar()->setValue(100);
        View()->verticalScrollBar()->setValue(50);
        const QPoint scroll = View()->GetScrollPosition();
        QVERIFY(!scroll.isNull());
        QAccessibleInterface* cell = Table()->cellAt(10, 20);
        QCOMPARE(cell->rect().topLeft(), View()->viewport()->mapToGlobal(QPoint(320, 160) - scroll));
        QVERIFY(Table()->cellAt(0, 0)->state().offscreen);
        QVERIFY(!Table()->cellAt(10, 10)->state().offscreen);
    }

    void namesSayWhatStandsInTheHole()
    {
        const int colours = static_cast<int>(kColourCount);
        for (int kind = 0; kind < colours; ++kind)
            Doc()->EditCell(kind, 3, EKeyForm::Click, static_cast<EPegKind>(kind));
        View()->OnInitialUpdate();
        const QStringList names { "Red peg", "Blue peg", "Green peg", "Yellow peg", "Orange peg", "Aqua peg",
            "Purple peg", "Clear peg" };
        for (int kind = 0; kind < colours; ++kind)
            QCOMPARE(CellName(kind, 3), names[kind]);
        QCOMPARE(CellName(colours, 3), QStringLiteral("Empty hole"));
        QVERIFY(Seen(QAccessible::TableModelChanged, -1)); // the whole board was redrawn
    }

    // The road a blind child takes: keys move the focus cell and paint, Ctrl+Z takes it back.
    void keysMoveAnnounceAndRename()
    {
        TabToTheBoard();
        const QPoint start = View()->FocusCell();
        QVERIFY(Seen(QAccessible::Focus, Index(start.x(), start.y())));
        QCOMPARE(Board()->focusChild(), Table()->cellAt(start.y(), start.x()));

        g_seen.clear();
        QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Down);
        const QPoint at = start + QPoint(1, 1);
        QCOMPARE(View()->FocusCell(), at);
        QVERIFY(Seen(QAccessible::Focus, Index(at.x(), at.y())));
        QAccessibleInterface* cell = Table()->cellAt(at.y(), at.x());
        QCOMPARE(Board()->focusChild(), cell);
        QVERIFY(cell->state().focused);
        QVERIFY(!Table()->cellAt(start.y(), start.x())->state().focused);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Empty hole"));

        g_seen.clear();
        QTest::keyClick(View(), Qt::Key_2); // the blue peg
        QTest::keyClick(View(), Qt::Key_Space);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Blue peg"));
        QVERIFY(Seen(QAccessible::NameChanged, Index(at.x(), at.y())));

        g_seen.clear();
        m_app->OnIdle();
        QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Empty hole"));
        QVERIFY(Seen(QAccessible::NameChanged, Index(at.x(), at.y())));

        // Leaving the board for another window: no cell keeps the focus.
        View()->clearFocus();
        QVERIFY(!Board()->focusChild());
        QVERIFY(!cell->state().focused);
    }

    void barsAndPanesHaveNames()
    {
        for (const char* name : { "MainToolBar", "ColorBar" }) {
            auto* bar = m_frame->findChild<QToolBar*>(QLatin1String(name));
            QVERIFY(bar);
            for (QAction* action : bar->actions()) {
                if (action->isSeparator())
                    continue;
                QAccessibleInterface* button
                    = QAccessible::queryAccessibleInterface(bar->widgetForAction(action));
                const QString spoken = button->text(QAccessible::Name);
                QVERIFY2(!spoken.isEmpty() && !spoken.contains(u'&') && !spoken.contains(u'\t'),
                    qPrintable(spoken));
                QCOMPARE(spoken, action->toolTip());
            }
        }
        QAccessibleInterface* lights = QAccessible::queryAccessibleInterface(
            m_frame->findChild<QToolBar*>(QStringLiteral("ColorBar"))
                ->widgetForAction(m_frame->GetCommandAction(ID_VIEW_LIGHTS_ON)));
        QCOMPARE(lights->text(QAccessible::Name), QStringLiteral("On"));

        auto* status = m_frame->findChild<CStatusBar*>(QStringLiteral("StatusBar"));
        const int mouse = status->CommandToIndex(ID_INDICATOR_MOUSEPOS);
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(status->GetPane(mouse));
        QCOMPARE(pane->text(QAccessible::Description), QStringLiteral("Mouse Position"));
        status->SetPaneText(mouse, QStringLiteral("3, 5"));
        status->UpdatePanes();
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("3, 5"));
        // Disabled, the pane shows nothing but is still named.
        status->EnablePane(mouse, false);
        status->UpdatePanes();
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Mouse Position"));
        for (int i = 0; i < status->GetCount(); ++i) {
            QVERIFY(!QAccessible::queryAccessibleInterface(status->GetPane(i))
                         ->text(QAccessible::Name)
                         .isEmpty());
        }
    }

    void f5TurnsTheLightsOn()
    {
        QVERIFY(Doc()->EditCell(1, 1, EKeyForm::Click, EPegKind::Red).changed);
        TabToTheBoard();
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (auto* dlg = dynamic_cast<CLightShowDlg*>(QApplication::activeModalWidget())) {
                shown = true;
                dlg->done(0);
            }
        });
        // A show that never opened leaves a modal loop nobody ends: close it instead of hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] {
            if (auto* dlg = dynamic_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->done(-1);
        });
        guard.start(5000);
        m_app->OnIdle();
        QTest::keyClick(View(), Qt::Key_F5);
        QVERIFY(shown);
    }
};

int main(int argc, char* argv[])
{
    int appArgc = 1; // test names must not reach the application as a picture to open
    const CTestHome home;
    QApplication app(appArgc, argv);
    BoardAccessibleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BoardAccessibleTest.moc"
