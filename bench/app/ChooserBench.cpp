// The classroom Open: the picture chooser on a class folder of 500 children's pictures, until its first
// screen of thumbnails is drawn, beside opening one of those pictures through the program's own Open until
// the board is drawn. Both run in turn in one process; ratio is the chooser's first screen over the one Open.
// While the rest of the thumbnails load, a timer at every turn of the event loop measures the longest
// wait between two turns: what a click or a key would wait at worst (longest_gap_ms).
#include "BenchScratchHome.h"
#include "ChildPicture.h"
#include "GlimmerixApp.h"
#include "MainFrame.h"
#include "PictureChooser.h"
#include "View.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr int kPictures = 500;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A full 1,200-peg board in every picture: the most a thumbnail can cost. Each a minute older than the
// last, so the newest-first order is the one a class would see.
bool FillClassFolder(const QString& folder)
{
    const std::string bytes = ChildPictureBytes();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < kPictures; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("Picture %1.glim").arg(i + 1));
        {
            std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
            out << bytes;
            if (!out)
                return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(now.addSecs(-60 * i), QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

struct SChooserRun {
    double firstScreenMs = 0;
    double allMs = 0;
    double longestGapMs = 0;
};

SChooserRun RunChooser(const QString& folder)
{
    SChooserRun run;
    QElapsedTimer clock;
    clock.start();
    CPictureChooser chooser(folder);
    chooser.show();
    QListWidget& grid = chooser.Grid();
    // What the grid shows before any scrolling: whole columns across, rows down to the bottom edge.
    const QSize cell = grid.gridSize();
    const int columns = std::max(1, grid.viewport()->width() / cell.width());
    const int rows = (grid.viewport()->height() + cell.height() - 1) / cell.height();
    const int firstScreen = std::min(int(chooser.Pictures().size()), columns * rows);

    QEventLoop loop;
    qint64 lastTurn = clock.nsecsElapsed();
    qint64 longestGap = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTurn);
        lastTurn = now;
    });
    QObject::connect(&chooser, &CPictureChooser::ThumbnailShown, [&](int row) {
        if (row == firstScreen - 1) {
            grid.viewport()->repaint(); // drawn, not only due
            run.firstScreenMs = clock.nsecsElapsed() / 1e6;
            lastTurn = clock.nsecsElapsed();
            probe.start(); // from here on the window is the child's
        }
        if (row == int(chooser.Pictures().size()) - 1)
            loop.quit();
    });
    loop.exec();
    run.allMs = clock.nsecsElapsed() / 1e6;
    run.longestGapMs = longestGap / 1e6;
    return run;
}

void BM_ChooserFirstScreenVsOpenOne(benchmark::State& state)
{
    QTemporaryDir scratch;
    const QString room = scratch.filePath(QStringLiteral("room"));
    if (!QDir().mkpath(room) || !FillClassFolder(room)) {
        state.SkipWithError("cannot write the class folder");
        return;
    }
    CGlimmerixApp app;
    app.m_lpCmdLine = { "--classroom", QFile::encodeName(room).toStdString() };
    if (!app.InitInstance()) {
        state.SkipWithError("the program did not start");
        return;
    }
    CView* view = app.m_pMainWnd->GetActiveView();
    // Two pictures in turn: opening the picture already open only brings its window forward.
    const std::filesystem::path pictures[]
        = { QFile::encodeName(room + QStringLiteral("/Picture 1.glim")).toStdString(),
              QFile::encodeName(room + QStringLiteral("/Picture 2.glim")).toStdString() };

    std::vector<double> ratios, openMs, firstMs, allMs, gapMs;
    int turn = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!app.OpenDocumentFile(pictures[turn++ % 2])) {
            state.SkipWithError("the picture did not open");
            break;
        }
        view->viewport()->repaint();
        const double open = clock.nsecsElapsed() / 1e6;
        const SChooserRun chooser = RunChooser(room);
        state.SetIterationTime((open + chooser.allMs) / 1000);
        ratios.push_back(chooser.firstScreenMs / open);
        openMs.push_back(open);
        firstMs.push_back(chooser.firstScreenMs);
        allMs.push_back(chooser.allMs);
        gapMs.push_back(chooser.longestGapMs);
    }
    app.ExitInstance();
    if (ratios.empty())
        return;
    state.counters["ratio"] = Median(ratios);
    state.counters["open_one_ms"] = Median(openMs);
    state.counters["first_screen_ms"] = Median(firstMs);
    state.counters["all_500_ms"] = Median(allMs);
    state.counters["longest_gap_ms"] = *std::max_element(gapMs.begin(), gapMs.end());
}
BENCHMARK(BM_ChooserFirstScreenVsOpenOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    const CBenchScratchHome home;
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
