// The show's ways of moving: how brightly each lamp shines at a moment of the show in each mode. Only the
// seed and the moment decide, so a frame can be drawn again exactly, and tested, at any time.
#pragma once

#include "GlowRenderer.h"

#include <cstdint>
#include <span>
#include <vector>

// Kept in the settings by number: never renumber.
enum class ELightShowMode : std::int32_t {
    Steady = 0, // the glowing picture, still
    Twinkle = 1, // each peg's brightness drifts on its own, never going dark
    Wave = 2, // a band of extra light sweeps across from left to right, again and again
    OneByOne = 3, // from dark, the pegs switch on one at a time in their order, then the picture stays
};
inline constexpr int kLightShowModeCount = 4;

// Where the mode last chosen is kept in the settings.
inline constexpr char kLightShowSettingsKey[] = "Settings/LightShow";

// The mode after mode, round again after the last: what Space steps to in the show.
ELightShowMode NextLightShowMode(ELightShowMode mode);
// The mode a stored number names; Steady for any number that names none.
ELightShowMode LightShowModeFrom(int value);

// Each lamp's brightness t seconds into mode (t from 0), gains resized to one per lamp in lamps' order.
// The same mode, lamps, seed and t give the same gains.
void LightShowGains(ELightShowMode mode, std::span<const CLamp> lamps, std::uint32_t seed, double t,
    std::vector<CLampGain>& gains);

// The moment (seconds into mode) from which the picture no longer changes: 0 for Steady, the moment the last
// peg is fully on for One by One (at most 4 seconds), infinity for the modes that keep moving.
double LightShowSettlesAt(ELightShowMode mode, std::size_t lampCount);
