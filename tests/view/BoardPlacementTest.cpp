// tests/view/BoardPlacementTest.cpp — the board in a window larger than it, and the window around a
// zoomed board: a board left in the corner of a full screen looks broken to a child, a click on a
// centred board that is taken as on the corner one paints the wrong hole or none, and a zoom that only
// adds scroll bars hides most of the picture while the screen has room for all of it.
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "Peg.h"
#include "Registration.h"
#include "Resource.h"
#include "StatusBar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

namespace {

using Pegs = std::vector<std::tuple<std::string, int, int, int>>; // key, kind, x, y
// The screen the tests run on, in logical pixels whatever the ratio: room for the board at twice its
// size with the bars, not at three times.
const QSize kScreen(1920, 1200);
const QColor kGrey(120, 120, 120);

enum class EWindow { Larger, WiderOnly, Maximised, FullScreen };

} // namespace

class BoardPlacementTest : public CAppWindowFixture {
    Q_OBJECT

private:
    qreal Dpr() const { return Viewport()->devicePixelRatioF(); }
    int Step() const { return CScrollView::DevicePixelsPerDocPixel(View()->GetZoom(), Dpr()); }
    QSize Board() const { return CScrollView::ZoomedSize(QSize(640, 480), View()->GetZoom(), Dpr()); }

    void Start(int zoom)
    {
        m_app.reset();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kSettingsOrganization),
            QStringLiteral("Glimmerix"))
            .setValue(QLatin1String(kZoomSettingsKey), zoom);
        QVERIFY(StartApp());
        QCOMPARE(View()->GetZoom(), zoom);
        CGlimmerixView::s_rectLastCell = QRect();
    }
    void MakeWindow(EWindow how)
    {
        switch (how) {
        case EWindow::Larger:
            m_frame->resize(1500, 1100);
            break;
        case EWindow::WiderOnly: // the board scrolls up and down
            m_frame->resize(1500, 400);
            break;
        case EWindow::Maximised:
            m_frame->showMaximized();
            break;
        case EWindow::FullScreen:
            m_frame->ShowFullScreen();
            break;
        }
        QTest::qWait(0);
    }
    // As the user gives it: from the menu, the keys or the toolbar, once the idle update enabled it.
    void Trigger(unsigned nID)
    {
        m_app->OnIdle();
        QAction* action = m_frame->GetCommandAction(nID);
        QVERIFY(action->isEnabled());
        action->trigger();
        QTest::qWait(0);
    }

    // Where the board's top-left corner has to be, in the viewport's device pixels: the room left beside
    // it shared out equally, whole device pixels only; at the corner where it does not fit.
    QPoint ExpectedOrigin() const
    {
        const QSize room(
            int(std::floor(Viewport()->width() * Dpr())), int(std::floor(Viewport()->height() * Dpr())));
        const QSize board = QSize(640, 480) * Step();
        return { std::max(0, (room.width() - board.width()) / 2),
            std::max(0, (room.height() - board.height()) / 2) };
    }
    // A point inside the given device pixel, in the viewport's logical pixels.
    QPointF AtDevicePixel(QPoint pixel) const { return (QPointF(pixel) + QPointF(0.5, 0.5)) / Dpr(); }
    // The first or last device pixel of a cell on the board where it has to be.
    QPoint CellCorner(int col, int row, bool last) const
    {
        const int step = Step();
        return ExpectedOrigin() - View()->GetScrollPosition() * Dpr()
            + QPoint(col * 16 * step, row * 16 * step)
            + (last ? QPoint(16 * step - 1, 16 * step - 1) : QPoint());
    }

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
    void Button(QEvent::Type type, QPointF at)
    {
        QMouseEvent event(type, at, Viewport()->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &event);
    }
    void Click(QPointF at)
    {
        Move(at);
        Button(QEvent::MouseButtonPress, at);
        Button(QEvent::MouseButtonRelease, at);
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

    // The board as shown: the canvas at the expected place, each pixel a block of whole device pixels,
    // and the grey on every side where there is room for it.
    void VerifyShownCentred()
    {
        const int step = Step();
        const QImage shown = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage canvas = View()->Canvas().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = ExpectedOrigin() - View()->GetScrollPosition() * Dpr();
        int wrong = 0;
        for (int y = 0; y < 480 * step; y += 7)
            for (int x = 0; x < 640 * step; x += 5) {
                const QPoint at = origin + QPoint(x, y);
                if (shown.rect().contains(at))
                    wrong += shown.pixel(at) != canvas.pixel(x / step, y / step);
            }
        QCOMPARE(wrong, 0);
        const QPoint end = origin + QPoint(640 * step, 480 * step); // first device pixel past the board
        const int middleY = std::clamp(origin.y() + 240 * step, 0, shown.height() - 1);
        const int middleX = std::clamp(origin.x() + 320 * step, 0, shown.width() - 1);
        if (origin.x() > 0) {
            QCOMPARE(QColor(shown.pixel(origin.x() - 1, middleY)), kGrey);
            QCOMPARE(QColor(shown.pixel(0, middleY)), kGrey);
            QCOMPARE(QColor(shown.pixel(end.x(), middleY)), kGrey);
            QVERIFY(std::abs(shown.width() - end.x() - origin.x()) <= 1); // the margins differ by one at most
        }
        if (origin.y() > 0) {
            QCOMPARE(QColor(shown.pixel(middleX, origin.y() - 1)), kGrey);
            QCOMPARE(QColor(shown.pixel(middleX, end.y())), kGrey);
            QVERIFY(std::abs(shown.height() - end.y() - origin.y()) <= 1);
        }
    }

private slots:
    void cleanup() { m_app.reset(); }

    void boardIsCentredInTheRoomItHas_data()
    {
        QTest::addColumn<EWindow>("window");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("acrossOnly");
        QTest::newRow("window larger than the board") << EWindow::Larger << 1 << false;
        QTest::newRow("window wider than the board, not as high") << EWindow::WiderOnly << 1 << true;
        QTest::newRow("maximised") << EWindow::Maximised << 1 << false;
        QTest::newRow("maximised, twice the size") << EWindow::Maximised << 2 << false;
        QTest::newRow("full screen, at the zoom it picks") << EWindow::FullScreen << 2 << false;
    }
    void boardIsCentredInTheRoomItHas()
    {
        QFETCH(EWindow, window);
        QFETCH(int, zoom);
        QFETCH(bool, acrossOnly);
        Start(zoom);
        Doc()->m_mapPegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0));
        Doc()->m_mapPegs.SetAt("464,624", std::make_unique<CPeg>(5, 624, 464));
        View()->OnInitialUpdate();
        MakeWindow(window);
        QCOMPARE(View()->GetZoom(), zoom);
        const QPoint origin = ExpectedOrigin();
        QVERIFY2(origin.x() > 0, "the window leaves room beside the board");
        QCOMPARE(origin.y() > 0, !acrossOnly);
        if (acrossOnly)
            View()->verticalScrollBar()->setValue(30); // scrolled, it stays centred across
        VerifyShownCentred();
    }

    // Every road from the screen to a cell goes through the board's place: the mouse and the status bar,
    // the keyboard's focus cell and the cells a screen reader is told of. Printing knows no window.
    void everyRoadFindsTheCentredCells_data()
    {
        QTest::addColumn<EWindow>("window");
        QTest::addColumn<int>("zoom");
        QTest::newRow("maximised") << EWindow::Maximised << 1;
        QTest::newRow("full screen") << EWindow::FullScreen << 2;
    }
    void everyRoadFindsTheCentredCells()
    {
        QFETCH(EWindow, window);
        QFETCH(int, zoom);
        Start(1);
        MakeWindow(window);
        if (View()->GetZoom() != zoom)
            View()->SetZoomFactor(zoom);
        QVERIFY(ExpectedOrigin().x() > 0 && ExpectedOrigin().y() > 0);
        Doc()->m_nTool = ETool::Red;

        // The first and the last device pixel of the first and the last hole; just outside, nothing.
        Click(AtDevicePixel(CellCorner(0, 0, false)));
        QCOMPARE(MousePane(), QStringLiteral("1, 1"));
        Click(AtDevicePixel(CellCorner(39, 29, true)));
        QCOMPARE(MousePane(), QStringLiteral("40, 30"));
        const Pegs corners { { "0,0", 0, 0, 0 }, { "464,624", 0, 624, 464 } };
        QCOMPARE(Contents(), corners);
        Click(AtDevicePixel(CellCorner(0, 0, false) - QPoint(1, 0)));
        Click(AtDevicePixel(CellCorner(0, 0, false) - QPoint(0, 1)));
        Click(AtDevicePixel(CellCorner(39, 29, true) + QPoint(1, 0)));
        Click(AtDevicePixel(CellCorner(39, 29, true) + QPoint(0, 1)));
        QCOMPARE(Contents(), corners);

        // A drag along the second row, from its first hole to its third.
        const QPointF from = AtDevicePixel(CellCorner(0, 1, false));
        Move(from);
        Button(QEvent::MouseButtonPress, from);
        for (int col = 1; col <= 2; ++col)
            Move(AtDevicePixel(CellCorner(col, 1, true)), Qt::LeftButton);
        Button(QEvent::MouseButtonRelease, AtDevicePixel(CellCorner(2, 1, true)));
        QCOMPARE(Doc()->m_mapPegs.GetCount(), std::size_t { 5 });
        QCOMPARE(MousePane(), QStringLiteral("3, 2"));

        // The screen reader's cells lie on the holes shown.
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(View())->tableInterface();
        QVERIFY(table);
        for (const QPoint& cell : { QPoint(0, 0), QPoint(39, 29) }) {
            const QRect rect = table->cellAt(cell.y(), cell.x())->rect();
            const QPoint first = CellCorner(cell.x(), cell.y(), false);
            const QPoint last = CellCorner(cell.x(), cell.y(), true);
            QCOMPARE(rect.topLeft(),
                Viewport()->mapToGlobal(
                    QPoint(int(std::floor(first.x() / Dpr())), int(std::floor(first.y() / Dpr())))));
            QCOMPARE(rect.bottomRight(),
                Viewport()->mapToGlobal(QPoint(
                    int(std::ceil((last.x() + 1) / Dpr())) - 1, int(std::ceil((last.y() + 1) / Dpr())) - 1)));
        }

        // The keyboard's focus cell is drawn on the hole it paints: white from the hole's first pixel on,
        // not from the one before it.
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        View()->clearFocus();
        View()->setFocus(Qt::TabFocusReason);
        for (const auto& [key, cell] :
            { std::pair { Qt::Key_Home, QPoint(0, 1) }, { Qt::Key_End, QPoint(39, 1) } }) {
            QTest::keyClick(View(), key);
            QCOMPARE(View()->FocusCell(), cell);
            const QImage shown = Viewport()->grab().toImage();
            const QPoint first = CellCorner(cell.x(), cell.y(), false);
            QCOMPARE(QColor(shown.pixel(first)), QColor(Qt::white));
            QVERIFY(QColor(shown.pixel(first - QPoint(1, 1))) != QColor(Qt::white));
        }

        // A printed page has the board in its middle, wherever the window shows it.
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            View()->OnPrint(painter, CView::kScreenDpi);
        }
        QCOMPARE(page.copy(80, 60, 640, 480),
            View()->Canvas().convertToFormat(QImage::Format_RGB32).copy(0, 0, 640, 480));
    }

    // Zoom In and Zoom Out take the window with them as far as the screen has room, and bring it back
    // onto the screen where it would grow past the edge.
    void zoomResizesTheWindowToFitTheBoard()
    {
        Start(1);
        const QSize atOne = m_frame->size();
        QVERIFY(View()->horizontalScrollBar()->maximum() == 0 && View()->verticalScrollBar()->maximum() == 0);
        const QRect available = m_frame->screen()->availableGeometry();
        QCOMPARE(available.size(), kScreen);
        m_frame->move(available.topLeft() + QPoint(900, 500)); // twice the size would stick out there
        struct SStep {
            unsigned nID;
            int zoom;
            bool fits;
        };
        for (const SStep& step : { SStep { ID_VIEW_ZOOM_IN, 2, true }, SStep { ID_VIEW_ZOOM_IN, 3, false },
                 SStep { ID_VIEW_ZOOM_IN, 4, false }, SStep { ID_VIEW_ZOOM_OUT, 3, false },
                 SStep { ID_VIEW_ZOOM_OUT, 2, true }, SStep { ID_VIEW_ACTUAL_SIZE, 1, true },
                 SStep { ID_VIEW_ZOOM_IN, 2, true }, SStep { ID_VIEW_ZOOM_OUT, 1, true } }) {
            Trigger(step.nID);
            const QString where = QStringLiteral("at zoom %1").arg(step.zoom);
            QVERIFY2(View()->GetZoom() == step.zoom, qPrintable(where));
            QVERIFY2(available.contains(m_frame->frameGeometry()), qPrintable(where));
            const bool bars
                = View()->horizontalScrollBar()->maximum() > 0 || View()->verticalScrollBar()->maximum() > 0;
            if (step.fits) {
                // Hugging the board: all of it, no grey beside it, no scroll bars.
                QVERIFY2(!bars, qPrintable(where));
                QVERIFY2(Viewport()->size() == Board(), qPrintable(where));
            } else {
                // The largest window the screen has room for, scrolling.
                QVERIFY2(bars, qPrintable(where));
                QVERIFY2(m_frame->frameGeometry().size() == available.size(), qPrintable(where));
            }
        }
        QCOMPARE(m_frame->size(), atOne);
    }

    // A window that fills the screen keeps filling it at every zoom, with the board in its middle.
    void zoomKeepsAFullWindowsSize_data()
    {
        QTest::addColumn<EWindow>("window");
        QTest::newRow("maximised") << EWindow::Maximised;
        QTest::newRow("full screen") << EWindow::FullScreen;
    }
    void zoomKeepsAFullWindowsSize()
    {
        QFETCH(EWindow, window);
        Start(1);
        MakeWindow(window);
        const QRect full = m_frame->geometry();
        // Full screen starts at twice the size, the maximised window at the board's own.
        const std::vector<unsigned> steps = View()->GetZoom() == 1
            ? std::vector<unsigned> { ID_VIEW_ZOOM_IN, ID_VIEW_ACTUAL_SIZE }
            : std::vector<unsigned> { ID_VIEW_ACTUAL_SIZE, ID_VIEW_ZOOM_IN };
        for (unsigned nID : steps) {
            Trigger(nID);
            QCOMPARE(m_frame->geometry(), full);
            VerifyShownCentred();
        }
    }
};

int main(int argc, char* argv[])
{
    // The screen's device pixels follow the ratio the run asks for, so its logical size stays the same.
    const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
        : 1.0;
    QTemporaryDir screens;
    const QString config = screens.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "room", "x": 0, "y": 0, "width": %1, "height": %2,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(qRound(kScreen.width() * ratio))
                   .arg(qRound(kScreen.height() * ratio))
                   .toUtf8());
    file.close();
    const QByteArray platform = QFile::encodeName(QStringLiteral("offscreen:configfile=") + config);
    return RunAppTest<BoardPlacementTest>(argc, argv, platform.constData());
}

#include "BoardPlacementTest.moc"
