// A drag across the board through the view's own mouse handling, cell by cell, beside the one-cell paint
// every edit ends in: the edit should cost little more than the paint, whatever the picture's size. And a
// full repaint of the zoomed board beside a copy of its bytes.
#include "BenchScratchHome.h"
#include "Board.h"
#include "BoardCanvas.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "GlimmerixViewSeam.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PegArt.h"
#include "Resource.h"
#include "StatusBar.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

namespace {

constexpr int kDragCells = 1000;
// A drag cell through the handler may cost at most this many one-cell paints.
constexpr double kDragGoal = 1.5;

// Processor time of this thread: on a machine shared with other work, the time a turn spends waiting for
// the processor belongs to neither side of a ratio.
std::chrono::duration<double> ThreadTime()
{
    timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The window, with a peg in every one of the 1,200 holes, keyed as a drag keys them.
struct CBoard {
    CBoard()
    {
        app = std::make_unique<CGlimmerixApp>();
        app->InitInstance();
        frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
        view = static_cast<CGlimmerixView*>(frame->GetActiveView());
        SetPictureSize(kBoardPegs);
        // A snake through the board, so every step enters a new cell next to the last one.
        for (int i = 0; i < kDragCells; ++i) {
            const int row = i / 40;
            const int col = row % 2 ? 39 - i % 40 : i % 40;
            path.emplace_back(col * 16 + 8, row * 16 + 8);
        }
    }
    // A full board, and beyond 1,200 pegs records off the board, as a picture file may carry them: the
    // edits of the drag never meet those, so only the size of the picture differs.
    // A fresh picture also drops whatever the edits so far left for undo, so no pass pays for the last.
    void SetPictureSize(std::size_t count, bool fresh = false)
    {
        CGlimmerixDoc* doc = view->GetDocument();
        if (doc->m_mapPegs.GetCount() == count && !fresh)
            return;
        doc->DeleteContents();
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                doc->m_mapPegs.SetAt(std::to_string(row) + "," + std::to_string(col),
                    std::make_unique<CPeg>((row + col) % 8, col * 16, row * 16));
        for (std::size_t i = kBoardPegs; i < count; ++i) {
            const int x = 640 + static_cast<int>(i % 1000) * 16;
            const int y = static_cast<int>(i / 1000) * 16;
            doc->m_mapPegs.SetAt(
                std::to_string(y) + "," + std::to_string(x), std::make_unique<CPeg>(1, x, y));
        }
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }
    static constexpr std::size_t kBoardPegs = 1200;
    std::unique_ptr<CGlimmerixApp> app;
    CMainFrame* frame = nullptr;
    CGlimmerixView* view = nullptr;
    std::vector<QPoint> path;
};

// Made on first use and gone before the application object: widgets must not outlive it.
std::unique_ptr<CBoard> g_pBoard;

CBoard& Board()
{
    if (!g_pBoard)
        g_pBoard = std::make_unique<CBoard>();
    return *g_pBoard;
}

// Each iteration is one cell of the drag: the pointer moves into the next cell with the left button held,
// either as a mouse event through Qt's delivery or straight into the view's handler.
template <bool kThroughQt> void DragOneCell(benchmark::State& state)
{
    CBoard& board = Board();
    board.SetPictureSize(static_cast<std::size_t>(state.range(0)));
    QWidget* viewport = board.view->viewport();
    std::size_t i = 0;
    int tool = 0;
    for (auto _ : state) {
        const QPoint at = board.path[i];
        if constexpr (kThroughQt) {
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        } else {
            board.view->OnMouseMove(Qt::LeftButton, Qt::NoModifier, at);
        }
        if (++i == board.path.size()) {
            state.PauseTiming();
            i = 0;
            tool = (tool + 1) % 8; // the next pass recolours every cell
            board.SetPictureSize(static_cast<std::size_t>(state.range(0)), true);
            board.view->GetDocument()->m_nTool = static_cast<ETool>(tool);
            QCoreApplication::processEvents(); // the repaints the last pass asked for
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_DragOneCell_Event(benchmark::State& state)
{
    DragOneCell<true>(state);
}
void BM_DragOneCell_Handler(benchmark::State& state)
{
    DragOneCell<false>(state);
}
// The argument is the number of pegs in the picture: an edit's cost must not grow with it.
BENCHMARK(BM_DragOneCell_Event)->Arg(1200);
BENCHMARK(BM_DragOneCell_Handler)->Arg(1200)->Arg(12000);

// The floor: the same event delivered inside the cell the pointer is already in, which the view drops at
// once. What a cell costs above this is the view's and the frame's own work.
void BM_MoveWithinCell(benchmark::State& state)
{
    CBoard& board = Board();
    board.SetPictureSize(CBoard::kBoardPegs);
    QWidget* viewport = board.view->viewport();
    const QPoint first = board.path[0];
    for (const QPoint at : { first, first + QPoint(1, 1) }) {
        QMouseEvent move(
            QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    int step = 0;
    for (auto _ : state) {
        const QPoint at = first + QPoint(step, step);
        step ^= 1;
        QMouseEvent move(
            QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveWithinCell);

// The status pane's share of a cell: the frame taking the cell's name, as every new cell asks it to, and
// the label showing it, which the idle pass after an event does once however many cells the event crossed.
void BM_MousePositionText(benchmark::State& state)
{
    CBoard& board = Board();
    CStatusBar* bar = static_cast<CStatusBar*>(board.frame->GetControlBar(AFX_IDW_STATUS_BAR));
    const QString texts[] = { QStringLiteral("39, 29"), QStringLiteral("40, 30") };
    int n = 0;
    for (auto _ : state) {
        board.frame->SetMousePositionText(texts[n]);
        if (state.range(0))
            bar->UpdatePanes();
        n ^= 1;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_MousePositionText)->ArgName("shown")->Arg(0)->Arg(1);

// The paint alone: one image copied into the canvas and its cell invalidated, along the same path.
void BM_PaintCell(benchmark::State& state)
{
    CBoard& board = Board();
    board.SetPictureSize(CBoard::kBoardPegs);
    const QImage& blue = *PegArt::UnlitImage(EPegKind::Blue);
    std::size_t i = 0;
    for (auto _ : state) {
        const QPoint at = board.path[i];
        CGlimmerixViewSeam::PaintCell(*board.view, at.x() - 8, at.y() - 8, blue);
        if (++i == board.path.size()) {
            state.PauseTiming();
            i = 0;
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintCell);

// The two side by side: blocks of 100 drag cells through the handler and 100 single cell paints take turns,
// so a busy machine slows both alike. Time is the drag's per block of 100 cells; "ratio" is drag over paint
// in elapsed time, "cpu_ratio" in this thread's processor time, which a busy machine does not disturb.
void BM_DragCellOverPaintCell(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CBoard& board = Board();
    board.SetPictureSize(CBoard::kBoardPegs);
    constexpr std::size_t kBlock = 100;
    std::size_t i = 0;
    int tool = 0;
    Clock::duration drag {}, paint {};
    std::chrono::duration<double> dragCpu {}, paintCpu {};
    for (auto _ : state) {
        // Each block starts with nothing waiting to be painted, as each mouse move does in use.
        QCoreApplication::processEvents();
        const auto dragCpuStart = ThreadTime();
        const Clock::time_point dragStart = Clock::now();
        for (std::size_t k = 0; k < kBlock; ++k)
            board.view->OnMouseMove(Qt::LeftButton, Qt::NoModifier, board.path[i + k]);
        const Clock::time_point dragEnd = Clock::now();
        dragCpu += ThreadTime() - dragCpuStart;
        QCoreApplication::processEvents();
        const QImage& peg = *PegArt::UnlitImage(static_cast<EPegKind>(tool));
        const auto paintCpuStart = ThreadTime();
        const Clock::time_point paintStart = Clock::now();
        for (std::size_t k = 0; k < kBlock; ++k) {
            const QPoint at = board.path[i + k];
            CGlimmerixViewSeam::PaintCell(*board.view, at.x() - 8, at.y() - 8, peg);
        }
        const Clock::time_point paintEnd = Clock::now();
        paintCpu += ThreadTime() - paintCpuStart;
        drag += dragEnd - dragStart;
        paint += paintEnd - paintStart;
        state.SetIterationTime(std::chrono::duration<double>(dragEnd - dragStart).count());
        i += kBlock;
        if (i == board.path.size()) {
            i = 0;
            tool = (tool + 1) % 8;
            board.SetPictureSize(CBoard::kBoardPegs, true);
            board.view->GetDocument()->m_nTool = static_cast<ETool>(tool);
        }
    }
    state.counters["ratio"]
        = std::chrono::duration<double>(drag).count() / std::chrono::duration<double>(paint).count();
    state.counters["cpu_ratio"] = dragCpu.count() / paintCpu.count();
    state.counters["goal_ratio_max"] = kDragGoal;
}
BENCHMARK(BM_DragCellOverPaintCell)->UseManualTime();

// The drag handler as it was before a move filled the line from the stroke's last cell: each move edits
// the one cell under the pointer. Built from the view's public steps, so each run can weigh the line
// filling handler against it, side by side.
bool OneCellDragMove(CBoard& board, const QPoint& point)
{
    static const std::vector<QString> kNames = [] {
        std::vector<QString> names;
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 40; ++c)
                names.push_back(QString::number(c + 1) + QLatin1String(", ") + QString::number(r + 1));
        return names;
    }();
    CGlimmerixView& view = *board.view;
    view.OnSetCursor();
    const QPoint onBoard = point + view.GetScrollPosition();
    const int col = onBoard.x() / 16;
    const int row = onBoard.y() / 16;
    const QRect cell(col * 16, row * 16, 16, 16);
    if (cell == CGlimmerixView::s_rectLastCell)
        return false;
    CGlimmerixView::s_rectLastCell = cell;
    board.frame->SetMousePositionText(kNames[row * 40 + col]);
    const std::optional<EPegKind> kind = view.ToolKind();
    if (!kind || !view.GetDocument()->EditCell(col, row, EKeyForm::Drag, *kind).changed)
        return false;
    CGlimmerixViewSeam::PaintCell(view, cell.left(), cell.top(), *PegArt::UnlitImage(*kind));
    return true;
}

// A drag cell before and after the line filling, side by side: blocks of 100 moves, each into the next
// cell, through today's handler and through the one-cell handler take turns along the same path, so a
// busy machine slows both alike. Time is today's per block; "ratio" is today's over the one-cell handler's.
void BM_DragCellLineOverOneCell(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CBoard& board = Board();
    board.SetPictureSize(CBoard::kBoardPegs);
    constexpr std::size_t kBlock = 100;
    const QPoint away(-100, -100); // a move with no button there ends the stroke, as between drags
    std::size_t i = 0;
    int tool = 0;
    Clock::duration line {}, oneCell {};
    for (auto _ : state) {
        board.view->OnMouseMove(Qt::NoButton, Qt::NoModifier, away);
        QCoreApplication::processEvents();
        const Clock::time_point lineStart = Clock::now();
        for (std::size_t k = 0; k < kBlock; ++k)
            board.view->OnMouseMove(Qt::LeftButton, Qt::NoModifier, board.path[i + k]);
        const Clock::time_point lineEnd = Clock::now();
        board.view->OnMouseMove(Qt::NoButton, Qt::NoModifier, away);
        QCoreApplication::processEvents();
        const Clock::time_point oneStart = Clock::now();
        for (std::size_t k = 0; k < kBlock; ++k)
            OneCellDragMove(board, board.path[i + k]);
        const Clock::time_point oneEnd = Clock::now();
        line += lineEnd - lineStart;
        oneCell += oneEnd - oneStart;
        state.SetIterationTime(std::chrono::duration<double>(lineEnd - lineStart).count());
        i += kBlock;
        if (i == board.path.size()) {
            i = 0;
            tool = (tool + 1) % 8;
            board.SetPictureSize(CBoard::kBoardPegs, true);
            board.view->GetDocument()->m_nTool = static_cast<ETool>(tool);
        }
    }
    state.counters["ratio"]
        = std::chrono::duration<double>(line).count() / std::chrono::duration<double>(oneCell).count();
}
BENCHMARK(BM_DragCellLineOverOneCell)->UseManualTime();

// A fast drag: each move lands the argument's number of cells further along a row, and the handler fills
// the cells between. Items are cells painted, so the time per item is a filled cell's cost.
void BM_FastDragPerCell(benchmark::State& state)
{
    CBoard& board = Board();
    board.SetPictureSize(CBoard::kBoardPegs);
    const int jump = static_cast<int>(state.range(0));
    CGlimmerixView& view = *board.view;
    int row = 0;
    int col = 0;
    std::int64_t cells = 0;
    for (auto _ : state) {
        if (col == 0) {
            state.PauseTiming();
            if (row == 0)
                board.SetPictureSize(CBoard::kBoardPegs, true); // drops the strokes kept for undo
            view.OnMouseMove(Qt::NoButton, Qt::NoModifier, { -100, -100 });
            view.OnLButtonDown({ 8.0, qreal(row * 16 + 8) });
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        const int next = std::min(col + jump, 39);
        view.OnMouseMove(Qt::LeftButton, Qt::NoModifier, { qreal(next * 16 + 8), qreal(row * 16 + 8) });
        cells += next - col;
        col = next;
        if (col == 39) {
            col = 0;
            row = (row + 1) % 30;
        }
    }
    state.SetItemsProcessed(cells);
}
BENCHMARK(BM_FastDragPerCell)->Arg(1)->Arg(3)->Arg(13);

constexpr int kBenchZoom = 3;
constexpr std::size_t kZoomedCanvasBytes
    = std::size_t { kCanvasWidth } * kBenchZoom * kCanvasHeight * kBenchZoom * 4;

// The baseline of a zoomed redraw: copying the bytes of the canvas at three times its size.
void BM_MemcpyZoomedCanvas(benchmark::State& state)
{
    std::vector<unsigned char> from(kZoomedCanvasBytes, 0x5a), to(kZoomedCanvasBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kZoomedCanvasBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyZoomedCanvas);

// The whole full board repainted at zoom 3, through the view's own paint event.
void BM_RedrawZoom3(benchmark::State& state)
{
    CBoard& board = Board();
    board.SetPictureSize(CBoard::kBoardPegs);
    board.view->SetZoomFactor(kBenchZoom);
    board.frame->resize(kBoardWidth * kBenchZoom + 200, kBoardHeight * kBenchZoom + 200);
    QCoreApplication::processEvents();
    QWidget* viewport = board.view->viewport();
    // In the middle of the larger window, where the view shows it.
    const QRect zoomedBoard = board.view->ViewportRectOf(QRect(0, 0, kBoardWidth, kBoardHeight));
    QImage target(zoomedBoard.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        viewport->render(&target, QPoint(), QRegion(zoomedBoard));
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
    board.view->SetZoomFactor(1);
}
BENCHMARK(BM_RedrawZoom3);

} // namespace

int main(int argc, char** argv)
{
    const CBenchScratchHome home;
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pBoard.reset();
    return 0;
}
