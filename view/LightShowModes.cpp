// The modes' brightness over time.
#include "LightShowModes.h"

#include "Board.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Twinkle: a lamp's brightness is a middle level plus two slow swings of its own periods, 1 to 3 seconds.
// The first outweighs the second, so they never cancel into a peg that stands still; at their lowest
// together the peg still shows a little under half its light.
constexpr double kTwinkleMiddle = 0.72;
constexpr double kTwinkleSwing1 = 0.22, kTwinkleSwing2 = 0.06;
constexpr double kTwinkleShortest = 1.0, kTwinkleLongest = 3.0;

// Wave: the band's half-width in board pixels and the time it takes to cross the board and its own width.
constexpr double kWaveHalfWidth = 96.0;
constexpr double kWavePeriod = 3.0;
constexpr double kWaveRest = 0.55; // the pegs the band is not on
constexpr double kWaveCoreLift = 1.0 - kWaveRest;
constexpr double kWaveHaloLift = 1.45;

// One by one: a short dark pause, each peg fading up over kFade, the next following after kPace or sooner,
// so that even a full board is on within kWithin.
constexpr double kLead = 0.3;
constexpr double kFade = 0.2;
constexpr double kPace = 0.3;
constexpr double kWithin = 4.0;

// A lamp's own random numbers in [0, 1), from the seed and its position alone.
double Random01(std::uint32_t seed, const CLamp& lamp, std::uint32_t salt)
{
    std::uint64_t h
        = (std::uint64_t { static_cast<std::uint32_t>(lamp.x) } << 32 | static_cast<std::uint32_t>(lamp.y))
        ^ (std::uint64_t { seed } << 17) ^ (std::uint64_t { salt } * 0x9e3779b97f4a7c15ull);
    // splitmix64's finaliser: neighbouring pegs get unrelated numbers.
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

double SmoothStep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

double OneByOneInterval(std::size_t lampCount)
{
    if (lampCount < 2)
        return 0.0;
    return std::min(kPace, (kWithin - kLead - kFade) / static_cast<double>(lampCount - 1));
}

} // namespace

ELightShowMode NextLightShowMode(ELightShowMode mode)
{
    return static_cast<ELightShowMode>((static_cast<int>(mode) + 1) % kLightShowModeCount);
}

ELightShowMode LightShowModeFrom(int value)
{
    return value >= 0 && value < kLightShowModeCount ? static_cast<ELightShowMode>(value)
                                                     : ELightShowMode::Steady;
}

void LightShowGains(ELightShowMode mode, std::span<const CLamp> lamps, std::uint32_t seed, double t,
    std::vector<CLampGain>& gains)
{
    gains.assign(lamps.size(), CLampGain {});
    switch (mode) {
    case ELightShowMode::Steady:
        return;
    case ELightShowMode::Twinkle:
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            const CLamp& lamp = lamps[i];
            const double period1
                = kTwinkleShortest + (kTwinkleLongest - kTwinkleShortest) * Random01(seed, lamp, 1);
            const double period2
                = kTwinkleShortest + (kTwinkleLongest - kTwinkleShortest) * Random01(seed, lamp, 2);
            const double b = kTwinkleMiddle
                + kTwinkleSwing1 * std::sin(kTwoPi * (t / period1 + Random01(seed, lamp, 3)))
                + kTwinkleSwing2 * std::sin(kTwoPi * (t / period2 + Random01(seed, lamp, 4)));
            gains[i] = { static_cast<float>(b), static_cast<float>(b) };
        }
        return;
    case ELightShowMode::Wave: {
        const double travel = kBoardWidth + 2.0 * kWaveHalfWidth;
        const double phase = t / kWavePeriod - std::floor(t / kWavePeriod);
        const double centre = -kWaveHalfWidth + travel * phase;
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            const double d = (lamps[i].x + kCellSize / 2.0 - centre) / kWaveHalfWidth;
            const double c = std::abs(d) < 1.0 ? std::cos(d * std::numbers::pi / 2.0) : 0.0;
            const double lift = c * c;
            gains[i] = { static_cast<float>(kWaveRest + kWaveCoreLift * lift),
                static_cast<float>(kWaveRest + kWaveHaloLift * lift) };
        }
        return;
    }
    case ELightShowMode::OneByOne: {
        const double interval = OneByOneInterval(lamps.size());
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            const double on = SmoothStep((t - kLead - lamps[i].order * interval) / kFade);
            // Its disc hides its neighbours' glow only as it grows bright enough to stand out from it.
            gains[i] = { static_cast<float>(on), static_cast<float>(on), static_cast<float>(on * on) };
        }
        return;
    }
    }
}

double LightShowSettlesAt(ELightShowMode mode, std::size_t lampCount)
{
    switch (mode) {
    case ELightShowMode::Steady:
        return 0.0;
    case ELightShowMode::OneByOne:
        return kLead
            + (lampCount > 0 ? static_cast<double>(lampCount - 1) * OneByOneInterval(lampCount) : 0.0)
            + kFade;
    case ELightShowMode::Twinkle:
    case ELightShowMode::Wave:
        break;
    }
    return std::numeric_limits<double>::infinity();
}
