// Redraw and export against what the same bytes cost to copy, and what Qt's own BMP writer costs.
#include "BitmapExport.h"
#include "BoardCanvas.h"
#include "MapStringToOb.h"
#include "Peg.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kCanvasBytes = std::size_t { kCanvasWidth } * kCanvasHeight * 4;
// A full board redrawn, unlit or lit, may cost at most this many copies of the canvas's bytes.
constexpr double kRedrawGoal = 1.5;

// A peg in every one of the 1,200 holes, all eight colours, keyed as a drag keys them.
CMapStringToOb FullBoard()
{
    CMapStringToOb pegs;
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 40; ++column)
            pegs.SetAt(std::to_string(row) + "," + std::to_string(column),
                std::make_unique<CPeg>((row + column) % 8, column * 16, row * 16));
    return pegs;
}

QImage LitFullBoard()
{
    QImage canvas = CreateCanvas();
    DrawLitPicture(canvas, FullBoard());
    return canvas;
}

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_MemcpyCanvas(benchmark::State& state)
{
    std::vector<unsigned char> from(kCanvasBytes, 0x5a), to(kCanvasBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kCanvasBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyCanvas);

void BM_DrawUnlitBoard1200Pegs(benchmark::State& state)
{
    const CMapStringToOb pegs = FullBoard();
    QImage canvas = CreateCanvas();
    for (auto _ : state) {
        DrawUnlitBoard(canvas, pegs);
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawUnlitBoard1200Pegs);

void BM_DrawLitPicture1200Pegs(benchmark::State& state)
{
    const CMapStringToOb pegs = FullBoard();
    QImage canvas = CreateCanvas();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawLitPicture(canvas, pegs));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawLitPicture1200Pegs);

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

// The copy, the unlit redraw and the lit one in turn within each iteration, so a machine busy with other
// work slows all three alike; the medians of the ratios keep one disturbed turn from moving the figures.
void BM_RedrawOverMemcpy(benchmark::State& state)
{
    const CMapStringToOb pegs = FullBoard();
    std::vector<unsigned char> from(kCanvasBytes, 0x5a), to(kCanvasBytes);
    QImage canvas = CreateCanvas();
    std::vector<double> unlitRatios, litRatios;
    for (auto _ : state) {
        const double copied = Seconds([&] {
            std::memcpy(to.data(), from.data(), kCanvasBytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        });
        const double unlit = Seconds([&] {
            DrawUnlitBoard(canvas, pegs);
            benchmark::DoNotOptimize(canvas.constBits());
            benchmark::ClobberMemory();
        });
        const double lit = Seconds([&] {
            benchmark::DoNotOptimize(DrawLitPicture(canvas, pegs));
            benchmark::ClobberMemory();
        });
        state.SetIterationTime(copied + unlit + lit);
        unlitRatios.push_back(unlit / copied);
        litRatios.push_back(lit / copied);
    }
    state.counters["unlit_ratio"] = Median(unlitRatios);
    state.counters["lit_ratio"] = Median(litRatios);
    state.counters["goal_ratio_max"] = kRedrawGoal;
}
BENCHMARK(BM_RedrawOverMemcpy)->UseManualTime()->Iterations(2000);

// In memory: the conversion and the file layout alone, beside Qt's writer into a buffer.
void BM_QImageSaveBmpToMemory(benchmark::State& state)
{
    const QImage canvas = LitFullBoard();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        buffer.seek(0); // overwrites in place, as the export's buffer below is reused
        canvas.save(&buffer, "BMP");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_QImageSaveBmpToMemory);

// std::ostringstream grows far too slowly for a megabyte written at once; this buffer grows like QBuffer's.
class CMemoryOut : public std::streambuf {
public:
    std::vector<char> bytes;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        bytes.insert(bytes.end(), s, s + n);
        return n;
    }
    int_type overflow(int_type ch) override
    {
        if (!traits_type::eq_int_type(ch, traits_type::eof()))
            bytes.push_back(traits_type::to_char_type(ch));
        return traits_type::not_eof(ch);
    }
};

void BM_ExportBmpToMemory(benchmark::State& state)
{
    const QImage canvas = LitFullBoard();
    CMemoryOut buffer;
    std::ostream out(&buffer);
    for (auto _ : state) {
        buffer.bytes.clear(); // keeps the capacity
        WriteBitmapFile(out, *CreateDibFromBitmap(canvas));
        benchmark::DoNotOptimize(buffer.bytes.data());
    }
}
BENCHMARK(BM_ExportBmpToMemory);

// To a file: Qt writes in place; the export writes a temporary, syncs it and renames it over the target.
void BM_QImageSaveBmpToFile(benchmark::State& state)
{
    const QImage canvas = LitFullBoard();
    const QString path = QString::fromStdString(TempPath("glim-bench-qt.bmp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.save(path, "BMP"));
    std::filesystem::remove(path.toStdString());
}
BENCHMARK(BM_QImageSaveBmpToFile);

// The same, made as durable as the export makes its file: the cost of fsync alone, for comparison.
void BM_QImageSaveBmpToFileSynced(benchmark::State& state)
{
    const QImage canvas = LitFullBoard();
    const QString path = QString::fromStdString(TempPath("glim-bench-qt-synced.bmp"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        canvas.save(&file, "BMP");
        file.flush();
        ::fsync(file.handle());
    }
    std::filesystem::remove(path.toStdString());
}
BENCHMARK(BM_QImageSaveBmpToFileSynced);

void BM_SaveBitmapFile(benchmark::State& state)
{
    const QImage canvas = LitFullBoard();
    const QString path = QString::fromStdString(TempPath("glim-bench-export.bmp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveBitmapFile(path, canvas));
    std::filesystem::remove(path.toStdString());
}
BENCHMARK(BM_SaveBitmapFile);

} // namespace

BENCHMARK_MAIN();
