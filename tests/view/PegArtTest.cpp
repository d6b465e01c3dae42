// tests/res/PegArtTest.cpp — art that drifts from the colour table makes pictures look wrong on the
// board, in the show and in every exported bitmap; a wrong hot spot puts pegs one cell off.
#include "PegArt.h"
#include "Resource.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <array>
#include <cstdlib>

namespace {

struct KindColours {
    const char* name;
    QRgb highlight, centre, darkest;
    QRgb rim, band, ring, litCentre;
    QRgb cursor;
};

// Copied from the design's table on purpose: not shared with the generator, so a typo there shows here.
constexpr std::array<KindColours, 8> kKinds { {
    { "red", 0xff5353, 0xae0000, 0x2f0000, 0xff0000, 0xdc0000, 0xf11616, 0xc70000, 0xff0000 },
    { "blue", 0x5353ff, 0x0000ae, 0x00002f, 0x0000ff, 0x0000dc, 0x1616f1, 0x0000c7, 0x0000ff },
    { "green", 0x53ff53, 0x00ae00, 0x002f00, 0x00ff00, 0x00dc00, 0x16f116, 0x00c700, 0x008000 },
    { "yellow", 0xffff53, 0xaeae00, 0x2f2f00, 0xffff00, 0xdcdc00, 0xf1f116, 0xc7c700, 0xcccc00 },
    { "orange", 0xffc453, 0xae5700, 0x2f1400, 0xff9900, 0xdc6b00, 0xf1b016, 0xc76300, 0xff9900 },
    { "aqua", 0x53ffff, 0x00aeae, 0x002f2f, 0x00ffff, 0x00dcdc, 0x16f1f1, 0x00c7c7, 0x00ccff },
    { "purple", 0xff53ff, 0xae00ae, 0x2f002f, 0xff00ff, 0xdc00dc, 0xf116f1, 0xc700c7, 0x800080 },
    // Clear's unlit shades are light glass over the socket, not the design's dark ball; lit, it is as tabled.
    { "clear", 0xf4f6f8, 0xb3b7bb, 0x868b90, 0xdbdbdb, 0x7a7a7a, 0xd6d6d6, 0x666666, 0x808080 },
} };

QRgb Rgb(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0xffffff;
}

QString Hex(QRgb v)
{
    return QStringLiteral("#%1").arg(v & 0xffffff, 6, 16, QLatin1Char('0'));
}

// "Near" a point: the exact colour on that pixel or one of its eight neighbours.
bool FoundNear(const QImage& img, int x, int y, QRgb want)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Rgb(img, x + dx, y + dy) == want)
                return true;
    return false;
}

void ExpectFrame(const QImage& img)
{
    for (int i = 0; i < 16; ++i)
        for (const QPoint p : { QPoint(i, 0), QPoint(i, 15), QPoint(0, i), QPoint(15, i) }) {
            const bool corner = (p.x() == 0 || p.x() == 15) && (p.y() == 0 || p.y() == 15);
            QVERIFY2(Rgb(img, p.x(), p.y()) == (corner ? 0x1c1c1cu : 0x363636u),
                qPrintable(QStringLiteral("frame pixel %1,%2 is %3")
                               .arg(p.x())
                               .arg(p.y())
                               .arg(Hex(Rgb(img, p.x(), p.y())))));
        }
}

void ExpectOpaqueCell(const QImage* img)
{
    QVERIFY(img);
    QCOMPARE(img->size(), QSize(16, 16));
    QCOMPARE(img->format(), QImage::Format_RGB32);
}

} // namespace

class PegArtTest : public QObject {
    Q_OBJECT
private slots:
    void unlitPegMatchesTheColourTable_data();
    void unlitPegMatchesTheColourTable();
    void litPegMatchesTheColourTable_data() { unlitPegMatchesTheColourTable_data(); }
    void litPegMatchesTheColourTable();
    void holeIsFieldWithADarkCentreThatFades();
    void kindsOutsideTheTableHaveNoImage();
    void cursorsHaveTheirColourAndTipHotSpot_data();
    void cursorsHaveTheirColourAndTipHotSpot();
    void selectAndUnknownToolsKeepTheArrow();
    void cursorsAreWholeBlocksOfTheArtAtEveryRatio_data();
    void cursorsAreWholeBlocksOfTheArtAtEveryRatio();
    void everyToolbarCommandHasATransparentIcon();
    void iconsAreDrawnAtTheScreensDensityAndGreyedWhenDisabled();
    void stripsAreOnButtonFaceGrey();
    void iconsExistAtEveryThemeSize();
};

void PegArtTest::unlitPegMatchesTheColourTable_data()
{
    QTest::addColumn<int>("kind");
    for (int k = 0; k < 8; ++k)
        QTest::newRow(kKinds[k].name) << k;
}

void PegArtTest::unlitPegMatchesTheColourTable()
{
    QFETCH(int, kind);
    const KindColours& c = kKinds[kind];
    const QImage* img = PegArt::UnlitImage(static_cast<EPegKind>(kind));
    ExpectOpaqueCell(img);
    QVERIFY2(PegArt::UnlitImage(static_cast<EPegKind>(kind)) == img, "each image is decoded once and kept");
    ExpectFrame(*img);
    QVERIFY2(
        FoundNear(*img, 4, 4, c.highlight), qPrintable("highlight " + Hex(c.highlight) + " not near (4,4)"));
    QVERIFY2(
        FoundNear(*img, 12, 12, c.darkest), qPrintable("darkest " + Hex(c.darkest) + " not near (12,12)"));
    for (const QPoint p : { QPoint(7, 7), QPoint(8, 7), QPoint(7, 8), QPoint(8, 8) })
        QCOMPARE(Hex(Rgb(*img, p.x(), p.y())), Hex(c.centre));
    // The lighter ring shows only in the corners, where the round ball leaves the square bare.
    for (const QPoint p : { QPoint(1, 1), QPoint(14, 1), QPoint(1, 14), QPoint(14, 14) }) {
        const QRgb v = Rgb(*img, p.x(), p.y());
        QVERIFY2(qRed(v) == qGreen(v) && qGreen(v) == qBlue(v) && qRed(v) >= 0x74 && qRed(v) <= 0x7c,
            qPrintable(QStringLiteral("corner ring at %1,%2 is %3").arg(p.x()).arg(p.y()).arg(Hex(v))));
    }
}

void PegArtTest::litPegMatchesTheColourTable()
{
    QFETCH(int, kind);
    const KindColours& c = kKinds[kind];
    const QImage* img = PegArt::LitImage(static_cast<EPegKind>(kind));
    ExpectOpaqueCell(img);
    QVERIFY2(PegArt::LitImage(static_cast<EPegKind>(kind)) == img, "each image is decoded once and kept");
    // The disc touches every edge: the rim colour sits on both middle pixels of each edge.
    for (const QPoint p : { QPoint(7, 0), QPoint(8, 0), QPoint(0, 7), QPoint(0, 8), QPoint(15, 7),
             QPoint(15, 8), QPoint(7, 15), QPoint(8, 15) })
        QCOMPARE(Hex(Rgb(*img, p.x(), p.y())), Hex(c.rim));
    for (const QPoint p : { QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15) }) {
        const QRgb v = Rgb(*img, p.x(), p.y());
        QVERIFY2(qRed(v) <= 0x0f && qGreen(v) <= 0x0f && qBlue(v) <= 0x0f,
            qPrintable(QStringLiteral("corner %1,%2 is %3").arg(p.x()).arg(p.y()).arg(Hex(v))));
    }
    struct Zone {
        const char* what;
        QRgb colour;
        std::array<QPoint, 4> at; // one per direction from the centre
    };
    const std::array<Zone, 3> zones { {
        { "inner band", c.band, { QPoint(12, 7), QPoint(3, 8), QPoint(8, 12), QPoint(7, 3) } },
        { "ring", c.ring, { QPoint(10, 7), QPoint(5, 8), QPoint(8, 10), QPoint(7, 5) } },
        { "centre", c.litCentre, { QPoint(7, 7), QPoint(8, 7), QPoint(7, 8), QPoint(8, 8) } },
    } };
    for (const Zone& z : zones)
        for (const QPoint p : z.at)
            QVERIFY2(Rgb(*img, p.x(), p.y()) == z.colour,
                qPrintable(QStringLiteral("%1 at %2,%3 is %4, want %5")
                               .arg(z.what)
                               .arg(p.x())
                               .arg(p.y())
                               .arg(Hex(Rgb(*img, p.x(), p.y())))
                               .arg(Hex(z.colour))));
}

void PegArtTest::holeIsFieldWithADarkCentreThatFades()
{
    const QImage& hole = PegArt::HoleImage();
    QCOMPARE(&hole, PegArt::UnlitImage(EPegKind::Hole));
    ExpectOpaqueCell(&hole);
    ExpectFrame(hole);
    for (int i = 1; i < 15; ++i)
        for (const QPoint p : { QPoint(i, 1), QPoint(i, 14), QPoint(1, i), QPoint(14, i) })
            QCOMPARE(Hex(Rgb(hole, p.x(), p.y())), QStringLiteral("#6c6c6c"));
    QCOMPARE(Hex(Rgb(hole, 7, 7)), QStringLiteral("#000000"));
    // A hard-edged black dot would look punched out; the rim must brighten step by step in every direction.
    for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
        int previous = 0;
        for (QPoint p(7, 7); p.x() >= 1 && p.x() <= 14 && p.y() >= 1 && p.y() <= 14; p += step) {
            const int grey = qGray(hole.pixel(p));
            QVERIFY2(
                grey >= previous, qPrintable(QStringLiteral("darker again at %1,%2").arg(p.x()).arg(p.y())));
            previous = grey;
        }
    }
}

void PegArtTest::kindsOutsideTheTableHaveNoImage()
{
    for (int kind : { -1, 9, 1000 })
        QVERIFY(!PegArt::UnlitImage(static_cast<EPegKind>(kind)));
    for (int kind : { -1, 8, 9 })
        QVERIFY(!PegArt::LitImage(static_cast<EPegKind>(kind)));
}

void PegArtTest::cursorsHaveTheirColourAndTipHotSpot_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("body");
    QTest::addColumn<uint>("colour");
    for (int k = 0; k < 8; ++k)
        QTest::newRow(kKinds[k].name) << k << QPoint(16, 15) << uint(kKinds[k].cursor);
    QTest::newRow("delete") << 9 << QPoint(13, 13) << 0xff0000u;
}

void PegArtTest::cursorsHaveTheirColourAndTipHotSpot()
{
    QFETCH(int, tool);
    QFETCH(QPoint, body);
    QFETCH(uint, colour);
    const std::optional<QCursor> cursor = PegArt::ToolCursor(static_cast<ETool>(tool));
    QVERIFY(cursor.has_value());
    QCOMPARE(cursor->hotSpot(), QPoint(1, 1));
    const QImage img = cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(img.size(), QSize(32, 32));
    QCOMPARE(qAlpha(img.pixel(1, 1)), 255); // the tip is drawn, so the hot spot is what the child sees
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(img.pixel(body)), 255);
    QCOMPARE(Hex(Rgb(img, body.x(), body.y())), Hex(colour));
    QCOMPARE(Hex(Rgb(img, 3, 3)), Hex(colour)); // the pointer is filled with the same colour
}

void PegArtTest::selectAndUnknownToolsKeepTheArrow()
{
    for (int tool : { 8, -1, 10 })
        QVERIFY2(
            !PegArt::ToolCursor(static_cast<ETool>(tool)).has_value(), qPrintable(QString::number(tool)));
}

// On a high-density screen a cursor made at the art's own size is shown half as large beside the board,
// or stretched and smoothed by the platform: it must come in blocks as the board's pixels do at zoom 1.
void PegArtTest::cursorsAreWholeBlocksOfTheArtAtEveryRatio_data()
{
    QTest::addColumn<double>("dpr");
    QTest::addColumn<int>("block");
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25: rounds down to the art's size") << 1.25 << 1;
    QTest::newRow("1.5: halves round up, as the board's do") << 1.5 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 3;
}

void PegArtTest::cursorsAreWholeBlocksOfTheArtAtEveryRatio()
{
    QFETCH(double, dpr);
    QFETCH(int, block);
    for (int tool : { 0, 7, 9 }) {
        const QImage art = PegArt::ToolCursor(static_cast<ETool>(tool))
                               ->pixmap()
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        const std::optional<QCursor> cursor = PegArt::ToolCursor(static_cast<ETool>(tool), dpr);
        QVERIFY(cursor.has_value());
        QCOMPARE(cursor->hotSpot(), QPoint(1, 1)); // the tip, in the screen's logical pixels
        const QPixmap pixmap = cursor->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), dpr); // drawn pixel for pixel, not scaled again by the platform
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), art.size() * block);
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                wrong += shown.pixel(x, y) != art.pixel(x / block, y / block);
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("tool %1: %2 pixels off").arg(tool).arg(wrong)));
    }
}

void PegArtTest::everyToolbarCommandHasATransparentIcon()
{
    const unsigned commands[] { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_UNDO, ID_EDIT_REDO,
        ID_APP_ABOUT, ID_PEG_RED, ID_PEG_BLUE, ID_PEG_GREEN, ID_PEG_YELLOW, ID_PEG_ORANGE, ID_PEG_AQUA,
        ID_PEG_PURPLE, ID_PEG_CLEAR, ID_TOOL_DELETE, ID_VIEW_LIGHTS_ON };
    QList<QImage> drawn;
    for (unsigned id : commands) {
        const QIcon icon = PegArt::ToolbarIcon(id);
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(id)));
        for (int size : { 16, 32 }) {
            const QImage img = icon.pixmap(QSize(size, size)).toImage();
            QVERIFY2(
                img.size() == QSize(size, size), qPrintable(QStringLiteral("%1 at %2").arg(id).arg(size)));
            // A modern toolbar paints its own background; a grey square would show around the button.
            QVERIFY2(qAlpha(img.pixel(0, 0)) == 0, qPrintable(QString::number(id)));
        }
        drawn.append(icon.pixmap(QSize(16, 16)).toImage());
    }
    // Two commands sharing a picture would make the child pick the wrong colour.
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j)
            QVERIFY2(drawn[i] != drawn[j],
                qPrintable(QStringLiteral("buttons %1 and %2 look alike").arg(i).arg(j)));
    QVERIFY(PegArt::ToolbarIcon(ID_FILE_SAVE_AS).isNull());
    QVERIFY(PegArt::ToolbarIcon(0).isNull());
}

// The icons decode a drawing only when one is asked for: each size and look must still come from its own
// drawing, the 32-pixel one on a screen of twice the density, and a disabled Undo must look greyed.
void PegArtTest::iconsAreDrawnAtTheScreensDensityAndGreyedWhenDisabled()
{
    const QIcon icon = PegArt::ToolbarIcon(ID_EDIT_UNDO);
    const QImage drawing16(QStringLiteral(":/toolbar/16/undo.png"));
    const QImage drawing32(QStringLiteral(":/toolbar/32/undo.png"));
    QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(drawing16.format()), drawing16);
    const QPixmap dense = icon.pixmap(QSize(16, 16), 2.0);
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QImage denseImage = dense.toImage().convertToFormat(drawing32.format());
    denseImage.setDevicePixelRatio(1.0);
    QCOMPARE(denseImage, drawing32);
    const QImage disabled = icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(16, 16));
    QVERIFY(disabled.convertToFormat(drawing16.format()) != drawing16);
    QVERIFY(!disabled.isNull());
    QImage painted(32, 32, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    painted.setDevicePixelRatio(2.0);
    QPainter painter(&painted);
    icon.paint(&painter, QRect(0, 0, 16, 16));
    painter.end();
    painted.setDevicePixelRatio(1.0);
    QCOMPARE(painted.convertToFormat(drawing32.format()), drawing32);
}

void PegArtTest::stripsAreOnButtonFaceGrey()
{
    const QImage& colour = PegArt::ColorBarStrip();
    QCOMPARE(colour.size(), QSize(160, 15));
    const QImage& main = PegArt::MainBarStrip();
    QCOMPARE(main.size(), QSize(64, 15));
    for (const QImage* strip : { &colour, &main })
        for (int x = 0; x < strip->width(); x += 16)
            QCOMPARE(Hex(Rgb(*strip, x, 14)), QStringLiteral("#c0c0c0"));
    // The cap of every peg button is in its peg's colour (orange alternates red and yellow).
    const std::array<QRgb, 8> caps { 0xff0000, 0x0000ff, 0x008000, 0xffff00, 0, 0x00ffff, 0x800080,
        0x808080 };
    for (int k = 0; k < 8; ++k) {
        const QRgb v = Rgb(colour, k * 16 + 8, 6);
        if (k == 4)
            QVERIFY(v == 0xff0000 || v == 0xffff00);
        else
            QCOMPARE(Hex(v), Hex(caps[k]));
    }
}

void PegArtTest::iconsExistAtEveryThemeSize()
{
    const QList<QSize> sizes { QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128),
        QSize(256, 256) };
    for (const QIcon& icon : { PegArt::AppIcon(), PegArt::DocumentIcon() }) {
        QList<QSize> available = icon.availableSizes();
        std::sort(available.begin(), available.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(available, sizes);
    }
    for (const char* name : { "glimmerix", "application-x-glimmerix" })
        for (const QSize size : sizes) {
            const QImage img(QStringLiteral(":/icons/%1/%2.png").arg(size.width()).arg(name));
            QVERIFY2(img.size() == size, qPrintable(QStringLiteral("%1 at %2").arg(name).arg(size.width())));
            QVERIFY(img.hasAlphaChannel());
            QVERIFY(qAlpha(img.pixel(0, 0)) < 128); // shaped, not a square
        }
}

QTEST_MAIN(PegArtTest)
#include "PegArtTest.moc"
