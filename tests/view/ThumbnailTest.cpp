// A thumbnail that crops, stretches or moves pegs shows a file manager a picture that is not in the file.
#include "Thumbnail.h"

#include "Board.h"
#include "BoardCanvas.h"
#include "MapStringToOb.h"
#include "Peg.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace {

// The brightest pixel of a region: a lit peg scaled down is dimmer, but never black.
int Brightest(const QImage& image, const QRect& region)
{
    int best = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            best = std::max(best, QColor(image.pixel(x, y)).value());
    return best;
}

} // namespace

TEST(Thumbnail, FitsTheSquareWithTheCanvasAspect)
{
    const CMapStringToOb empty;
    struct {
        int size, width, height;
    } const cases[] = { { 16, 16, 12 }, { 128, 128, 96 }, { 256, 256, 192 }, { 640, 640, 480 },
        { 641, 641, 481 }, { 1024, 641, 481 } }; // never larger than the canvas
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size);
        const QImage thumb = DrawThumbnail(empty, c.size);
        EXPECT_EQ(thumb.size(), QSize(c.width, c.height));
        EXPECT_EQ(Brightest(thumb, thumb.rect()), 0) << "an empty picture is all black";
    }
}

// Pegs in two opposite corners: a thumbnail that crops, or draws unscaled, loses one of them.
TEST(Thumbnail, KeepsPegsWhereTheyAreOnTheBoard)
{
    CMapStringToOb pegs;
    pegs.SetAt("0,0", std::make_unique<CPeg>(0, 0, 0));
    pegs.SetAt("29,39", std::make_unique<CPeg>(3, 624, 464));
    for (const int size : { 16, 128, 1024 }) {
        SCOPED_TRACE(::testing::Message() << "size " << size);
        const QImage thumb = DrawThumbnail(pegs, size);
        const int cellW = std::max(1, thumb.width() / 40), cellH = std::max(1, thumb.height() / 30);
        EXPECT_GT(Brightest(thumb, QRect(0, 0, cellW, cellH)), 0);
        EXPECT_GT(Brightest(thumb,
                      QRect(thumb.width() - cellW - 1, thumb.height() - cellH - 1, cellW + 1, cellH + 1)),
            0); // one pixel more: the black spare column and row scale to part of the last one
        EXPECT_EQ(Brightest(thumb,
                      QRect(thumb.width() / 3, thumb.height() / 3, thumb.width() / 3, thumb.height() / 3)),
            0)
            << "nothing in the middle";
    }
}

// The small board a thumbnail scales from, against the full canvas averaged block by block: an offset, a
// swapped channel or a rounding slip shows in some block of some factor.
TEST(Thumbnail, ReducedBoardIsTheMeanOfEachBlockOfTheCanvas)
{
    CMapStringToOb pegs;
    for (int k = 0; k < 8; ++k) // every colour, in corners, edges and the middle
        for (const auto& [row, column] :
            { std::pair { 0, 5 * k }, std::pair { 29, 39 - k }, std::pair { 10 + k, 17 } })
            pegs.SetAt(std::to_string(row) + "," + std::to_string(column),
                std::make_unique<CPeg>(k, column * kCellSize, row * kCellSize));
    QImage canvas = CreateCanvas();
    DrawLitPicture(canvas, pegs);
    for (const int factor : { 2, 4, 8, 16 }) {
        SCOPED_TRACE(::testing::Message() << "factor " << factor);
        const QImage reduced = DrawReducedLitBoard(pegs, factor);
        ASSERT_EQ(reduced.size(), QSize(kBoardWidth / factor, kBoardHeight / factor));
        int mismatches = 0;
        for (int y = 0; y < reduced.height(); ++y)
            for (int x = 0; x < reduced.width(); ++x) {
                int sums[3] = {};
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx) {
                        const QColor c = canvas.pixelColor(x * factor + dx, y * factor + dy);
                        sums[0] += c.red();
                        sums[1] += c.green();
                        sums[2] += c.blue();
                    }
                const QColor got = reduced.pixelColor(x, y);
                const int n = factor * factor;
                const int want[3] = { (sums[0] + n / 2) / n, (sums[1] + n / 2) / n, (sums[2] + n / 2) / n };
                mismatches += got.red() != want[0] || got.green() != want[1] || got.blue() != want[2];
            }
        EXPECT_EQ(mismatches, 0);
    }
}

// A file may put a peg anywhere: such a picture has no small board, and its thumbnail still shows the peg.
TEST(Thumbnail, APegOffTheHolesIsStillShown)
{
    CMapStringToOb pegs;
    pegs.SetAt("0,0", std::make_unique<CPeg>(2, 5, 7));
    EXPECT_TRUE(DrawReducedLitBoard(pegs, 2).isNull());
    for (const int size : { 16, 128, 256 }) {
        SCOPED_TRACE(::testing::Message() << "size " << size);
        const QImage thumb = DrawThumbnail(pegs, size);
        const int cellW = std::max(1, thumb.width() / 40), cellH = std::max(1, thumb.height() / 30);
        EXPECT_GT(Brightest(thumb, QRect(0, 0, 2 * cellW, 2 * cellH)), 0);
    }
}
