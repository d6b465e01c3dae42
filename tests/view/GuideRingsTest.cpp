// A guide's rings in the real window: a ring that stays after its peg went in, or goes for a peg of the
// wrong colour, leads a child astray; a ring lost in a partly repainted window or blurred by the zoom is a
// sheet that cannot be followed; a celebration that comes twice, or never, or changes the show's chosen
// mode, spoils it; a guide lost by Save, Open or Remove Guide's undo is a day's work lost; a printed sheet
// without its letters is no sheet for a real board; a screen reader that does not say the ring leaves a
// blind child without the guide.
#include "GuideRings.h"
#include "AppTestMain.h"
#include "AppWindowFixture.h"
#include "Board.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "LightShowDlg.h"
#include "MainFrame.h"
#include "PegArt.h"
#include "Resource.h"
#include "ScriptedDialogs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using Cells = std::vector<QPoint>; // column, row

// Red at 2,1, blue at 3,2, green at 10,5: three colours, two neighbours and one alone.
CGuide ThreeTargets()
{
    return CGuide(
        { { { 2, 1 }, EPegKind::Red }, { { 3, 2 }, EPegKind::Blue }, { { 10, 5 }, EPegKind::Green } });
}

QPoint Centre(QPoint cell)
{
    return cell * kCellSize + QPoint(kCellSize / 2, kCellSize / 2);
}

// Answers for tests that must not depend on the installed translations: the colour words of a made-up
// language, one of them with its accent as a separate character.
class CColourWords : public QTranslator {
public:
    std::map<QString, QString> m_words;
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("Prompts"))
            return {};
        const auto it = m_words.find(QString::fromUtf8(source));
        return it == m_words.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class GuideRingsTest : public CAppWindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<CScriptedDialogs> m_dialogs;

    void Command(unsigned nID) { m_frame->RouteCmdMsg(nID, nullptr); }

    void Tool(unsigned nID) { Command(nID); }
    void Click(QPoint cell)
    {
        const QPoint at = View()->CellRect(cell.x(), cell.y()).center();
        QTest::mouseClick(Viewport(), Qt::LeftButton, {}, at);
    }

    // The window as it shows the board, and the canvas alone under it, both in device pixels of the cell.
    QImage Shown() const { return Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Whether the cell on screen shows more than the canvas has there: a ring.
    bool ShowsRing(const QImage& shown, QPoint cell) const
    {
        const QRect onScreen = View()->CellRect(cell.x(), cell.y());
        const qreal dpr = shown.devicePixelRatio();
        // The ring passes through the cell's middle row half a pixel in from its edges: board pixel 14.
        const int step = onScreen.width() * dpr / kCellSize;
        const QPoint device = (onScreen.topLeft() * dpr) + QPoint(14 * step + step / 2, 8 * step + step / 2);
        const QRgb canvas = View()->Canvas().pixel(cell.x() * kCellSize + 14, cell.y() * kCellSize + 8);
        return shown.pixel(device) != canvas;
    }

    // Runs act and the events it leaves queued; each show that opens meanwhile is recorded by its mode and
    // closed as a click would close it.
    std::vector<ELightShowMode> ShowsDuring(const std::function<void()>& act)
    {
        std::vector<ELightShowMode> shows;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&shows] {
            if (auto* dlg = dynamic_cast<CLightShowDlg*>(QApplication::activeModalWidget())) {
                shows.push_back(dlg->GetMode());
                dlg->OnLButtonUp();
            }
        });
        closer.start();
        act();
        QTest::qWait(150);
        return shows;
    }

private slots:
    void init()
    {
        m_dialogs = std::make_unique<CScriptedDialogs>();
        QVERIFY(StartApp({}, QSize(900, 700)));
        View()->SetZoomFactor(1);
        CGlimmerixView::s_rectLastCell = QRect();
    }
    void cleanup()
    {
        StopApp();
        m_dialogs.reset();
    }

    void ringsFollowThePegsInTheirHoles_data()
    {
        QTest::addColumn<std::function<void(GuideRingsTest&)>>("act");
        QTest::addColumn<Cells>("rings");
        using T = GuideRingsTest;
        const Cells all { { 2, 1 }, { 3, 2 }, { 10, 5 } };
        QTest::newRow("a new guide: every target") << std::function([](T&) {}) << all;
        QTest::newRow("the right colour fills its ring") << std::function([](T& t) {
            t.Tool(ID_PEG_RED);
            t.Click({ 2, 1 });
        }) << Cells { { 3, 2 }, { 10, 5 } };
        QTest::newRow("a wrong colour leaves it") << std::function([](T& t) {
            t.Tool(ID_PEG_BLUE);
            t.Click({ 2, 1 });
        }) << all;
        QTest::newRow("recoloured to the right colour") << std::function([](T& t) {
            t.Tool(ID_PEG_GREEN);
            t.Click({ 10, 5 });
            t.Click({ 3, 2 });
            t.Tool(ID_PEG_BLUE);
            t.Click({ 3, 2 });
        }) << Cells { { 2, 1 } };
        QTest::newRow("pulled out again") << std::function([](T& t) {
            t.Tool(ID_PEG_RED);
            t.Click({ 2, 1 });
            t.Tool(ID_TOOL_DELETE);
            t.Click({ 2, 1 });
        }) << all;
        QTest::newRow("undone and redone") << std::function([](T& t) {
            t.Tool(ID_PEG_BLUE);
            t.Click({ 3, 2 });
            t.Doc()->OnEditUndo();
            t.Doc()->OnEditRedo();
            t.Doc()->OnEditUndo();
        }) << all;
        QTest::newRow("a peg off the guide changes no ring") << std::function([](T& t) {
            t.Tool(ID_PEG_RED);
            t.Click({ 20, 20 });
        }) << all;
    }
    void ringsFollowThePegsInTheirHoles()
    {
        QFETCH(std::function<void(GuideRingsTest&)>, act);
        QFETCH(Cells, rings);
        Doc()->SetGuide(ThreeTargets());
        act(*this);
        const QImage shown = Shown();
        for (const QPoint cell :
            { QPoint(2, 1), QPoint(3, 2), QPoint(10, 5), QPoint(20, 20), QPoint(0, 0) }) {
            const bool expected = std::find(rings.begin(), rings.end(), cell) != rings.end();
            const QByteArray where = QStringLiteral("cell %1,%2").arg(cell.x()).arg(cell.y()).toUtf8();
            QVERIFY2(Doc()->RingAt({ cell.x(), cell.y() }).has_value() == expected, where);
            QVERIFY2(ShowsRing(shown, cell) == expected, where);
        }
        QCOMPARE(Doc()->RingCount(), rings.size());
        // The rings lie over the board, never in it: the canvas is what a redraw of the pegs draws.
        QImage fresh = View()->Canvas();
        View()->OnInitialUpdate();
        QCOMPARE(View()->Canvas(), fresh);
    }

    // Drawn as vectors over the zoomed board: at every zoom the ring is as fine as the screen's pixels, and a
    // window repainting one cell (a peg put in beside a ring) draws the ring there as a whole repaint does.
    void ringsAreSharpAndWholeAtEveryZoom_data()
    {
        QTest::addColumn<int>("zoom");
        for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom)
            QTest::newRow(qPrintable(QStringLiteral("zoom %1").arg(zoom))) << zoom;
    }
    void ringsAreSharpAndWholeAtEveryZoom()
    {
        QFETCH(int, zoom);
        m_frame->resize(2800, 2200);
        View()->SetZoomFactor(zoom);
        Doc()->SetGuide(ThreeTargets());
        QTest::qWait(20);
        const QImage whole = Shown();
        const qreal dpr = whole.devicePixelRatio();
        const QRect cell = View()->CellRect(3, 2);
        const QRect device(cell.topLeft() * dpr, cell.size() * dpr);
        const int step = device.width() / kCellSize;
        QVERIFY(step >= 1);

        // Sharp: a board pixel the ring's edge crosses is not one flat block of the screen's pixels.
        if (step > 1) {
            int split = 0;
            for (int by = 0; by < kCellSize; ++by) {
                for (int bx = 0; bx < kCellSize; ++bx) {
                    const QPoint corner = device.topLeft() + QPoint(bx, by) * step;
                    const QRgb first = whole.pixel(corner);
                    bool flat = true;
                    for (int y = 0; y < step && flat; ++y)
                        for (int x = 0; x < step && flat; ++x)
                            flat = whole.pixel(corner + QPoint(x, y)) == first;
                    split += flat ? 0 : 1;
                }
            }
            QVERIFY2(split > 8, qPrintable(QStringLiteral("%1 board pixels drawn finer").arg(split)));
        }

        // Whole: only the cell repainted, as a peg beside it has it repainted.
        QImage part(whole.size(), QImage::Format_RGB32);
        part.setDevicePixelRatio(dpr);
        part.fill(Qt::magenta);
        Viewport()->render(&part, cell.topLeft(), QRegion(cell)); // the cell where the window has it
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                QVERIFY2(
                    part.pixel(x, y) == whole.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // The show comes by itself with the last ring, in One by One, once; the mode the child chose stays.
    void theFilledGuideStartsTheShowOnce()
    {
        View()->SetLightShowMode(ELightShowMode::Wave);
        Doc()->SetGuide(CGuide({ { { 2, 1 }, EPegKind::Red }, { { 3, 1 }, EPegKind::Red } }));
        Tool(ID_PEG_RED);
        QVERIFY(ShowsDuring([this] { Click({ 2, 1 }); }).empty());
        QCOMPARE(ShowsDuring([this] { Click({ 3, 1 }); }), std::vector { ELightShowMode::OneByOne });
        QCOMPARE(View()->GetLightShowMode(), ELightShowMode::Wave);
        QVERIFY(Doc()->IsGuideComplete());

        // Taken back and put in again, by undo, redo and by hand: the guide has celebrated already.
        QVERIFY(ShowsDuring([this] {
            Doc()->OnEditUndo();
            Doc()->OnEditRedo();
            Doc()->OnEditUndo();
            Click({ 3, 1 });
            Command(ID_EDIT_REMOVE_GUIDE);
            Doc()->OnEditUndo();
        }).empty());
        QVERIFY(Doc()->IsGuideComplete());

        // A new guide celebrates anew; one that is already filled when set never does.
        QVERIFY(ShowsDuring([this] { Doc()->SetGuide(CGuide({ { { 2, 1 }, EPegKind::Red } })); }).empty());
        QCOMPARE(ShowsDuring([this] {
            Doc()->SetGuide(CGuide({ { { 4, 1 }, EPegKind::Red } }));
            Click({ 4, 1 });
        }),
            std::vector { ELightShowMode::OneByOne });
    }

    // Remove Guide: offered only with a guide, one undo step, marks the picture changed.
    void removeGuideIsOneUndoStep()
    {
        QAction* remove = m_frame->GetCommandAction(ID_EDIT_REMOVE_GUIDE);
        QVERIFY(remove);
        m_app->OnIdle();
        QVERIFY(!remove->isEnabled());
        Doc()->SetGuide(ThreeTargets());
        Tool(ID_PEG_RED);
        Click({ 2, 1 });
        Doc()->SetModifiedFlag(false);
        m_app->OnIdle();
        QVERIFY(remove->isEnabled());

        remove->trigger();
        QVERIFY(!Doc()->GetGuide());
        QCOMPARE(Doc()->RingCount(), std::size_t { 0 });
        QVERIFY(Doc()->IsModified());
        QVERIFY(!ShowsRing(Shown(), { 3, 2 }));
        m_app->OnIdle();
        QVERIFY(!remove->isEnabled());

        Doc()->OnEditUndo();
        QCOMPARE(Doc()->GetGuide(), std::optional(ThreeTargets()));
        QCOMPARE(Doc()->RingCount(), std::size_t { 2 });
        QVERIFY(!Doc()->IsModified());
        QVERIFY(ShowsRing(Shown(), { 3, 2 }));
        QVERIFY(!ShowsRing(Shown(), { 2, 1 }));
        Doc()->OnEditUndo(); // the red peg: the guide stays through the steps before it
        QCOMPARE(Doc()->RingCount(), std::size_t { 3 });
        Doc()->OnEditRedo();
        Doc()->OnEditRedo();
        QVERIFY(!Doc()->GetGuide());
        QVERIFY(!ShowsRing(Shown(), { 3, 2 }));
    }

    // Saved and opened again, the picture still has its guide and shows the rings still to fill.
    void aSavedGuideOpensWithItsRemainingRings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("half.glim"));
        Doc()->SetGuide(ThreeTargets());
        Tool(ID_PEG_RED);
        Click({ 2, 1 });
        Tool(ID_PEG_AQUA);
        Click({ 3, 2 });
        QVERIFY(Doc()->DoSave(path.toStdString()));
        Command(ID_FILE_NEW);
        QVERIFY(!Doc()->GetGuide());
        QVERIFY(!ShowsRing(Shown(), { 10, 5 }));

        QVERIFY(m_app->OpenDocumentFile(path.toStdString()));
        QCOMPARE(Doc()->GetGuide(), std::optional(ThreeTargets()));
        QCOMPARE(Doc()->RingCount(), std::size_t { 2 });
        const QImage shown = Shown();
        QVERIFY(!ShowsRing(shown, { 2, 1 }));
        QVERIFY(ShowsRing(shown, { 3, 2 })); // around the aqua peg
        QVERIFY(ShowsRing(shown, { 10, 5 }));
        QVERIFY(!Doc()->IsModified());
    }

    // On paper an empty hole's ring is a white circle with its colour's letter in black, as on a sheet laid
    // under a real board; on screen the hole stays the board's own.
    void aPrintedGuideHasItsLettersInItsRings()
    {
        Doc()->SetGuide(ThreeTargets());
        const auto print = [this] {
            QImage page(2000, 1500, QImage::Format_RGB32); // the board at 300 dpi, exactly
            page.fill(Qt::white);
            QPainter painter(&page);
            View()->OnPrint(painter, 300);
            return page;
        };
        // Pixels of the colour within 4 board pixels of the cell's middle, where the board has its hole.
        const auto inside = [](const QImage& image, QPoint origin, qreal scale, QPoint cell, QRgb colour) {
            int count = 0;
            const QPointF middle = origin + QPointF(Centre(cell)) * scale;
            const QColor want(colour);
            for (int y = int(middle.y() - 4 * scale); y <= int(middle.y() + 4 * scale); ++y) {
                for (int x = int(middle.x() - 4 * scale); x <= int(middle.x() + 4 * scale); ++x) {
                    const QColor c(image.pixel(x, y));
                    const int off = std::abs(c.red() - want.red()) + std::abs(c.green() - want.green())
                        + std::abs(c.blue() - want.blue());
                    count += off < 60 ? 1 : 0;
                }
            }
            return count;
        };
        const QImage page = print();
        const QImage shown = Shown();
        const qreal dpr = shown.devicePixelRatio();
        const QPoint screenOrigin = View()->CellRect(0, 0).topLeft() * dpr;
        const qreal screenScale = View()->CellRect(0, 0).width() * dpr / kCellSize;
        const qreal pageScale = 300.0 / 96;
        const int box = int(std::pow(8 * pageScale, 2));
        for (const QPoint cell : { QPoint(2, 1), QPoint(3, 2), QPoint(10, 5) }) {
            const QByteArray where = QStringLiteral("cell %1,%2").arg(cell.x()).arg(cell.y()).toUtf8();
            const int white = inside(page, QPoint(0, 0), pageScale, cell, 0xffffff);
            const int black = inside(page, QPoint(0, 0), pageScale, cell, 0x000000);
            QVERIFY2(white > box / 2 && black > box / 20, where); // a white circle, a letter on it
            QVERIFY2(inside(shown, screenOrigin, screenScale, cell, 0xffffff) == 0, where);
        }
        // The letters differ as the colours' words do, so each cell is its own letter.
        const auto letterAt = [&](QPoint cell) {
            return page.copy(QRectF(
                QPointF(Centre(cell)) * pageScale - QPointF(4, 4) * pageScale, QSizeF(8, 8) * pageScale)
                                 .toRect());
        };
        QVERIFY(letterAt({ 2, 1 }) != letterAt({ 3, 2 }));
        // A ring filled prints as its peg alone, as the same picture without a guide does.
        Tool(ID_PEG_RED);
        Click({ 2, 1 });
        const QImage filled = print();
        Doc()->RemoveGuide();
        const QImage plain = print();
        const QRect cell(QPointF(QPointF(2, 1) * kCellSize * 300.0 / 96).toPoint(), QSize(50, 50));
        QCOMPARE(filled.copy(cell), plain.copy(cell));
        QVERIFY(filled.copy(QRect(QPoint(3 * 50, 2 * 50), QSize(50, 50)))
            != plain.copy(QRect(QPoint(3 * 50, 2 * 50), QSize(50, 50))));
    }

    void ringLettersAreTheColoursFirstLetters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("translated");
        QTest::newRow("red") << int(EPegKind::Red) << "R"
                             << "R";
        QTest::newRow("blue") << int(EPegKind::Blue) << "B"
                              << "B";
        QTest::newRow("green") << int(EPegKind::Green) << "G"
                               << "G";
        QTest::newRow("yellow") << int(EPegKind::Yellow) << "Y"
                                << "Y";
        QTest::newRow("orange: a lower-case word") << int(EPegKind::Orange) << "O" << QStringLiteral("Ö");
        QTest::newRow("aqua: the accent a separate character")
            << int(EPegKind::Aqua) << "A" << QStringLiteral("E\u0301");
        QTest::newRow("purple: a word without case") << int(EPegKind::Purple) << "P" << QStringLiteral("紫");
        QTest::newRow("clear") << int(EPegKind::Clear) << "C"
                               << "C";
    }
    void ringLettersAreTheColoursFirstLetters()
    {
        QFETCH(int, kind);
        QFETCH(QString, english);
        QFETCH(QString, translated);
        QCOMPARE(RingLetter(static_cast<EPegKind>(kind)), english);
        CColourWords words;
        words.m_words = { { QStringLiteral("Orange Peg\nOrange"), QStringLiteral("Öl\nölfarben") },
            { QStringLiteral("Aqua Peg\nAqua"), QStringLiteral("x\nE\u0301cume") },
            { QStringLiteral("Purple Peg\nPurple"), QStringLiteral("紫のピン\n紫") } };
        QCoreApplication::installTranslator(&words);
        const QString letter = RingLetter(static_cast<EPegKind>(kind));
        QCoreApplication::removeTranslator(&words);
        QCOMPARE(letter, translated);
        QCOMPARE(RingLetter(EPegKind::Hole), QString());
    }

    // A screen reader hears the ring after what stands in the hole, until the right peg is in.
    void theAccessibleCellNamesItsRing()
    {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
        QVERIFY(board && board->tableInterface());
        const auto name = [board](int col, int row) {
            return board->tableInterface()->cellAt(row, col)->text(QAccessible::Name);
        };
        QCOMPARE(name(2, 1), QStringLiteral("Empty hole"));
        Doc()->SetGuide(ThreeTargets());
        QCOMPARE(name(2, 1), QStringLiteral("Empty hole, red ring"));
        QCOMPARE(name(3, 2), QStringLiteral("Empty hole, blue ring"));
        QCOMPARE(name(4, 2), QStringLiteral("Empty hole"));
        Tool(ID_PEG_YELLOW);
        Click({ 2, 1 });
        QCOMPARE(name(2, 1), QStringLiteral("Yellow peg, red ring"));
        Tool(ID_PEG_RED);
        Click({ 2, 1 });
        QCOMPARE(name(2, 1), QStringLiteral("Red peg"));
    }
};

GLIM_APP_TEST_MAIN(GuideRingsTest)

#include "GuideRingsTest.moc"
