// The glowing picture: a halo that stops short, spills too far or washes out, a neighbour that does not add
// its light, a blurred peg, a wrong fast path or a stray pixel outside the picture's reach all show on screen
// and in the --glow export.
#include "GlowRenderer.h"

#include "BoardCanvas.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PegArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr QRgb kBlack = 0xff000000u;
constexpr int kCell = 16;

struct PegAt {
    int kind, x, y; // board pixels
};

CMapStringToOb Picture(const std::vector<PegAt>& pegs)
{
    CMapStringToOb map;
    for (const PegAt& p : pegs)
        map.SetAt(std::to_string(p.x) + "," + std::to_string(p.y), std::make_unique<CPeg>(p.kind, p.x, p.y));
    return map;
}

int Brightest(QRgb pixel)
{
    return std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
}

// How far board pixel (x, y) lies outside the cell whose top-left is (left, top): 0 inside, else the larger
// of the distances across and down from the cell's edge, counted so that the first pixel outside is 0.
int BeyondCell(int x, int y, int left, int top)
{
    const int dx = x < left ? left - 1 - x : x >= left + kCell ? x - left - kCell : -1;
    const int dy = y < top ? top - 1 - y : y >= top + kCell ? y - top - kCell : -1;
    return std::max(dx, dy);
}

// The lit disc without its smoothed rim: a picture there is the lit image, untouched by any halo.
bool OnSolidDisc(int x, int y)
{
    const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
    return dx * dx + dy * dy <= 49.0;
}

struct ReachCase {
    EPegKind kind;
    int scale;
};

class HaloReachTest : public ::testing::TestWithParam<ReachCase> { };

// Seen 4 board pixels past each edge of a lone peg's cell; from 12 on, black, whatever the scale.
TEST_P(HaloReachTest, ShinesFourPixelsPastTheCellAndIsGoneByTwelve)
{
    const auto [kind, scale] = GetParam();
    constexpr int kLeft = 20 * kCell, kTop = 15 * kCell;
    const QImage glow = DrawGlowingPicture(Picture({ { static_cast<int>(kind), kLeft, kTop } }), scale);
    ASSERT_EQ(glow.size(), QSize(kCanvasWidth * scale, kCanvasHeight * scale));

    // The first device pixel 4 board pixels out, on the cell's middle line, in each direction.
    const int mid = (kTop + kCell / 2) * scale;
    const int across = (kLeft + kCell / 2) * scale;
    const QPoint fourOut[] = { { (kLeft + kCell + 4) * scale, mid }, { (kLeft - 4) * scale - 1, mid },
        { across, (kTop + kCell + 4) * scale }, { across, (kTop - 4) * scale - 1 } };
    for (const QPoint at : fourOut)
        EXPECT_GE(Brightest(glow.pixel(at)), 40) << "no halo at device pixel " << at.x() << "," << at.y();

    int lit = 0, strayLight = 0;
    for (int y = 0; y < glow.height(); ++y)
        for (int x = 0; x < glow.width(); ++x) {
            if (BeyondCell(x / scale, y / scale, kLeft, kTop) >= 12)
                strayLight += glow.pixel(x, y) != kBlack;
            else if (BeyondCell(x / scale, y / scale, kLeft, kTop) >= 0)
                lit += glow.pixel(x, y) != kBlack;
        }
    EXPECT_EQ(strayLight, 0) << "pixels lit 12 or more board pixels past the cell";
    EXPECT_GT(lit, 0);
}

INSTANTIATE_TEST_SUITE_P(KindsAndScales, HaloReachTest,
    ::testing::Values(ReachCase { EPegKind::Red, 1 }, ReachCase { EPegKind::Blue, 1 },
        ReachCase { EPegKind::Green, 1 }, ReachCase { EPegKind::Yellow, 1 },
        ReachCase { EPegKind::Orange, 1 }, ReachCase { EPegKind::Aqua, 1 }, ReachCase { EPegKind::Purple, 1 },
        ReachCase { EPegKind::Clear, 1 }, ReachCase { EPegKind::Blue, 2 }, ReachCase { EPegKind::Clear, 3 }),
    [](const ::testing::TestParamInfo<ReachCase>& info) {
        std::string name(FindColour(info.param.kind)->art); // "red" -> "RedAtScale1"
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name + "AtScale" + std::to_string(info.param.scale);
    });

// Where halos meet their light adds up: the corner four pegs share glows far brighter than a lone peg's
// corner, and a row of pegs shines further than one peg.
TEST(GlowingPicture, NeighboursHalosAddUp)
{
    constexpr int kLeft = 10 * kCell, kTop = 10 * kCell;
    const QImage lone = DrawGlowingPicture(Picture({ { 0, kLeft, kTop } }));
    const QImage block = DrawGlowingPicture(Picture({ { 0, kLeft, kTop }, { 0, kLeft + kCell, kTop },
        { 0, kLeft, kTop + kCell }, { 0, kLeft + kCell, kTop + kCell } }));
    const QPoint corner(kLeft + kCell - 1, kTop + kCell - 1); // the lone peg's own bottom-right corner
    EXPECT_GE(qRed(block.pixel(corner)), 2 * qRed(lone.pixel(corner)))
        << qRed(block.pixel(corner)) << " with neighbours, " << qRed(lone.pixel(corner)) << " alone";

    std::vector<PegAt> row;
    for (int col = 8; col <= 12; ++col)
        row.push_back({ 0, col * kCell, kTop });
    const QImage line = DrawGlowingPicture(Picture(row));
    const QPoint above(kLeft + kCell, kTop - 5); // 4 pixels above the gap the lone peg's right edge leaves
    EXPECT_GE(qRed(line.pixel(above)), qRed(lone.pixel(above)) + 20)
        << qRed(line.pixel(above)) << " above a row, " << qRed(lone.pixel(above)) << " beside a lone peg";
}

// However many halos add up, the light keeps its colour: a colour's missing channels stay as dark as its
// own lit image has them, so a crowd of pegs never washes out to white.
TEST(GlowingPicture, AFullBoardKeepsItsColour)
{
    for (const EPegKind kind : { EPegKind::Red, EPegKind::Blue, EPegKind::Green, EPegKind::Yellow,
             EPegKind::Orange, EPegKind::Aqua, EPegKind::Purple }) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::vector<PegAt> all;
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                all.push_back({ static_cast<int>(kind), col * kCell, row * kCell });
        const QImage glow = DrawGlowingPicture(Picture(all));
        const QImage& lit = *PegArt::LitImage(kind);
        const QRgb rim = lit.pixel(8, 0);
        int litBlue = 0;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                litBlue = std::max(litBlue, qBlue(lit.pixel(x, y)));
        int brightest = 0, blue = 0;
        for (int y = 0; y < glow.height(); ++y)
            for (int x = 0; x < glow.width(); ++x) {
                brightest = std::max(brightest, Brightest(glow.pixel(x, y)));
                blue = std::max(blue, qBlue(glow.pixel(x, y)));
            }
        if (qBlue(rim) == 0) {
            EXPECT_LE(blue, litBlue);
        }
        EXPECT_LE(brightest, 255);
        // The gaps between the discs glow, brighter than a dim corner of a lone lit peg.
        EXPECT_GE(Brightest(glow.pixel(kCell * 5 - 1, kCell * 5 - 1)), 200);
    }
}

TEST(GlowingPicture, TheBoardBetweenDistantPegsStaysBlack)
{
    const QImage glow
        = DrawGlowingPicture(Picture({ { 2, 5 * kCell, 15 * kCell }, { 4, 30 * kCell, 15 * kCell } }));
    for (int y = 0; y < glow.height(); ++y)
        for (int x = 6 * kCell + 12; x < 30 * kCell - 12; ++x)
            ASSERT_EQ(glow.pixel(x, y), kBlack) << "pixel " << x << "," << y;
}

// Each peg is drawn at the size it is seen: its disc in exact blocks of its lit image, its halo smooth
// from device pixel to device pixel, not in blocks as an enlarged picture would show it.
TEST(GlowingPicture, CrispDiscsAndSmoothHalosAtScaleTwo)
{
    constexpr int kLeft = 20 * kCell, kTop = 15 * kCell, kScale = 2;
    for (const EPegKind kind : { EPegKind::Red, EPegKind::Clear }) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QImage glow = DrawGlowingPicture(Picture({ { static_cast<int>(kind), kLeft, kTop } }), kScale);
        const QImage& lit = *PegArt::LitImage(kind);
        int wrong = 0;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                if (!OnSolidDisc(x, y))
                    continue;
                for (int j = 0; j < kScale; ++j)
                    for (int i = 0; i < kScale; ++i)
                        wrong += glow.pixel((kLeft + x) * kScale + i, (kTop + y) * kScale + j)
                            != lit.pixel(x, y);
            }
        EXPECT_EQ(wrong, 0) << "disc pixels that are not the lit image's";

        int smoothSteps = 0;
        for (int y = kTop * kScale; y < (kTop + kCell) * kScale; ++y)
            for (int x = (kLeft + kCell) * kScale; x + 1 < (kLeft + kCell + 12) * kScale; x += kScale)
                smoothSteps += glow.pixel(x, y) != glow.pixel(x + 1, y);
        EXPECT_GT(smoothSteps, 100) << "the halo is made of blocks";
    }
}

// Records on one pixel: only the one drawn last is seen and glows; kinds without a lit image are left out;
// pegs off the cell grid or far off the board are drawn where they are or not at all.
TEST(GlowingPicture, OddRecordsAsTheLitPictureHasThem)
{
    CMapStringToOb twice;
    twice.SetAt("2,3", std::make_unique<CPeg>(6, 48, 32));
    twice.SetAt("32,48", std::make_unique<CPeg>(3, 48, 32));
    int last = -1;
    twice.ForEach(
        [&last](std::string_view, const CObject& peg) { last = static_cast<const CPeg&>(peg).m_nType; });
    EXPECT_EQ(DrawGlowingPicture(twice), DrawGlowingPicture(Picture({ { last, 48, 32 } })));

    EXPECT_EQ(DrawGlowingPicture(Picture({ { 0, 64, 64 }, { 8, 96, 64 }, { -1, 64, 96 }, { 99, 96, 96 } })),
        DrawGlowingPicture(Picture({ { 0, 64, 64 } })));

    const QImage offGrid = DrawGlowingPicture(Picture({ { 1, 203, 117 } }));
    const QImage& lit = *PegArt::LitImage(EPegKind::Blue);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (OnSolidDisc(x, y)) {
                ASSERT_EQ(offGrid.pixel(203 + x, 117 + y), lit.pixel(x, y));
            }

    EXPECT_EQ(
        DrawGlowingPicture(Picture({ { 0, INT_MAX - 3, INT_MIN + 5 }, { 2, -40, 500 } })), CreateCanvas());
    const QImage cut = DrawGlowingPicture(Picture({ { 2, -8, -8 } }));
    EXPECT_EQ(cut.pixel(0, 0), PegArt::LitImage(EPegKind::Green)->pixel(8, 8));
}

// A frame is drawn into the show's screen image again and again: it must cover the picture's whole reach
// and leave every pixel outside it as it was.
TEST(GlowRenderer, WritesItsReachAndNothingElse)
{
    constexpr QRgb kMarker = 0xff123456u;
    CGlowRenderer renderer(LampsOf(Picture({ { 0, 0, 0 }, { 5, 624, 464 } })), 2);
    QImage frame(1500, 1100, QImage::Format_RGB32);
    frame.fill(kMarker);
    const QPoint origin(100, 60);
    renderer.Render(frame, origin);
    const QRect reach = renderer.Reach(origin);
    EXPECT_EQ(reach, QRect(QPoint(100 - 24, 60 - 24), QPoint(100 + 1280 + 24 - 1, 60 + 960 + 24 - 1)));
    int outsideTouched = 0, insideUntouched = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const bool marked = frame.pixel(x, y) == kMarker;
            if (reach.contains(x, y))
                insideUntouched += marked;
            else
                outsideTouched += !marked;
        }
    EXPECT_EQ(outsideTouched, 0);
    EXPECT_EQ(insideUntouched, 0);

    // Clipped by the frame's edges on every side, it still draws what falls inside.
    QImage small(300, 200, QImage::Format_RGB32);
    small.fill(kMarker);
    renderer.Render(small, QPoint(-10, -10));
    EXPECT_EQ(small.pixel(0, 0), PegArt::LitImage(EPegKind::Red)->pixel(5, 5));
    EXPECT_NE(small.pixel(299, 199), kMarker);
}

// Gains dim a lamp's own image and its halo; dark lamps leave no disc behind in a neighbour's light.
TEST(GlowRenderer, GainsDimTheLampAndItsHalo)
{
    const std::vector<CLamp> lamps = LampsOf(Picture({ { 0, 160, 160 }, { 1, 176, 160 } }));
    ASSERT_EQ(lamps.size(), 2u);
    CGlowRenderer renderer(lamps, 1);
    const auto draw = [&](std::vector<CLampGain> gains) {
        QImage frame(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
        frame.fill(kBlack);
        renderer.Render(frame, QPoint(0, 0), gains);
        return frame;
    };
    const QImage full = draw({ { 1, 1 }, { 1, 1 } });
    EXPECT_EQ(full, draw({}));
    const int redAt = lamps[0].kind == EPegKind::Red ? 0 : 1;
    std::vector<CLampGain> half(2, CLampGain { 1, 1 });
    half[redAt] = { 0.5f, 0.5f };
    const QImage dimmed = draw(half);
    const QPoint centre(168, 160 + 6), haloAbove(168, 160 - 4);
    EXPECT_NEAR(qRed(dimmed.pixel(centre)), qRed(full.pixel(centre)) / 2.0, 2);
    EXPECT_LT(qRed(dimmed.pixel(haloAbove)), qRed(full.pixel(haloAbove)));

    std::vector<CLampGain> dark(2, CLampGain { 1, 1 });
    dark[redAt] = { 0, 0 };
    const QImage blueOnly = draw(dark);
    CGlowRenderer alone(LampsOf(Picture({ { 1, 176, 160 } })), 1);
    QImage expected(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    expected.fill(kBlack);
    alone.Render(expected, QPoint(0, 0));
    EXPECT_EQ(blueOnly, expected);

    // A dim disc that hides nothing lets the neighbour's glow through; a solid one shows its dim image.
    const QPoint edge(160 + 14, 160 + 8); // on the red disc, next to the blue peg
    std::vector<CLampGain> seeThrough(2, CLampGain { 1, 1 });
    seeThrough[redAt] = { 0.1f, 0.1f, 0.0f };
    EXPECT_GE(qBlue(draw(seeThrough).pixel(edge)), qBlue(blueOnly.pixel(edge)));
    seeThrough[redAt].solid = 1;
    EXPECT_EQ(draw(seeThrough).pixel(edge) & 0xffffff,
        (((PegArt::LitImage(EPegKind::Red)->pixel(14, 8) >> 16 & 0xff) * 26 >> 8) << 16));
}

// Every set of wide registers the processor runs must give exactly the one-pixel-at-a-time result, for
// every number of halo terms and every row length, including the pixels left over after the last whole
// register.
TEST(GlowRow, FastComposeMatchesThePlainOne)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any16(0, 65535);
    for (int terms = 0; terms <= 5; ++terms)
        for (const int count : { 0, 1, 3, 4, 15, 16, 17, 33, 100 }) {
            SCOPED_TRACE(::testing::Message() << terms << " terms, " << count << " pixels");
            std::vector<std::vector<std::uint16_t>> halos(
                terms, std::vector<std::uint16_t>(std::size_t(count) * 4));
            std::vector<GlowRow::SHaloTerm> list;
            for (auto& halo : halos) {
                for (std::size_t i = 0; i < halo.size(); ++i)
                    halo[i] = i % 4 == 3 ? 0 : static_cast<std::uint16_t>(any16(random) / (1 + i % 3));
                list.push_back({ halo.data(), static_cast<std::uint16_t>(any16(random)) });
            }
            std::vector<std::uint32_t> core(count), mask(count), fast(count + 1, 7), plain(count + 1, 7);
            for (int i = 0; i < count; ++i) {
                core[i] = 0xff000000u | static_cast<std::uint32_t>(any16(random)) << 8 | any16(random) % 256;
                mask[i] = random() % 3 == 0 ? 0u
                    : random() % 2          ? 0xffffffffu
                                            : static_cast<std::uint32_t>(random());
            }
            GlowRow::ComposePlain(list, core.data(), mask.data(), plain.data(), count);
            for (const GlowRow::EVectorSet set : GlowRow::VectorSets()) {
                SCOPED_TRACE(::testing::Message() << "set " << static_cast<int>(set));
                std::fill(fast.begin(), fast.end(), 7u);
                GlowRow::Compose(list, core.data(), mask.data(), fast.data(), count, set);
                EXPECT_EQ(fast, plain);
                EXPECT_EQ(fast[count], 7u) << "wrote past the row";
            }
        }
}

// Dimming a lamp's image: the same bytes from every set, each colour byte scaled, the pixel opaque.
TEST(GlowRow, EverySetDimsAlike)
{
    std::mt19937 random(11);
    std::vector<std::uint32_t> from(37);
    for (std::uint32_t& pixel : from)
        pixel = static_cast<std::uint32_t>(random());
    for (const std::uint16_t gain : { 0, 1, 128, 255 }) {
        std::vector<std::uint32_t> plain(from.size() + 1, 7), fast(from.size() + 1, 7);
        GlowRow::Dim(
            plain.data(), from.data(), static_cast<int>(from.size()), gain, GlowRow::EVectorSet::Plain);
        for (std::size_t i = 0; i < from.size(); ++i) {
            ASSERT_EQ(plain[i] >> 24, 0xffu);
            ASSERT_EQ(plain[i] >> 16 & 0xff, (from[i] >> 16 & 0xff) * gain >> 8);
        }
        for (const GlowRow::EVectorSet set : GlowRow::VectorSets()) {
            SCOPED_TRACE(::testing::Message() << "gain " << gain << ", set " << static_cast<int>(set));
            std::fill(fast.begin(), fast.end(), 7u);
            GlowRow::Dim(fast.data(), from.data(), static_cast<int>(from.size()), gain, set);
            EXPECT_EQ(fast, plain);
        }
    }
}

// Lamps are the pegs in drawing order, one per pixel, ranked for the one-by-one show by the order given,
// the rest after them row by row.
TEST(Lamps, RankedByTheLightingOrderThenRowByRow)
{
    const CMapStringToOb pegs
        = Picture({ { 0, 32, 0 }, { 1, 0, 16 }, { 2, 16, 0 }, { 3, 48, 48 }, { 4, 0, 48 } });
    const std::vector<std::pair<std::int32_t, std::int32_t>> order { { 48, 48 }, { 999, 999 }, { 0, 16 } };
    std::vector<CLamp> lamps = LampsOf(pegs, order);
    ASSERT_EQ(lamps.size(), 5u);
    std::sort(lamps.begin(), lamps.end(), [](const CLamp& a, const CLamp& b) { return a.order < b.order; });
    std::vector<std::pair<int, int>> seen;
    for (const CLamp& lamp : lamps)
        seen.emplace_back(lamp.x, lamp.y);
    EXPECT_EQ(
        seen, (std::vector<std::pair<int, int>> { { 48, 48 }, { 0, 16 }, { 16, 0 }, { 32, 0 }, { 0, 48 } }));
    EXPECT_EQ(lamps.back().order, 4) << "ranks run 0, 1, 2, ... even where the order names an empty cell";
}

} // namespace
