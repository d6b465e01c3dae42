// Helper of the start-up benchmark: one registration check in a fresh process, the way every start of the
// program pays for it (no warm caches, files mapped for the first time). Prints its cost in microseconds.
#include "Registration.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const bool wrote = RegisterShellFileTypes(QStringLiteral(GLIMMERIX_BINARY)); // as the program registers
    std::printf("%lld %d\n", static_cast<long long>(timer.nsecsElapsed() / 1000), wrote ? 1 : 0);
    return 0;
}
