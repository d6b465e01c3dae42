// Start to first painted frame, and peak resident memory, of build/glimmerix beside a bare QMainWindow
// program. Both run as real processes on the same Qt platform (offscreen unless GLIM_BENCH_PLATFORM says
// otherwise); each says when its first frame is out and its peak resident size once that frame is out,
// and closes itself then. The memory figure is that peak at the first frame; the peak over the whole run,
// which takes in what the program does after its first frame (the sound module, the registration check),
// is reported beside it. The program's start includes its settings and the desktop
// registration check, against a scratch home registered once beforehand, so every timed start finds
// nothing to change, as every start after the first does.
#include "ChildPicture.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct SRun {
    double seconds;
    double frameRssMiB; // the peak up to the first frame
    double maxRssMiB; // the peak over the whole run
};

// GLIM_BENCH_GLIMMERIX names another build's program, to measure two builds the same way side by side.
const char* Glimmerix()
{
    const char* chosen = std::getenv("GLIM_BENCH_GLIMMERIX");
    return chosen && *chosen ? chosen : GLIMMERIX_BINARY;
}

// GLIM_BENCH_PLATFORM picks another Qt platform for both programs, e.g. xcb under xvfb-run.
std::string Platform()
{
    const char* chosen = std::getenv("GLIM_BENCH_PLATFORM");
    return chosen && *chosen ? chosen : "offscreen";
}

// Settings and registration land here, never in the user's home; no database tool is on the path, so
// none runs beside the timed starts.
class CScratchHome {
public:
    CScratchHome()
    {
        char pattern[] = "/tmp/glim-bench-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no scratch folder");
        m_path = pattern;
    }
    ~CScratchHome()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CScratchHome(const CScratchHome&) = delete;
    CScratchHome& operator=(const CScratchHome&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

const std::string& ScratchHome()
{
    static const CScratchHome home;
    return home.Path();
}

std::vector<std::string> Environment()
{
    std::vector<std::string> env { "QT_QPA_PLATFORM=" + Platform(), "GLIMMERIX_EXIT_AFTER_FIRST_PAINT=1",
        "XDG_CONFIG_HOME=" + ScratchHome() + "/config", "XDG_DATA_HOME=" + ScratchHome() + "/data",
        "PATH=" + ScratchHome() + "/no-tools" };
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const bool replaced = entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("GLIMMERIX_", 0) == 0
            || entry.rfind("XDG_CONFIG_HOME=", 0) == 0 || entry.rfind("XDG_DATA_HOME=", 0) == 0
            || entry.rfind("PATH=", 0) == 0;
        if (!replaced)
            env.push_back(entry);
    }
    return env;
}

// Starts program with the scratch home and returns everything it writes on stdout; start and the moment
// needle first appeared are put in *start and *seen.
std::string Spawn(const char* program, const char* needle, std::chrono::steady_clock::time_point* start,
    std::chrono::steady_clock::time_point* seen, int* status, rusage* usage, const std::string& argument = {})
{
    std::vector<std::string> env = Environment();
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path(program);
    std::string arg(argument);
    char* argv[] = { path.data(), arg.empty() ? nullptr : arg.data(), nullptr };

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0); // Qt's platform chatter
    *start = std::chrono::steady_clock::now();
    *seen = *start;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    std::string said;
    char buffer[64];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        const bool before = said.find(needle) != std::string::npos;
        said.append(buffer, static_cast<std::size_t>(n));
        if (!before && said.find(needle) != std::string::npos)
            *seen = std::chrono::steady_clock::now();
    }
    close(pipeFds[0]);
    wait4(pid, status, 0, usage);
    return said;
}

SRun RunToFirstPaint(const char* program, const std::string& argument = {})
{
    // The program writes "painted" once its first frame is out; that is where the clock stops.
    std::chrono::steady_clock::time_point start, painted;
    int status = 0;
    rusage usage {};
    const std::string said = Spawn(program, "painted", &start, &painted, &status, &usage, argument);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted == start)
        throw std::runtime_error(std::string(program) + " did not paint and exit cleanly");
    const std::string::size_type at = said.find("frame_peak_kib ");
    if (at == std::string::npos)
        throw std::runtime_error(std::string(program) + " did not say its peak memory at the first frame");
    const double frameKiB = std::strtod(said.c_str() + at + std::strlen("frame_peak_kib "), nullptr);
    return { std::chrono::duration<double>(painted - start).count(), frameKiB / 1024.0,
        usage.ru_maxrss / 1024.0 };
}

void Report(benchmark::State& state, const char* program)
{
    double frameRss = 0, rss = 0;
    for (auto _ : state) {
        const SRun run = RunToFirstPaint(program);
        state.SetIterationTime(run.seconds);
        frameRss += run.frameRssMiB;
        rss += run.maxRssMiB;
    }
    state.counters["frameRSS_MiB"] = frameRss / static_cast<double>(state.iterations());
    state.counters["maxRSS_MiB"] = rss / static_cast<double>(state.iterations());
}

// The first start writes the registration; the timed ones only check it.
void RegisterOnce()
{
    static const bool registered = (RunToFirstPaint(Glimmerix()), true);
    (void)registered;
}

void BM_FirstPaint_BareMainWindow(benchmark::State& state)
{
    Report(state, BARE_BINARY);
}
void BM_FirstPaint_Glimmerix(benchmark::State& state)
{
    RegisterOnce();
    Report(state, Glimmerix());
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Both programs in turn within each iteration, so a machine busy with other work slows both alike; the
// median of the pairs' ratios keeps one disturbed pair from moving the figure. bareArgument picks the bare
// program's form.
void RatioOverBare(benchmark::State& state, const std::string& bareArgument)
{
    RegisterOnce();
    std::vector<double> timeRatios, rssRatios, wholeRunRssRatios, bareMs, glimMs;
    bool bareFirst = true;
    for (auto _ : state) {
        SRun bare {}, glim {};
        if (bareFirst) {
            bare = RunToFirstPaint(BARE_BINARY, bareArgument);
            glim = RunToFirstPaint(Glimmerix());
        } else {
            glim = RunToFirstPaint(Glimmerix());
            bare = RunToFirstPaint(BARE_BINARY, bareArgument);
        }
        bareFirst = !bareFirst;
        state.SetIterationTime(bare.seconds + glim.seconds);
        timeRatios.push_back(glim.seconds / bare.seconds);
        rssRatios.push_back(glim.frameRssMiB / bare.frameRssMiB);
        wholeRunRssRatios.push_back(glim.maxRssMiB / bare.maxRssMiB);
        bareMs.push_back(1000 * bare.seconds);
        glimMs.push_back(1000 * glim.seconds);
    }
    state.counters["time_ratio"] = Median(timeRatios);
    state.counters["rss_ratio"] = Median(rssRatios);
    state.counters["rss_whole_run_ratio"] = Median(wholeRunRssRatios);
    state.counters["bare_ms"] = Median(bareMs);
    state.counters["glimmerix_ms"] = Median(glimMs);
}

void BM_FirstPaint_Ratio(benchmark::State& state)
{
    RatioOverBare(state, {});
}

// Against the least window that shows text, a menu and a status bar message as the program's first frame
// does: the start-up's goal, at most 1.1 times its time and 1.15 times its peak resident memory at the
// first frame.
void BM_FirstPaint_RatioOverTextWindow(benchmark::State& state)
{
    RatioOverBare(state, "--with-text");
    state.counters["time_goal"] = 1.1;
    state.counters["rss_goal"] = 1.15;
}

// A child's full board of 1,200 pegs, in the scratch home.
const std::string& ChildPicturePath()
{
    static const std::string path = [] {
        const std::string file = ScratchHome() + "/child.glim";
        std::ofstream(file, std::ios::binary) << ChildPictureBytes();
        return file;
    }();
    return path;
}

// The program opening a picture named on its command line beside the program starting empty, in turn
// within each iteration; time_ratio is the median of the pairs' ratios.
void BM_FirstPaint_PictureOverEmpty(benchmark::State& state)
{
    RegisterOnce();
    const std::string& picture = ChildPicturePath();
    std::vector<double> timeRatios, emptyMs, pictureMs;
    bool emptyFirst = true;
    for (auto _ : state) {
        SRun empty {}, opened {};
        if (emptyFirst) {
            empty = RunToFirstPaint(Glimmerix());
            opened = RunToFirstPaint(Glimmerix(), picture);
        } else {
            opened = RunToFirstPaint(Glimmerix(), picture);
            empty = RunToFirstPaint(Glimmerix());
        }
        emptyFirst = !emptyFirst;
        state.SetIterationTime(empty.seconds + opened.seconds);
        timeRatios.push_back(opened.seconds / empty.seconds);
        emptyMs.push_back(1000 * empty.seconds);
        pictureMs.push_back(1000 * opened.seconds);
    }
    state.counters["time_ratio"] = Median(timeRatios);
    state.counters["empty_ms"] = Median(emptyMs);
    state.counters["picture_ms"] = Median(pictureMs);
}

} // namespace

// The registration check as a start pays for it: in a fresh process, with nothing to change. The budget is
// 5 ms; budget_ratio is the median cost over it, bare_ratio the median cost over a bare program's start.
void BM_RegistrationUnchanged_FreshProcess(benchmark::State& state)
{
    RegisterOnce();
    std::vector<double> costMs, bareRatios;
    for (auto _ : state) {
        std::chrono::steady_clock::time_point start, seen;
        int status = 0;
        rusage usage {};
        const std::string said = Spawn(REGISTER_ONCE_BINARY, "\n", &start, &seen, &status, &usage);
        long long micros = 0;
        int wrote = 1;
        if (!WIFEXITED(status) || std::sscanf(said.c_str(), "%lld %d", &micros, &wrote) != 2 || wrote != 0) {
            state.SkipWithError("the check did not run, or found something to write");
            return;
        }
        const double ms = micros / 1000.0;
        state.SetIterationTime(ms / 1000.0);
        costMs.push_back(ms);
        bareRatios.push_back(ms / (1000 * RunToFirstPaint(BARE_BINARY).seconds));
    }
    state.counters["cost_ms"] = Median(costMs);
    state.counters["budget_ratio"] = Median(costMs) / 5.0;
    state.counters["bare_ratio"] = Median(bareRatios);
}

BENCHMARK(BM_FirstPaint_BareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstPaint_Glimmerix)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstPaint_Ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_FirstPaint_RatioOverTextWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_FirstPaint_PictureOverEmpty)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_RegistrationUnchanged_FreshProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

BENCHMARK_MAIN();
