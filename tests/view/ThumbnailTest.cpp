// A thumbnail that crops, stretches or moves pegs shows a file manager a picture that is not in the file.
#include "Thumbnail.h"

#include "MapStringToOb.h"
#include "Peg.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <memory>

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
