// A drawing fault shows a peg in the wrong hole, in the wrong order, over the spare column, or not at all.
#include "BoardCanvas.h"

#include "MapStringToOb.h"
#include "Peg.h"
#include "PegArt.h"
#include "PegKinds.h"
#include "PictureTestUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr QRgb kSentinel = 0xff123456u;
constexpr QRgb kBlack = 0xff000000u;

QImage SentinelCanvas()
{
    QImage canvas = CreateCanvas();
    canvas.fill(kSentinel);
    return canvas;
}

// Every pixel of the 16x16 cell at (x, y) against the image, or against one colour when image is null.
::testing::AssertionResult CellShows(const QImage& canvas, int x, int y, const QImage* image, QRgb colour = 0)
{
    for (int dy = 0; dy < 16; ++dy) {
        for (int dx = 0; dx < 16; ++dx) {
            const QRgb want = image ? image->pixel(dx, dy) : colour;
            const QRgb got = canvas.pixel(x + dx, y + dy);
            if (got != want)
                return ::testing::AssertionFailure() << "pixel (" << x + dx << "," << y + dy << ") is "
                                                     << std::hex << got << ", expected " << want;
        }
    }
    return ::testing::AssertionSuccess();
}

// "2,3" and "3,2" share bucket 6 and the key added last leads its chain, so the map visits the Purple
// peg first and the Yellow one covers it. Drawing in insertion order would show Purple.
// Kinds 8, -1 and 99 come only from files and must not stop the pegs after them: their keys fall in
// buckets 0 and 5, ahead of every drawable peg but Red's.
CMapStringToOb SmallPicture()
{
    return Picture({
        { "0,0", 0, 0, 0 },
        { "32,48", 1, 48, 32 },
        { "29,39", 7, 624, 464 },
        { "k8", 8, 16, 0 },
        { "kneg", -1, 32, 0 },
        { "k99", 99, 64, 0 },
        { "2,3", 3, 320, 240 },
        { "3,2", 6, 320, 240 },
        { "5,10", 4, 160, 80 },
    });
}

struct CellCase {
    int x, y;
    int kind; // -1: nothing drawn there (a hole when unlit, black when lit)
};

const CellCase kSmallPictureCells[] = {
    { 0, 0, 0 },
    { 48, 32, 1 },
    { 624, 464, 7 },
    { 160, 80, 4 },
    { 320, 240, 3 }, // map order, not insertion order
    { 16, 0, -1 }, // kind 8 is skipped
    { 32, 0, -1 }, // kind -1 is skipped
    { 64, 0, -1 }, // kind 99 is skipped
    { 624, 0, -1 },
    { 0, 464, -1 },
    { 336, 240, -1 },
};

} // namespace

TEST(DrawUnlitBoard, ShowsEachPegInItsHoleInMapOrderAndSkipsUnknownKinds)
{
    const CMapStringToOb pegs = SmallPicture();
    QImage canvas = SentinelCanvas();
    DrawUnlitBoard(canvas, pegs);
    for (const CellCase& c : kSmallPictureCells) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.x << "," << c.y);
        EXPECT_TRUE(CellShows(canvas, c.x, c.y,
            c.kind < 0 ? &PegArt::HoleImage() : PegArt::UnlitImage(static_cast<EPegKind>(c.kind))));
    }
}

TEST(DrawLitPicture, ShowsEachPegLitOnBlackAndReportsSkippedKinds)
{
    const CMapStringToOb pegs = SmallPicture();
    QImage canvas = SentinelCanvas();
    EXPECT_FALSE(DrawLitPicture(canvas, pegs)) << "the picture holds kinds without a lit image";
    for (const CellCase& c : kSmallPictureCells) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.x << "," << c.y);
        EXPECT_TRUE(CellShows(canvas, c.x, c.y,
            c.kind < 0 ? nullptr : PegArt::LitImage(static_cast<EPegKind>(c.kind)), kBlack));
    }

    const CMapStringToOb known = Picture({ { "0,0", 0, 0, 0 }, { "1,1", 5, 16, 16 } });
    EXPECT_TRUE(DrawLitPicture(canvas, known));
    EXPECT_TRUE(CellShows(canvas, 48, 32, nullptr, kBlack)) << "the previous picture was not cleared";
}

TEST(DrawUnlitBoard, TilesEveryHoleAndLeavesTheSpareColumnAndRowAlone)
{
    QImage canvas = SentinelCanvas();
    DrawUnlitBoard(canvas, CMapStringToOb());
    const QImage& hole = PegArt::HoleImage();
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            const QRgb want = (x < 640 && y < 480) ? hole.pixel(x % 16, y % 16) : kSentinel;
            ASSERT_EQ(canvas.pixel(x, y), want) << "pixel " << x << "," << y;
        }
    }
}

TEST(DrawLitPicture, BlackensTheWholeCanvasSpareColumnAndRowIncluded)
{
    QImage canvas = SentinelCanvas();
    EXPECT_TRUE(DrawLitPicture(canvas, CMapStringToOb()));
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            ASSERT_EQ(canvas.pixel(x, y), kBlack) << "pixel " << x << "," << y;
}

// A picture whose pegs all sit in holes is drawn a cell at a time; one peg anywhere else (a file may put it
// between holes, beside the board, over the spare column) must still cover its neighbours' parts in map
// order, exactly as copying every peg's image in turn does.
TEST(DrawBoard, APegOutsideTheHolesIsDrawnPegByPegInMapOrder)
{
    const PegAt kOutside[] = {
        { "between", 2, 8, 8 },
        { "spare", 5, 640, 32 },
        { "left", 4, -8, 64 },
        { "below", 3, 96, 472 },
    };
    for (const PegAt& outside : kOutside) {
        SCOPED_TRACE(outside.key);
        const CMapStringToOb pegs = [&] {
            CMapStringToOb map = SmallPicture();
            map.SetAt(outside.key, std::make_unique<CPeg>(outside.type, outside.x, outside.y));
            map.SetAt("0,1", std::make_unique<CPeg>(6, 16, 0)); // a neighbour of "between"
            return map;
        }();
        for (const bool lit : { false, true }) {
            SCOPED_TRACE(lit ? "lit" : "unlit");
            QImage expected = SentinelCanvas();
            if (lit)
                expected.fill(kBlack);
            else
                DrawUnlitBoard(expected, CMapStringToOb());
            pegs.ForEach([&](std::string_view, const CObject& value) {
                const auto& peg = static_cast<const CPeg&>(value);
                const auto kind = static_cast<EPegKind>(peg.m_nType);
                const QImage* art = lit ? PegArt::LitImage(kind) : PegArt::UnlitImage(kind);
                if (peg.m_nType >= 0 && peg.m_nType < 8 && art)
                    DrawCellImage(expected, peg.m_nX, peg.m_nY, *art);
            });
            QImage canvas = SentinelCanvas();
            if (lit)
                EXPECT_FALSE(DrawLitPicture(canvas, pegs)) << "the picture holds kinds without a lit image";
            else
                DrawUnlitBoard(canvas, pegs);
            EXPECT_TRUE(canvas == expected);
        }
    }
}

// Positions come from files unchecked: any int must clip, never write outside the canvas or crash.
struct ClipCase {
    const char* what;
    int x, y;
};

void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.what;
}

class DrawCellImageClip : public ::testing::TestWithParam<ClipCase> { };

TEST_P(DrawCellImageClip, CopiesExactlyThePartOnTheCanvas)
{
    const ClipCase& c = GetParam();
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb(x * 16, y * 16, 200));

    QImage canvas = SentinelCanvas();
    DrawCellImage(canvas, c.x, c.y, image);
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            const long long dx = static_cast<long long>(x) - c.x;
            const long long dy = static_cast<long long>(y) - c.y;
            const bool inside = dx >= 0 && dx < 16 && dy >= 0 && dy < 16;
            const QRgb want = inside ? image.pixel(static_cast<int>(dx), static_cast<int>(dy)) : kSentinel;
            ASSERT_EQ(canvas.pixel(x, y), want) << "pixel " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, DrawCellImageClip,
    ::testing::Values(ClipCase { "inside, off the cell grid", 5, 7 },
        ClipCase { "over the top-left corner", -8, -8 },
        ClipCase { "over the bottom-right corner", 632, 472 },
        ClipCase { "in the spare column only", 640, 16 }, ClipCase { "in the spare row only", 16, 480 },
        ClipCase { "just beyond the right edge", 641, 0 }, ClipCase { "beyond the board", 688, 0 },
        ClipCase { "just left of the canvas", -16, 0 }, ClipCase { "near INT_MAX", INT_MAX, INT_MAX - 3 },
        ClipCase { "near INT_MIN", INT_MIN, INT_MIN + 5 }),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return "case" + std::to_string(info.index); });
