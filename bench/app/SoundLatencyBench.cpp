// From a click on the board to its pop coming out of the sound device: the program in this process, a
// PulseAudio server of the benchmark's own with a silent output, and parec reading that output's monitor.
// The time runs from the click's press to the first sample of the pop that parec reads, so it holds the
// whole way: the view, the hand-over to the sound thread, the mixer, the server and the device's own
// buffer. Two cases: the stream still open from a sound a moment before (drawing), and the first sound
// after a pause, when the stream is opened anew.
#include "BenchScratchHome.h"
#include "FrameWnd.h"
#include "GlimmerixApp.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "PegKinds.h"
#include "View.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/prctl.h>
#include <vector>

namespace {

QString g_parec; // found before PATH is emptied
bool g_bServer = false; // one server for the whole run: the sound library connects once per process

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The server with one null sink, its socket in run; PULSE_SERVER points this process at it.
std::unique_ptr<QProcess> StartServer(const QString& pulseaudio, const QTemporaryDir& run)
{
    auto server = std::make_unique<QProcess>();
    const QString socket = run.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), run.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), run.filePath(QStringLiteral("pulse")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), run.filePath(QStringLiteral("state")));
    server->setProcessEnvironment(env);
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ends with the benchmark, however that ends: a stray server would hold its pipes and sockets.
    server->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server->start(pulseaudio,
        { QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
            QStringLiteral("--log-level=0"),
            QStringLiteral("--load=module-null-sink sink_name=bench rate=48000 channels=1"),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket });
    if (!server->waitForStarted(5000))
        return nullptr;
    for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
        QThread::msleep(50);
    if (!QFile::exists(socket))
        return nullptr;
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    return server;
}

// Reads the monitor as it comes; Onset waits for the first sample off zero.
class CMonitor {
public:
    bool Start()
    {
        m_process.start(g_parec,
            { QStringLiteral("-d"), QStringLiteral("bench.monitor"), QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"), QStringLiteral("--raw"),
                QStringLiteral("--latency-msec=1") });
        return m_process.waitForStarted(5000);
    }
    // Reads what comes in for 100 ms and forgets it; true when all of it was silence. The monitor never
    // stops delivering, so the read is bounded by time, not by the data running out.
    bool DrainSilent()
    {
        bool silent = true;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100) {
            QApplication::processEvents();
            if (!m_process.waitForReadyRead(5))
                continue;
            const QByteArray bytes = m_process.readAll();
            silent = silent && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == 0; });
        }
        return silent;
    }
    // Nanoseconds on clock when the first sound arrived; -1 when none came within the limit.
    qint64 Onset(const QElapsedTimer& clock, qint64 limitNs)
    {
        while (clock.nsecsElapsed() < limitNs) {
            QApplication::processEvents();
            if (!m_process.waitForReadyRead(1) && m_process.bytesAvailable() == 0)
                continue;
            const QByteArray bytes = m_process.readAll();
            if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != 0; }))
                return clock.nsecsElapsed();
        }
        return -1;
    }

private:
    QProcess m_process;
};

// Waits with the event loop turning, as a window's own thread does between clicks.
void Wait(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void Click(CView& view, QPoint at)
{
    QWidget* target = view.viewport();
    QMouseEvent press(
        QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
}

// pauseMs: how long the sound device has been quiet before each click.
void ClickToSound(benchmark::State& state, int pauseMs)
{
    CMonitor monitor;
    if (!g_bServer || !monitor.Start()) {
        state.SkipWithError("no sound server or parec (pulseaudio and pulseaudio-utils, SOUND_PACKAGES)");
        return;
    }
    CGlimmerixApp app;
    if (!app.InitInstance()) {
        state.SkipWithError("the program did not start");
        return;
    }
    CView& view = *app.m_pMainWnd->GetActiveView();
    // The sounds load after the first frame; give them the time a child takes to reach for the mouse.
    Wait(1500);
    Click(view, { 8, 8 }); // the stream's first opening is not what either case measures
    Wait(300);

    std::vector<double> ms;
    int col = 1;
    for (auto _ : state) {
        Wait(pauseMs);
        // A busy machine may still be playing the last pop out: its tail is not the next click's sound.
        QElapsedTimer quiet;
        quiet.start();
        bool silent = monitor.DrainSilent();
        while (!silent && quiet.elapsed() < 2000)
            silent = monitor.DrainSilent();
        if (!silent) {
            state.SkipWithError("the device was not quiet before the click");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        Click(view, { (col++ % 40) * 16 + 8, 40 });
        const qint64 onset = monitor.Onset(clock, 2'000'000'000);
        if (onset < 0) {
            state.SkipWithError("no sound came within 2 s of the click");
            break;
        }
        state.SetIterationTime(double(onset) / 1e9);
        ms.push_back(double(onset) / 1e6);
        Wait(200); // the pop's own 110 ms
    }
    app.ExitInstance();
    if (ms.empty())
        return;
    state.counters["median_ms"] = Median(ms);
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
}

void BM_ClickToSoundWhileDrawing(benchmark::State& state)
{
    ClickToSound(state, 300);
}
BENCHMARK(BM_ClickToSoundWhileDrawing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Longer than the mixer keeps the stream open on silence.
void BM_ClickToSoundAfterAPause(benchmark::State& state)
{
    ClickToSound(state, 3500);
}
BENCHMARK(BM_ClickToSoundAfterAPause)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Found before the scratch home takes the PATH away.
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    g_parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    const CBenchScratchHome home;
    QTemporaryDir run;
    std::unique_ptr<QProcess> server;
    if (!pulseaudio.isEmpty() && !g_parec.isEmpty())
        server = StartServer(pulseaudio, run);
    g_bServer = server != nullptr;
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (server) {
        server->terminate();
        server->waitForFinished(5000);
    }
    return 0;
}
