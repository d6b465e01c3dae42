// The board zoomed, and drawn with a finger or a pen: a zoomed pointer that lands one cell off paints the
// wrong hole, a smoothed or fractional pixel blurs the pegs, and a touch that paints twice or a second
// finger that paints at all spoils the child's picture and its undo.
#include "AppWindowFixture.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "GlowRenderer.h"
#include "LightShowDlg.h"
#include "MainFrame.h"
#include "Peg.h"
#include "Registration.h"
#include "Resource.h"
#include "StatusBar.h"
#include "WinApp.h"

#include <QApplication>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSettings>
#include <QTabletEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

namespace {

using Peg = std::tuple<std::string, int, int, int>; // key, kind, x, y
using Pegs = std::vector<Peg>;

} // namespace

class GlimmerixViewZoomTest : public CAppWindowFixture {
    Q_OBJECT

private:
    qreal Dpr() const { return Viewport()->devicePixelRatioF(); }
    void Command(unsigned nID) { m_frame->RouteCmdMsg(nID, nullptr); }

    QString MousePane() const
    {
        auto* bar = m_frame->findChild<CStatusBar*>(QStringLiteral("StatusBar"));
        return bar->GetPaneText(bar->CommandToIndex(ID_INDICATOR_MOUSEPOS));
    }

    void Move(QPointF at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent event(
            QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &event);
    }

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

    // The board's top-left corner on the viewport, in device pixels, unscrolled: a window larger than
    // the board shares the room beside it out equally.
    QPoint BoardOrigin() const
    {
        const int step = CScrollView::DevicePixelsPerDocPixel(View()->GetZoom(), Dpr());
        const int spareX = int(std::floor(Viewport()->width() * Dpr())) - 640 * step;
        const int spareY = int(std::floor(Viewport()->height() * Dpr())) - 480 * step;
        return { std::max(0, spareX) / 2, std::max(0, spareY) / 2 };
    }

    // The board as the screen shows it must be the canvas with each pixel a block of step x step device
    // pixels: any other value in a block is a smoothed or misplaced pixel.
    void VerifyCrisp(const QRect& boardPart)
    {
        const int step = CScrollView::DevicePixelsPerDocPixel(View()->GetZoom(), Dpr());
        const QImage shown = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage canvas = View()->Canvas().convertToFormat(QImage::Format_RGB32);
        const QPoint scroll = View()->GetScrollPosition();
        const QPoint origin = BoardOrigin() - QPoint(qRound(scroll.x() * Dpr()), qRound(scroll.y() * Dpr()));
        int wrong = 0;
        for (int y = boardPart.top(); y <= boardPart.bottom(); ++y)
            for (int x = boardPart.left(); x <= boardPart.right(); ++x)
                for (int dy = 0; dy < step; ++dy)
                    for (int dx = 0; dx < step; ++dx)
                        wrong += shown.pixel(origin.x() + x * step + dx, origin.y() + y * step + dy)
                            != canvas.pixel(x, y);
        QCOMPARE(wrong, 0);
    }

private slots:
    void initTestCase()
    {
        // The zoom a test chooses is kept in the settings: they must be the test's own, not the user's.
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    }
    void init()
    {
        QVERIFY(StartApp({}, QSize(1500, 1100)));
        CGlimmerixView::s_rectLastCell = QRect();
        m_app->OnIdle();
    }
    void cleanup()
    {
        m_app.reset();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kSettingsOrganization),
            QStringLiteral("Glimmerix"))
            .remove(QLatin1String(kZoomSettingsKey));
    }

    // Points on the zoomed board in logical pixels, so at a ratio of 1, less the scroll position the bars
    // allow and from the board's corner wherever the window puts it; the crisp test below covers the
    // other ratios.
    void pointerFindsTheCellAtEveryZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Pegs>("after");
        QTest::addColumn<QString>("pane");
        const Pegs none;
        QTest::newRow("1: top and left pixels")
            << 1 << QPoint() << QPoint(53, 37) << Pegs { { "32,48", 0, 48, 32 } } << "4, 3";
        QTest::newRow("2: the same pixel of the board")
            << 2 << QPoint() << QPoint(107, 75) << Pegs { { "32,48", 0, 48, 32 } } << "4, 3";
        QTest::newRow("3: last screen pixel of the first cell")
            << 3 << QPoint() << QPoint(47, 47) << Pegs { { "0,0", 0, 0, 0 } } << "1, 1";
        QTest::newRow("3: first screen pixel of the next column")
            << 3 << QPoint() << QPoint(48, 47) << Pegs { { "0,16", 0, 16, 0 } } << "2, 1";
        QTest::newRow("3: scrolled to the last pixel of the board")
            << 3 << QPoint(1000, 800) << QPoint(1919, 1439) << Pegs { { "464,624", 0, 624, 464 } }
            << "40, 30";
        QTest::newRow("4: scrolled, cell 2,2")
            << 4 << QPoint(100, 60) << QPoint(127, 123) << Pegs { { "16,16", 0, 16, 16 } } << "2, 2";
        QTest::newRow("2: right of the board") << 2 << QPoint() << QPoint(1290, 100) << none << "";
    }
    void pointerFindsTheCellAtEveryZoom()
    {
        if (Dpr() != 1)
            QSKIP("the points of this table are written for a device pixel ratio of 1");
        QFETCH(int, zoom);
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, at);
        QFETCH(Pegs, after);
        QFETCH(QString, pane);
        View()->SetZoomFactor(zoom);
        View()->horizontalScrollBar()->setValue(scroll.x());
        View()->verticalScrollBar()->setValue(scroll.y());
        QVERIFY(scroll.isNull() || !View()->GetScrollPosition().isNull());
        at -= View()->GetScrollPosition();
        at += BoardOrigin();
        Doc()->m_nTool = ETool::Red;
        Move(at);
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(Contents(), after);
        if (!pane.isEmpty())
            QCOMPARE(MousePane(), pane);
        QCOMPARE(View()->Canvas(), [&] {
            QImage canvas = CreateCanvas();
            DrawUnlitBoard(canvas, Doc()->m_mapPegs);
            return canvas;
        }());
    }

    // The view keeps how the board lies on its pixels between changes: one that missed a change of zoom,
    // scroll position or window size would put every later peg beside the pointer. One view lives through
    // them all, each cell's place worked out anew from the bars, the zoom and the room.
    void pointerFollowsEachChangeOfTheView()
    {
        const auto resizeFrame = [this](QSize size) {
            const QSize before = Viewport()->size();
            m_frame->resize(size);
            QTRY_VERIFY(Viewport()->size() != before);
        };
        const std::vector<std::pair<const char*, std::function<void()>>> changes {
            { "zoom 3", [this] { View()->SetZoomFactor(3); } },
            { "scrolled",
                [this] {
                    View()->horizontalScrollBar()->setValue(300);
                    View()->verticalScrollBar()->setValue(200);
                } },
            { "window smaller", [&] { resizeFrame(QSize(900, 700)); } },
            { "zoom 1", [this] { View()->SetZoomFactor(1); } },
            { "window larger", [&] { resizeFrame(QSize(1500, 1100)); } },
            { "zoom 2, scrolled",
                [this] {
                    View()->SetZoomFactor(2);
                    View()->horizontalScrollBar()->setValue(150);
                } },
        };
        for (const auto& [name, change] : changes) {
            change();
            const int step = CScrollView::DevicePixelsPerDocPixel(View()->GetZoom(), Dpr());
            const QPoint scroll = View()->GetScrollPosition();
            const QPointF origin = QPointF(BoardOrigin()) - QPointF(scroll) * Dpr();
            int seen = 0;
            for (const QPoint cell : { QPoint(0, 0), QPoint(7, 5), QPoint(20, 14), QPoint(39, 29) }) {
                const QPointF at = (origin + QPointF(cell * 16 + QPoint(8, 8)) * step) / Dpr();
                if (!QRectF(Viewport()->rect()).contains(at))
                    continue;
                ++seen;
                QVERIFY2(View()->CellAt(at.toPoint()) == cell, name);
            }
            QVERIFY2(seen > 0, name);
        }
    }

    void dragKeysStayRowAndColumnWhenZoomed()
    {
        if (Dpr() != 1)
            QSKIP("the points of this drag are written for a device pixel ratio of 1");
        View()->SetZoomFactor(3);
        Doc()->m_nTool = ETool::Blue;
        const QPoint from(24, 72), to(6 * 48 + 24, 72); // cells 0,1 and 6,1
        Move(from);
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        Move(to, Qt::LeftButton);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
        Pegs expected { { "16,0", 1, 0, 16 } }; // the press is a click
        for (int col = 1; col <= 6; ++col)
            expected.emplace_back("1," + std::to_string(col), 1, col * 16, 16);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(Contents(), expected);
        QCOMPARE(MousePane(), QStringLiteral("7, 2"));
    }

    void boardIsCrispAtEveryZoomAndRatio()
    {
        Doc()->m_mapPegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0));
        Doc()->m_mapPegs.SetAt("1,1", std::make_unique<CPeg>(5, 16, 16));
        View()->OnInitialUpdate();
        for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) {
            QTest::qWait(0);
            View()->SetZoomFactor(zoom);
            qInfo("zoom %d at ratio %g", zoom, Dpr());
            VerifyCrisp(QRect(0, 0, 40, 40));
            if (QTest::currentTestFailed())
                return;
        }
        // An edit under the zoom repaints its cell as crisply as a full redraw.
        Doc()->m_nTool = ETool::Yellow;
        const QPointF at = View()->ViewportRectOf(QRect(40, 8, 1, 1)).center();
        Move(at);
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, at.toPoint());
        QCOMPARE(Doc()->m_mapPegs.GetCount(), 3);
        VerifyCrisp(QRect(32, 0, 16, 16));
    }

    // Until its first peg the board is painted from its hole tiled, with no canvas behind it: the screen
    // must show exactly the canvas that the first peg then brings, at every zoom.
    void emptyBoardShowsTheCanvasItWillHave_data()
    {
        QTest::addColumn<int>("zoom");
        for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom)
            QTest::addRow("zoom %d", zoom) << zoom;
    }
    void emptyBoardShowsTheCanvasItWillHave()
    {
        QFETCH(int, zoom);
        View()->SetZoomFactor(zoom);
        QTest::qWait(0);
        VerifyCrisp(QRect(0, 0, 40, 40));
    }

    // The tool's cursor on this screen: the art in blocks of as many device pixels as the board's pixels
    // have at zoom 1, so it keeps its size beside the board and its hard edges.
    void toolCursorIsDrawnAtTheScreensDensity()
    {
        const int block = CScrollView::DevicePixelsPerDocPixel(1, Dpr());
        for (ETool tool : { ETool::Red, ETool::Delete }) {
            Doc()->m_nTool = tool;
            Move(View()->ViewportRectOf(QRect(8, 8 + 16 * static_cast<int>(tool), 1, 1)).center());
            const QCursor shown = View()->cursor();
            QCOMPARE(shown.shape(), Qt::BitmapCursor);
            QCOMPARE(shown.hotSpot(), QPoint(1, 1));
            QCOMPARE(shown.pixmap().devicePixelRatio(), Dpr());
            const QImage image = shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage art
                = QImage(QStringLiteral(":/cursors/%1.png")
                             .arg(tool == ETool::Red ? QLatin1String("peg_red") : QLatin1String("delete")))
                      .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), art.size() * block);
            int wrong = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    wrong += image.pixel(x, y) != art.pixel(x / block, y / block);
            QCOMPARE(wrong, 0);
        }
    }

    void zoomCommandsStepWithinTheirLimitsAndAreKept()
    {
        const int line1 = View()->horizontalScrollBar()->singleStep();
        Command(ID_VIEW_ZOOM_OUT);
        QCOMPARE(View()->GetZoom(), 1);
        for (int i = 0; i < 5; ++i)
            Command(ID_VIEW_ZOOM_IN);
        QCOMPARE(View()->GetZoom(), 4);
        Command(ID_VIEW_ZOOM_OUT);
        QCOMPARE(View()->GetZoom(), 3);
        // The margin's steps grow with the board, so a wheel turn moves the same part of the picture.
        const int step1 = CScrollView::DevicePixelsPerDocPixel(1, Dpr());
        const int step3 = CScrollView::DevicePixelsPerDocPixel(3, Dpr());
        QCOMPARE(View()->horizontalScrollBar()->singleStep(), qRound(line1 * qreal(step3) / step1));
        m_app->OnIdle();
        const auto enabled = [this](unsigned nID) { return m_frame->GetCommandAction(nID)->isEnabled(); };
        QVERIFY(enabled(ID_VIEW_ZOOM_IN) && enabled(ID_VIEW_ZOOM_OUT) && enabled(ID_VIEW_ACTUAL_SIZE));
        m_app.reset(); // the next start shows the factor last chosen
        init();
        QCOMPARE(View()->GetZoom(), 3);
        Command(ID_VIEW_ACTUAL_SIZE);
        QCOMPARE(View()->GetZoom(), 1);
        m_app->OnIdle();
        QVERIFY(enabled(ID_VIEW_ZOOM_IN) && !enabled(ID_VIEW_ZOOM_OUT) && !enabled(ID_VIEW_ACTUAL_SIZE));
    }

    void zoomKeysAreOnTheirCommands()
    {
        const std::vector<std::pair<unsigned, QList<QKeySequence>>> keys {
            { ID_VIEW_ZOOM_IN,
                { QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+=")) } },
            { ID_VIEW_ZOOM_OUT, { QKeySequence(QStringLiteral("Ctrl+-")) } },
            { ID_VIEW_ACTUAL_SIZE, { QKeySequence(QStringLiteral("Ctrl+0")) } },
        };
        for (const auto& [nID, sequences] : keys)
            QCOMPARE(m_frame->GetCommandAction(nID)->shortcuts(), sequences);
    }

    void aHandEditedZoomIsKeptInRange()
    {
        m_app.reset();
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                QString::fromLatin1(kSettingsOrganization), QStringLiteral("Glimmerix"));
            settings.setValue(QLatin1String(kZoomSettingsKey), 9);
        }
        init();
        QCOMPARE(View()->GetZoom(), kMaxZoom);
    }

    void firstStartTakesTheLargestZoomThatFits_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("expected");
        // The bars and frame around the view: 60 wide, 90 high.
        QTest::newRow("small laptop") << QSize(1366, 768) << 1;
        QTest::newRow("smaller than the board") << QSize(640, 480) << 1;
        QTest::newRow("full HD") << QSize(1920, 1080) << 2;
        QTest::newRow("1440p: three times the board's height leaves no room for the bars")
            << QSize(2560, 1440) << 2;
        QTest::newRow("exactly three times and the bars") << QSize(1980, 1530) << 3;
        QTest::newRow("one pixel short of that") << QSize(1980, 1529) << 2;
        QTest::newRow("4K") << QSize(3840, 2160) << 4;
        QTest::newRow("larger than four times") << QSize(7680, 4320) << 4;
    }
    void firstStartTakesTheLargestZoomThatFits()
    {
        QFETCH(QSize, available);
        QFETCH(int, expected);
        QCOMPARE(FirstZoomFactor(
                     available, QSize(60, 90), [](int f) { return QSize(640 * f, 480 * f); }, kMaxZoom),
            expected);
    }

    // The offscreen screen is 800x600 device pixels: the window at zoom 2 would not fit it.
    void firstStartOnThisScreenStaysAtTheBoardsSize()
    {
        QCOMPARE(View()->GetZoom(), 1); // init found no stored factor
        const QSize room = m_frame->screen()->availableGeometry().size();
        const QSize atTwo = CScrollView::ZoomedSize(QSize(640, 480), 2, Dpr());
        QVERIFY(atTwo.width() > room.width() || atTwo.height() > room.height());
    }

    void showZoomIsTheLargestThatFits_data()
    {
        QTest::addColumn<int>("board");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<int>("expected");
        QTest::newRow("4 on full HD") << 4 << QSize(1920, 1080) << 1.0 << 2;
        QTest::newRow("3 on 4K") << 3 << QSize(3840, 2160) << 1.0 << 3;
        QTest::newRow("exact fit") << 2 << QSize(1280, 960) << 1.0 << 2;
        QTest::newRow("no more than the board's") << 1 << QSize(3840, 2160) << 1.0 << 1;
        QTest::newRow("too small for 1") << 4 << QSize(800, 600) << 1.0 << 1;
        QTest::newRow("ratio 2: device pixels are no reason to shrink") << 4 << QSize(1920, 1080) << 2.0 << 2;
        QTest::newRow("ratio 1.5: 2 is three device pixels a pixel, and fits exactly")
            << 2 << QSize(1280, 960) << 1.5 << 2;
        QTest::newRow("ratio 1.5: one pixel short") << 2 << QSize(1279, 960) << 1.5 << 1;
    }
    void showZoomIsTheLargestThatFits()
    {
        QFETCH(int, board);
        QFETCH(QSize, screen);
        QFETCH(double, dpr);
        QFETCH(int, expected);
        QCOMPARE(CLightShowDlg::ShowZoom(board, screen, dpr), expected);
    }

    // The show on a full-HD screen: the glowing picture drawn at the size it is seen, centred. Board zoom 3
    // on a ratio-1 screen and zoom 1 on a ratio-2 screen of the same device pixels both show it two device
    // pixels a board pixel: the same image as the glowing picture drawn at scale 2, whose discs are exact
    // blocks and whose halos are smooth.
    void showDrawsThePictureZoomedAndCentred_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("dpr");
        QTest::newRow("zoom 3, ratio 1") << 3 << 1.0;
        QTest::newRow("zoom 1, ratio 2") << 1 << 2.0;
    }
    void showDrawsThePictureZoomedAndCentred()
    {
        QFETCH(int, zoom);
        QFETCH(double, dpr);
        Doc()->m_mapPegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0));
        Doc()->m_mapPegs.SetAt("29,39", std::make_unique<CPeg>(5, 624, 464));
        CLightShowDlg dlg;
        dlg.SetPicture(LampsOf(Doc()->m_mapPegs));
        dlg.m_nZoom = zoom;
        dlg.m_cxScreen = qRound(1920 / dpr);
        dlg.m_cyScreen = qRound(1080 / dpr);
        QImage screen(1920, 1080, QImage::Format_RGB32);
        screen.setDevicePixelRatio(dpr);
        screen.fill(Qt::white);
        {
            QPainter painter(&screen);
            dlg.OnPaint(painter);
        }
        const QImage glowing = DrawGlowingPicture(Doc()->m_mapPegs, 2);
        const QPoint origin((1920 - 1280) / 2, (1080 - 960) / 2);
        const QRect reach(origin - QPoint(24, 24), QSize(1280 + 48, 960 + 48));
        int wrong = 0, lit = 0;
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x) {
                const QRgb pixel = screen.pixel(x, y);
                if (!reach.contains(x, y))
                    wrong += pixel != qRgb(0, 0, 0);
                else if (QRect(origin, QSize(1280, 960)).contains(x, y))
                    wrong += pixel != glowing.pixel(x - origin.x(), y - origin.y());
                lit += pixel != qRgb(0, 0, 0);
            }
        QCOMPARE(wrong, 0);
        QVERIFY(lit > 2 * 32 * 32);
        // The halo spills past the board's edge into the screen's black.
        QVERIFY(qRed(screen.pixel(origin - QPoint(6, -16))) > 0);
        screen.setDevicePixelRatio(1); // RenderFrame gives device pixels alone
        QCOMPARE(dlg.RenderFrame(0, dpr), screen);
    }

    // A finger or a pen paints as the mouse does at any zoom: a tap is a click, a fast stroke a gapless
    // line, the whole stroke one undo step, and a second finger never paints.
    void touchAndPenPaintOneStrokeLikeTheMouse_data()
    {
        QTest::addColumn<std::function<void(GlimmerixViewZoomTest&)>>("act");
        QTest::addColumn<Pegs>("after");
        using T = GlimmerixViewZoomTest;
        // Cells 0,5 to 6,7, as a mouse's fast drag fills them.
        const Pegs line { { "80,0", 1, 0, 80 }, { "5,1", 1, 16, 80 }, { "6,2", 1, 32, 96 },
            { "6,3", 1, 48, 96 }, { "6,4", 1, 64, 96 }, { "7,5", 1, 80, 112 }, { "7,6", 1, 96, 112 } };
        QTest::newRow("tap") << std::function([](T& t) {
            auto finger = QTest::touchEvent(t.Viewport(), t.m_touchScreen);
            finger.press(0, t.CellCentre(3, 2)).commit();
            finger.release(0, t.CellCentre(3, 2)).commit();
        }) << Pegs { { "32,48", 1, 48, 32 } };
        QTest::newRow("fast finger stroke") << std::function([](T& t) {
            auto finger = QTest::touchEvent(t.Viewport(), t.m_touchScreen);
            finger.press(0, t.CellCentre(0, 5)).commit();
            finger.move(0, t.CellCentre(6, 7)).commit();
            finger.release(0, t.CellCentre(6, 7)).commit();
        }) << line;
        QTest::newRow("second finger paints nothing, during or after the first") << std::function([](T& t) {
            auto fingers = QTest::touchEvent(t.Viewport(), t.m_touchScreen);
            fingers.press(0, t.CellCentre(0, 5)).commit();
            fingers.stationary(0).press(1, t.CellCentre(20, 20)).commit();
            fingers.move(0, t.CellCentre(6, 7)).move(1, t.CellCentre(25, 20)).commit();
            fingers.release(0, t.CellCentre(6, 7)).move(1, t.CellCentre(30, 20)).commit();
            fingers.move(1, t.CellCentre(30, 25)).commit();
            fingers.release(1, t.CellCentre(30, 25)).commit();
        }) << line;
        QTest::newRow("fast pen stroke") << std::function([](T& t) {
            t.Pen(QEvent::TabletPress, t.CellCentre(0, 5), Qt::LeftButton, Qt::LeftButton);
            t.Pen(QEvent::TabletMove, t.CellCentre(6, 7), Qt::NoButton, Qt::LeftButton);
            t.Pen(QEvent::TabletRelease, t.CellCentre(6, 7), Qt::LeftButton, Qt::NoButton);
        }) << line;
        QTest::newRow("pen hovering paints nothing") << std::function([](T& t) {
            t.Pen(QEvent::TabletMove, t.CellCentre(0, 5), Qt::NoButton, Qt::NoButton);
            t.Pen(QEvent::TabletMove, t.CellCentre(6, 7), Qt::NoButton, Qt::NoButton);
        }) << Pegs {};
    }
    void touchAndPenPaintOneStrokeLikeTheMouse()
    {
        QFETCH(std::function<void(GlimmerixViewZoomTest&)>, act);
        QFETCH(Pegs, after);
        std::sort(after.begin(), after.end());
        if (!m_touchScreen)
            m_touchScreen = QTest::createTouchDevice();
        View()->SetZoomFactor(2);
        Doc()->m_nTool = ETool::Blue;
        act(*this);
        QCOMPARE(Contents(), after);
        if (after.empty())
            return;
        Command(ID_EDIT_UNDO);
        QCOMPARE(Contents(), Pegs {});
        QVERIFY(!Doc()->CanUndo());
    }

public:
    QPointingDevice* m_touchScreen = nullptr; // made once the window exists
    QPoint CellCentre(int col, int row) const
    {
        return View()->ViewportRectOf(QRect(col * 16 + 8, row * 16 + 8, 1, 1)).center();
    }
    void Pen(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        static const QPointingDevice pen(QStringLiteral("test pen"), 4242, QInputDevice::DeviceType::Stylus,
            QPointingDevice::PointerType::Pen,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        QTabletEvent event(type, &pen, at, Viewport()->mapToGlobal(at), buttons ? 0.5 : 0.0, 0, 0, 0, 0, 0,
            Qt::NoModifier, button, buttons);
        QApplication::sendEvent(Viewport(), &event);
    }
};

QTEST_MAIN(GlimmerixViewZoomTest)
#include "GlimmerixViewZoomTest.moc"
