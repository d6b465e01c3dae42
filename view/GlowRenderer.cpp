// The glow by rows. A halo is the product of one fall-off across and one down, so each band of lamps that
// share a row sums its halos once per frame into one row of light; every pixel row of the frame is then a
// few weighted sums of those rows, a soft clamp and the lamps' own images, in 16-bit fixed point.
#include "GlowRenderer.h"

#include "Board.h"
#include "BoardCanvas.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PegArt.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <tuple>
#include <unordered_map>

#if defined(__SSE2__)
#include <immintrin.h> // all sets: the wider ones are used only where the processor has them
#endif

namespace {

constexpr int kCell = kCellSize;
constexpr int kHaloSpan = kCell + 2 * kHaloReach; // board pixels across a whole halo
constexpr std::uint32_t kAlpha = 0xff000000u;
// A mask pixel is taken from the halo's light byte by byte: nothing where the halo shows, everything on a
// fully lit disc, which shows its own image alone.
constexpr std::uint32_t kHaloShows = 0;
constexpr std::uint32_t kDiscHides = 0xffffffffu;
// Light in a halo row: 16384 is a channel at full brightness; sums may reach 4 before they saturate.
constexpr double kFullLight = 16384.0;
// Halo rows hold their light times kMaxHaloGain, so a lamp's gain fits a 16-bit multiplier.
constexpr double kHaloPrescale = kMaxHaloGain;
// The halo's brightness at its cell's middle, in the peg's rim colour. The disc hides that middle; this
// sets how bright the light is where it leaves the disc and how far it is seen.
constexpr double kHaloStrength = 1.0;

// The halo's fall-off along one axis, u board pixels from the cell's middle: 1 there, smooth like a
// bell, and exactly 0 from kHaloReach past the cell's edge on, so far pegs leave the board black.
double Falloff(double u)
{
    const double r = u / (kCell / 2.0 + kHaloReach);
    if (std::abs(r) >= 1.0)
        return 0.0;
    const double f = 1.0 - r * r;
    return f * f * f;
}

// Pixel (x, y) of a lit image shows the disc itself, untouched by any halo, when its middle lies within
// a pixel of the disc's edge. The edge's own pixels are smoothed into the dark around the disc: there,
// as in the dark corners, the brighter of the image and the halo is seen, so a crowd of pegs shows no
// dark seams between its discs.
bool OnDisc(int x, int y)
{
    constexpr double kSolid = kCell / 2.0 - 1.0;
    const double dx = x + 0.5 - kCell / 2.0, dy = y + 0.5 - kCell / 2.0;
    return dx * dx + dy * dy <= kSolid * kSolid;
}

std::uint16_t ToU16(double v)
{
    return static_cast<std::uint16_t>(std::clamp(std::lround(v), 0L, 65535L));
}

// One lane of the compose: the soft clamp x - x^2/4 (in units of full light) turns sums up to 2 into
// brightness up to 1 with a smooth shoulder, so crowded halos grow brighter without turning white.
constexpr std::uint32_t ToneLane(std::uint32_t light)
{
    const std::uint32_t x = std::min<std::uint32_t>(light, 32768u);
    const std::uint32_t y = x - ((x * x) >> 16);
    return (y * 1020u) >> 16;
}

// std::fill_n at this build's optimisation stores one pixel at a time; rows are filled for every frame.
// A long run goes to the C library's wide-character fill, which stores with the widest registers the
// processor has: a pixel is as wide as a wide character here.
void FillPixels(std::uint32_t* to, std::int64_t count, std::uint32_t value)
{
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        constexpr std::int64_t kLongRun = 64;
        if (count >= kLongRun) {
            std::wmemset(
                reinterpret_cast<wchar_t*>(to), static_cast<wchar_t>(value), static_cast<std::size_t>(count));
            return;
        }
    }
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; count >= 4; count -= 4, to += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), four);
#endif
    std::fill_n(to, count, value);
}

void AddHaloPlain(std::uint16_t* to, const std::uint16_t* from, int lanes, std::uint16_t gain)
{
    for (int i = 0; i < lanes; ++i)
        to[i] = static_cast<std::uint16_t>(
            std::min<std::uint32_t>(65535u, to[i] + ((std::uint32_t { from[i] } * gain) >> 16)));
}

void CopyCorePlain(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t gain)
{
    for (int i = 0; i < count; ++i) {
        std::uint32_t out = kAlpha;
        for (int shift = 0; shift < 24; shift += 8)
            out |= ((((from[i] >> shift) & 0xffu) * gain) >> 8) << shift;
        to[i] = out;
    }
}

// Each halo row is added in: a lamp's row times its gain, saturating.
void AddHalo(std::uint16_t* to, const std::uint16_t* from, int lanes, std::uint16_t gain)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i g = _mm_set1_epi16(static_cast<short>(gain));
    for (; i + 8 <= lanes; i += 8) {
        auto* at = reinterpret_cast<__m128i*>(to + i);
        const __m128i add = _mm_mulhi_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), g);
        _mm_storeu_si128(at, _mm_adds_epu16(_mm_loadu_si128(at), add));
    }
#endif
    AddHaloPlain(to + i, from + i, lanes - i, gain);
}

#if defined(__SSE2__)

namespace Sse2 {
using V = __m128i;
constexpr int kPixels = 4;
inline V Load(const void* p)
{
    return _mm_loadu_si128(static_cast<const V*>(p));
}
inline void Store(void* p, V v)
{
    _mm_storeu_si128(static_cast<V*>(p), v);
}
inline V Broadcast(std::uint16_t v)
{
    return _mm_set1_epi16(static_cast<short>(v));
}
inline V MulHi(V a, V b)
{
    return _mm_mulhi_epu16(a, b);
}
inline V AddSat(V a, V b)
{
    return _mm_adds_epu16(a, b);
}
inline V SubSat(V a, V b)
{
    return _mm_subs_epu16(a, b);
}
inline V Sub(V a, V b)
{
    return _mm_sub_epi16(a, b);
}
inline V SubSatU8(V a, V b)
{
    return _mm_subs_epu8(a, b);
}
inline V MaxU8(V a, V b)
{
    return _mm_max_epu8(a, b);
}
inline V PackToBytes(V a, V b)
{
    return _mm_packus_epi16(a, b);
}
inline V Broadcast32(std::uint32_t v)
{
    return _mm_set1_epi32(static_cast<int>(v));
}
inline V Widen(V v)
{
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
inline V WidenHigh(V v)
{
    return _mm_unpackhi_epi8(v, _mm_setzero_si128());
}
inline V MulLo(V a, V b)
{
    return _mm_mullo_epi16(a, b);
}
inline V Shift8(V v)
{
    return _mm_srli_epi16(v, 8);
}
inline V Narrow(V a, V b)
{
    return _mm_packus_epi16(a, b);
}
inline V Or(V a, V b)
{
    return _mm_or_si128(a, b);
}
#include "GlowRowKernel.inc"
} // namespace Sse2

#if defined(__GNUC__)
// Wider registers where the processor has them, chosen when the program runs.
#pragma GCC push_options
#pragma GCC target("avx2")
namespace Avx2 {
using V = __m256i;
constexpr int kPixels = 8;
inline V Load(const void* p)
{
    return _mm256_loadu_si256(static_cast<const V*>(p));
}
inline void Store(void* p, V v)
{
    _mm256_storeu_si256(static_cast<V*>(p), v);
}
inline V Broadcast(std::uint16_t v)
{
    return _mm256_set1_epi16(static_cast<short>(v));
}
inline V MulHi(V a, V b)
{
    return _mm256_mulhi_epu16(a, b);
}
inline V AddSat(V a, V b)
{
    return _mm256_adds_epu16(a, b);
}
inline V SubSat(V a, V b)
{
    return _mm256_subs_epu16(a, b);
}
inline V Sub(V a, V b)
{
    return _mm256_sub_epi16(a, b);
}
inline V SubSatU8(V a, V b)
{
    return _mm256_subs_epu8(a, b);
}
inline V MaxU8(V a, V b)
{
    return _mm256_max_epu8(a, b);
}
// The pack works within each 128-bit half; the quarters are put back in pixel order.
inline V PackToBytes(V a, V b)
{
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
}
inline V Broadcast32(std::uint32_t v)
{
    return _mm256_set1_epi32(static_cast<int>(v));
}
inline V Widen(V v)
{
    return _mm256_unpacklo_epi8(v, _mm256_setzero_si256());
}
inline V WidenHigh(V v)
{
    return _mm256_unpackhi_epi8(v, _mm256_setzero_si256());
}
inline V MulLo(V a, V b)
{
    return _mm256_mullo_epi16(a, b);
}
inline V Shift8(V v)
{
    return _mm256_srli_epi16(v, 8);
}
inline V Narrow(V a, V b)
{
    return _mm256_packus_epi16(a, b);
}
inline V Or(V a, V b)
{
    return _mm256_or_si256(a, b);
}
#include "GlowRowKernel.inc"
} // namespace Avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw")
namespace Avx512 {
using V = __m512i;
constexpr int kPixels = 16;
inline V Load(const void* p)
{
    return _mm512_loadu_si512(p);
}
inline void Store(void* p, V v)
{
    _mm512_storeu_si512(p, v);
}
inline V Broadcast(std::uint16_t v)
{
    return _mm512_set1_epi16(static_cast<short>(v));
}
inline V MulHi(V a, V b)
{
    return _mm512_mulhi_epu16(a, b);
}
inline V AddSat(V a, V b)
{
    return _mm512_adds_epu16(a, b);
}
inline V SubSat(V a, V b)
{
    return _mm512_subs_epu16(a, b);
}
inline V Sub(V a, V b)
{
    return _mm512_sub_epi16(a, b);
}
inline V SubSatU8(V a, V b)
{
    return _mm512_subs_epu8(a, b);
}
inline V MaxU8(V a, V b)
{
    return _mm512_max_epu8(a, b);
}
inline V PackToBytes(V a, V b)
{
    // The zero-masked form: the plain one starts from an undefined register, which GCC warns about.
    return _mm512_maskz_permutexvar_epi64(
        0xFF, _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), _mm512_packus_epi16(a, b));
}
inline V Broadcast32(std::uint32_t v)
{
    return _mm512_set1_epi32(static_cast<int>(v));
}
inline V Widen(V v)
{
    return _mm512_unpacklo_epi8(v, _mm512_setzero_si512());
}
inline V WidenHigh(V v)
{
    return _mm512_unpackhi_epi8(v, _mm512_setzero_si512());
}
inline V MulLo(V a, V b)
{
    return _mm512_mullo_epi16(a, b);
}
inline V Shift8(V v)
{
    return _mm512_srli_epi16(v, 8);
}
inline V Narrow(V a, V b)
{
    return _mm512_packus_epi16(a, b);
}
inline V Or(V a, V b)
{
    return _mm512_or_si512(a, b);
}
#include "GlowRowKernel.inc"
} // namespace Avx512
#pragma GCC pop_options

#endif // __GNUC__

// One set's row composers for 0, 1, 2, 3 and any number of halo terms, and its dimmer.
using FCompose = int (*)(
    const GlowRow::SHaloTerm*, int, const std::uint32_t*, const std::uint32_t*, std::uint32_t*, int);
using FDim = int (*)(std::uint32_t*, const std::uint32_t*, int, std::uint16_t);
struct SKernels {
    std::array<FCompose, 5> compose;
    FDim dim;
};
#define GLIM_KERNELS_OF(set)                                                                                 \
    SKernels                                                                                                 \
    {                                                                                                        \
        { &set::ComposeRow<0>, &set::ComposeRow<1>, &set::ComposeRow<2>, &set::ComposeRow<3>,                \
            &set::ComposeRow<-1> },                                                                          \
            &set::DimRow                                                                                     \
    }
const SKernels kSse2Kernels = GLIM_KERNELS_OF(Sse2);
#if defined(__GNUC__)
const SKernels kAvx2Kernels = GLIM_KERNELS_OF(Avx2);
const SKernels kAvx512Kernels = GLIM_KERNELS_OF(Avx512);
#endif
#undef GLIM_KERNELS_OF

#endif // __SSE2__

// Null for the plain set.
const void* KernelsFor(GlowRow::EVectorSet set)
{
    switch (set) {
#if defined(__SSE2__)
    case GlowRow::EVectorSet::Sse2:
        return &kSse2Kernels;
#if defined(__GNUC__)
    case GlowRow::EVectorSet::Avx2:
        return &kAvx2Kernels;
    case GlowRow::EVectorSet::Avx512:
        return &kAvx512Kernels;
#endif
#endif
    default:
        return nullptr;
    }
}

GlowRow::EVectorSet Widest()
{
    static const GlowRow::EVectorSet widest = GlowRow::VectorSets().back();
    return widest;
}

// A lamp's cell row is a few dozen pixels; a library call per copy cost more than the copy.
inline void CopyPixels(std::uint32_t* to, const std::uint32_t* from, int count)
{
    // A whole cell row at the common zooms is a copy of known size, which the compiler lays out as a few
    // moves without a loop.
    switch (count) {
    case kCell:
        std::memcpy(to, from, kCell * 4);
        return;
    case 2 * kCell:
        std::memcpy(to, from, 2 * kCell * 4);
        return;
    case 3 * kCell:
        std::memcpy(to, from, 3 * kCell * 4);
        return;
    case 4 * kCell:
        std::memcpy(to, from, 4 * kCell * 4);
        return;
    default:
        break;
    }
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#endif
    for (; i < count; ++i)
        to[i] = from[i];
}

// A lamp's disc mask, each pixel of the disc hiding only hide's bytes.
void CopyMask(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t hide)
{
    if (hide == 0xffffffu) {
        CopyPixels(to, from, count);
        return;
    }
    for (int i = 0; i < count; ++i)
        to[i] = from[i] & hide;
}

// A lamp's own image dimmed to gain/256, opaque.
void CopyCore(std::uint32_t* to, const std::uint32_t* from, int count, std::uint32_t gain)
{
    if (gain >= 256)
        CopyPixels(to, from, count);
    else
        GlowRow::Dim(to, from, count, static_cast<std::uint16_t>(gain), Widest());
}

} // namespace

std::vector<GlowRow::EVectorSet> GlowRow::VectorSets()
{
    std::vector<EVectorSet> sets { EVectorSet::Plain };
#if defined(__SSE2__)
    sets.push_back(EVectorSet::Sse2);
#if defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        sets.push_back(EVectorSet::Avx2);
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f"))
        sets.push_back(EVectorSet::Avx512);
#endif
#endif
    return sets;
}

void GlowRow::Compose(std::span<const SHaloTerm> halos, const std::uint32_t* core, const std::uint32_t* mask,
    std::uint32_t* out, int count)
{
    Compose(halos, core, mask, out, count, Widest());
}

void GlowRow::Compose(std::span<const SHaloTerm> halos, const std::uint32_t* core, const std::uint32_t* mask,
    std::uint32_t* out, int count, EVectorSet set)
{
    int done = 0;
#if defined(__SSE2__)
    if (const auto* kernels = static_cast<const SKernels*>(KernelsFor(set))) {
        done = kernels->compose[std::min<std::size_t>(halos.size(), 4)](
            halos.data(), static_cast<int>(halos.size()), core, mask, out, count);
        if (done == count)
            return;
    }
#endif
    // The last few pixels of the row, with the terms moved on to them.
    std::array<SHaloTerm, 8> near {};
    std::vector<SHaloTerm> far;
    std::span<SHaloTerm> rest = std::span(near).first(std::min(halos.size(), near.size()));
    if (halos.size() > near.size()) {
        far.resize(halos.size());
        rest = far;
    }
    for (std::size_t k = 0; k < halos.size(); ++k)
        rest[k] = { halos[k].halo + std::size_t(done) * 4, halos[k].weight };
    ComposePlain(rest, core + done, mask + done, out + done, count - done);
}

void GlowRow::ComposePlain(std::span<const SHaloTerm> halos, const std::uint32_t* core,
    const std::uint32_t* mask, std::uint32_t* out, int count)
{
    for (int i = 0; i < count; ++i) {
        std::uint32_t light = 0;
        for (int channel = 0; channel < 3; ++channel) {
            std::uint32_t sum = 0;
            for (const SHaloTerm& term : halos)
                sum = std::min<std::uint32_t>(65535u,
                    sum + ((std::uint32_t { term.halo[std::size_t(i) * 4 + channel] } * term.weight) >> 16));
            light |= ToneLane(sum) << (8 * channel);
        }
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t byte = (light >> shift) & 0xffu, hide = (mask[i] >> shift) & 0xffu;
            light = (light & ~(0xffu << shift)) | (byte > hide ? byte - hide : 0u) << shift;
        }
        std::uint32_t pixel = 0;
        for (int shift = 0; shift < 32; shift += 8)
            pixel |= std::max((light >> shift) & 0xffu, (core[i] >> shift) & 0xffu) << shift;
        out[i] = pixel;
    }
}

void GlowRow::Dim(std::uint32_t* to, const std::uint32_t* from, int count, std::uint16_t gain, EVectorSet set)
{
    int done = 0;
#if defined(__SSE2__)
    if (const auto* kernels = static_cast<const SKernels*>(KernelsFor(set)))
        done = kernels->dim(to, from, count, gain);
#endif
    CopyCorePlain(to + done, from + done, count - done, gain);
}

std::vector<CLamp> LampsOf(
    const CMapStringToOb& pegs, std::span<const std::pair<std::int32_t, std::int32_t>> lightingOrder)
{
    const auto keyOf = [](std::int32_t x, std::int32_t y) {
        return std::uint64_t { static_cast<std::uint32_t>(x) } << 32 | static_cast<std::uint32_t>(y);
    };
    std::vector<CLamp> drawn;
    std::vector<bool> covered;
    std::unordered_map<std::uint64_t, std::size_t> onPixel;
    pegs.ForEach([&](std::string_view, const CObject& value) {
        const auto& peg = static_cast<const CPeg&>(value);
        if (!IsColour(peg.GetKind()))
            return;
        const auto [it, isNew] = onPixel.try_emplace(keyOf(peg.m_nX, peg.m_nY), drawn.size());
        if (!isNew) {
            covered[it->second] = true;
            it->second = drawn.size();
        }
        drawn.push_back({ peg.m_nX, peg.m_nY, peg.GetKind(), 0 });
        covered.push_back(false);
    });
    std::vector<CLamp> lamps;
    lamps.reserve(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!covered[i])
            lamps.push_back(drawn[i]);
    }

    std::unordered_map<std::uint64_t, std::size_t> rankOf;
    for (const auto& [x, y] : lightingOrder)
        rankOf.try_emplace(keyOf(x, y), rankOf.size());
    const auto rank = [&](const CLamp& lamp) {
        const auto it = rankOf.find(keyOf(lamp.x, lamp.y));
        return it == rankOf.end() ? rankOf.size() : it->second;
    };
    // Ranks stay dense (0, 1, 2, ...) even where the order names cells that hold no lamp.
    std::vector<std::size_t> byOrder(lamps.size());
    for (std::size_t i = 0; i < byOrder.size(); ++i)
        byOrder[i] = i;
    std::sort(byOrder.begin(), byOrder.end(), [&](std::size_t a, std::size_t b) {
        return std::tuple(rank(lamps[a]), lamps[a].y, lamps[a].x)
            < std::tuple(rank(lamps[b]), lamps[b].y, lamps[b].x);
    });
    for (std::size_t i = 0; i < byOrder.size(); ++i)
        lamps[byOrder[i]].order = static_cast<int>(i);
    return lamps;
}

CGlowRenderer::CGlowRenderer(std::vector<CLamp> lamps, int step)
    : m_lamps(std::move(lamps))
    , m_nStep(std::max(step, 1))
{
    const int span = kHaloSpan * m_nStep;
    m_weights.resize(static_cast<std::size_t>(span));
    for (int j = 0; j < span; ++j)
        m_weights[static_cast<std::size_t>(j)]
            = ToU16(Falloff((j + 0.5) / m_nStep - kHaloSpan / 2.0) * 65535.0);

    std::vector<std::uint32_t> byRow(m_lamps.size());
    for (std::size_t i = 0; i < byRow.size(); ++i)
        byRow[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(byRow.begin(), byRow.end(),
        [this](std::uint32_t a, std::uint32_t b) { return m_lamps[a].y < m_lamps[b].y; });
    for (const std::uint32_t i : byRow) {
        if (m_bands.empty() || m_bands.back().y != m_lamps[i].y)
            m_bands.push_back({ m_lamps[i].y, {}, {}, true });
        m_bands.back().lamps.push_back(i);
        MakeArt(m_lamps[i].kind);
    }
    for (SBand& band : m_bands) {
        band.byX = band.lamps;
        std::stable_sort(band.byX.begin(), band.byX.end(),
            [this](std::uint32_t a, std::uint32_t b) { return m_lamps[a].x < m_lamps[b].x; });
        for (std::size_t k = 1; k < band.byX.size(); ++k)
            band.apart
                = band.apart && std::int64_t { m_lamps[band.byX[k]].x } - m_lamps[band.byX[k - 1]].x >= kCell;
    }
}

CGlowRenderer::~CGlowRenderer() = default;

void CGlowRenderer::MakeArt(EPegKind kind)
{
    SKindArt& art = m_art[static_cast<std::size_t>(kind)];
    if (art.made)
        return;
    art.made = true;
    const QImage& lit = *PegArt::LitImage(kind);
    const int s = m_nStep;
    const int cellPx = kCell * s;
    art.core.resize(static_cast<std::size_t>(kCell) * cellPx);
    art.mask.resize(art.core.size());
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const auto at = static_cast<std::ptrdiff_t>(y) * cellPx + static_cast<std::ptrdiff_t>(x) * s;
            std::fill_n(art.core.begin() + at, s, lit.pixel(x, y) | kAlpha);
            std::fill_n(art.mask.begin() + at, s, OnDisc(x, y) ? kDiscHides : kHaloShows);
        }

    // The light leaves the peg in the colour of its rim, the brightest of its image.
    const QRgb rim = lit.pixel(kCell / 2, 0);
    const double channels[3] = { double(qBlue(rim)), double(qGreen(rim)), double(qRed(rim)) };
    const int span = kHaloSpan * s;
    art.halo.assign(static_cast<std::size_t>(span) * 4, 0);
    for (int j = 0; j < span; ++j) {
        const double fall = Falloff((j + 0.5) / s - kHaloSpan / 2.0);
        for (int c = 0; c < 3; ++c)
            art.halo[static_cast<std::size_t>(j) * 4 + c]
                = ToU16(kHaloStrength * channels[c] / 255.0 * fall * kFullLight * kHaloPrescale);
    }
}

QRect CGlowRenderer::Reach(QPoint origin) const
{
    if (m_lamps.empty())
        return {};
    const auto [minX, maxX] = std::minmax_element(
        m_lamps.begin(), m_lamps.end(), [](const CLamp& a, const CLamp& b) { return a.x < b.x; });
    const std::int64_t s = m_nStep, margin = std::int64_t { kHaloReach } * s,
                       cellPx = std::int64_t { kCell } * s;
    const auto clampInt = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(
            v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
    };
    const int left = clampInt(origin.x() + minX->x * s - margin);
    const int right = clampInt(origin.x() + maxX->x * s + cellPx + margin);
    const int top = clampInt(origin.y() + m_bands.front().y * s - margin);
    const int bottom = clampInt(origin.y() + m_bands.back().y * s + cellPx + margin);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void CGlowRenderer::BuildCoreRow(
    std::size_t firstBand, std::size_t endBand, int deviceY, QPoint origin, const QRect& area)
{
    const int width = area.width();
    // Lamps side by side, as every picture drawn on the board has them, are copied from the left and only
    // the gaps between them filled; lamps that may overlap are drawn over a filled row in drawing order.
    const bool apart = endBand - firstBand == 1 && m_bands[firstBand].apart;
    std::span<const std::uint32_t> order;
    if (apart) {
        order = m_bands[firstBand].byX;
    } else {
        FillPixels(m_coreRow.data(), width, kAlpha);
        FillPixels(m_maskRow.data(), width, kHaloShows);
        m_drawOrder.clear();
        for (std::size_t b = firstBand; b < endBand; ++b)
            m_drawOrder.insert(m_drawOrder.end(), m_bands[b].lamps.begin(), m_bands[b].lamps.end());
        std::sort(m_drawOrder.begin(), m_drawOrder.end());
        order = m_drawOrder;
    }
    const std::int64_t s = m_nStep, cellPx = std::int64_t { kCell } * s;
    std::int64_t filled = 0; // with lamps apart: the row is done up to here
    for (const std::uint32_t i : order) {
        const CLamp& lamp = m_lamps[i];
        const std::uint32_t gain = m_coreGain[i];
        const std::int64_t left = origin.x() + lamp.x * s;
        const std::int64_t from = std::max<std::int64_t>(0, area.left() - left);
        const std::int64_t to = std::min<std::int64_t>(cellPx, area.right() + 1 - left);
        // A dark lamp leaves the light of others where its disc would be.
        if (gain == 0 || from >= to)
            continue;
        const std::int64_t at = left + from - area.left();
        if (apart && at > filled) {
            FillPixels(m_coreRow.data() + filled, at - filled, kAlpha);
            FillPixels(m_maskRow.data() + filled, at - filled, kHaloShows);
        }
        const std::int64_t line = (deviceY - (origin.y() + lamp.y * s)) / s;
        const SKindArt& art = m_art[static_cast<std::size_t>(lamp.kind)];
        CopyCore(
            m_coreRow.data() + at, art.core.data() + line * cellPx + from, static_cast<int>(to - from), gain);
        CopyMask(m_maskRow.data() + at, art.mask.data() + line * cellPx + from, static_cast<int>(to - from),
            m_hide[i]);
        filled = at + (to - from);
    }
    if (apart && filled < width) {
        FillPixels(m_coreRow.data() + filled, width - filled, kAlpha);
        FillPixels(m_maskRow.data() + filled, width - filled, kHaloShows);
    }
}

void CGlowRenderer::Render(QImage& frame, QPoint origin, std::span<const CLampGain> gains)
{
    assert(frame.format() == QImage::Format_RGB32);
    assert(gains.empty() || gains.size() == m_lamps.size());
    const QRect area = Reach(origin) & frame.rect();
    if (area.isEmpty())
        return;
    const int width = area.width();
    const std::size_t rowLanes = static_cast<std::size_t>(width) * 4;
    const std::int64_t s = m_nStep;
    const std::int64_t margin = std::int64_t { kHaloReach } * s;
    const std::int64_t span = std::int64_t { kHaloSpan } * s;
    const std::int64_t cellPx = std::int64_t { kCell } * s;
    const auto bandTop = [&](std::size_t b) { return origin.y() + m_bands[b].y * s - margin; };

    // Each lamp's own image and disc at this frame's gains, worked out once rather than for every row.
    m_coreGain.resize(m_lamps.size());
    m_hide.resize(m_lamps.size());
    for (std::size_t i = 0; i < m_lamps.size(); ++i) {
        const CLampGain gain = gains.empty() ? CLampGain {} : gains[i];
        m_coreGain[i] = static_cast<std::uint16_t>(std::lround(std::clamp(gain.core, 0.0f, 1.0f) * 256.0f));
        m_hide[i] = static_cast<std::uint32_t>(std::lround(std::clamp(gain.solid, 0.0f, 1.0f) * 255.0f))
            * 0x010101u;
    }

    // The bands whose halos reach the area's rows, each summed into its own row of light.
    std::size_t firstBand = 0;
    while (firstBand < m_bands.size() && bandTop(firstBand) + span <= area.top())
        ++firstBand;
    std::size_t endBand = firstBand;
    while (endBand < m_bands.size() && bandTop(endBand) <= area.bottom())
        ++endBand;
    m_bandHalo.assign((endBand - firstBand) * rowLanes, 0);
    for (std::size_t b = firstBand; b < endBand; ++b) {
        std::uint16_t* row = m_bandHalo.data() + (b - firstBand) * rowLanes;
        for (const std::uint32_t i : m_bands[b].lamps) {
            const CLamp& lamp = m_lamps[i];
            const float halo = gains.empty() ? 1.0f : std::clamp(gains[i].halo, 0.0f, kMaxHaloGain);
            const auto gain = static_cast<std::uint16_t>(std::lround(halo * (65535.0f / kMaxHaloGain)));
            const std::int64_t left = origin.x() + lamp.x * s - margin;
            const std::int64_t from = std::max<std::int64_t>(0, area.left() - left);
            const std::int64_t to = std::min<std::int64_t>(span, area.right() + 1 - left);
            if (gain == 0 || from >= to)
                continue;
            AddHalo(row + (left + from - area.left()) * 4,
                m_art[static_cast<std::size_t>(lamp.kind)].halo.data() + from * 4,
                static_cast<int>(to - from) * 4, gain);
        }
    }

    m_coreRow.resize(static_cast<std::size_t>(width));
    m_maskRow.resize(static_cast<std::size_t>(width));
    std::vector<GlowRow::SHaloTerm> terms;
    std::size_t haloFirst = firstBand, haloEnd = firstBand;
    // What the core row holds: its bands and the board row of the first; none yet.
    std::size_t builtFirst = 0, builtEnd = 0;
    std::int64_t builtLine = -1;
    bool coreRowClear = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        while (haloEnd < endBand && bandTop(haloEnd) <= y)
            ++haloEnd;
        while (haloFirst < haloEnd && bandTop(haloFirst) + span <= y)
            ++haloFirst;
        terms.clear();
        std::size_t coreFirst = haloEnd, coreEnd = haloFirst;
        for (std::size_t b = haloFirst; b < haloEnd; ++b) {
            const std::int64_t into = y - bandTop(b);
            if (const std::uint16_t w = m_weights[static_cast<std::size_t>(into)])
                terms.push_back({ m_bandHalo.data() + (b - firstBand) * rowLanes, w });
            if (into >= margin && into < margin + cellPx) {
                coreFirst = std::min(coreFirst, b);
                coreEnd = b + 1;
            }
        }
        auto* out = reinterpret_cast<std::uint32_t*>(frame.scanLine(y)) + area.left();
        if (coreFirst < coreEnd) {
            const std::int64_t line = (y - bandTop(coreFirst) - margin) / s;
            if (coreEnd - coreFirst > 1 || coreFirst != builtFirst || coreEnd != builtEnd
                || line != builtLine)
                BuildCoreRow(coreFirst, coreEnd, y, origin, area);
            builtFirst = coreFirst;
            builtEnd = coreEnd;
            builtLine = coreEnd - coreFirst > 1 ? -1 : line;
            coreRowClear = false;
        } else if (terms.empty()) {
            FillPixels(out, width, kAlpha);
            continue;
        } else if (!coreRowClear) {
            FillPixels(m_coreRow.data(), width, kAlpha);
            FillPixels(m_maskRow.data(), width, kHaloShows);
            coreRowClear = true;
            builtLine = -1;
        }
        GlowRow::Compose(terms, m_coreRow.data(), m_maskRow.data(), out, width);
    }
}

void CGlowRenderer::RenderWhole(QImage& frame, QPoint origin, std::span<const CLampGain> gains)
{
    assert(frame.format() == QImage::Format_RGB32);
    const QRect area = Reach(origin) & frame.rect();
    for (int y = 0; y < frame.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(frame.scanLine(y));
        if (area.isEmpty() || y < area.top() || y > area.bottom()) {
            FillPixels(row, frame.width(), kAlpha);
        } else {
            FillPixels(row, area.left(), kAlpha);
            FillPixels(row + area.right() + 1, frame.width() - area.right() - 1, kAlpha);
        }
    }
    Render(frame, origin, gains);
}

QImage DrawGlowingPicture(const CMapStringToOb& pegs, int scale)
{
    scale = std::max(scale, 1);
    QImage canvas(kCanvasWidth * scale, kCanvasHeight * scale, QImage::Format_RGB32);
    CGlowRenderer renderer(LampsOf(pegs), scale);
    renderer.RenderWhole(canvas, QPoint(0, 0));
    return canvas;
}
