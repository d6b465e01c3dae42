// The glowing picture: every lit peg shows its own lit image, crisp, and a soft halo of its colour spills
// past its cell into the dark, adding up where neighbours' halos meet. It is drawn at the pixel size it is
// shown at, never scaled up afterwards, so it stays sharp at every zoom and pixel ratio; what a frame needs
// of each colour at that size is made once, so a frame costs little more than copying it.
#pragma once

#include "PegKinds.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class CMapStringToOb;

// How far a halo reaches past its 16x16 cell, in board pixels; from there on the board stays black.
inline constexpr int kHaloReach = 12;

// One lit peg.
struct CLamp {
    std::int32_t x = 0, y = 0; // its top-left board pixel, as the peg's m_nX and m_nY
    EPegKind kind = EPegKind::Red; // a colour
    int order = 0; // its place, from 0, when the pegs are switched on one by one
};

// How brightly a lamp shines in one frame, 1 being the still picture: its own image from 0 (dark) to 1,
// its halo from 0 to kMaxHaloGain. solid, from 0 to 1, is how much of the light around it its disc hides:
// a lamp switching on lets its lit neighbours' glow through at first, rather than stand as a dark hole in
// it. Values beyond are clamped.
struct CLampGain {
    float core = 1.0f;
    float halo = 1.0f;
    float solid = 1.0f;
};
inline constexpr float kMaxHaloGain = 3.0f;

// The pegs of a map as lamps in drawing order. A peg whose kind has no lit image is left out, and of
// records on the same pixel only the one drawn last, the one that is seen. Each lamp's order is its cell's
// place in lightingOrder (top-left pixels, as the document's placement order lists them); cells missing
// there come after, row by row.
std::vector<CLamp> LampsOf(
    const CMapStringToOb& pegs, std::span<const std::pair<std::int32_t, std::int32_t>> lightingOrder = {});

class CGlowRenderer {
public:
    // step: device pixels per board pixel, at least 1. lamps in drawing order: where two overlap, the
    // later one's image is the one seen.
    CGlowRenderer(std::vector<CLamp> lamps, int step);
    ~CGlowRenderer();
    CGlowRenderer(const CGlowRenderer&) = delete;
    CGlowRenderer& operator=(const CGlowRenderer&) = delete;

    int Step() const { return m_nStep; }
    const std::vector<CLamp>& Lamps() const { return m_lamps; }

    // The device pixels the lamps can light with the board's top-left pixel at device pixel origin;
    // everything outside stays black. Empty without lamps.
    QRect Reach(QPoint origin) const;

    // Draws one frame into frame (Format_RGB32, device pixels) with the board's top-left pixel at origin,
    // each lamp at its gain (one per lamp in Lamps() order; empty: the still picture). Writes every pixel
    // of Reach(origin) that lies inside frame and nothing else, so the rest of a black frame stays black.
    void Render(QImage& frame, QPoint origin, std::span<const CLampGain> gains = {});
    // The same, and every other pixel of frame black: a whole frame, each pixel written once.
    void RenderWhole(QImage& frame, QPoint origin, std::span<const CLampGain> gains = {});

private:
    struct SKindArt {
        bool made = false;
        std::vector<std::uint32_t> core; // 16 board rows of 16*step pixels
        std::vector<std::uint32_t> mask; // the same pixels: all ones on the disc, 0 where a halo may show
        std::vector<std::uint16_t> halo; // one row across the halo's width, 4 channels a pixel
    };
    // Lamps whose top-left board pixels share a row, by index into m_lamps in drawing order: their halos
    // rise and fall together from row to row, so a frame sums each row's halos once and then weighs them.
    struct SBand {
        std::int32_t y;
        std::vector<std::uint32_t> lamps;
        std::vector<std::uint32_t> byX; // the same from the left
        bool apart; // no two of them overlap
    };
    void MakeArt(EPegKind kind);
    // The lamps' own images and disc masks across the board row of device row deviceY.
    void BuildCoreRow(
        std::size_t firstBand, std::size_t endBand, int deviceY, QPoint origin, const QRect& area);

    std::vector<CLamp> m_lamps;
    int m_nStep;
    std::array<SKindArt, kColourCount> m_art;
    std::vector<std::uint16_t> m_weights; // the halo's rise and fall down its height, 65535 = full
    std::vector<SBand> m_bands; // by y, top first
    // Scratch of one frame, kept so a frame allocates nothing.
    std::vector<std::uint16_t> m_bandHalo; // per band, one row across the area, 4 channels a pixel
    std::vector<std::uint32_t> m_coreRow;
    std::vector<std::uint32_t> m_maskRow;
    std::vector<std::uint32_t> m_drawOrder;
    std::vector<std::uint16_t> m_coreGain; // per lamp: its image times this / 256
    std::vector<std::uint32_t> m_hide; // per lamp: what its disc hides of the halos' light, per channel
};

// The glowing picture as a file holds it: the lit canvas's kCanvasWidth x kCanvasHeight board pixels, each
// drawn as a scale x scale block (scale from 1), every lit peg glowing; a kind without a lit image is left
// out.
QImage DrawGlowingPicture(const CMapStringToOb& pegs, int scale = 1);

// The arithmetic of one row of a frame, apart so that its fast form can be checked against the plain one.
namespace GlowRow {
struct SHaloTerm {
    const std::uint16_t* halo; // 4 channels a pixel, 16384 = full
    std::uint16_t weight; // 65535 = full
};
// The instruction sets a row can be composed with, each wider than the one before.
enum class EVectorSet : std::int32_t { Plain, Sse2, Avx2, Avx512 };
std::vector<EVectorSet> VectorSets(); // those this processor runs, Plain first; the last is used
// out[i] = per channel the brighter of core[i] and the halos' weighted sum after its soft clamp, less
// mask[i]'s byte first (saturating: 0xff on a fully lit disc, which shows its own image alone, 0 where the
// halo shows). Every set gives the same pixels; ComposePlain is the one-pixel-at-a-time set.
void Compose(std::span<const SHaloTerm> halos, const std::uint32_t* core, const std::uint32_t* mask,
    std::uint32_t* out, int count);
void Compose(std::span<const SHaloTerm> halos, const std::uint32_t* core, const std::uint32_t* mask,
    std::uint32_t* out, int count, EVectorSet set);
void ComposePlain(std::span<const SHaloTerm> halos, const std::uint32_t* core, const std::uint32_t* mask,
    std::uint32_t* out, int count);
// to[i] = from[i] with each colour byte times gain/256 (gain below 256), opaque.
void Dim(std::uint32_t* to, const std::uint32_t* from, int count, std::uint16_t gain, EVectorSet set);
} // namespace GlowRow
