// A drag across the board through the view's own mouse handling, cell by cell, beside the one-cell paint
// every edit ends in: the edit should cost little more than the paint, whatever the picture's size.
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "MainFrame.h"
#include "Peg.h"
#include "PegArt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kDragCells = 1000;

// The window, with a peg in every one of the 1,200 holes, keyed as a drag keys them.
struct CBoard {
    CBoard()
    {
        app = std::make_unique<CGlimmerixApp>();
        app->InitInstance();
        frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
        view = static_cast<CGlimmerixView*>(frame->GetActiveView());
        CGlimmerixDoc* doc = view->GetDocument();
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                doc->m_mapPegs.SetAt(std::to_string(row) + "," + std::to_string(col),
                    std::make_unique<CPeg>((row + col) % 8, col * 16, row * 16));
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
        // A snake through the board, so every step enters a new cell next to the last one.
        for (int i = 0; i < kDragCells; ++i) {
            const int row = i / 40;
            const int col = row % 2 ? 39 - i % 40 : i % 40;
            path.emplace_back(col * 16 + 8, row * 16 + 8);
        }
    }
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
            board.view->GetDocument()->m_nTool = tool;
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
BENCHMARK(BM_DragOneCell_Event);
BENCHMARK(BM_DragOneCell_Handler);

// The floor: the same event delivered inside the cell the pointer is already in, which the view drops at
// once. What a cell costs above this is the view's and the frame's own work.
void BM_MoveWithinCell(benchmark::State& state)
{
    CBoard& board = Board();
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

// The paint alone: one image copied into the canvas and its cell invalidated, along the same path.
void BM_PaintCell(benchmark::State& state)
{
    CBoard& board = Board();
    board.view->m_bmpPeg = *PegArt::UnlitImage(1);
    std::size_t i = 0;
    for (auto _ : state) {
        const QPoint at = board.path[i];
        board.view->PaintCell(at.x() - 8, at.y() - 8);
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Start-up writes settings and the desktop registration: keep them out of the user's home.
    QTemporaryDir home;
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_STATE_HOME", "PATH" })
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pBoard.reset();
    return 0;
}
