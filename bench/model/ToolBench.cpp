// The fill tool beside what it saves a child from: painting the same 1,200 holes one by one through the
// document, as a drag over the whole board does. Goal: the fill costs at most 1.5 times the painting.
#include "GlimmerixDoc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <utility>
#include <vector>

namespace {

constexpr double kGoalRatio = 1.5;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ThreadSeconds()
{
    timespec t {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The thread's own processor time: on a machine shared with other work, time waiting for the processor
// would otherwise land on whichever of the two happened to be running.
template <class F> double Seconds(F&& run)
{
    const double start = ThreadSeconds();
    run();
    return ThreadSeconds() - start;
}

// Both in turn within each iteration, so a machine busy with other work slows both alike; the median of
// the pairs' ratios keeps one disturbed pair from moving the figure. Each picture is emptied again by an
// undo outside the timing.
void BM_FillBoard_OverPaintingEachCell(benchmark::State& state)
{
    // A stroke of 1,200 records is larger than the C library's threshold for memory of its own from the
    // system, and freeing it may hand the top of the heap back: either way the next side to allocate pays
    // page faults, and which side that is depends on the heap's layout, not on the code measured (from run
    // to run one side took two to three times as long). Keeping freed memory in the heap measures both on
    // equal terms.
    ::mallopt(M_MMAP_THRESHOLD, 256 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // Pegs come from blocks that go back to the heap with the last peg. One kept in a third picture keeps
    // them, so neither side pays for fresh pages because the undo before it emptied both pictures.
    CGlimmerixDoc anchor;
    anchor.EditCell(0, 0, EKeyForm::Click, EPegKind::Red);
    CGlimmerixDoc filled;
    CGlimmerixDoc painted;
    std::vector<double> ratios, fillUs, paintUs;
    std::vector<std::pair<int, int>> touched;
    bool fillFirst = true;
    for (auto _ : state) {
        const auto fill
            = [&] { return Seconds([&] { benchmark::DoNotOptimize(filled.Fill(17, 11, EPegKind::Aqua)); }); };
        const auto paint = [&] {
            return Seconds([&] {
                for (int row = 0; row < kBoardRows; ++row) {
                    for (int col = 0; col < kBoardColumns; ++col)
                        benchmark::DoNotOptimize(painted.EditCell(col, row, EKeyForm::Drag, EPegKind::Aqua));
                }
                painted.EndStroke();
            });
        };
        double fillSeconds = 0;
        double paintSeconds = 0;
        if (fillFirst) {
            fillSeconds = fill();
            paintSeconds = paint();
        } else {
            paintSeconds = paint();
            fillSeconds = fill();
        }
        fillFirst = !fillFirst;
        state.SetIterationTime(fillSeconds + paintSeconds);
        ratios.push_back(fillSeconds / paintSeconds);
        fillUs.push_back(1e6 * fillSeconds);
        paintUs.push_back(1e6 * paintSeconds);
        if (filled.m_mapPegs.GetCount() != kBoardCells || painted.m_mapPegs.GetCount() != kBoardCells) {
            state.SkipWithError("the fill or the painting missed holes");
            break;
        }
        filled.Undo(touched);
        painted.Undo(touched);
        touched.clear();
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["goal_ratio"] = kGoalRatio;
    state.counters["fill_us"] = Median(fillUs);
    state.counters["paint_us"] = Median(paintUs);
}

} // namespace

BENCHMARK(BM_FillBoard_OverPaintingEachCell)->UseManualTime()->MinTime(1.0);

BENCHMARK_MAIN();
