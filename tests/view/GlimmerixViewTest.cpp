// The board view as the user drives it with the mouse, the lights-on show and Save Bitmap: a wrong key or
// cell loses or misplaces pegs, a show that cannot be left locks the screen, and a bitmap that differs from
// the headless export is a picture the child did not draw.
#include "GlimmerixView.h"
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "BitmapExport.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlowRenderer.h"
#include "LetterTyping.h"
#include "LightShowDlg.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PegArt.h"
#include "PegKinds.h"
#include "PictureFile.h"
#include "Resource.h"
#include "ScriptedDialogs.h"
#include "StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <tuple>

namespace {

using Peg = std::tuple<std::string, int, int, int>; // key, kind, x, y
using Pegs = std::vector<Peg>;

// Records what the view offers in its save dialog, then answers as scripted.
class CRecordingDialogs : public CScriptedDialogs {
public:
    // One record per save-dialog request, holding the name, filter list and default suffix exactly
    // as the view passed them.
    struct SSave {
        QString proposed, filter, suffix;
    };
    // Kept in call order: tests read the first entry, or the last one when several saves happen in
    // one test.
    std::vector<SSave> m_saves;
    // Records the request, then lets the scripted base answer it. With no file scripted in
    // m_files, the save behaves as cancelled and nothing is written, as saveBitmapProposesTheTitle
    // relies on.
    QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposed,
        const QString& filter, const QString& suffix) override
    {
        m_saves.push_back({ proposed, filter, suffix });
        return CScriptedDialogs::GetSaveFileName(parent, title, proposed, filter, suffix);
    }
};

// A reference picture drawn from the pegs alone on a fresh canvas, with no view involved. Lit
// gives the show's or export's look, unlit the board's.
QImage Drawn(const CMapStringToOb& pegs, bool lit)
{
    QImage canvas = CreateCanvas();
    if (lit)
        DrawLitPicture(canvas, pegs);
    else
        DrawUnlitBoard(canvas, pegs);
    return canvas;
}

// The 16 by 16 pixel block of one cell. For example, column 5, row 4 starts at pixel (80, 64).
QImage Cell(const QImage& canvas, int col, int row)
{
    return canvas.copy(col * 16, row * 16, 16, 16);
}

// The middle pixel of a cell: Centre(3, 2) is (56, 40). The board is 40 by 30 cells, so Centre(39,
// 29) is (632, 472).
QPoint Centre(int col, int row)
{
    return { col * 16 + 8, row * 16 + 8 };
}

// The picture serialised as a file would hold it. Comparing these strings tells whether a step
// changed the document at all.
std::string Bytes(const CMapStringToOb& pegs)
{
    std::ostringstream out;
    WritePicture(out, pegs);
    return out.str();
}

// Runs check on the show once its modal loop runs; the show must then end by check's own input. A show
// still open after five seconds is closed, so a fault fails the test instead of hanging it.
bool WithShow(const std::function<void(CLightShowDlg&)>& check, const std::function<void()>& open)
{
    // Stays false unless a show dialog was found modal, so a command that never opens one reports
    // false.
    bool seen = false;
    // A zero timer fires only once an event loop runs, and open() below blocks inside the show's
    // modal loop. The check therefore sees the dialog already up.
    QTimer::singleShot(0, [&] {
        if (auto* dlg = dynamic_cast<CLightShowDlg*>(QApplication::activeModalWidget())) {
            seen = true;
            check(*dlg);
        }
    });
    // The guard is local, so it dies with this call and cannot close a later test's dialog.
    QTimer guard;
    guard.setSingleShot(true);
    // done(-1) ends the modal loop whatever dialog is up, so open() returns and the test can fail
    // instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* dlg = dynamic_cast<QDialog*>(QApplication::activeModalWidget()))
            dlg->done(-1);
    });
    guard.start(5000);
    // Blocks until the show ends, whether by the check's own input or by the guard.
    open();
    return seen;
}

} // namespace

// Each test gets a fresh application in a 900 by 700 window, a fresh temporary folder, and
// scripted dialogs created before the application starts.
class GlimmerixViewTest : public CAppWindowFixture {
    Q_OBJECT

private:
    // Answers the application's file and message dialogs. theChosenFileTypeGivesTheExtension
    // resets it so that test meets the real file dialog instead.
    std::unique_ptr<CRecordingDialogs> m_dialogs;
    // A folder per test for saved pictures and bitmaps. It is removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString Path(const char* name) const { return m_dir->filePath(QLatin1String(name)); }

    // Text of the status bar's pointer pane. It names the cell 1-based as "column, row", so the
    // last cell reads "40, 30".
    QString MousePane() const
    {
        auto* bar = m_frame->findChild<CStatusBar*>(QStringLiteral("StatusBar"));
        return bar->GetPaneText(bar->CommandToIndex(ID_INDICATOR_MOUSEPOS));
    }

    // Sends the command ID straight into the frame's routing rather than triggering its QAction.
    void Command(unsigned nID) { m_frame->RouteCmdMsg(nID, nullptr); }

    // The points these tests give are the board's own pixels, less the scroll position; the window shows
    // the board in the middle of the room it has.
    QPoint OnScreen(QPoint onBoard) const
    {
        // The viewport's room beyond the 640 by 480 board. Half of it on each side is the board's
        // offset, for example 130 pixels across in a 900-wide viewport. A negative room, as in a
        // small scrolled window, clamps to no offset at all.
        const QSize spare = Viewport()->size() - QSize(640, 480);
        return onBoard + QPoint(std::max(0, spare.width()) / 2, std::max(0, spare.height()) / 2);
    }

    // The move event is built by hand so it can carry held buttons and modifiers. Drag painting
    // and the Shift or Ctrl painting both depend on those.
    void Move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers keys = {})
    {
        at = OnScreen(at);
        // The button that caused a move is always NoButton; what is held goes in buttons.
        QMouseEvent event(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, buttons, keys);
        QApplication::sendEvent(Viewport(), &event);
    }

    // A press at from, moves through each of path with the button held, release at the last point.
    void Drag(QPoint from, const std::vector<QPoint>& path, Qt::MouseButton button = Qt::LeftButton)
    {
        // As with a real pointer, the view first sees the pointer arrive at the press point, then
        // the press.
        Move(from);
        QTest::mousePress(Viewport(), button, {}, OnScreen(from));
        for (QPoint at : path)
            Move(at, button);
        // The release lands where the last move left the pointer, or at the press point for an
        // empty path.
        QTest::mouseRelease(Viewport(), button, {}, OnScreen(path.empty() ? from : path.back()));
    }

    void Click(QPoint at)
    {
        Move(at);
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, OnScreen(at));
    }

    // Writes entries into the map under the given keys, bypassing the view's keying. This lets a
    // test hold both key forms of a cell at once: the click form "y,x" in pixels and the drag form
    // "row,col" in cells. OnInitialUpdate then redraws the canvas from the map.
    void SetPegs(const Pegs& pegs)
    {
        for (const auto& [key, kind, x, y] : pegs)
            Doc()->m_mapPegs.SetAt(key, std::make_unique<CPeg>(kind, x, y));
        View()->OnInitialUpdate();
    }

    // Every entry with its key, kind and position, sorted so the map's own order does not matter
    // when comparing.
    Pegs Contents() const
    {
        Pegs out;
        Doc()->m_mapPegs.ForEach([&](std::string_view key, CObject& value) {
            const auto& peg = static_cast<const CPeg&>(value);
            out.emplace_back(std::string(key), peg.m_nType, peg.m_nX, peg.m_nY);
        });
        std::sort(out.begin(), out.end());
        return out;
    }

    // The canvas must always hold what a fresh redraw of the document draws.
    void VerifyBoardMatchesDocument()
    {
        // Only the board's 640 by 480 pixels are compared; anything the canvas holds beyond them
        // is ignored.
        QCOMPARE(
            View()->Canvas().copy(0, 0, 640, 480), Drawn(Doc()->m_mapPegs, false).copy(0, 0, 640, 480));
    }

private slots:
    void init()
    {
        // A new folder each test, so no file from an earlier test is there to be replaced or
        // listed.
        m_dir = std::make_unique<QTemporaryDir>();
        // Created before StartApp, so the application starts with these dialogs in place.
        m_dialogs = std::make_unique<CRecordingDialogs>();
        QVERIFY(StartApp({}, QSize(900, 700))); // room around the board, so points off it can be reached
        // Points such as (700, 100) must land in the viewport but off the board, which needs room
        // on every side.
        QVERIFY(Viewport()->width() > 640 && Viewport()->height() > 480);
        // The remembered last cell is static and outlives each application. Clearing it keeps one
        // test's last cell from suppressing or joining the next test's first edit.
        CGlimmerixView::s_rectLastCell = QRect();
        // Command states are brought up to date while idle, as the lights and save tests expect.
        m_app->OnIdle();
    }
    // The application goes first, while the dialogs and folder set up before it still exist.
    void cleanup()
    {
        m_app.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    // Each row holds: starting pegs, tool as a plain int (0 red, 1 blue, 8 select, 9 delete), the
    // action, the pegs expected after, and whether the document must be marked modified.
    void mouseEditsStoreTheirKeysAndPaintTheirCell_data()
    {
        QTest::addColumn<Pegs>("before");
        QTest::addColumn<int>("tool");
        QTest::addColumn<std::function<void(GlimmerixViewTest&)>>("act");
        QTest::addColumn<Pegs>("after");
        QTest::addColumn<bool>("modified");
        using T = GlimmerixViewTest;
        const Pegs none;
        // (53, 37) lies in column 3, row 2, whose top-left pixel is (48, 32), so the click key is
        // "32,48".
        QTest::newRow("click: top and left pixels") << none << 0 << std::function([](T& t) {
            t.Click({ 53, 37 });
        }) << Pegs { { "32,48", 0, 48, 32 } } << true;
        // Pixel (639, 479) is in column 39, row 29, at (624, 464), giving key "464,624" with kind
        // 5.
        QTest::newRow("click on the last pixel of the board") << none << 5 << std::function([](T& t) {
            t.Click({ 639, 479 });
        }) << Pegs { { "464,624", 5, 624, 464 } } << true;
        QTest::newRow("drag: row and column")
            << none << 1
            << std::function([](T& t) {
                   // The press at column 0, row 1 stores click key "16,0". The moves into columns
                   // 1 and 2 of row 1 store drag keys "1,1" and "1,2".
                   t.Drag(Centre(0, 1), { Centre(1, 1), Centre(2, 1) });
               })
            // the press that starts a drag is a click
            << Pegs { { "16,0", 1, 0, 16 }, { "1,1", 1, 16, 16 }, { "1,2", 1, 32, 16 } } << true;
        // The press of a double click's second half is not a click: it must not even touch the flag.
        QTest::newRow("double click acts as one click") << none << 2 << std::function([](T& t) {
            // A first click puts the peg in. The flag is then cleared so only the double click's
            // effect is measured.
            t.Click({ 8, 8 });
            t.Doc()->SetModifiedFlag(false);
            QTest::mouseDClick(t.Viewport(), Qt::LeftButton, {}, t.OnScreen({ 8, 8 }));
            QTest::mouseRelease(t.Viewport(), Qt::LeftButton, {}, t.OnScreen({ 8, 8 }));
        }) << Pegs { { "0,0", 2, 0, 0 } } << false;
        // Placing a peg of the kind already there still counts as an edit.
        QTest::newRow("own colour still marks modified")
            << Pegs { { "2,3", 4, 48, 32 } } << 4 << std::function([](T& t) { t.Click(Centre(3, 2)); })
            << Pegs { { "2,3", 4, 48, 32 } } << true;
        // "2,3" is the drag key of the cell at pixel (48, 32). The click finds it and recolours it
        // instead of adding "32,48" beside it.
        QTest::newRow("click recolours a dragged peg, no second record")
            << Pegs { { "2,3", 0, 48, 32 } } << 6 << std::function([](T& t) { t.Click(Centre(3, 2)); })
            << Pegs { { "2,3", 6, 48, 32 } } << true;
        // The press stores "32,32" for column 2. The move into column 3 recolours the existing
        // click key "32,48" there rather than adding "2,3".
        QTest::newRow("drag recolours a clicked peg")
            << Pegs { { "32,48", 0, 48, 32 } } << 6
            << std::function([](T& t) { t.Drag(Centre(2, 2), { Centre(3, 2) }); })
            << Pegs { { "32,32", 6, 32, 32 }, { "32,48", 6, 48, 32 } } << true;
        // Tool 9 deletes. Both entries name the same cell, so one click removes both.
        QTest::newRow("delete by click removes both key forms")
            << Pegs { { "2,3", 0, 48, 32 }, { "32,48", 1, 48, 32 } } << 9
            << std::function([](T& t) { t.Click(Centre(3, 2)); }) << none << true;
        // Column 4 is empty, so delete finds nothing and the flag stays clear.
        QTest::newRow("delete on an empty hole changes nothing")
            << Pegs { { "2,3", 0, 48, 32 } } << 9 << std::function([](T& t) { t.Click(Centre(4, 2)); })
            << Pegs { { "2,3", 0, 48, 32 } } << false;
        // Cell (1, 0) would take click key "0,16", but that text is already the drag key of cell
        // (16, 0) at x 256. The view leaves that peg alone and stores the new one under the drag
        // form "0,1".
        QTest::newRow("click next to the corner leaves the peg of drag key 0,16")
            << Pegs { { "0,16", 3, 256, 0 } } << 1 << std::function([](T& t) { t.Click(Centre(1, 0)); })
            << Pegs { { "0,1", 1, 16, 0 }, { "0,16", 3, 256, 0 } } << true;
        // The drag key of cell (32, 16) would be "16,32". That is the click key of the peg at
        // pixel (32, 16), in another cell, so the delete must leave it.
        QTest::newRow("drag over row 16 column 32 leaves the peg of click key 16,32")
            << Pegs { { "16,32", 3, 32, 16 } } << 9
            << std::function([](T& t) { t.Drag(Centre(31, 16), { Centre(32, 16) }); })
            << Pegs { { "16,32", 3, 32, 16 } } << false;
        QTest::newRow("select changes nothing")
            << Pegs { { "2,3", 0, 48, 32 } } << 8 << std::function([](T& t) {
                   t.Click(Centre(3, 2));
                   t.Drag(Centre(5, 5), { Centre(6, 5) });
               })
            << Pegs { { "2,3", 0, 48, 32 } } << false;
        // (700, 100) is right of the 640-pixel board but still inside the viewport.
        QTest::newRow("click right of the board") << none << 0 << std::function([](T& t) {
            t.Click({ 700, 100 });
        }) << none << false;
        // The press at y 500 is below the board, and the path stays off it throughout.
        QTest::newRow("drag below and beside the board") << none << 0 << std::function([](T& t) {
            t.Drag({ 100, 500 }, { { 100, 520 }, { 700, 520 }, { 700, 100 } });
        }) << none << false;
        // The pointer is reported now and then: a fast stroke must still be one unbroken line of pegs.
        QTest::newRow("fast drag fills the line between reported cells")
            << none << 1 << std::function([](T& t) { t.Drag(Centre(0, 5), { Centre(6, 7) }); })
            << Pegs { { "80,0", 1, 0, 80 }, { "5,1", 1, 16, 80 }, { "6,2", 1, 32, 96 }, { "6,3", 1, 48, 96 },
                   { "6,4", 1, 64, 96 }, { "7,5", 1, 80, 112 }, { "7,6", 1, 96, 112 } }
            << true;
        // (700, 56) is cell (43, 3), off the board. The line from column 37 toward it paints
        // columns 38 and 39 only. Coming back to column 38 adds nothing new.
        QTest::newRow("fast drag out and back paints only the board's cells on its way")
            << none << 2 << std::function([](T& t) {
                   t.Drag(Centre(37, 3), { { 700, 56 }, Centre(38, 3) });
               })
            << Pegs { { "48,592", 2, 592, 48 }, { "3,38", 2, 608, 48 }, { "3,39", 2, 624, 48 } } << true;
        // The jump from column 0 to column 5 in row 8 removes "8,1", plus both "128,48" and "8,3"
        // of column 3. Column 6 lies past the line and keeps its peg.
        QTest::newRow("fast delete drag pulls out both key forms along the line")
            << Pegs { { "8,1", 0, 16, 128 }, { "128,48", 1, 48, 128 }, { "8,3", 2, 48, 128 },
                   { "8,6", 3, 96, 128 } }
            << 9 << std::function([](T& t) { t.Drag(Centre(0, 8), { Centre(5, 8) }); })
            << Pegs { { "8,6", 3, 96, 128 } } << true;
        // With Shift and no button, each move paints. The jump from row 10 to row 13 fills rows 11
        // and 12 too.
        QTest::newRow("fast shift move fills its line")
            << none << 4 << std::function([](T& t) {
                   t.Move(Centre(2, 10), Qt::NoButton, Qt::ShiftModifier);
                   t.Move(Centre(2, 13), Qt::NoButton, Qt::ShiftModifier);
               })
            << Pegs { { "10,2", 4, 32, 160 }, { "11,2", 4, 32, 176 }, { "12,2", 4, 32, 192 },
                   { "13,2", 4, 32, 208 } }
            << true;
        // Between strokes the pointer may go anywhere: the next stroke starts where it starts.
        QTest::newRow("a new shift stroke does not join the last") << none << 4 << std::function([](T& t) {
            // The plain move in between ends the Shift stroke. The jump to column 6 therefore
            // paints only its own cell and not columns 3 to 5.
            t.Move(Centre(2, 10), Qt::NoButton, Qt::ShiftModifier);
            t.Move(Centre(3, 10));
            t.Move(Centre(6, 10), Qt::NoButton, Qt::ShiftModifier);
        }) << Pegs { { "10,2", 4, 32, 160 }, { "10,6", 4, 96, 160 } }
                                                                   << true;
        QTest::newRow("shift held, no button, paints")
            << none << 7 << std::function([](T& t) { t.Move(Centre(9, 9), Qt::NoButton, Qt::ShiftModifier); })
            << Pegs { { "9,9", 7, 144, 144 } } << true;
        QTest::newRow("ctrl held, no button, paints") << none << 7 << std::function([](T& t) {
            t.Move(Centre(9, 9), Qt::NoButton, Qt::ControlModifier);
        }) << Pegs { { "9,9", 7, 144, 144 } } << true;
        // Only the move's cell gets a peg: the right-button press stores no click key for cell (0,
        // 9).
        QTest::newRow("right button drag paints") << none << 3 << std::function([](T& t) {
            t.Drag(Centre(0, 9), { Centre(1, 9) }, Qt::RightButton);
        }) << Pegs { { "9,1", 3, 16, 144 } } << true;
        QTest::newRow("moving without button or key changes nothing")
            << none << 0 << std::function([](T& t) { t.Move(Centre(9, 9)); }) << none << false;
    }
    void mouseEditsStoreTheirKeysAndPaintTheirCell()
    {
        QFETCH(Pegs, before);
        QFETCH(int, tool);
        QFETCH(std::function<void(GlimmerixViewTest&)>, act);
        QFETCH(Pegs, after);
        QFETCH(bool, modified);
        SetPegs(before);
        // Cleared after SetPegs, so the expected flag reflects the action alone.
        Doc()->SetModifiedFlag(false);
        Doc()->m_nTool = static_cast<ETool>(tool);
        act(*this);
        // Sorted the same way Contents sorts, so the two compare entry by entry.
        std::sort(after.begin(), after.end());
        QCOMPARE(Contents(), after);
        QCOMPARE(Doc()->IsModified(), modified);
        VerifyBoardMatchesDocument();
    }

    void anEditRepaintsOnlyItsCell()
    {
        // Flushes any pending paint first, so the spy records only what the click causes.
        Viewport()->repaint(); // whatever was pending is painted now, before the spy looks
        QRegion painted;
        // Adds up the region of every paint event the viewport receives. It returns false so
        // painting still happens.
        struct CSpy : QObject {
            QRegion* region;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    *region += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } spy;
        spy.region = &painted;
        Viewport()->installEventFilter(&spy);
        View()->horizontalScrollBar()->setValue(0);
        Click(Centre(5, 4));
        // The repaint arrives through the event loop, so the spy is polled until it has seen one.
        QTRY_VERIFY(!painted.isEmpty());
        // Cell (5, 4) starts at board pixel (80, 64). Exactly its 16 by 16 square on screen is
        // repainted, nothing more.
        QCOMPARE(painted, QRegion(QRect(OnScreen(QPoint(80, 64)), QSize(16, 16))));
    }

    void scrolledViewEditsTheCellUnderThePointer()
    {
        // A 400 by 300 frame is smaller than the board, so scroll bars appear and OnScreen adds no
        // offset.
        m_frame->resize(400, 300);
        QTRY_VERIFY(View()->verticalScrollBar()->maximum() > 0);
        View()->horizontalScrollBar()->setValue(View()->horizontalScrollBar()->maximum());
        View()->verticalScrollBar()->setValue(View()->verticalScrollBar()->maximum());
        const QPoint scroll = View()->GetScrollPosition();
        QVERIFY(scroll.x() > 16 && scroll.y() > 16);
        // The test subtracts the scroll itself, because OnScreen does not.
        const QPoint lastCell = Centre(39, 29) - scroll;
        Click(lastCell);
        // The view adds the scroll back, so the last cell gets key "464,624" and the pane reads
        // its 1-based position.
        QCOMPARE(Contents(), (Pegs { { "464,624", 0, 624, 464 } }));
        QCOMPARE(MousePane(), QStringLiteral("40, 30"));
        VerifyBoardMatchesDocument();
    }

    void dragEditsACellOnceUntilThePointerComesBack()
    {
        // The press at cell (4, 4) stores red click key "64,64", and the move to (5, 4) stores red
        // drag key "4,5".
        Doc()->m_nTool = ETool::Red;
        Move(Centre(4, 4));
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, OnScreen(Centre(4, 4)));
        Move(Centre(5, 4), Qt::LeftButton);
        // The tool changes mid-drag to show when the next edit happens: a repeat of the remembered
        // cell would turn it blue.
        Doc()->m_nTool = ETool::Blue;
        Move(Centre(5, 4) + QPoint(3, 3), Qt::LeftButton); // inside the same cell: no edit
        QCOMPARE(Contents(), (Pegs { { "4,5", 0, 80, 64 }, { "64,64", 0, 64, 64 } }));
        // Entering column 6 makes it the remembered cell, so the return to column 5 edits that
        // cell again, in blue.
        Move(Centre(6, 4), Qt::LeftButton);
        Move(Centre(5, 4), Qt::LeftButton); // back again: edited again
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, OnScreen(Centre(5, 4)));
        QCOMPARE(Contents(), (Pegs { { "4,5", 1, 80, 64 }, { "4,6", 1, 96, 64 }, { "64,64", 0, 64, 64 } }));
        VerifyBoardMatchesDocument();
    }

    void statusPaneNamesTheCellOnTheBoardOnly()
    {
        // Select paints nothing, so moves only update the pane. The map stays empty, as checked at
        // the end.
        Doc()->m_nTool = ETool::Select;
        const std::pair<QPoint, const char*> steps[] = {
            { { 0, 0 }, "1, 1" },
            { { 15, 15 }, "1, 1" },
            { { 16, 0 }, "2, 1" },
            { { 639, 479 }, "40, 30" },
            { { 700, 479 }, "40, 30" }, // off the board: the pane keeps its text
            { { 100, 600 }, "40, 30" },
            { { 100, 16 * 7 + 3 }, "7, 8" },
        };
        // Pixel (100, 115) is column 6, row 7, shown 1-based as "7, 8". Points off the board leave
        // the pane as it was.
        for (const auto& [at, text] : steps) {
            Move(at);
            QCOMPARE(MousePane(), QString::fromLatin1(text));
        }
        QVERIFY(Doc()->m_mapPegs.IsEmpty());
    }

    void pointerShowsTheToolsCursor()
    {
        // Each tool is tested in a different cell.
        for (int tool = 0; tool < static_cast<int>(kToolTable.size()); ++tool) {
            Doc()->m_nTool = static_cast<ETool>(tool);
            Move(Centre(tool, 0));
            const std::optional<QCursor> expected = PegArt::ToolCursor(static_cast<ETool>(tool));
            const QCursor shown = View()->cursor();
            // A tool without cursor art shows the arrow. The others show their own bitmap with its
            // hot spot at (1, 1).
            if (!expected) {
                QCOMPARE(shown.shape(), Qt::ArrowCursor);
                continue;
            }
            QCOMPARE(shown.shape(), Qt::BitmapCursor);
            QCOMPARE(shown.pixmap().toImage(), expected->pixmap().toImage());
            QCOMPARE(shown.hotSpot(), QPoint(1, 1));
        }
    }

    // A board in the page's top-left corner looks misprinted, and one centred on the whole sheet rather
    // than on what the printer can reach sits off centre by half the difference of the margins.
    void printedBoardIsCentredOnThePrintableArea_data()
    {
        // The printable area's size, the printer's dpi, and the rectangle the board must ink. The
        // scale is dpi over 96.
        QTest::addColumn<QSize>("printable");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("board");
        // At 192 dpi the board is 1280 by 960. The offsets are (1588 − 1280) / 2 = 154 and (2246 −
        // 960) / 2 = 643.
        QTest::newRow("A4 less margins at 192 dpi") << QSize(1588, 2246) << 192 << QRect(154, 643, 1280, 960);
        // (1001 − 640) / 2 is 180.5, which lands on 180.
        QTest::newRow("odd width at 96 dpi") << QSize(1001, 700) << 96 << QRect(180, 110, 640, 480);
        // 300 / 96 gives a scale of 3.125, so the board is 2000 by 1500, placed at 200 and (3150 −
        // 1500) / 2 = 825.
        QTest::newRow("300 dpi, a fractional scale")
            << QSize(2400, 3150) << 300 << QRect(200, 825, 2000, 1500);
        // The offset does not go negative: the board starts at the corner and the page clips the
        // rest.
        QTest::newRow("smaller than the board: its top-left corner stays")
            << QSize(500, 300) << 96 << QRect(0, 0, 500, 300);
    }
    void printedBoardIsCentredOnThePrintableArea()
    {
        QFETCH(QSize, printable);
        QFETCH(int, dpi);
        QFETCH(QRect, board);
        // Pegs in the first and last cells.
        SetPegs({ { "0,0", 0, 0, 0 }, { "464,624", 5, 624, 464 } });
        // A printer's painter starts at the printable area's top-left corner and spans that area alone.
        QImage page(printable, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        View()->OnPrint(painter, dpi);
        painter.end();
        // The bounding box of every pixel that is not white.
        QRect inked;
        for (int y = 0; y < page.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            for (int x = 0; x < page.width(); ++x)
                if ((line[x] & 0xffffff) != 0xffffff)
                    inked |= QRect(x, y, 1, 1);
        }
        QCOMPARE(inked, board);
        const QImage& canvas = View()->Canvas();
        // At any scale, the page pixel at the board's corner is the canvas's first pixel.
        QCOMPARE(page.pixel(board.topLeft()), canvas.pixel(0, 0));
        if (board.size() != printable) // the whole board is on the page
            QCOMPARE(page.pixel(board.bottomRight()), canvas.pixel(639, 479));
    }

    void lightsAndSaveBitmapFollowTheFirstAndLastPeg()
    {
        // Both commands start disabled on an empty picture.
        QAction* lights = m_frame->GetCommandAction(ID_VIEW_LIGHTS_ON);
        QAction* bitmap = m_frame->GetCommandAction(ID_FILE_SAVE_BITMAP);
        QVERIFY(!lights->isEnabled() && !bitmap->isEnabled());
        Doc()->m_nTool = ETool::Green;
        Click(Centre(1, 1));
        // Enabled states are recomputed while idle, so each check follows an idle pass.
        m_app->OnIdle();
        QVERIFY(lights->isEnabled() && bitmap->isEnabled());
        Doc()->m_nTool = ETool::Delete;
        Click(Centre(1, 1));
        m_app->OnIdle();
        QVERIFY(!lights->isEnabled() && !bitmap->isEnabled());
    }

    void showCoversThePrimaryScreenUntilOneOfItsWaysOut_data()
    {
        QTest::addColumn<std::function<void(QWidget&)>>("leave");
        // The show ends on the release, not on the press.
        QTest::newRow("left button released") << std::function([](QWidget& dlg) {
            QTest::mousePress(&dlg, Qt::LeftButton, {}, { 5, 5 });
            QVERIFY2(dlg.isVisible(), "pressing alone must not end the show");
            QTest::mouseRelease(&dlg, Qt::LeftButton, {}, { 5, 5 });
        });
        QTest::newRow("Enter") << std::function([](QWidget& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); });
        QTest::newRow("keypad Enter")
            << std::function([](QWidget& dlg) { QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier); });
        QTest::newRow("Esc") << std::function([](QWidget& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
    }
    void showCoversThePrimaryScreenUntilOneOfItsWaysOut()
    {
        QFETCH(std::function<void(QWidget&)>, leave);
        // A peg of a kind without a lit image must not keep the show from opening.
        SetPegs(
            { { "0,0", 0, 0, 0 }, { "2,3", 5, 48, 32 }, { "32,48", 8, 48, 32 }, { "29,39", 7, 624, 464 } });
        // The reference glow is drawn before the show, from the same pegs.
        const QImage glowing = DrawGlowingPicture(Doc()->m_mapPegs);
        m_app->OnIdle();
        QVERIFY(m_frame->GetCommandAction(ID_VIEW_LIGHTS_ON)->isEnabled());
        bool ended = false;
        const bool seen = WithShow(
            [&](CLightShowDlg& dlg) {
                // The show covers the whole primary screen, with no frame, kept on top.
                const QRect screen = QGuiApplication::primaryScreen()->geometry();
                QCOMPARE(dlg.geometry(), screen);
                QCOMPARE(QSize(dlg.m_cxScreen, dlg.m_cyScreen), screen.size());
                QVERIFY(dlg.windowFlags().testFlag(Qt::FramelessWindowHint));
                QVERIFY(dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                const QImage shown = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
                // The board is centred with black around it. On a 1920 by 1080 screen, for
                // example, it starts at (640, 300).
                const QPoint origin((screen.width() - 640) / 2, (screen.height() - 480) / 2);
                QCOMPARE(shown.copy(QRect(origin, QSize(640, 480))), glowing.copy(0, 0, 640, 480));
                QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0));
                QCOMPARE(shown.pixel(screen.width() - 1, screen.height() - 1), qRgb(0, 0, 0));

                QTest::mouseClick(&dlg, Qt::RightButton, {}, { 5, 5 });
                QVERIFY2(dlg.isVisible(), "a right click must not end the show");
                leave(dlg);
                ended = !dlg.isVisible();
                // If the way out failed, the show is closed here so the test still returns.
                if (!ended)
                    dlg.done(-1);
            },
            [&] { m_frame->GetCommandAction(ID_VIEW_LIGHTS_ON)->trigger(); });
        QVERIFY2(seen, "the show did not open");
        QVERIFY2(ended, "the show did not end");
        // The show leaves the board's canvas as the document draws it.
        VerifyBoardMatchesDocument();
    }

    void showStaysShutForAnEmptyPicture()
    {
        // Routed directly with no pegs: no show dialog may appear.
        const bool seen
            = WithShow([](CLightShowDlg& dlg) { dlg.done(-1); }, [&] { Command(ID_VIEW_LIGHTS_ON); });
        QVERIFY(!seen);
        VerifyBoardMatchesDocument();
    }

    void saveBitmapProposesTheTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        // Only a final ".glim" is dropped from the title, in any case. Any other title is proposed
        // whole.
        QTest::newRow("untitled") << "Untitled"
                                  << "Untitled";
        QTest::newRow("picture file") << "garden.glim"
                                      << "garden";
        QTest::newRow("upper-case extension") << "GARDEN.GLIM"
                                              << "GARDEN";
        QTest::newRow("no extension, used whole") << "garden"
                                                  << "garden";
        QTest::newRow("short title, used whole") << "ab"
                                                 << "ab";
        QTest::newRow("other extension, used whole") << "notes.txt"
                                                     << "notes.txt";
        QTest::newRow("only the last extension goes") << "a.glim.glim"
                                                      << "a.glim";
    }
    void saveBitmapProposesTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        // A peg, so there is a picture to save.
        SetPegs({ { "0,0", 0, 0, 0 } });
        Doc()->SetTitle(title.toStdString());
        Command(ID_FILE_SAVE_BITMAP); // cancelled: no file
        QCOMPARE(m_dialogs->m_saves.size(), std::size_t { 1 });
        // In the folder the file dialogs start in (their own test's subject); here the name is.
        QCOMPARE(QFileInfo(m_dialogs->m_saves[0].proposed).fileName(), proposed);
        QCOMPARE(m_dialogs->m_saves[0].filter, QStringLiteral("Bitmap (*.bmp);;PNG image (*.png)"));
        QCOMPARE(m_dialogs->m_saves[0].suffix, QStringLiteral("bmp"));
        // The cancelled dialog left the folder empty.
        QVERIFY(QDir(m_dir->path()).isEmpty());
        // No message box was shown.
        QVERIFY(m_dialogs->m_shown.empty());
        VerifyBoardMatchesDocument();
    }

    void saveBitmapWritesWhatTheHeadlessExportWrites_data()
    {
        // The exporter's option naming the same format the file name picks.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("option");
        QTest::newRow("bitmap") << "out.bmp"
                                << "--export-bmp";
        QTest::newRow("PNG by its extension") << "out.png"
                                              << "--export-png";
        // The format follows the extension regardless of case.
        QTest::newRow("PNG, extension in capitals") << "OUT.PNG"
                                                    << "--export-png";
    }
    void saveBitmapWritesWhatTheHeadlessExportWrites()
    {
        QFETCH(QString, name);
        QFETCH(QString, option);
        // Cell (3, 2) is held under both key forms, "2,3" and "32,48", so both writers must
        // resolve the same pair the same way.
        const Pegs pegs { { "0,0", 0, 0, 0 }, { "2,3", 5, 48, 32 }, { "32,48", 2, 48, 32 },
            { "9,39", 7, 624, 144 },
            { "7,7", 42, 112, 112 } }; // an unknown kind is left out by both, and the file still written
        SetPegs(pegs);
        {
            std::ofstream out(Path("picture.glim").toStdString(), std::ios::binary);
            WritePicture(out, Doc()->m_mapPegs);
        }
        // An existing file of that name must be replaced, not appended to.
        QFile old(m_dir->filePath(name)); // the user confirmed replacing it
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old picture") > 0);
        old.close();
        m_dialogs->m_files.push_back(m_dir->filePath(name));
        Command(ID_FILE_SAVE_BITMAP);
        QVERIFY(m_dialogs->m_shown.empty());
        VerifyBoardMatchesDocument();

        QProcess exporter;
        // The output is "headless" plus the lower-case extension, for example "OUT.PNG" becomes
        // "headless.png".
        exporter.start(QStringLiteral(GLIMMERIX_BINARY),
            { option, Path("picture.glim"), Path("headless") + name.right(4).toLower() });
        QVERIFY(exporter.waitForFinished(60000));
        QFile saved(m_dir->filePath(name));
        QFile headless(Path("headless") + name.right(4).toLower());
        QVERIFY(saved.open(QIODevice::ReadOnly) && headless.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The two files must be byte for byte the same.
        QCOMPARE(bytes, headless.readAll());
        // A PNG starts with its signature byte and "PNG"; a Windows bitmap starts with "BM".
        QVERIFY(bytes.startsWith(option == QLatin1String("--export-png") ? "\x89PNG" : "BM"));
        QImage picture;
        QVERIFY(picture.loadFromData(bytes));
        // Decoded, the file is the lit drawing of the document.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), Drawn(Doc()->m_mapPegs, true));
    }

    // The real dialog: choosing the PNG type and typing a bare name must give a PNG file, not a .bmp.
    void theChosenFileTypeGivesTheExtension_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        QTest::newRow("bitmap") << 0 << "garden.bmp";
        QTest::newRow("PNG image") << 1 << "garden.png";
    }
    void theChosenFileTypeGivesTheExtension()
    {
        QFETCH(int, type);
        QFETCH(QString, written);
        // Needs the real dialog on screen, so without a display the test is skipped.
        if (!AfxHasDisplay())
            QSKIP("the real file dialog needs a display: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        SetPegs({ { "0,0", 0, 0, 0 } });
        // Without the scripted dialogs, the view opens Qt's own file dialog.
        m_dialogs.reset();
        bool answered = false;
        // The dialog may run the event loop before it shows itself, so wait until it is up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dlg = dynamic_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Answers once, and only after the dialog is visible.
            if (!dlg || !dlg->isVisible() || answered)
                return;
            answered = true;
            // These are the object names of the widgets inside Qt's non-native file dialog.
            auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(types && name);
            QCOMPARE(types->count(), 2);
            // What the combo box sends when the user picks an entry.
            types->setCurrentIndex(type);
            // setCurrentIndex does not emit activated, so the signals a user's choice sends are
            // emitted here by hand.
            emit types->activated(type);
            emit types->textActivated(types->currentText());
            // A full path with no extension, so the chosen type must supply one.
            name->setText(Path("garden"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        poll.start(10);
        // A dialog still open after five seconds is rejected, so the test fails instead of
        // hanging.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* dlg = dynamic_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        guard.start(5000);
        Command(ID_FILE_SAVE_BITMAP);
        QVERIFY(answered);
        // Exactly one file was written, named with the chosen type's extension.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { written });
        QImage picture;
        QVERIFY(picture.load(Path(written.toLatin1().constData())));
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), Drawn(Doc()->m_mapPegs, true));
        QFile file(m_dir->filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes match the chosen type's signature.
        QVERIFY(file.read(4).startsWith(type ? "\x89PNG" : "BM"));
    }

    // Undo is the document's: the view repaints the cells it names and nothing more, and a cell given
    // back a file's kind without images shows the hole, as a redraw would, rather than failing.
    void undoRepaintsTheStepsCellsOnly()
    {
        // Kind 12 has no images, as a file may hold. The peg in cell (5, 5) is never edited.
        SetPegs({ { "32,32", 12, 32, 32 }, { "5,5", 3, 80, 80 } });
        // A flipped copy of cell (5, 5), which a redraw of that cell would not give back.
        const QImage sentinel = Cell(View()->Canvas(), 5, 5).mirrored(true, true);
        Doc()->m_nTool = ETool::Red;
        // Each click is its own undo step, so two undos below take back both.
        Click(Centre(2, 2)); // recolours the unknown kind
        Click(Centre(7, 3));
        Doc()->EndStroke();
        // Drawn into the canvas behind the view's back: a whole-board redraw would paint it over.
        DrawCellImage(View()->Canvas(), 80, 80, sentinel);
        for (int step = 0; step < 2; ++step) {
            // Undo is enabled during idle, so each trigger follows an idle pass.
            m_app->OnIdle(); // the command is enabled while idle, as in use
            m_frame->GetCommandAction(ID_EDIT_UNDO)->trigger();
        }
        QCOMPARE(Contents(), (Pegs { { "32,32", 12, 32, 32 }, { "5,5", 3, 80, 80 } }));
        // The sentinel survives, so only the undo's own cells were repainted.
        QCOMPARE(Cell(View()->Canvas(), 5, 5), sentinel);
        // The restored kind 12 cell shows the hole, as a full redraw would.
        QCOMPARE(Cell(View()->Canvas(), 2, 2), PegArt::HoleImage());
        QCOMPARE(Cell(View()->Canvas(), 7, 3), PegArt::HoleImage());
        m_app->OnIdle();
        m_frame->GetCommandAction(ID_EDIT_REDO)->trigger();
        // Redo repaints the recoloured cell red.
        QCOMPARE(Cell(View()->Canvas(), 2, 2), *PegArt::UnlitImage(EPegKind::Red));
        QCOMPARE(Cell(View()->Canvas(), 5, 5), sentinel);
    }

    // Every change of the picture reaches every view through the document: a second window on the same
    // picture that missed one (a click, a filled line, a key, a mirror image, a tool, a letter, an undo)
    // would show a board the child did not draw.
    void aSecondViewShowsEveryEditOfTheFirst()
    {
        SetPegs({ { "5,5", 3, 80, 80 }, { "6,6", 1, 96, 96 } });
        // A second view on the same document. It sees only what the document tells its views.
        CGlimmerixView second;
        second.AttachDocument(Doc());
        second.OnInitialUpdate();
        // Declared outside the steps, so the letters step can create it and then release it.
        std::unique_ptr<CLetterTyping> word;
        using T = GlimmerixViewTest;
        const std::vector<std::pair<const char*, std::function<void(T&)>>> steps {
            { "click", [](T& t) { t.Click(Centre(2, 2)); } },
            { "a fast drag fills its line", [](T& t) { t.Drag(Centre(0, 8), { Centre(7, 8) }); } },
            { "digit key, then space paints the focus cell",
                [](T& t) {
                    t.View()->setFocus();
                    t.View()->OnKeyDown(Qt::Key_3, {});
                    // Key 3 picks the third colour-bar tool.
                    QCOMPARE(t.Doc()->m_nTool, ColourBarTools()[2].tool);
                    t.View()->OnKeyDown(Qt::Key_Space, {}); // the first only shows the focus cell
                    t.View()->OnKeyDown(Qt::Key_Space, {});
                } },
            { "delete drag over pegs",
                [](T& t) {
                    t.View()->OnKeyDown(Qt::Key_9, {});
                    t.Drag(Centre(4, 5), { Centre(5, 5), Centre(6, 6) });
                } },
            { "mirrored click",
                [](T& t) {
                    t.View()->OnKeyDown(Qt::Key_5, {});
                    // Four-way mirroring for one click, switched off again so later steps paint
                    // single cells.
                    t.Doc()->m_nMirror = EMirror::FourWays;
                    t.Click(Centre(10, 3));
                    t.Doc()->m_nMirror = EMirror::Off;
                } },
            { "fill", [](T& t) { t.Doc()->Fill(20, 20, EPegKind::Blue); } },
            { "shape",
                [](T& t) {
                    t.Doc()->PlaceShape(EShape::Rectangle, { 3, 12 }, { 9, 16 }, false, EPegKind::Red);
                } },
            { "letters",
                [&word](T& t) {
                    word = std::make_unique<CLetterTyping>(*t.Doc(), CCell { 12, 12 }, EPegKind::Green);
                    word->Type("Hi");
                    word->Backspace();
                    word.reset();
                } },
            { "undo", [](T& t) { t.Command(ID_EDIT_UNDO); } },
            { "undo again", [](T& t) { t.Command(ID_EDIT_UNDO); } },
            { "redo", [](T& t) { t.Command(ID_EDIT_REDO); } },
        };
        for (const auto& [name, act] : steps) {
            // Each step must change the document, so a step that does nothing cannot pass.
            const std::string before = Bytes(Doc()->m_mapPegs);
            act(*this);
            QVERIFY2(Bytes(Doc()->m_mapPegs) != before, name);
            // Both views must match a fresh unlit drawing of the document.
            const QImage drawn = Drawn(Doc()->m_mapPegs, false).copy(0, 0, 640, 480);
            QVERIFY2(second.Canvas().copy(0, 0, 640, 480) == drawn, name);
            QVERIFY2(View()->Canvas().copy(0, 0, 640, 480) == drawn, name);
        }
    }

    void saveBitmapFailureIsReportedAndTheBoardComesBack_data()
    {
        QTest::addColumn<QString>("name");
        // The limit caps how large a file the process may write; 0 means no cap.
        QTest::addColumn<qint64>("fileSizeLimit"); // 0: none
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text"); // %1: the file
        // A missing folder gives a fixed text with the path and an exclamation icon.
        QTest::newRow("cannot be created")
            << "no-such-folder/out.bmp" << qint64 { 0 } << int(EMsgIcon::Exclamation)
            << "There was an error saving the bitmap! The folder of %1 was not found.";
        // A failed write gives a stop icon and a message containing the path.
        QTest::newRow("a write fails") << "out.bmp" << qint64 { 4096 } << int(EMsgIcon::Stop) << "%1";
    }
    void saveBitmapFailureIsReportedAndTheBoardComesBack()
    {
        QFETCH(QString, name);
        QFETCH(qint64, fileSizeLimit);
        QFETCH(int, icon);
        QFETCH(QString, text);
        SetPegs({ { "0,0", 0, 0, 0 } });
        const QString path = m_dir->filePath(name);
        {
            QFile old(Path("out.bmp"));
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old picture") > 0);
        }
        m_dialogs->m_files.push_back(path);
        // The current limits are saved so they can be put back.
        rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        if (fileSizeLimit) {
            // Writes past the limit fail as on a full disk, even for root.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // 4096 bytes is far short of a 640 by 480 bitmap.
            small.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        Command(ID_FILE_SAVE_BITMAP);
        // Put back at once, so nothing else in the test is capped.
        setrlimit(RLIMIT_FSIZE, &saved);

        QCOMPARE(m_dialogs->m_shown.size(), std::size_t { 1 });
        QCOMPARE(m_dialogs->m_shown[0].caption, QStringLiteral("Glimmerix"));
        QCOMPARE(int(m_dialogs->m_shown[0].icon), icon);
        if (text == QLatin1String("%1"))
            QVERIFY2(m_dialogs->m_shown[0].text.contains(path), qPrintable(m_dialogs->m_shown[0].text));
        else
            QCOMPARE(m_dialogs->m_shown[0].text, QString(text).replace(QLatin1String("%1"), path));
        QFile old(Path("out.bmp"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old picture"));
        // No second file is left behind, hidden ones included.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out.bmp" });
        VerifyBoardMatchesDocument();
    }

    // The whole road of a first drawing, as a new user takes it.
    void aFirstDrawingFromStartToExport()
    {
        // The tool actions are enabled during idle.
        m_app->OnIdle();
        m_frame->GetCommandAction(ID_PEG_BLUE)->trigger();
        // A blue line in row 10, columns 2 to 6.
        Drag(Centre(2, 10), { Centre(3, 10), Centre(4, 10), Centre(5, 10), Centre(6, 10) });
        m_frame->GetCommandAction(ID_PEG_YELLOW)->trigger();
        for (int col : { 10, 12, 14 })
            Click(Centre(col, 3));
        // The yellow peg replaces the blue one in column 4, so the count stays at seven.
        Click(Centre(4, 10)); // a yellow peg over the blue line
        m_app->OnIdle();
        m_frame->GetCommandAction(ID_TOOL_DELETE)->trigger();
        // Deletes the middle yellow peg in column 12.
        Click(Centre(12, 3));
        // What the child sees: column, row and kind.
        const std::vector<std::tuple<int, int, int>> drawn { { 2, 10, 1 }, { 3, 10, 1 }, { 4, 10, 3 },
            { 5, 10, 1 }, { 6, 10, 1 }, { 10, 3, 3 }, { 14, 3, 3 } };
        QCOMPARE(Doc()->m_mapPegs.GetCount(), drawn.size());

        // The save has no file name yet, so the scripted dialog supplies one.
        m_dialogs->m_files.push_back(Path("first.glim"));
        m_frame->GetCommandAction(ID_FILE_SAVE)->trigger();
        QVERIFY(QFile::exists(Path("first.glim")));
        m_frame->GetCommandAction(ID_FILE_NEW)->trigger();
        // New empties the picture, and the board with it.
        QVERIFY(Doc()->m_mapPegs.IsEmpty());
        VerifyBoardMatchesDocument();
        m_dialogs->m_files.push_back(Path("first.glim"));
        m_frame->GetCommandAction(ID_FILE_OPEN)->trigger();
        QCOMPARE(Doc()->m_mapPegs.GetCount(), drawn.size());
        VerifyBoardMatchesDocument();
        m_app->OnIdle();

        // The show opens and ends with a left click.
        QVERIFY(WithShow(
            [](CLightShowDlg& dlg) {
                QTest::mouseClick(&dlg, Qt::LeftButton, {}, { 5, 5 });
            },
            [&] { m_frame->GetCommandAction(ID_VIEW_LIGHTS_ON)->trigger(); }));
        m_dialogs->m_files.push_back(Path("first.bmp"));
        m_frame->GetCommandAction(ID_FILE_SAVE_BITMAP)->trigger();
        // The proposed name sits in the picture's folder, without its extension.
        QCOMPARE(m_dialogs->m_saves.back().proposed, Path("first")); // beside the picture
        QVERIFY(m_dialogs->m_shown.empty());

        // The export is 641 by 481, black apart from the lit image in each peg's cell.
        QImage expected(641, 481, QImage::Format_RGB32);
        expected.fill(Qt::black);
        for (const auto& [col, row, kind] : drawn) {
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    expected.setPixel(col * 16 + x, row * 16 + y,
                        PegArt::LitImage(static_cast<EPegKind>(kind))->pixel(x, y));
        }
        QImage exported;
        QVERIFY(exported.load(Path("first.bmp")));
        QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), expected);
        // The board itself keeps showing the unlit pegs.
        for (const auto& [col, row, kind] : drawn)
            QCOMPARE(Cell(View()->Canvas(), col, row), *PegArt::UnlitImage(static_cast<EPegKind>(kind)));
    }
};

GLIM_APP_TEST_MAIN(GlimmerixViewTest)

#include "GlimmerixViewTest.moc"
