// Undo and redo of a 1,000-cell drag beside the drag's own edits, per cell; each on a picture that
// already holds a peg in every cell by both key forms, so lookups, chains and the cell index are full size.
#include "GlimmerixDoc.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

constexpr int kCells = 1000;
constexpr int kColumns = 40;

enum EStroke { kPaint, kRecolour, kDelete };

void Stroke(CGlimmerixDoc& doc, EPegKind kind)
{
    for (int n = 0; n < kCells; ++n)
        doc.EditCell(n % kColumns, n / kColumns, EKeyForm::Drag, kind);
    doc.EndStroke();
}

// The picture before the stroke: every cell of the board by click, and by drag where the stroke does not
// paint a new record.
void Prepare(CGlimmerixDoc& doc, EStroke stroke)
{
    for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            doc.EditCell(col, row, EKeyForm::Click, static_cast<EPegKind>((row + col) % 7));
            if (stroke != kPaint || row * kColumns + col >= kCells)
                doc.EditCell(col, row, EKeyForm::Drag, static_cast<EPegKind>((row + col) % 7));
        }
    }
    if (stroke == kPaint) {
        // The click pegs would be recoloured; a paint onto empty holes needs them gone.
        for (int n = 0; n < kCells; ++n)
            doc.EditCell(n % kColumns, n / kColumns, EKeyForm::Click, EPegKind::Hole);
    }
    doc.ClearHistory();
}

EPegKind KindOf(EStroke stroke)
{
    return stroke == kDelete ? EPegKind::Hole : EPegKind::Aqua;
}

void BM_Edit(benchmark::State& state)
{
    const auto stroke = static_cast<EStroke>(state.range(0));
    CGlimmerixDoc doc;
    Prepare(doc, stroke);
    std::vector<std::pair<int, int>> touched;
    for (auto _ : state) {
        Stroke(doc, KindOf(stroke));
        state.PauseTiming();
        doc.Undo(touched);
        touched.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

void BM_Undo(benchmark::State& state)
{
    const auto stroke = static_cast<EStroke>(state.range(0));
    CGlimmerixDoc doc;
    Prepare(doc, stroke);
    Stroke(doc, KindOf(stroke));
    std::vector<std::pair<int, int>> touched;
    touched.reserve(2 * kCells);
    for (auto _ : state) {
        doc.Undo(touched);
        state.PauseTiming();
        touched.clear();
        doc.Redo(touched);
        touched.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

void BM_Redo(benchmark::State& state)
{
    const auto stroke = static_cast<EStroke>(state.range(0));
    CGlimmerixDoc doc;
    Prepare(doc, stroke);
    Stroke(doc, KindOf(stroke));
    std::vector<std::pair<int, int>> touched;
    touched.reserve(2 * kCells);
    for (auto _ : state) {
        state.PauseTiming();
        doc.Undo(touched);
        touched.clear();
        state.ResumeTiming();
        doc.Redo(touched);
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

void Strokes(benchmark::internal::Benchmark* b)
{
    b->ArgName("paint0_recolour1_delete2")->Arg(kPaint)->Arg(kRecolour)->Arg(kDelete);
}

} // namespace

BENCHMARK(BM_Edit)->Apply(Strokes);
BENCHMARK(BM_Undo)->Apply(Strokes);
BENCHMARK(BM_Redo)->Apply(Strokes);

BENCHMARK_MAIN();
