// The lights-on show on a virtual full-HD X screen: how many frames a moving show gets out against the
// screen's rate, and what the real program costs a processor while a still show stands, read from /proc.
// Needs Xvfb and xdotool (make a11y-deps installs both); without them each case says so and is skipped.
#include "ChildPicture.h"
#include "GlowRenderer.h"
#include "LightShowDlg.h"
#include "LightShowModes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr double kStandSeconds = 10.0;
constexpr double kGoalPercent = 1.0; // of one core, while a still show stands

bool OnPath(const char* tool)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && ::access((fs::path(dir) / tool).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// Starts args with extraEnv over this process's environment, its output dropped; with toFd3, the child's
// file descriptor 3 is that one.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int toFd3 = -1)
{
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const auto name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(extraEnv.begin(), extraEnv.end(),
                [&](const std::string& x) { return x.rfind(name, 0) == 0; }))
            env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    std::vector<std::string> argsCopy = args;
    for (std::string& a : argsCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (toFd3 >= 0)
        posix_spawn_file_actions_adddup2(&actions, toFd3, 3);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

void Stop(pid_t pid)
{
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// A virtual 1920x1080 screen; gone with the object.
class CVirtualScreen {
public:
    CVirtualScreen()
    {
        // The server picks a free display itself and writes its number once it listens: other runs and
        // other people's servers may take any number at the same moment.
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("no pipe");
        m_pid = Spawn(
            { "Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp" }, {}, fds[1]);
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number.push_back(c);
        ::close(fds[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        m_nDisplay = std::stoi(number);
    }
    ~CVirtualScreen() { Stop(m_pid); }
    CVirtualScreen(const CVirtualScreen&) = delete;
    CVirtualScreen& operator=(const CVirtualScreen&) = delete;
    std::string Name() const { return ":" + std::to_string(m_nDisplay); }

private:
    int m_nDisplay = -1;
    pid_t m_pid = 0;
};

std::string Missing()
{
    for (const char* tool : { "Xvfb", "xdotool" }) {
        if (!OnPath(tool))
            return std::string(tool) + " is not installed (make a11y-deps)";
    }
    return {};
}

double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2)); // the name may hold spaces
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The real program opening a child's full board on the virtual screen, the show started with F5 in mode
// (or not started at all), then the processor time it takes over kStandSeconds, in % of one core.
double ProgramCpuPercent(std::optional<ELightShowMode> mode)
{
    const CVirtualScreen screen;
    const fs::path home = fs::temp_directory_path() / ("glim-show-bench-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "config/Local AppWizard-Generated Applications");
    std::ofstream(home / "child.glim", std::ios::binary) << ChildPictureBytes();
    std::ofstream(home / "config/Local AppWizard-Generated Applications/Glimmerix.conf")
        << "[Settings]\nLightShow=" << static_cast<int>(mode.value_or(ELightShowMode::Steady)) << "\n";
    const std::vector<std::string> env { "DISPLAY=" + screen.Name(), "QT_QPA_PLATFORM=xcb",
        "XDG_CONFIG_HOME=" + (home / "config").string(), "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_STATE_HOME=" + (home / "state").string() };
    const pid_t program = Spawn({ GLIMMERIX_BINARY, (home / "child.glim").string() }, env);
    std::this_thread::sleep_for(std::chrono::seconds(4)); // started and painted
    if (mode) {
        // Without a window manager nothing gives the window the keyboard: focus it, as a click would.
        const pid_t keys = Spawn(
            { "xdotool", "search", "--sync", "--name", "child.glim", "windowfocus", "--sync", "key", "F5" },
            env);
        int status = 0;
        ::waitpid(keys, &status, 0);
        std::this_thread::sleep_for(std::chrono::seconds(5)); // shown, and One by One at rest
    }
    const double before = CpuSeconds(program);
    std::this_thread::sleep_for(std::chrono::duration<double>(kStandSeconds));
    const double spent = CpuSeconds(program) - before;
    Stop(program);
    fs::remove_all(home);
    return 100.0 * spent / kStandSeconds;
}

void ReportProgram(benchmark::State& state, std::optional<ELightShowMode> mode)
{
    if (const std::string missing = Missing(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    double percent = 0;
    for (auto _ : state) {
        percent = ProgramCpuPercent(mode);
        state.SetIterationTime(kStandSeconds);
    }
    state.counters["cpu_percent_of_a_core"] = percent;
    state.counters["goal_percent_max"] = kGoalPercent;
}

// The still show: drawn once, then nothing while it stands.
void BM_Program_SteadyShowStanding10s(benchmark::State& state)
{
    ReportProgram(state, ELightShowMode::Steady);
}
BENCHMARK(BM_Program_SteadyShowStanding10s)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One by One once every peg is on: as still as Steady.
void BM_Program_OneByOneShowAtRest10s(benchmark::State& state)
{
    ReportProgram(state, ELightShowMode::OneByOne);
}
BENCHMARK(BM_Program_OneByOneShowAtRest10s)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// For comparison: the program's window alone with the same picture, no show.
void BM_Program_WindowWithoutShow10s(benchmark::State& state)
{
    ReportProgram(state, std::nullopt);
}
BENCHMARK(BM_Program_WindowWithoutShow10s)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// For comparison: a moving show.
void BM_Program_TwinkleShow10s(benchmark::State& state)
{
    ReportProgram(state, ELightShowMode::Twinkle);
}
BENCHMARK(BM_Program_TwinkleShow10s)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The moments the show is painted.
class CPaintClock : public QObject {
public:
    QElapsedTimer clock;
    std::vector<double> paintedMs;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paintedMs.push_back(clock.nsecsElapsed() / 1e6);
        return false;
    }
};

// A virtual screen and an application on it, for the show alone in this process.
QApplication& ShowApp()
{
    static const CVirtualScreen screen;
    static int argc = 1;
    static char name[] = "bench_view_show";
    static char* argv[] = { name, nullptr };
    static const bool platform = [] {
        qputenv("DISPLAY", QByteArray::fromStdString(screen.Name()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }();
    (void)platform;
    static QApplication app(argc, argv);
    return app;
}

void RunFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// A child's full board in the show, full screen at 1920x1080 at the zoom a large board asks for.
struct CShownPicture {
    CLightShowDlg dlg;
    CShownPicture()
    {
        CMapStringToOb pegs;
        std::istringstream in(ChildPictureBytes());
        ReadPicture(in, pegs);
        dlg.SetPicture(LampsOf(pegs));
        dlg.m_nZoom = 4;
        dlg.OnInitDialog();
        dlg.show();
        RunFor(1.0); // shown and painted
    }
};

// The twinkling show for 5 seconds: frames painted against the frames the screen's rate asks for, and how
// many came more than half a period late.
void BM_Show_TwinkleFramesFullHd(benchmark::State& state)
{
    if (const std::string missing = Missing(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    ShowApp();
    constexpr double kSeconds = 5.0;
    double fps = 0, late = 0, expected = 0, worstMs = 0;
    for (auto _ : state) {
        CShownPicture shown;
        CPaintClock paints;
        paints.clock.start();
        shown.dlg.installEventFilter(&paints);
        shown.dlg.SetMode(ELightShowMode::Twinkle);
        RunFor(kSeconds);
        shown.dlg.removeEventFilter(&paints);

        const QScreen* where = shown.dlg.screen();
        const double rate = where && where->refreshRate() > 1 ? where->refreshRate() : 60.0;
        const double periodMs = 1000.0 / rate;
        // Over the time from the first frame to the last: the loop may run a little past its 5 seconds.
        const std::size_t frames = paints.paintedMs.size();
        fps = frames > 1
            ? 1000.0 * static_cast<double>(frames - 1) / (paints.paintedMs.back() - paints.paintedMs.front())
            : 0.0;
        expected = rate;
        late = 0;
        worstMs = 0;
        for (std::size_t i = 1; i < paints.paintedMs.size(); ++i) {
            const double gap = paints.paintedMs[i] - paints.paintedMs[i - 1];
            late += gap > 1.5 * periodMs;
            worstMs = std::max(worstMs, gap);
        }
        state.SetIterationTime(kSeconds);
    }
    state.counters["frames_per_second"] = fps;
    state.counters["screen_rate_hz"] = expected;
    state.counters["late_frames"] = late;
    state.counters["longest_gap_ms"] = worstMs;
}
BENCHMARK(BM_Show_TwinkleFramesFullHd)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The still show alone, without the program's window around it: its own processor time while it stands.
void BM_Show_SteadyStanding10s(benchmark::State& state)
{
    if (const std::string missing = Missing(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    ShowApp();
    double percent = 0;
    for (auto _ : state) {
        CShownPicture shown;
        const double before = CpuSeconds(::getpid());
        RunFor(kStandSeconds);
        percent = 100.0 * (CpuSeconds(::getpid()) - before) / kStandSeconds;
        state.SetIterationTime(kStandSeconds);
    }
    state.counters["cpu_percent_of_a_core"] = percent;
    state.counters["goal_percent_max"] = kGoalPercent;
}
BENCHMARK(BM_Show_SteadyStanding10s)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
