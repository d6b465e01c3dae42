// tests/view/DrawingToolsTest.cpp — the Tools menu and View > Mirror in the real window: a preview that
// reaches the picture or the canvas, a drag that Esc does not cancel, a shape that takes several undos,
// a word whose letters the tool keys steal, a mirror half left behind by undo, a tool the keys cannot
// reach or that screen readers never hear of.
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "BoardAccessible.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "PegFont.h"
#include "Resource.h"
#include "ScriptedDialogs.h"
#include "Shapes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QTouchEvent>

#include <array>
#include <functional>
#include <set>

namespace {

std::vector<QAccessible::Event> g_events;
void RecordEvent(QAccessibleEvent* event)
{
    g_events.push_back(event->type());
}

std::set<CCell> Set(const std::vector<CCell>& cells)
{
    return { cells.begin(), cells.end() };
}

// The cells and their images under mirror, as the document repeats an edit.
std::set<CCell> WithImages(const std::set<CCell>& cells, EMirror mirror)
{
    std::set<CCell> all;
    std::array<CCell, 4> images {};
    for (const CCell& cell : cells) {
        const std::size_t n = MirrorImages(mirror, cell, images);
        all.insert(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return all;
}

std::set<CCell> GlyphCells(char32_t ch, CCell at)
{
    std::set<CCell> cells;
    const CGlyph* glyph = FindGlyph(ch);
    for (int row = 0; glyph && row < kGlyphHeight; ++row)
        for (int col = 0; col < kGlyphWidth; ++col)
            if (PegInGlyph(*glyph, col, row) && IsOnBoard({ at.col + col, at.row + row }))
                cells.insert({ at.col + col, at.row + row });
    return cells;
}

} // namespace

// Each test starts the real application window, drives its viewport with hand-built mouse events
// and with keys sent to the view, then checks the document's pegs, its undo history, the view's
// canvas and the grabbed screen against one another.
class DrawingToolsTest : public CAppWindowFixture {
    Q_OBJECT

private:
    // Made before StartApp in init and reset only after StopApp in cleanup, so the scripted
    // dialogs last as long as each run of the application.
    std::unique_ptr<CScriptedDialogs> m_dialogs;

    QAction* Command(unsigned nID) const { return m_frame->GetCommandAction(nID); }

    // The cell's middle in viewport coordinates, which every mouse helper and the touch test aim
    // at.
    QPoint At(CCell cell) const { return View()->CellRect(cell.col, cell.row).center(); }
    // The move is built by hand so that the held buttons and the modifiers reach the viewport
    // together with the position; a drag passes Qt::LeftButton here.
    void Move(CCell cell, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers keys = {})
    {
        const QPoint at = At(cell);
        QMouseEvent event(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, buttons, keys);
        QApplication::sendEvent(Viewport(), &event);
    }
    void Press(CCell cell, Qt::KeyboardModifiers keys = {})
    {
        // The move comes first so the view sees the pointer over the cell before the press, as a
        // real mouse would show it.
        Move(cell, Qt::NoButton, keys);
        QTest::mousePress(Viewport(), Qt::LeftButton, keys, At(cell));
    }
    void Release(CCell cell, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(Viewport(), Qt::LeftButton, keys, At(cell));
    }
    void Click(CCell cell)
    {
        Press(cell);
        Release(cell);
    }
    // Only one move between press and release, straight to the far corner, so the preview and the
    // placed shape both follow the last position.
    void Drag(CCell from, CCell to, Qt::KeyboardModifiers keys = {})
    {
        Press(from, keys);
        Move(to, Qt::LeftButton, keys);
        Release(to, keys);
    }
    void Choose(unsigned nID)
    {
        // The idle pass runs before the trigger so the action's state is current; a disabled
        // QAction ignores trigger.
        m_app->OnIdle();
        Command(nID)->trigger();
    }
    // The cells that hold a peg, whatever their key.
    std::set<CCell> Pegs() const
    {
        std::set<CCell> cells;
        for (int row = 0; row < kBoardRows; ++row)
            for (int col = 0; col < kBoardColumns; ++col)
                if (Doc()->ShownKindAt(col * kCellSize, row * kCellSize) != EPegKind::Hole)
                    cells.insert({ col, row });
        return cells;
    }
    void VerifyCanvasMatchesDocument()
    {
        // The canvas is redrawn from the document's own pegs and compared over 640x480 pixels, so
        // any preview or mirror line left on the canvas fails the test.
        QImage fresh = CreateCanvas();
        DrawUnlitBoard(fresh, Doc()->m_mapPegs);
        QCOMPARE(View()->Canvas().copy(0, 0, 640, 480), fresh.copy(0, 0, 640, 480));
    }
    // What the screen shows at the middle of the cell, against what the canvas holds there.
    bool ScreenDiffersFromCanvas(CCell cell)
    {
        // The grab is taken at the screen's device pixel ratio, so the cell's middle is scaled by
        // dpr before sampling; the canvas is sampled 8 pixels into the cell. A difference means
        // something is drawn over the canvas, such as a shape preview.
        const QImage shown = Viewport()->grab().toImage();
        const QRect rect = View()->CellRect(cell.col, cell.row);
        const qreal dpr = shown.devicePixelRatio();
        const QColor screen
            = shown.pixelColor(QPoint(int(rect.center().x() * dpr), int(rect.center().y() * dpr)));
        const QColor canvas
            = View()->Canvas().pixelColor(cell.col * kCellSize + 8, cell.row * kCellSize + 8);
        return screen != canvas;
    }
    // Undoes one step and tells whether it took the picture back to empty with nothing left to undo.
    bool OneUndoEmpties()
    {
        // Tests that draw one shape, word or fill call this once to show that the whole edit was a
        // single undo step.
        Doc()->OnEditUndo();
        return Pegs().empty() && !Doc()->CanUndo();
    }
    // The arrows, as a child presses them, until the focus cell stands on cell; the first only shows it.
    void FocusOn(CCell cell)
    {
        QTest::keyClick(View(), Qt::Key_Right);
        // The column is reached before the row, and the last QCOMPARE fails the test if the focus
        // ends anywhere else.
        while (View()->FocusCell().x() != cell.col)
            QTest::keyClick(View(), View()->FocusCell().x() < cell.col ? Qt::Key_Right : Qt::Key_Left);
        while (View()->FocusCell().y() != cell.row)
            QTest::keyClick(View(), View()->FocusCell().y() < cell.row ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(View()->FocusCell(), QPoint(cell.col, cell.row));
    }
    void FocusTheBoard()
    {
        // Every keyClick in these tests goes to View(), so the window must be active and the view
        // must hold the focus first.
        View()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        QVERIFY(View()->hasFocus());
    }

private slots:
    void init()
    {
        m_dialogs = std::make_unique<CScriptedDialogs>();
        // Each test gets a freshly started application in a 1000x760 window.
        QVERIFY(StartApp({}, QSize(1000, 760)));
        // The static last-cell rectangle would otherwise carry over from an earlier start of the
        // application.
        CGlimmerixView::s_rectLastCell = QRect();
        // The mirror is remembered between starts (see mirrorIsRememberedCheckedAndDrawsItsAxis),
        // so it is turned off here to keep one test's mirror out of the next.
        Choose(ID_VIEW_MIRROR_OFF);
        FocusTheBoard();
    }
    void cleanup()
    {
        StopApp();
        m_dialogs.reset();
        // Puts back the real accessibility sink in case a test installed RecordEvent, and empties
        // the recorded events so counts begin at zero.
        CBoardAccessible::SetEventSink(&QAccessible::updateAccessibility);
        g_events.clear();
    }

    // The menus are found by their text, so Tools must sit at Edit's index plus one and View at
    // Tools' index plus one. Each Tools item must be checkable, and its text carries the tab and
    // key that the shortcut check below expects.
    void toolsMenuSitsBetweenEditAndViewWithItsItemsAndKeys()
    {
        QStringList menus;
        for (QAction* menu : m_frame->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus.indexOf(QStringLiteral("&Tools")), menus.indexOf(QStringLiteral("&Edit")) + 1);
        QCOMPARE(menus.indexOf(QStringLiteral("&View")), menus.indexOf(QStringLiteral("&Tools")) + 1);
        QMenu* tools = m_frame->menuBar()->actions().at(menus.indexOf(QStringLiteral("&Tools")))->menu();
        QStringList items;
        for (QAction* item : tools->actions()) {
            items << item->text();
            QVERIFY2(item->isCheckable(), qPrintable(item->text()));
        }
        QCOMPARE(items,
            (QStringList {
                "&Pegs\tP", "&Fill\tF", "&Line\tL", "&Rectangle\tR", "&Ellipse\tE", "Le&tters\tT" }));
        const std::array<std::pair<unsigned, const char*>, 6> keys { { { ID_TOOLS_PEGS, "P" },
            { ID_TOOLS_FILL, "F" }, { ID_TOOLS_LINE, "L" }, { ID_TOOLS_RECTANGLE, "R" },
            { ID_TOOLS_ELLIPSE, "E" }, { ID_TOOLS_LETTERS, "T" } } };
        for (const auto& [nID, key] : keys)
            QCOMPARE(
                Command(nID)->shortcuts(), QList<QKeySequence> { QKeySequence(QString::fromLatin1(key)) });
        // Every key the window knows stays bound to one command only.
        QSet<QString> seen;
        for (QAction* action : m_frame->actions()) {
            for (const QKeySequence& key : action->shortcuts()) {
                // The failure message names the first key that turns up a second time among the
                // frame's actions.
                QVERIFY2(!seen.contains(key.toString()), qPrintable(key.toString()));
                seen.insert(key.toString());
            }
        }
    }

    void toolsBarStandsBesideTheColourBarWithAButtonPerTool()
    {
        auto* bar = m_frame->findChild<QToolBar*>(QStringLiteral("ToolsBar"));
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(m_frame->toolBarArea(bar), Qt::LeftToolBarArea);
        QList<unsigned> ids;
        for (QAction* action : bar->actions()) {
            QVERIFY2(!action->icon().isNull(), qPrintable(action->toolTip()));
            // Each bar action is matched back to its ID by scanning the tool IDs from
            // ID_TOOLS_PEGS to ID_TOOLS_LETTERS; ids therefore keeps the bar's order, and actions
            // with no tool ID add nothing.
            for (unsigned nID = ID_TOOLS_PEGS; nID <= ID_TOOLS_LETTERS; ++nID)
                if (Command(nID) == action)
                    ids << nID;
        }
        QCOMPARE(ids,
            (QList<unsigned> { ID_TOOLS_PEGS, ID_TOOLS_FILL, ID_TOOLS_LINE, ID_TOOLS_RECTANGLE,
                ID_TOOLS_ELLIPSE, ID_TOOLS_LETTERS }));
        // The View command is toggled twice to show that it both hides and shows the bar.
        Choose(ID_VIEW_TOOLSBAR);
        QVERIFY(!bar->isVisible());
        Choose(ID_VIEW_TOOLSBAR);
        QVERIFY(bar->isVisible());
    }

    void toolKeysChooseTheToolCheckItAndNameIt_data()
    {
        // P has no row: Pegs is the tool at the start, and the test itself presses P at the end to
        // return to it.
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("name");
        QTest::newRow("F") << Qt::Key_F << int(EDrawTool::Fill) << "Fill";
        QTest::newRow("L") << Qt::Key_L << int(EDrawTool::Line) << "Line";
        QTest::newRow("R") << Qt::Key_R << int(EDrawTool::Rectangle) << "Rectangle";
        QTest::newRow("E") << Qt::Key_E << int(EDrawTool::Ellipse) << "Ellipse";
        QTest::newRow("T") << Qt::Key_T << int(EDrawTool::Letters) << "Letters";
    }
    void toolKeysChooseTheToolCheckItAndNameIt()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, tool);
        QFETCH(QString, name);
        // From here on the board's accessibility events are only recorded in g_events.
        CBoardAccessible::SetEventSink(&RecordEvent);
        QVERIFY(QAccessible::queryAccessibleInterface(View())); // a screen reader has found the board
        QCOMPARE(View()->GetDrawTool(), EDrawTool::Pegs);
        m_app->OnIdle();
        QTest::keyClick(View(), key);
        QCOMPARE(int(View()->GetDrawTool()), tool);
        // The checked state is compared only after an idle pass has run.
        m_app->OnIdle();
        QVERIFY(Command(CommandOfDrawTool(View()->GetDrawTool()))->isChecked());
        QVERIFY(!Command(ID_TOOLS_PEGS)->isChecked());
        QCOMPARE(QAccessible::queryAccessibleInterface(View())->text(QAccessible::Description), name);
        // Exactly one DescriptionChanged event: the tool change must be announced once, not missed
        // and not sent twice.
        QVERIFY(std::count(g_events.begin(), g_events.end(), QAccessible::DescriptionChanged) == 1);
        QTest::keyClick(View(), Qt::Key_P);
        QCOMPARE(View()->GetDrawTool(), EDrawTool::Pegs);
    }

    void fillFillsTheClickedAreaAsOneStep_data()
    {
        QTest::addColumn<bool>("fromKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys: Space at the focus cell") << true;
    }
    void fillFillsTheClickedAreaAsOneStep()
    {
        QFETCH(bool, fromKeys);
        // A blue ring; a fill inside it stays inside.
        Doc()->m_nTool = ETool::Blue;
        Choose(ID_TOOLS_RECTANGLE);
        // The outline from (4,4) to (12,10) is 9 cells by 7, so it has 2*9 + 2*5 = 28 pegs;
        // filling the 7 by 5 inside adds 35, for 63 = 9*7.
        Drag({ 4, 4 }, { 12, 10 });
        Doc()->m_nTool = ETool::Yellow;
        Choose(ID_TOOLS_FILL);
        if (fromKeys) {
            FocusOn({ 6, 6 });
            QTest::keyClick(View(), Qt::Key_Space);
        } else {
            Click({ 6, 6 });
        }
        QCOMPARE(Pegs().size(), std::size_t { 9 * 7 });
        // (8,7) lies inside the ring and must turn yellow, while the ring's corner at (4,4) keeps
        // its blue.
        QCOMPARE(Doc()->ShownKindAt(8 * kCellSize, 7 * kCellSize), EPegKind::Yellow);
        QCOMPARE(Doc()->ShownKindAt(4 * kCellSize, 4 * kCellSize), EPegKind::Blue);
        VerifyCanvasMatchesDocument();
        // The same colour again changes nothing and leaves no step.
        Doc()->OnEditUndo();
        QCOMPARE(Pegs().size(), std::size_t { 2 * 9 + 2 * 5 });
        Doc()->OnEditRedo();
        // With keys, the focus cell is still at (6,6) from FocusOn.
        if (fromKeys)
            QTest::keyClick(View(), Qt::Key_Space);
        else
            Click({ 6, 6 });
        Doc()->OnEditUndo();
        QCOMPARE(Pegs().size(), std::size_t { 2 * 9 + 2 * 5 });
    }

    void shapeIsPreviewedWhileDraggedThenPlacedAsOneStep_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("shift");
        QTest::newRow("line") << int(EDrawTool::Line) << false;
        QTest::newRow("line at 45 degrees with Shift") << int(EDrawTool::Line) << true;
        QTest::newRow("rectangle") << int(EDrawTool::Rectangle) << false;
        QTest::newRow("square with Shift") << int(EDrawTool::Rectangle) << true;
        QTest::newRow("ellipse") << int(EDrawTool::Ellipse) << false;
        QTest::newRow("circle with Shift") << int(EDrawTool::Ellipse) << true;
    }
    void shapeIsPreviewedWhileDraggedThenPlacedAsOneStep()
    {
        QFETCH(int, tool);
        QFETCH(bool, shift);
        const EShape shape = *ShapeOfDrawTool(EDrawTool(tool));
        Doc()->m_nTool = ETool::Red;
        Choose(CommandOfDrawTool(EDrawTool(tool)));
        const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
        const CCell from { 5, 3 }, to { 26, 12 };
        // ShapeCells gives the shape the view should preview and place, with Shift passed on for
        // the constrained variants.
        const std::set<CCell> expected = Set(ShapeCells(shape, from, to, shift));
        Press(from, keys);
        // The drag passes (10,20) first, so the preview must follow the latest position and not
        // the first one.
        Move({ 10, 20 }, Qt::LeftButton, keys);
        Move(to, Qt::LeftButton, keys);
        // Shown, not placed: the picture, the flag, the history and the canvas are as before.
        QVERIFY(View()->ShapePreview().IsShown());
        QCOMPARE(Set(View()->ShapePreview().Cells()), expected);
        QVERIFY(Pegs().empty());
        QVERIFY(!Doc()->IsModified());
        QVERIFY(!Doc()->CanUndo());
        VerifyCanvasMatchesDocument();
        // The greatest cell of the expected set is one the shape covers; (38,28) below lies
        // outside every shape from (5,3) to (26,12), so the screen there must still match the
        // canvas.
        const CCell shown = *expected.rbegin();
        QVERIFY(ScreenDiffersFromCanvas(shown));
        QVERIFY(!ScreenDiffersFromCanvas({ 38, 28 }));
        Release(to, keys);
        QVERIFY(!View()->ShapePreview().IsShown());
        QCOMPARE(Pegs(), expected);
        VerifyCanvasMatchesDocument();
        QVERIFY(!ScreenDiffersFromCanvas(shown)); // the overlay went with the release
        QVERIFY(OneUndoEmpties());
        VerifyCanvasMatchesDocument();
    }

    void escapeCancelsAShapeBeingDragged()
    {
        Choose(ID_TOOLS_ELLIPSE);
        // The press and the move draw the preview; Esc is then sent while the button is still
        // held.
        Press({ 2, 2 });
        Move({ 20, 14 }, Qt::LeftButton);
        QVERIFY(View()->ShapePreview().IsShown());
        QTest::keyClick(View(), Qt::Key_Escape);
        QVERIFY(!View()->ShapePreview().IsShown());
        // (20,8) lies under the cancelled ellipse's preview, so a leftover overlay would show
        // here.
        QVERIFY(!ScreenDiffersFromCanvas({ 20, 8 }));
        // Further moves and the release with the button still held must neither bring back the
        // preview nor place anything.
        Move({ 22, 16 }, Qt::LeftButton);
        Release({ 22, 16 });
        QVERIFY(Pegs().empty());
        QVERIFY(!Doc()->CanUndo());
        QCOMPARE(View()->GetDrawTool(), EDrawTool::Ellipse); // Esc cancels the drag, not the tool
    }

    // A touch the system cancels (a gesture of the desktop took the finger) places nothing and leaves no
    // preview on the board.
    void cancelledTouchDropsTheShapeItDragged()
    {
        static QPointingDevice* const screen = QTest::createTouchDevice(); // the application's from now on
        Choose(ID_TOOLS_RECTANGLE);
        // The finger's press and move draw a rectangle preview just as a mouse drag would, before
        // the cancel arrives.
        auto finger = QTest::touchEvent(Viewport(), screen);
        finger.press(0, At({ 2, 2 })).commit();
        finger.move(0, At({ 20, 14 })).commit();
        QVERIFY(View()->ShapePreview().IsShown());
        QTouchEvent cancel(QEvent::TouchCancel, screen);
        QApplication::sendEvent(Viewport(), &cancel);
        QVERIFY(!View()->ShapePreview().IsShown());
        QVERIFY(!ScreenDiffersFromCanvas({ 20, 8 }));
        QVERIFY(Pegs().empty());
        QVERIFY(!Doc()->CanUndo());
    }

    void shapeFromTheKeysSpaceTakesEachCorner()
    {
        Choose(ID_TOOLS_RECTANGLE);
        FocusOn({ 0, 0 });
        // Space fixes the first corner at the focus cell; the arrows then move the focus to (3,2),
        // and the preview follows it.
        QTest::keyClick(View(), Qt::Key_Space);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Down);
        QTest::keyClick(View(), Qt::Key_Down);
        // The preview of the 4 by 3 outline is drawn, but the document stays empty until the
        // second Space.
        QCOMPARE(Set(View()->ShapePreview().Cells()), Set(RectangleOutline({ 0, 0 }, { 3, 2 })));
        QVERIFY(Pegs().empty());
        QTest::keyClick(View(), Qt::Key_Space);
        QCOMPARE(Pegs(), Set(RectangleOutline({ 0, 0 }, { 3, 2 })));
        QVERIFY(OneUndoEmpties());
        // Esc between the corners drops it.
        QTest::keyClick(View(), Qt::Key_Space);
        QTest::keyClick(View(), Qt::Key_Left);
        QTest::keyClick(View(), Qt::Key_Escape);
        QVERIFY(!View()->ShapePreview().IsShown());
        QTest::keyClick(View(), Qt::Key_Space); // a new first corner, not a second one
        QVERIFY(Pegs().empty());
        QVERIFY(View()->ShapePreview().IsShown());
    }

    void lettersTypeAWordThatTakesEveryLetterKey()
    {
        Doc()->m_nTool = ETool::Green;
        Choose(ID_TOOLS_LETTERS);
        // The click starts a word at (1,2); while a word is open, letter keys type rather than
        // choose tools.
        Click({ 1, 2 });
        QVERIFY(View()->IsTypingWord());
        QTest::keyClicks(View(), QStringLiteral("FLIP")); // tool keys, all of them typed
        QCOMPARE(View()->GetDrawTool(), EDrawTool::Letters);
        // The letters stand 6 columns apart, at columns 1, 7, 13 and 19, all on row 2.
        QCOMPARE(Pegs().size(),
            GlyphCells(U'F', { 1, 2 }).size() + GlyphCells(U'L', { 7, 2 }).size()
                + GlyphCells(U'I', { 13, 2 }).size() + GlyphCells(U'P', { 19, 2 }).size());
        QTest::keyClick(View(), Qt::Key_Backspace);
        QTest::keyClick(View(), Qt::Key_Backspace);
        QTest::keyClick(View(), Qt::Key_Return);
        QTest::keyClicks(View(), QStringLiteral("e1"));
        std::set<CCell> expected = GlyphCells(U'F', { 1, 2 });
        for (const CCell& c : GlyphCells(U'L', { 7, 2 }))
            expected.insert(c);
        for (const CCell& c : GlyphCells(U'e', { 1, 10 }))
            expected.insert(c);
        for (const CCell& c : GlyphCells(U'1', { 7, 10 }))
            expected.insert(c);
        QCOMPARE(Pegs(), expected);
        VerifyCanvasMatchesDocument();
        QVERIFY(Doc()->IsModified());
        QTest::keyClick(View(), Qt::Key_Escape);
        QVERIFY(!View()->IsTypingWord());
        // The word ended: the letter keys choose tools again, and the word is one undo step.
        QTest::keyClick(View(), Qt::Key_F);
        QCOMPARE(View()->GetDrawTool(), EDrawTool::Fill);
        QVERIFY(OneUndoEmpties());
    }

    void lettersPastTheRightEdgeAreCutAndAClickEndsTheWord()
    {
        Choose(ID_TOOLS_LETTERS);
        Click({ 37, 0 });
        // The first H is cut at the board's right edge, and the second, which would start at
        // column 43, leaves nothing, so only the clipped cells of the first H remain.
        QTest::keyClicks(View(), QStringLiteral("HH"));
        QCOMPARE(Pegs(), GlyphCells(U'H', { 37, 0 }));
        // The click both ends the first word and starts a second at (0,20), so A becomes an undo
        // step of its own.
        Click({ 0, 20 }); // ends the first word, begins the next
        QTest::keyClicks(View(), QStringLiteral("A"));
        Doc()->OnEditUndo();
        QCOMPARE(Pegs(), GlyphCells(U'H', { 37, 0 }));
        QVERIFY(OneUndoEmpties());
    }

    void mirrorRepeatsEveryToolAndOneUndoTakesBothHalves_data()
    {
        QTest::addColumn<unsigned>("mirror");
        QTest::addColumn<int>("tool");
        // Every mirror mode crossed with every tool. The row names count from ID_VIEW_MIRROR_OFF,
        // and the loops depend on the mirror IDs and the tool values being consecutive.
        for (unsigned m = ID_VIEW_MIRROR_LEFT_RIGHT; m <= ID_VIEW_MIRROR_FOUR_WAYS; ++m)
            for (int t = int(EDrawTool::Pegs); t <= int(EDrawTool::Letters); ++t)
                QTest::addRow("mirror %u, tool %d", m - ID_VIEW_MIRROR_OFF, t) << m << t;
    }
    void mirrorRepeatsEveryToolAndOneUndoTakesBothHalves()
    {
        QFETCH(unsigned, mirror);
        QFETCH(int, tool);
        const EMirror mode = EMirror(mirror - ID_VIEW_MIRROR_OFF);
        Choose(mirror);
        Choose(CommandOfDrawTool(EDrawTool(tool)));
        std::set<CCell> drawn;
        switch (EDrawTool(tool)) {
        case EDrawTool::Pegs:
            Click({ 3, 4 });
            drawn = { { 3, 4 } };
            break;
        case EDrawTool::Fill: {
            // A ring and its images drawn first; the fill of its inside is a step of its own.
            Choose(ID_TOOLS_RECTANGLE);
            // The ring is drawn under the mirror as well, so rings already holds its images, and
            // undoing it is the second step.
            Drag({ 2, 3 }, { 8, 9 });
            const std::set<CCell> rings = Pegs();
            Choose(ID_TOOLS_FILL);
            Doc()->m_nTool = ETool::Yellow;
            Click({ 5, 5 });
            std::set<CCell> inside;
            // The inside of the ring from (2,3) to (8,9) is columns 3 to 7 and rows 4 to 8, a 5 by
            // 5 block.
            for (int row = 4; row <= 8; ++row)
                for (int col = 3; col <= 7; ++col)
                    inside.insert({ col, row });
            std::set<CCell> expected = rings;
            for (const CCell& c : WithImages(inside, mode))
                expected.insert(c);
            QCOMPARE(Pegs(), expected);
            // (5,5) seen across the vertical middle: it is yellow in every mode with a left-right
            // image, and a hole under top-bottom only, which makes no such image.
            QCOMPARE(Doc()->ShownKindAt((kBoardColumns - 1 - 5) * kCellSize, 5 * kCellSize),
                mode == EMirror::TopBottom ? EPegKind::Hole : EPegKind::Yellow);
            Doc()->OnEditUndo();
            QCOMPARE(Pegs(), rings);
            QVERIFY(OneUndoEmpties());
            return;
        }
        case EDrawTool::Letters:
            Click({ 2, 3 });
            QTest::keyClicks(View(), QStringLiteral("Hi"));
            // Esc ends the word, so that the final undo below takes both letters and their images
            // at once.
            QTest::keyClick(View(), Qt::Key_Escape);
            drawn = GlyphCells(U'H', { 2, 3 });
            for (const CCell& c : GlyphCells(U'i', { 8, 3 }))
                drawn.insert(c);
            break;
        default: {
            const EShape shape = *ShapeOfDrawTool(EDrawTool(tool));
            Press({ 2, 3 });
            Move({ 12, 9 }, Qt::LeftButton);
            // The preview must already show the mirror images, before the release places anything.
            QCOMPARE(Set(View()->ShapePreview().Cells()),
                WithImages(Set(ShapeCells(shape, { 2, 3 }, { 12, 9 }, false)), mode));
            Release({ 12, 9 });
            drawn = Set(ShapeCells(shape, { 2, 3 }, { 12, 9 }, false));
            break;
        }
        }
        QCOMPARE(Pegs(), WithImages(drawn, mode));
        VerifyCanvasMatchesDocument();
        QVERIFY(OneUndoEmpties());
        VerifyCanvasMatchesDocument();
    }

    void mirrorIsRememberedCheckedAndDrawsItsAxis_data()
    {
        QTest::addColumn<unsigned>("mirror");
        QTest::addColumn<bool>("upright");
        QTest::addColumn<bool>("across");
        QTest::newRow("off") << ID_VIEW_MIRROR_OFF << false << false;
        QTest::newRow("left and right") << ID_VIEW_MIRROR_LEFT_RIGHT << true << false;
        QTest::newRow("top and bottom") << ID_VIEW_MIRROR_TOP_BOTTOM << false << true;
        QTest::newRow("four ways") << ID_VIEW_MIRROR_FOUR_WAYS << true << true;
    }
    void mirrorIsRememberedCheckedAndDrawsItsAxis()
    {
        QFETCH(unsigned, mirror);
        QFETCH(bool, upright);
        QFETCH(bool, across);
        Choose(mirror);
        // The document keeps the mirror as the command's offset: off is 0 and four ways is 3.
        QCOMPARE(unsigned(Doc()->m_nMirror), mirror - ID_VIEW_MIRROR_OFF);
        m_app->OnIdle();
        // Exactly one of the four mirror items is checked, the one just chosen.
        for (unsigned m = ID_VIEW_MIRROR_OFF; m <= ID_VIEW_MIRROR_FOUR_WAYS; ++m)
            QCOMPARE(Command(m)->isChecked(), m == mirror);
        // The cells either side of the middle lines show the line; the canvas never holds it.
        QCOMPARE(ScreenDiffersFromCanvasAtEdge({ 19, 5 }, true), upright);
        QCOMPARE(ScreenDiffersFromCanvasAtEdge({ 5, 14 }, false), across);
        // (5,5) lies beside neither middle line, so no axis may be drawn over it.
        QVERIFY(!ScreenDiffersFromCanvas({ 5, 5 }));
        VerifyCanvasMatchesDocument();
        // A new start draws with the mirror last chosen, in a new picture too.
        QVERIFY(StartApp());
        QCOMPARE(unsigned(Doc()->m_nMirror), mirror - ID_VIEW_MIRROR_OFF);
        // A new picture keeps the mirror last chosen, rather than starting again with it off.
        Choose(ID_FILE_NEW);
        QCOMPARE(unsigned(Doc()->m_nMirror), mirror - ID_VIEW_MIRROR_OFF);
    }

private:
    // The screen's pixel at the cell's right edge (vertical) or bottom edge, against the canvas's.
    bool ScreenDiffersFromCanvasAtEdge(CCell cell, bool rightEdge)
    {
        const QImage shown = Viewport()->grab().toImage();
        const QRect rect = View()->CellRect(cell.col, cell.row);
        const qreal dpr = shown.devicePixelRatio();
        const QPoint edge
            = rightEdge ? QPoint(rect.right(), rect.center().y()) : QPoint(rect.center().x(), rect.bottom());
        const QColor screen = shown.pixelColor(QPoint(int(edge.x() * dpr), int(edge.y() * dpr)));
        const QColor canvas = View()->Canvas().pixelColor(
            cell.col * kCellSize + (rightEdge ? 15 : 8), cell.row * kCellSize + (rightEdge ? 8 : 15));
        return screen != canvas;
    }
};

GLIM_APP_TEST_MAIN(DrawingToolsTest)
#include "DrawingToolsTest.moc"
