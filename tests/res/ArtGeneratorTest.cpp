// tests/res/ArtGeneratorTest.cpp — a generator change without `make art` leaves the committed art
// silently behind: the program would ship images that no source describes any more.
#include "Art.h"

#include <QtTest>

class ArtGeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void committedPixelArtMatchesTheGenerator();
};

void ArtGeneratorTest::committedPixelArtMatchesTheGenerator()
{
    int compared = 0;
    for (const ArtGen::Asset& asset : ArtGen::AllAssets()) {
        // Icons and smooth buttons go through QPainter's antialiasing, which may shift a step between Qt
        // releases; the cells, cursors and strips are computed pixel by pixel and must match exactly.
        const bool exact = asset.path.startsWith("images/") || asset.path.startsWith("cursors/")
            || asset.path == "toolbar/colorbar.png" || asset.path == "toolbar/mainbar.png";
        const QImage committed(":/" + asset.path);
        QVERIFY2(!committed.isNull(), qPrintable(asset.path + " is not embedded"));
        QVERIFY2(committed.size() == asset.image.size(), qPrintable(asset.path));
        if (!exact)
            continue;
        const QImage::Format format
            = asset.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        QVERIFY2(committed.convertToFormat(format) == asset.image.convertToFormat(format),
            qPrintable(asset.path + " differs from the generator: run `make art`"));
        ++compared;
    }
    QCOMPARE(compared, 17 + 9 + 2); // cells, cursors, strips: none skipped by mistake
}

QTEST_MAIN(ArtGeneratorTest)
#include "ArtGeneratorTest.moc"
