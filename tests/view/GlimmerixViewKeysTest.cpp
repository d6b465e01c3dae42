// tests/view/GlimmerixViewKeysTest.cpp — undo, redo, copy and painting from the keyboard in the real
// window: an undo that leaves the canvas, the flag or the enabling behind the picture misleads the child,
// a copy that differs from the export is not the picture drawn, and a focus cell that cannot reach a
// corner or paints other records than a click leaves part of the board out of reach.
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PictureFile.h"
#include "Resource.h"
#include "ScriptedDialogs.h"
#include "StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sstream>

namespace {

using Pegs = std::vector<std::tuple<std::string, int, int, int>>; // key, kind, x, y

QPoint Centre(int col, int row)
{
    return { col * 16 + 8, row * 16 + 8 };
}

std::string Bytes(const CMapStringToOb& pegs)
{
    std::ostringstream out;
    WritePicture(out, pegs);
    return out.str();
}

} // namespace

class GlimmerixViewKeysTest : public CAppWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<CScriptedDialogs> m_dialogs;
    QTemporaryDir m_dir;

    // The points these tests give are the board's own pixels, less the scroll position; the window shows
    // the board in the middle of the room it has.
    QPoint OnScreen(QPoint onBoard) const
    {
        const QSize spare = Viewport()->size() - QSize(640, 480);
        return onBoard + QPoint(std::max(0, spare.width()) / 2, std::max(0, spare.height()) / 2);
    }
    void Move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers keys = {})
    {
        at = OnScreen(at);
        QMouseEvent event(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, buttons, keys);
        QApplication::sendEvent(Viewport(), &event);
    }
    void Click(int col, int row)
    {
        Move(Centre(col, row));
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, OnScreen(Centre(col, row)));
    }
    void Drag(int row, int fromCol, int toCol)
    {
        Move(Centre(fromCol, row));
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, OnScreen(Centre(fromCol, row)));
        for (int col = fromCol; col <= toCol; ++col)
            Move(Centre(col, row), Qt::LeftButton);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, OnScreen(Centre(toCol, row)));
    }
    bool Enabled(unsigned nID)
    {
        m_app->OnIdle();
        return m_frame->GetCommandAction(nID)->isEnabled();
    }
    void VerifyBoardMatchesDocument()
    {
        QImage fresh = CreateCanvas();
        DrawUnlitBoard(fresh, Doc()->m_mapPegs);
        QCOMPARE(View()->Canvas().copy(0, 0, 640, 480), fresh.copy(0, 0, 640, 480));
    }
    QString MousePane() const
    {
        auto* bar = m_frame->findChild<CStatusBar*>(QStringLiteral("StatusBar"));
        return bar->GetPaneText(bar->CommandToIndex(ID_INDICATOR_MOUSEPOS));
    }
    // As the user presses it: the idle update has enabled the commands first.
    void Press(const QKeySequence& key)
    {
        m_app->OnIdle();
        QTest::keySequence(m_frame, key);
    }
    void Keys(std::initializer_list<Qt::Key> keys)
    {
        for (Qt::Key key : keys)
            QTest::keyClick(View(), key);
    }

    void Start()
    {
        m_app.reset();
        QVERIFY(StartApp({}, QSize(900, 700)));
        CGlimmerixView::s_rectLastCell = QRect();
    }
    // The focus frame as the child sees it: white around the cell's corner pixel.
    bool FrameShownAt(QPoint cell)
    {
        const QImage shown = Viewport()->grab().toImage();
        return QColor(shown.pixel(OnScreen(cell * 16 - View()->GetScrollPosition()))) == QColor(Qt::white);
    }
    void FocusTheBoard()
    {
        View()->setFocus(); // not from the keyboard: the focus cell stays hidden
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        QVERIFY(View()->hasFocus());
    }

private slots:
    void init()
    {
        m_dialogs = std::make_unique<CScriptedDialogs>();
        Start();
        // A saved picture of both key forms to start from.
        Click(2, 2);
        Drag(6, 0, 9);
        Click(5, 1);
        QVERIFY(Doc()->DoSave(m_dir.filePath(QStringLiteral("start.glim")).toStdString()));
        QVERIFY(!Doc()->IsModified());
    }
    void cleanup()
    {
        m_app.reset();
        m_dialogs.reset();
    }

    void undoAndRedoAStroke_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<std::function<void(GlimmerixViewKeysTest&)>>("stroke");
        using T = GlimmerixViewKeysTest;
        QTest::newRow("click on a hole") << 0 << std::function([](T& t) { t.Click(20, 20); });
        QTest::newRow("drag") << 2 << std::function([](T& t) { t.Drag(10, 3, 30); });
        QTest::newRow("fast drag, the line between filled") << 3 << std::function([](T& t) {
            t.Move(Centre(3, 12));
            QTest::mousePress(t.Viewport(), Qt::LeftButton, {}, t.OnScreen(Centre(3, 12)));
            t.Move(Centre(20, 18), Qt::LeftButton);
            t.Move(Centre(25, 3), Qt::LeftButton);
            QTest::mouseRelease(t.Viewport(), Qt::LeftButton, {}, t.OnScreen(Centre(25, 3)));
            // The picture's 12, the press, then the 17 and the 15 cells along the two lines.
            QCOMPARE(t.Doc()->m_mapPegs.GetCount(), std::size_t { 12 + 1 + 17 + 15 });
        });
        QTest::newRow("click recolours a dragged peg") << 5 << std::function([](T& t) { t.Click(4, 6); });
        QTest::newRow("drag recolours a clicked peg") << 6 << std::function([](T& t) { t.Drag(2, 1, 3); });
        QTest::newRow("delete by dragging") << 9 << std::function([](T& t) { t.Drag(6, 0, 39); });
        QTest::newRow("delete by clicking") << 9 << std::function([](T& t) { t.Click(2, 2); });
    }
    void undoAndRedoAStroke()
    {
        QFETCH(int, tool);
        QFETCH(std::function<void(GlimmerixViewKeysTest&)>, stroke);
        const std::string saved = Bytes(Doc()->m_mapPegs);
        QVERIFY(!Enabled(ID_EDIT_REDO));
        Doc()->m_nTool = static_cast<ETool>(tool);
        stroke(*this);
        const std::string edited = Bytes(Doc()->m_mapPegs);
        QVERIFY(edited != saved);
        QVERIFY(Enabled(ID_EDIT_UNDO) && !Enabled(ID_EDIT_REDO));

        for (const auto& redoKey :
            { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) }) {
            Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
            QCOMPARE(Bytes(Doc()->m_mapPegs), saved); // one step undid the whole stroke
            QVERIFY(!Doc()->IsModified());
            VerifyBoardMatchesDocument();
            QVERIFY(Enabled(ID_EDIT_UNDO) && Enabled(ID_EDIT_REDO)); // the picture's own strokes remain
            Press(redoKey);
            QCOMPARE(Bytes(Doc()->m_mapPegs), edited);
            QVERIFY(Doc()->IsModified());
            QVERIFY(!Enabled(ID_EDIT_REDO));
            VerifyBoardMatchesDocument();
        }
        // Alt+Backspace undoes too, and the save after it writes the bytes saved before the stroke.
        Press(QKeySequence(Qt::ALT | Qt::Key_Backspace));
        const QString again = m_dir.filePath(QStringLiteral("again.glim"));
        QVERIFY(Doc()->DoSave(again.toStdString()));
        QFile file(again);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), saved);
    }

    // The picture-dependent commands follow the picture back to empty.
    void enablingFollowsTheUndonePicture()
    {
        Doc()->OnNewDocument();
        View()->OnInitialUpdate();
        Click(1, 1);
        for (unsigned nID : { ID_TOOL_DELETE, ID_FILE_SAVE_BITMAP, ID_VIEW_LIGHTS_ON, ID_EDIT_COPY })
            QVERIFY2(Enabled(nID), qPrintable(QString::number(nID)));
        Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        for (unsigned nID : { ID_TOOL_DELETE, ID_FILE_SAVE_BITMAP, ID_VIEW_LIGHTS_ON, ID_EDIT_COPY })
            QVERIFY2(!Enabled(nID), qPrintable(QString::number(nID)));
        QVERIFY(!Doc()->IsModified());
    }

    void copyPutsTheExportedPixelsOnTheClipboard()
    {
        QGuiApplication::clipboard()->clear();
        for (const auto& key :
            { QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert) }) {
            QGuiApplication::clipboard()->clear();
            Press(key);
            QImage lit = CreateCanvas();
            DrawLitPicture(lit, Doc()->m_mapPegs);
            const QImage copied = QGuiApplication::clipboard()->image();
            QCOMPARE(copied.size(), QSize(641, 481));
            QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), lit.convertToFormat(QImage::Format_RGB32));
            VerifyBoardMatchesDocument(); // unlit again
        }
        Doc()->OnNewDocument();
        QVERIFY(!Enabled(ID_EDIT_COPY));
    }

    void keysReachEveryCornerAndPaintAsClicksDo()
    {
        Doc()->OnNewDocument();
        View()->OnInitialUpdate();
        FocusTheBoard();
        Keys({ Qt::Key_3, Qt::Key_Left }); // Green; the first arrow only shows the focus cell
        QCOMPARE(Doc()->m_nTool, ETool::Green);
        struct Corner {
            std::initializer_list<Qt::Key> keys;
            int col, row;
        };
        const Corner corners[] = {
            { { Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp }, 0, 0 }, // clamped at the edges
            { { Qt::Key_End }, 39, 0 },
            { { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right }, 39, 29 },
            { { Qt::Key_Home, Qt::Key_Left }, 0, 29 },
        };
        for (const Corner& c : corners) {
            Keys(c.keys);
            QCOMPARE(View()->FocusCell(), QPoint(c.col, c.row));
            QCOMPARE(MousePane(), QStringLiteral("%1, %2").arg(c.col + 1).arg(c.row + 1));
            Keys({ c.col == 39 && c.row == 29 ? Qt::Key_Return : Qt::Key_Space });
        }
        QCOMPARE(Bytes(Doc()->m_mapPegs), [&] {
            CGlimmerixDoc clicked;
            for (const Corner& c : corners)
                clicked.EditCell(c.col, c.row, EKeyForm::Click, EPegKind::Green);
            return Bytes(clicked.m_mapPegs);
        }());
        VerifyBoardMatchesDocument(); // the focus frame never enters the canvas
        // It shows on screen, over the board.
        const QImage shown = Viewport()->grab().toImage();
        const QPoint corner = OnScreen(QPoint(0, 29 * 16) - View()->GetScrollPosition());
        QCOMPARE(QColor(shown.pixel(corner)), QColor(Qt::white));
        QCOMPARE(QColor(shown.pixel(corner + QPoint(1, 1))), QColor(Qt::black));

        // Each key press is one step; 9 picks Delete.
        Keys({ Qt::Key_9, Qt::Key_Space });
        QCOMPARE(Doc()->m_nTool, ETool::Delete);
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 3 });
        Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 4 });
        Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 3 });
    }

    // Until the child sees the focus cell, a key that moves it or paints there would act somewhere unseen:
    // the first one only shows it, where the child is looking.
    void theFirstKeyOnlyShowsTheFocusCell_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("freshStart");
        QTest::addColumn<QPoint>("pointer"); // board point of the last move; (-1, -1): none
        QTest::addColumn<QPoint>("shownAt");
        // The start-up picture's last edit was a click on column 5, row 1 (init).
        QTest::newRow("arrow, pointer on the board")
            << int(Qt::Key_Right) << false << Centre(12, 7) << QPoint(12, 7);
        QTest::newRow("space, pointer on the board")
            << int(Qt::Key_Space) << false << Centre(39, 29) << QPoint(39, 29);
        QTest::newRow("enter, pointer beside the board: the cell last used")
            << int(Qt::Key_Return) << false << QPoint(700, 100) << QPoint(5, 1);
        QTest::newRow("keypad enter, pointer beside the board")
            << int(Qt::Key_Enter) << false << QPoint(700, 300) << QPoint(5, 1);
        QTest::newRow("page down, nothing used yet")
            << int(Qt::Key_PageDown) << true << QPoint(-1, -1) << QPoint(0, 0);
        QTest::newRow("space, nothing used yet, pointer beside the board")
            << int(Qt::Key_Space) << true << QPoint(800, 600) << QPoint(0, 0);
    }
    void theFirstKeyOnlyShowsTheFocusCell()
    {
        QFETCH(int, key);
        QFETCH(bool, freshStart);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, shownAt);
        if (freshStart)
            Start();
        if (pointer != QPoint(-1, -1))
            Move(pointer);
        FocusTheBoard();
        Doc()->m_nTool = ETool::Purple; // the picture is red: a purple peg shows where a key painted
        QVERIFY(!FrameShownAt(shownAt));
        const std::string before = Bytes(Doc()->m_mapPegs);
        const bool modified = Doc()->IsModified();

        QTest::keyClick(View(), Qt::Key(key));
        QCOMPARE(View()->FocusCell(), shownAt);
        QVERIFY(FrameShownAt(shownAt));
        QCOMPARE(MousePane(), QStringLiteral("%1, %2").arg(shownAt.x() + 1).arg(shownAt.y() + 1));
        QCOMPARE(Bytes(Doc()->m_mapPegs), before);
        QCOMPARE(Doc()->IsModified(), modified);

        // Shown, the same key acts: Space and Enter paint the cell, the others move.
        QTest::keyClick(View(), Qt::Key(key));
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
            QVERIFY(Bytes(Doc()->m_mapPegs) != before);
        else
            QVERIFY(View()->FocusCell() != shownAt);
    }

    // Shift for a Shift stroke, Ctrl or Alt on the way to a menu key: none of them is a step on the board.
    void aModifierAloneShowsNothing()
    {
        Move(Centre(12, 7));
        FocusTheBoard();
        // A window system reports a modifier's own press with or without its flag: both are tried.
        const std::pair<Qt::Key, Qt::KeyboardModifier> modifiers[]
            = { { Qt::Key_Shift, Qt::ShiftModifier }, { Qt::Key_Control, Qt::ControlModifier },
                  { Qt::Key_Alt, Qt::AltModifier }, { Qt::Key_Meta, Qt::MetaModifier },
                  { Qt::Key_AltGr, Qt::GroupSwitchModifier }, { Qt::Key_CapsLock, Qt::NoModifier } };
        for (const auto& [key, flag] : modifiers)
            for (Qt::KeyboardModifiers keys : { Qt::KeyboardModifiers(), Qt::KeyboardModifiers(flag) }) {
                FocusTheBoard(); // Alt alone hands the keys to the menu bar
                QKeyEvent press(QEvent::KeyPress, key, keys);
                QApplication::sendEvent(View(), &press);
                QVERIFY2(View()->hasFocus() && !FrameShownAt(QPoint(12, 7)) && !FrameShownAt(QPoint(5, 1)),
                    qPrintable(QKeySequence(key).toString()));
                QKeyEvent release(QEvent::KeyRelease, key, keys);
                QApplication::sendEvent(View(), &release);
            }
        FocusTheBoard();
        QTest::keyClick(View(), Qt::Key_Down);
        QVERIFY(FrameShownAt(QPoint(12, 7))); // and the board keys still work after them
    }

    // A move with Shift held paints until Shift is let go; the next Shift stroke is a step of its own.
    void aShiftStrokeEndsWithTheKey()
    {
        Doc()->m_nTool = ETool::Orange;
        const std::string saved = Bytes(Doc()->m_mapPegs);
        for (int col = 10; col < 15; ++col)
            Move(Centre(col, 20), Qt::NoButton, Qt::ShiftModifier);
        QTest::keyRelease(View(), Qt::Key_Shift);
        const std::string first = Bytes(Doc()->m_mapPegs);
        for (int col = 10; col < 15; ++col)
            Move(Centre(col, 21), Qt::NoButton, Qt::ShiftModifier);
        Move(Centre(20, 25)); // let go while the window did not have the keys
        QVERIFY(first != Bytes(Doc()->m_mapPegs));
        Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Bytes(Doc()->m_mapPegs), first);
        Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Bytes(Doc()->m_mapPegs), saved);
    }
};

GLIM_APP_TEST_MAIN(GlimmerixViewKeysTest)

#include "GlimmerixViewKeysTest.moc"
