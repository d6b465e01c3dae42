// Start to first painted frame, and peak resident memory, of build/glimmerix beside a bare QMainWindow
// program. Both run as real processes on the same Qt platform (offscreen unless GLIM_BENCH_PLATFORM says
// otherwise); each says when its first frame is out, and closes itself then. The memory figure is the
// peak resident size over the whole run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct SRun {
    double seconds;
    double maxRssMiB;
};

// GLIM_BENCH_PLATFORM picks another Qt platform for both programs, e.g. xcb under xvfb-run.
std::string Platform()
{
    const char* chosen = std::getenv("GLIM_BENCH_PLATFORM");
    return chosen && *chosen ? chosen : "offscreen";
}

SRun RunToFirstPaint(const char* program)
{
    std::vector<std::string> env { "QT_QPA_PLATFORM=" + Platform(), "GLIMMERIX_EXIT_AFTER_FIRST_PAINT=1" };
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("GLIMMERIX_", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path(program);
    char* argv[] = { path.data(), nullptr };

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0); // Qt's platform chatter
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    // The program writes "painted" once its first frame is out; that is where the clock stops.
    std::string said;
    char buffer[64];
    auto painted = start;
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        const bool before = said.find("painted") != std::string::npos;
        said.append(buffer, static_cast<std::size_t>(n));
        if (!before && said.find("painted") != std::string::npos)
            painted = std::chrono::steady_clock::now();
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted == start)
        throw std::runtime_error(std::string(program) + " did not paint and exit cleanly");
    return { std::chrono::duration<double>(painted - start).count(), usage.ru_maxrss / 1024.0 };
}

void Report(benchmark::State& state, const char* program)
{
    double rss = 0;
    for (auto _ : state) {
        const SRun run = RunToFirstPaint(program);
        state.SetIterationTime(run.seconds);
        rss += run.maxRssMiB;
    }
    state.counters["maxRSS_MiB"] = rss / static_cast<double>(state.iterations());
}

void BM_FirstPaint_BareMainWindow(benchmark::State& state)
{
    Report(state, BARE_BINARY);
}
void BM_FirstPaint_Glimmerix(benchmark::State& state)
{
    Report(state, GLIMMERIX_BINARY);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Both programs in turn within each iteration, so a machine busy with other work slows both alike; the
// median of the pairs' ratios keeps one disturbed pair from moving the figure.
void BM_FirstPaint_Ratio(benchmark::State& state)
{
    std::vector<double> timeRatios, rssRatios, bareMs, glimMs;
    bool bareFirst = true;
    for (auto _ : state) {
        SRun bare {}, glim {};
        if (bareFirst) {
            bare = RunToFirstPaint(BARE_BINARY);
            glim = RunToFirstPaint(GLIMMERIX_BINARY);
        } else {
            glim = RunToFirstPaint(GLIMMERIX_BINARY);
            bare = RunToFirstPaint(BARE_BINARY);
        }
        bareFirst = !bareFirst;
        state.SetIterationTime(bare.seconds + glim.seconds);
        timeRatios.push_back(glim.seconds / bare.seconds);
        rssRatios.push_back(glim.maxRssMiB / bare.maxRssMiB);
        bareMs.push_back(1000 * bare.seconds);
        glimMs.push_back(1000 * glim.seconds);
    }
    state.counters["time_ratio"] = Median(timeRatios);
    state.counters["rss_ratio"] = Median(rssRatios);
    state.counters["bare_ms"] = Median(bareMs);
    state.counters["glimmerix_ms"] = Median(glimMs);
}

} // namespace

BENCHMARK(BM_FirstPaint_BareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstPaint_Glimmerix)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstPaint_Ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

BENCHMARK_MAIN();
