// Which sound each action on the board asks for: a pop for a click that puts a peg in, a click for the red X
// pulling one out, one tick per cell a drag changes, nothing for an action that changes nothing, and the
// switch as the show starts and ends. A wrong or missing call is a sound the child hears for nothing, or
// a peg going in silently; a call per mouse move instead of per cell is the roar of a drag.
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PegKinds.h"
#include "RecordingSoundBoard.h"
#include "Resource.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include <functional>
#include <memory>
#include <tuple>

namespace {

using Peg = std::tuple<std::string, int, int, int>; // key, kind, x, y
using Pegs = std::vector<Peg>;

QPoint Centre(int col, int row)
{
    return { col * 16 + 8, row * 16 + 8 };
}

} // namespace

class GlimmerixViewSoundsTest : public CAppWindowFixture {
    Q_OBJECT

private:
    CRecordingSoundBoard m_sounds;

    // The points these tests give are the board's own pixels; the window shows the board in the middle of
    // the room it has.
    QPoint OnScreen(QPoint onBoard) const
    {
        const QSize spare = Viewport()->size() - QSize(640, 480);
        return onBoard + QPoint(std::max(0, spare.width()) / 2, std::max(0, spare.height()) / 2);
    }

    void Move(QPoint onBoard, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const QPoint at = OnScreen(onBoard);
        QMouseEvent event(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, buttons, {});
        QApplication::sendEvent(Viewport(), &event);
    }
    void Click(QPoint at)
    {
        Move(at);
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, OnScreen(at));
    }
    // A press at from, moves through each of path with the button held, release at the last point.
    void Drag(QPoint from, const std::vector<QPoint>& path)
    {
        Move(from);
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, OnScreen(from));
        for (QPoint at : path)
            Move(at, Qt::LeftButton);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, OnScreen(path.empty() ? from : path.back()));
    }
    void SetPegs(const Pegs& pegs)
    {
        for (const auto& [key, kind, x, y] : pegs)
            Doc()->m_mapPegs.SetAt(key, std::make_unique<CPeg>(kind, x, y));
        View()->OnInitialUpdate();
    }

private slots:
    void init()
    {
        // Put in before the application, which then sends the sounds here instead of to the device.
        QVERIFY(SetSoundBoard(&m_sounds) == nullptr);
        QVERIFY(StartApp({}, QSize(900, 700))); // room around the board, so points off it can be reached
        CGlimmerixView::s_rectLastCell = QRect();
        m_app->OnIdle();
        m_sounds.Clear();
    }
    void cleanup()
    {
        m_app.reset();
        QCOMPARE(SetSoundBoard(nullptr), &m_sounds); // the application put back what it found
    }

    void eachEditAsksForItsSound_data()
    {
        QTest::addColumn<Pegs>("before");
        QTest::addColumn<int>("tool");
        QTest::addColumn<std::function<void(GlimmerixViewSoundsTest&)>>("act");
        QTest::addColumn<QString>("sounds");
        using T = GlimmerixViewSoundsTest;
        const Pegs none;
        const int red = static_cast<int>(ETool::Red);
        const int purple = static_cast<int>(ETool::Purple);
        const int remove = static_cast<int>(ETool::Delete);
        const int select = static_cast<int>(ETool::Select);
        QTest::newRow("click puts a peg in: pop")
            << none << red << std::function([](T& t) { t.Click(Centre(3, 2)); }) << "PegIn";
        QTest::newRow("click recolours a peg: pop")
            << Pegs { { "32,48", 0, 48, 32 } } << purple << std::function([](T& t) { t.Click(Centre(3, 2)); })
            << "PegIn";
        QTest::newRow("red X pulls a peg out: click")
            << Pegs { { "32,48", 0, 48, 32 } } << remove << std::function([](T& t) { t.Click(Centre(3, 2)); })
            << "PegOut";
        QTest::newRow("red X on an empty hole: nothing")
            << Pegs { { "32,48", 0, 48, 32 } } << remove << std::function([](T& t) { t.Click(Centre(4, 2)); })
            << "";
        QTest::newRow("select: nothing")
            << Pegs { { "32,48", 0, 48, 32 } } << select << std::function([](T& t) {
                   t.Click(Centre(3, 2));
                   t.Drag(Centre(5, 5), { Centre(6, 5), Centre(7, 5) });
               })
            << "";
        QTest::newRow("click beside the board: nothing") << none << red << std::function([](T& t) {
            t.Click({ 700, 100 });
        }) << "";
        QTest::newRow("drag: the press pops, each new cell ticks") << none << red << std::function([](T& t) {
            t.Drag(Centre(0, 1), { Centre(1, 1), Centre(2, 1) });
        }) << "PegIn Tick Tick";
        // A fast stroke is reported now and then; the cells between are filled, each with its tick.
        QTest::newRow("a jump of a fast drag: one tick per cell filled")
            << none << red << std::function([](T& t) { t.Drag(Centre(0, 1), { Centre(4, 1) }); })
            << "PegIn Tick Tick Tick Tick";
        QTest::newRow("moves inside one cell: one tick") << none << red << std::function([](T& t) {
            t.Drag(Centre(0, 1), { Centre(1, 1), Centre(1, 1) + QPoint(3, 3), Centre(1, 1) - QPoint(4, 2) });
        }) << "PegIn Tick";
        QTest::newRow("a drag beside the board: nothing") << none << red << std::function([](T& t) {
            t.Drag({ 700, 100 }, { { 720, 100 }, { 740, 100 } });
        }) << "";
        // Drag keys are row,column: pegs in row 1, columns 1 and 3, the holes between them empty.
        QTest::newRow("red X dragged over pegs and holes: a tick per peg pulled")
            << Pegs { { "1,1", 0, 16, 16 }, { "1,3", 2, 48, 16 } } << remove << std::function([](T& t) {
                   t.Drag(Centre(0, 1), { Centre(1, 1), Centre(2, 1), Centre(3, 1) });
               })
            << "Tick Tick";
        QTest::newRow("double click: one pop") << none << red << std::function([](T& t) {
            t.Click({ 8, 8 });
            QTest::mouseDClick(t.Viewport(), Qt::LeftButton, {}, t.OnScreen({ 8, 8 }));
            QTest::mouseRelease(t.Viewport(), Qt::LeftButton, {}, t.OnScreen({ 8, 8 }));
        }) << "PegIn";
        // The first Space only shows the focus cell; the second pushes the peg in as a click would.
        QTest::newRow("Space on the board: pop") << none << red << std::function([](T& t) {
            t.View()->OnKeyDown(Qt::Key_Space, {});
            t.View()->OnKeyDown(Qt::Key_Space, {});
        }) << "PegIn";
        QTest::newRow("Enter with the red X on a peg: click")
            << Pegs { { "0,0", 0, 0, 0 } } << remove << std::function([](T& t) {
                   t.View()->OnKeyDown(Qt::Key_Return, {});
                   t.View()->OnKeyDown(Qt::Key_Return, {});
               })
            << "PegOut";
    }
    void eachEditAsksForItsSound()
    {
        QFETCH(Pegs, before);
        QFETCH(int, tool);
        QFETCH(std::function<void(GlimmerixViewSoundsTest&)>, act);
        QFETCH(QString, sounds);
        SetPegs(before);
        Doc()->m_nTool = static_cast<ETool>(tool);
        act(*this);
        QCOMPARE(m_sounds.Played(), sounds);
    }

    // The switch goes as the lights go out, while the show is still to open, and again once it has
    // closed; a picture without pegs has no show and no switch.
    void lightsGoOutAndComeBackWithTheShow()
    {
        QAction* lights = m_frame->GetCommandAction(ID_VIEW_LIGHTS_ON);
        lights->trigger();
        QCOMPARE(m_sounds.Played(), QString());

        SetPegs({ { "0,0", 0, 0, 0 } });
        m_app->OnIdle();
        QVERIFY(lights->isEnabled());
        QString duringShow = QStringLiteral("(no show)");
        QTimer::singleShot(0, [&] {
            if (auto* show = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                duringShow = m_sounds.Played();
                QTest::keyClick(show, Qt::Key_Escape);
            }
        });
        lights->trigger();
        QCOMPARE(duringShow, QStringLiteral("LightsOut"));
        QCOMPARE(m_sounds.Played(), QStringLiteral("LightsOut LightsOn"));
    }
};

GLIM_APP_TEST_MAIN(GlimmerixViewSoundsTest)
#include "GlimmerixViewSoundsTest.moc"
