// A frame of the ellipse tool's preview while its drag spans the whole board, beside painting the same
// ellipse's pegs the way a placed shape reaches the canvas, one PaintCell per cell. Each side includes the
// repaint of what it invalidated, so the preview's overlay is weighed with the copying around it.
#include "BenchScratchHome.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "GlimmerixViewSeam.h"
#include "MainFrame.h"
#include "PegArt.h"
#include "Shapes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <ctime>

#include <array>
#include <memory>
#include <vector>

namespace {

// The window at zoom 1 with the ellipse tool pressed at the board's top-left hole.
struct CPreviewBoard {
    CPreviewBoard()
    {
        app = std::make_unique<CGlimmerixApp>();
        app->InitInstance();
        frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
        view = static_cast<CGlimmerixView*>(frame->GetActiveView());
        view->SetZoomFactor(1);
        frame->resize(900, 700);
        QCoreApplication::processEvents();
        view->GetDocument()->m_nTool = ETool::Red;
        view->SetDrawTool(EDrawTool::Ellipse);
    }
    // The canvas back to the empty picture, and the ellipse tool pressed at the top-left hole.
    void StartDrag()
    {
        view->OnInitialUpdate();
        Send(QEvent::MouseMove, { 0, 0 }, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, { 0, 0 }, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void Send(QEvent::Type type, CCell cell, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint at = view->CellRect(cell.col, cell.row).center();
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    std::unique_ptr<CGlimmerixApp> app;
    CMainFrame* frame = nullptr;
    CGlimmerixView* view = nullptr;
};

std::unique_ptr<CPreviewBoard> g_pBoard; // gone before the application object

CPreviewBoard& Board()
{
    if (!g_pBoard)
        g_pBoard = std::make_unique<CPreviewBoard>();
    return *g_pBoard;
}

// The drag's end takes turns between the board's two last corners: each frame is a new full-board ellipse.
constexpr std::array<CCell, 2> kEnds { { { 39, 29 }, { 38, 29 } } };

void PreviewFrame(CPreviewBoard& board, std::size_t frame)
{
    board.Send(QEvent::MouseMove, kEnds[frame % 2], Qt::NoButton, Qt::LeftButton);
    board.view->viewport()->repaint();
}

// The placed ellipse's cells painted one by one into the canvas, then shown.
void PaintCells(CPreviewBoard& board, const std::vector<CCell>& cells, const QImage& image)
{
    for (const CCell& cell : cells)
        CGlimmerixViewSeam::PaintCell(*board.view, cell.col * kCellSize, cell.row * kCellSize, image);
    board.view->viewport()->repaint();
}

// This thread's processor time: the machine's other work does not count, and the frames are drawn here.
double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_PreviewFrame(benchmark::State& state)
{
    CPreviewBoard& board = Board();
    board.StartDrag();
    std::size_t frame = 0;
    for (auto _ : state)
        PreviewFrame(board, frame++);
    if (!board.view->ShapePreview().IsShown())
        state.SkipWithError("the preview was not shown: nothing was measured");
    state.counters["cells"] = static_cast<double>(board.view->ShapePreview().Cells().size());
}
BENCHMARK(BM_PreviewFrame);

void BM_PaintCellPerPlacedCell(benchmark::State& state)
{
    CPreviewBoard& board = Board();
    const std::vector<CCell> cells = ShapeCells(EShape::Ellipse, { 0, 0 }, kEnds[0], false);
    const QImage& image = *PegArt::UnlitImage(EPegKind::Red);
    for (auto _ : state)
        PaintCells(board, cells, image);
    state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_PaintCellPerPlacedCell);

// The two side by side: blocks of ten preview frames and ten paintings of the placed ellipse take turns,
// so a busy machine slows both alike; each side counts its own processor time. Time is the preview's per
// block; "ratio" is preview over painting (goal: at most 3).
void BM_PreviewFrameOverPaintCells(benchmark::State& state)
{
    CPreviewBoard& board = Board();
    board.StartDrag();
    const std::vector<CCell> cells = ShapeCells(EShape::Ellipse, { 0, 0 }, kEnds[0], false);
    constexpr int kBlock = 10;
    double preview = 0, paint = 0;
    std::size_t frame = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const double previewStart = ThreadSeconds();
        for (int k = 0; k < kBlock; ++k)
            PreviewFrame(board, frame++);
        const double previewEnd = ThreadSeconds();
        const QImage& image = *PegArt::UnlitImage(EPegKind::Red);
        const double paintStart = ThreadSeconds();
        for (int k = 0; k < kBlock; ++k)
            PaintCells(board, cells, image);
        const double paintEnd = ThreadSeconds();
        preview += previewEnd - previewStart;
        paint += paintEnd - paintStart;
        state.SetIterationTime(previewEnd - previewStart);
    }
    if (!board.view->ShapePreview().IsShown())
        state.SkipWithError("the preview was not shown: nothing was measured");
    state.counters["ratio"] = preview / paint;
}
BENCHMARK(BM_PreviewFrameOverPaintCells)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    const CBenchScratchHome home;
    int appArgc = 1;
    QApplication qtApp(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pBoard.reset();
    return 0;
}
