// A file manager's thumbnail process beside the --export-png process on the same 1,200-peg picture: the
// thumbnail scales the same lit picture down, so it should cost no more than the export, whose larger PNG
// it saves instead. Both run as whole processes in turn; ratio is thumbnail over export. The
// second benchmark puts it beside a bare program that does no drawing at all.
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// GLIM_BENCH_GLIMMERIX names another build's program, to measure two builds the same way side by side.
const char* Glimmerix()
{
    const char* chosen = std::getenv("GLIM_BENCH_GLIMMERIX");
    return chosen && *chosen ? chosen : GLIMMERIX_BINARY;
}

// A peg in every hole, keyed as a drag keys them.
void WriteFullBoard(const fs::path& path)
{
    CMapStringToOb pegs;
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 40; ++column)
            pegs.SetAt(std::to_string(row) + "," + std::to_string(column),
                std::make_unique<CPeg>((row + column) % 8, column * 16, row * 16));
    std::ofstream out(path, std::ios::binary);
    WritePicture(out, pegs);
}

// Wall seconds of one run, or a negative number when it did not exit with 0.
double Run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The thumbnail process and another one run by turns, each first every other time, on the same full board,
// so a busy machine slows both alike. Neither needs a display; none is offered, as a file manager's sandbox
// offers none. Counters: "ratio", the median of thumbnail over the other, and the median of each in ms.
void ThumbnailBesideProcess(benchmark::State& state, const char* otherName,
    const std::function<std::vector<std::string>(
        const std::string& picture, const std::string& out, const std::string& size)>& otherArgs)
{
    char pattern[] = "/tmp/glim-bench-thumb-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path dir = pattern;
    const std::string picture = (dir / "full.glim").string(), out = (dir / "out.png").string();
    WriteFullBoard(dir / "full.glim");
    const std::string size = std::to_string(state.range(0));
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    std::vector<double> ratios, thumbMs, otherMs;
    bool thumbFirst = true;
    for (auto _ : state) {
        double thumb = 0, other = 0;
        const auto runThumb = [&] { thumb = Run({ Glimmerix(), "--thumbnail", size, picture, out }); };
        const auto runOther = [&] { other = Run(otherArgs(picture, out, size)); };
        if (thumbFirst) {
            runThumb();
            runOther();
        } else {
            runOther();
            runThumb();
        }
        thumbFirst = !thumbFirst;
        if (thumb < 0 || other < 0) {
            state.SkipWithError("a run failed");
            break;
        }
        state.SetIterationTime(thumb + other);
        ratios.push_back(thumb / other);
        thumbMs.push_back(1000 * thumb);
        otherMs.push_back(1000 * other);
    }
    fs::remove_all(dir);
    if (ratios.empty())
        return;
    state.counters["ratio"] = Median(ratios);
    state.counters["thumbnail_ms"] = Median(thumbMs);
    state.counters[otherName] = Median(otherMs);
}

void BM_ThumbnailVsExportPng_Process(benchmark::State& state)
{
    ThumbnailBesideProcess(
        state, "export_png_ms", [](const std::string& picture, const std::string& out, const std::string&) {
            return std::vector<std::string> { Glimmerix(), "--export-png", picture, out };
        });
}

// The thumbnail process beside the bare program that loads the same Qt libraries, reads the same file
// and writes a PNG of the same size: a file manager making hundreds of thumbnails should wait only for
// the drawing. Goal: at most 1.3 times the bare program.
void BM_ThumbnailVsBareProgram_Process(benchmark::State& state)
{
    ThumbnailBesideProcess(
        state, "bare_ms", [](const std::string& picture, const std::string& out, const std::string& size) {
            return std::vector<std::string> { BARE_THUMBNAIL_BINARY, picture, out, size };
        });
    state.counters["goal"] = 1.3;
}

} // namespace

BENCHMARK(BM_ThumbnailVsExportPng_Process)
    ->Arg(128)
    ->Arg(256)
    ->Arg(1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

BENCHMARK(BM_ThumbnailVsBareProgram_Process)
    ->Arg(128)
    ->Arg(256)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

BENCHMARK_MAIN();
