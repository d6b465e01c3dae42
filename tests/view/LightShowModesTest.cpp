// The show's modes frame by frame: a frame that differs between two runs cannot be tested or trusted, a
// twinkle that goes dark looks broken, a wave that does not travel or repeat is no wave, and one-by-one in
// the wrong order shows a child a picture they did not draw in that order.
#include "LightShowModes.h"

#include "GlimmerixDoc.h"
#include "GlowRenderer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kCell = 16;

std::vector<CLamp> FullBoard()
{
    std::vector<CLamp> lamps;
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 40; ++col)
            lamps.push_back({ col * kCell, row * kCell, static_cast<EPegKind>((row + col) % 8),
                static_cast<int>(lamps.size()) });
    return lamps;
}

QImage Frame(ELightShowMode mode, const std::vector<CLamp>& lamps, std::uint32_t seed, double t)
{
    std::vector<CLampGain> gains;
    LightShowGains(mode, lamps, seed, t, gains);
    CGlowRenderer renderer(lamps, 1);
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::black);
    renderer.Render(frame, QPoint(0, 0), gains);
    return frame;
}

TEST(LightShowModes, SpaceStepsThroughEveryModeAndRoundAgain)
{
    ELightShowMode mode = ELightShowMode::Steady;
    std::vector<ELightShowMode> seen;
    for (int i = 0; i < kLightShowModeCount + 1; ++i)
        seen.push_back(mode = NextLightShowMode(mode));
    EXPECT_EQ(seen,
        (std::vector { ELightShowMode::Twinkle, ELightShowMode::Wave, ELightShowMode::OneByOne,
            ELightShowMode::Steady, ELightShowMode::Twinkle }));
    for (const int stored : { -1, 4, 1000 })
        EXPECT_EQ(LightShowModeFrom(stored), ELightShowMode::Steady) << stored;
    EXPECT_EQ(LightShowModeFrom(3), ELightShowMode::OneByOne);
}

// The same seed and moment give the same frame, pixel for pixel; another seed twinkles differently.
TEST(LightShowModes, FramesAreTheSameForTheSameSeedAndMoment)
{
    const std::vector<CLamp> lamps = FullBoard();
    for (const ELightShowMode mode :
        { ELightShowMode::Steady, ELightShowMode::Twinkle, ELightShowMode::Wave, ELightShowMode::OneByOne }) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(Frame(mode, lamps, 42, 1.37), Frame(mode, lamps, 42, 1.37));
    }
    EXPECT_NE(
        Frame(ELightShowMode::Twinkle, lamps, 42, 1.37), Frame(ELightShowMode::Twinkle, lamps, 43, 1.37));
    EXPECT_NE(
        Frame(ELightShowMode::Twinkle, lamps, 42, 1.37), Frame(ELightShowMode::Twinkle, lamps, 42, 2.37));
}

// Every peg keeps drifting on its own, never darker than a good part of its light, never above the still
// picture's; neighbours are not in step.
TEST(LightShowModes, TwinkleDriftsEachPegButNeverGoesDark)
{
    const std::vector<CLamp> lamps = FullBoard();
    std::vector<float> lowest(lamps.size(), 2.0f), highest(lamps.size(), -1.0f);
    std::vector<CLampGain> gains;
    for (double t = 0; t <= 6.0; t += 1.0 / 30) {
        LightShowGains(ELightShowMode::Twinkle, lamps, 5, t, gains);
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            lowest[i] = std::min(lowest[i], gains[i].core);
            highest[i] = std::max(highest[i], gains[i].core);
            ASSERT_EQ(gains[i].core, gains[i].halo);
        }
        std::vector<float> now;
        for (const CLampGain& g : gains)
            now.push_back(g.core);
        std::sort(now.begin(), now.end());
        ASSERT_GT(now.back() - now.front(), 0.2f) << "all pegs alike at " << t << " s";
    }
    EXPECT_GE(*std::min_element(lowest.begin(), lowest.end()), 0.4f) << "a peg went dark";
    EXPECT_LE(*std::max_element(highest.begin(), highest.end()), 1.0f);
    for (std::size_t i = 0; i < lamps.size(); ++i)
        ASSERT_GT(highest[i] - lowest[i], 0.2f) << "peg " << i << " hardly moved in 6 s";
}

// The brightest column of pegs moves from left to right, then starts again on the left.
TEST(LightShowModes, WaveSweepsFromLeftToRightAgainAndAgain)
{
    std::vector<CLamp> row;
    for (int col = 0; col < 40; ++col)
        row.push_back({ col * kCell, 0, EPegKind::Red, col });
    std::vector<CLampGain> gains;
    const auto crest = [&](double t) {
        LightShowGains(ELightShowMode::Wave, row, 1, t, gains);
        const auto top = std::max_element(gains.begin(), gains.end(),
            [](const CLampGain& a, const CLampGain& b) { return a.halo < b.halo; });
        EXPECT_GT(top->halo, 1.3f) << "no band of extra light at " << t << " s";
        return static_cast<int>(top - gains.begin());
    };
    std::vector<int> crests;
    for (double t = 0.6; t < 2.6; t += 0.4)
        crests.push_back(crest(t));
    EXPECT_TRUE(std::is_sorted(crests.begin(), crests.end())) << "the band must move right";
    EXPECT_LT(crests.front() + 20, crests.back());
    EXPECT_EQ(crest(0.6), crest(0.6 + 3.0)) << "the sweep starts again";
    EXPECT_GE(gains.front().core, 0.5f) << "pegs outside the band stay lit";
}

// From dark, the pegs come on one at a time in the order the child pushed them in, then those from the file
// row by row; all within 4 seconds, after which the picture is the still one.
TEST(LightShowModes, OneByOneLightsThePegsInTheSessionsOrder)
{
    CGlimmerixDoc doc;
    for (const auto& [col, row] : std::vector<std::pair<int, int>> { { 30, 20 }, { 2, 2 }, { 15, 9 } })
        doc.EditCell(col, row, EKeyForm::Click, EPegKind::Green);
    doc.m_mapPegs.SetAt("0,320", std::make_unique<CPeg>(0, 320, 0)); // as if from the file
    doc.m_mapPegs.SetAt("0,16", std::make_unique<CPeg>(1, 16, 0));
    const std::vector<CLamp> lamps = LampsOf(doc.m_mapPegs, doc.CellsInPlacementOrder());
    const std::vector<std::pair<int, int>> expected { { 480, 320 }, { 32, 32 }, { 240, 144 }, { 16, 0 },
        { 320, 0 } };

    QImage dark(640, 480, QImage::Format_RGB32);
    dark.fill(Qt::black);
    EXPECT_EQ(Frame(ELightShowMode::OneByOne, lamps, 1, 0), dark) << "the board starts dark";
    // Sampled finely, the moment each peg is fully on.
    std::vector<std::pair<double, std::pair<int, int>>> onAt;
    std::vector<bool> on(lamps.size(), false);
    std::vector<CLampGain> gains;
    const double settles = LightShowSettlesAt(ELightShowMode::OneByOne, lamps.size());
    for (double t = 0; t <= settles + 0.01; t += 0.005) {
        LightShowGains(ELightShowMode::OneByOne, lamps, 1, t, gains);
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            if (!on[i] && gains[i].core >= 1.0f) {
                on[i] = true;
                onAt.push_back({ t, { lamps[i].x, lamps[i].y } });
            }
        }
    }
    std::vector<std::pair<int, int>> order;
    for (std::size_t i = 0; i < onAt.size(); ++i) {
        order.push_back(onAt[i].second);
        if (i > 0) {
            EXPECT_GT(onAt[i].first, onAt[i - 1].first) << "two pegs came on together";
        }
    }
    EXPECT_EQ(order, expected);
    EXPECT_LE(settles, 4.0);
    EXPECT_EQ(Frame(ELightShowMode::OneByOne, lamps, 1, settles), Frame(ELightShowMode::Steady, lamps, 1, 0));
}

// However many pegs, one-by-one is done within 4 seconds, and only the still modes stand still.
TEST(LightShowModes, OneByOneIsDoneWithinFourSecondsForAFullBoard)
{
    const std::vector<CLamp> lamps = FullBoard();
    const double settles = LightShowSettlesAt(ELightShowMode::OneByOne, lamps.size());
    EXPECT_LE(settles, 4.0);
    std::vector<CLampGain> gains;
    LightShowGains(ELightShowMode::OneByOne, lamps, 1, settles, gains);
    EXPECT_TRUE(std::all_of(gains.begin(), gains.end(), [](const CLampGain& g) { return g.core == 1.0f; }));
    LightShowGains(ELightShowMode::OneByOne, lamps, 1, settles / 2, gains);
    const auto lit = std::count_if(gains.begin(), gains.end(), [](const CLampGain& g) { return g.core > 0; });
    EXPECT_GT(lit, 400);
    EXPECT_LT(lit, 800);

    EXPECT_EQ(LightShowSettlesAt(ELightShowMode::Steady, lamps.size()), 0.0);
    EXPECT_TRUE(std::isinf(LightShowSettlesAt(ELightShowMode::Twinkle, lamps.size())));
    EXPECT_TRUE(std::isinf(LightShowSettlesAt(ELightShowMode::Wave, lamps.size())));
}

} // namespace
