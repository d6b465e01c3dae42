// The registration check runs at every start: with nothing to change it must stay far below 5 ms. The first
// registration, which writes every file, is the baseline it is compared against.
#include "Registration.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kProgram = QStringLiteral("/usr/bin/glimmerix");

// A scratch data home; the system's folders (with their megabytes of MIME packages) stay as they are unless
// systemPackages is false. No database tool is found, so nothing is started in the background.
class CScratchHome {
public:
    explicit CScratchHome(bool systemPackages)
    {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("PATH", m_home.filePath(QStringLiteral("no-tools")).toUtf8());
        if (systemPackages)
            qunsetenv("XDG_DATA_DIRS");
        else
            qputenv("XDG_DATA_DIRS", m_home.filePath(QStringLiteral("none")).toUtf8());
    }
    QString DataHome() const { return m_home.filePath(QStringLiteral("data")); }

private:
    QTemporaryDir m_home;
};

void BM_RegisterUnchanged(benchmark::State& state)
{
    const CScratchHome home(state.range(0) != 0);
    RegisterShellFileTypes(kProgram);
    for (auto _ : state) {
        if (RegisterShellFileTypes(kProgram))
            state.SkipWithError("an unchanged registration wrote a file");
    }
}
BENCHMARK(BM_RegisterUnchanged)->ArgName("systemPackages")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_RegisterFromScratch(benchmark::State& state)
{
    const CScratchHome home(true);
    for (auto _ : state) {
        state.PauseTiming();
        QDir(home.DataHome()).removeRecursively();
        state.ResumeTiming();
        RegisterShellFileTypes(kProgram);
    }
}
BENCHMARK(BM_RegisterFromScratch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
