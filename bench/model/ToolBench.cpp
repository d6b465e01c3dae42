// The fill tool beside what it saves a child from: painting the same 1,200 holes one by one through the
// document, as a drag over the whole board does. Goal: the fill costs at most 1.5 times the painting.
#include "GlimmerixDoc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

template <class F> double Seconds(F&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both in turn within each iteration, so a machine busy with other work slows both alike; the median of
// the pairs' ratios keeps one disturbed pair from moving the figure. Each picture is emptied again by an
// undo outside the timing.
void BM_FillBoard_OverPaintingEachCell(benchmark::State& state)
{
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
