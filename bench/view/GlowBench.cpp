// One frame of the glowing show on a full-HD screen against copying that frame's bytes: the show's frame
// is drawn anew for every moving frame, so it must cost no more than a few copies. The picture is a
// child's full board, every hole lit, which is the most a frame can hold.
#include "ChildPicture.h"
#include "GlowRenderer.h"
#include "LightShowModes.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <sstream>
#include <vector>

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// The show's zoom on that screen: the largest whole factor at which 640x480 fits.
constexpr int kStep = 2;
constexpr double kGoal = 3.0; // a frame may cost at most this many copies of it

std::vector<CLamp> ChildLamps()
{
    CMapStringToOb pegs;
    std::istringstream in(ChildPictureBytes());
    ReadPicture(in, pegs);
    return LampsOf(pegs);
}

// A frame as the show makes it for one moment: the whole screen black, the picture drawn in its middle.
struct CShow {
    CGlowRenderer renderer { ChildLamps(), kStep };
    QImage frame { kScreenWidth, kScreenHeight, QImage::Format_RGB32 };
    QPoint origin { (kScreenWidth - 640 * kStep) / 2, (kScreenHeight - 480 * kStep) / 2 };
    std::vector<CLampGain> gains;

    // A whole frame, every pixel written once: black around the picture, the picture in its middle.
    void Draw(ELightShowMode mode, double t)
    {
        if (mode == ELightShowMode::Steady) {
            renderer.RenderWhole(frame, origin);
        } else {
            LightShowGains(mode, renderer.Lamps(), 1, t, gains);
            renderer.RenderWhole(frame, origin, gains);
        }
        benchmark::DoNotOptimize(frame.constBits());
        benchmark::ClobberMemory();
    }
};

struct CCopy {
    std::vector<unsigned char> from
        = std::vector<unsigned char>(std::size_t { kScreenWidth } * kScreenHeight * 4, 0x5a);
    std::vector<unsigned char> to = std::vector<unsigned char>(from.size());
    void Run()
    {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
};

void BM_FullHdFrame_Memcpy(benchmark::State& state)
{
    CCopy copy;
    for (auto _ : state)
        copy.Run();
}
BENCHMARK(BM_FullHdFrame_Memcpy)->Unit(benchmark::kMicrosecond);

void BM_FullHdFrame_Steady(benchmark::State& state)
{
    CShow show;
    for (auto _ : state)
        show.Draw(ELightShowMode::Steady, 0);
}
BENCHMARK(BM_FullHdFrame_Steady)->Unit(benchmark::kMicrosecond);

void BM_FullHdFrame_Twinkle(benchmark::State& state)
{
    CShow show;
    double t = 0;
    for (auto _ : state) {
        show.Draw(ELightShowMode::Twinkle, t);
        t += 1.0 / 60;
    }
}
BENCHMARK(BM_FullHdFrame_Twinkle)->Unit(benchmark::kMicrosecond);

void BM_FullHdFrame_Wave(benchmark::State& state)
{
    CShow show;
    double t = 0;
    for (auto _ : state) {
        show.Draw(ELightShowMode::Wave, t);
        t += 1.0 / 60;
    }
}
BENCHMARK(BM_FullHdFrame_Wave)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Processor time of this thread: on a machine shared with other work, the time a turn spends waiting for
// the processor belongs to neither side of a ratio.
double ThreadSeconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename F> double Seconds(F&& run)
{
    const double start = ThreadSeconds();
    run();
    return ThreadSeconds() - start;
}

// The copy, a still frame and a twinkle frame in turn within each iteration, so a machine busy with other
// work slows all three alike; the medians of the ratios keep one disturbed turn from moving the figures.
void BM_FullHdFrame_Ratios(benchmark::State& state)
{
    CCopy copy;
    CShow show;
    std::vector<double> steadyRatios, twinkleRatios, copyMs, steadyMs, twinkleMs;
    double t = 0;
    for (auto _ : state) {
        const double copied = Seconds([&] { copy.Run(); });
        const double steady = Seconds([&] { show.Draw(ELightShowMode::Steady, 0); });
        const double twinkle = Seconds([&] { show.Draw(ELightShowMode::Twinkle, t); });
        t += 1.0 / 60;
        state.SetIterationTime(copied + steady + twinkle);
        steadyRatios.push_back(steady / copied);
        twinkleRatios.push_back(twinkle / copied);
        copyMs.push_back(1000 * copied);
        steadyMs.push_back(1000 * steady);
        twinkleMs.push_back(1000 * twinkle);
    }
    state.counters["steady_ratio"] = Median(steadyRatios);
    state.counters["twinkle_ratio"] = Median(twinkleRatios);
    state.counters["goal_ratio_max"] = kGoal;
    state.counters["memcpy_ms"] = Median(copyMs);
    state.counters["steady_ms"] = Median(steadyMs);
    state.counters["twinkle_ms"] = Median(twinkleMs);
}
BENCHMARK(BM_FullHdFrame_Ratios)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
