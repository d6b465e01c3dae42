// Finding and loading the print module.
#include "Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace {

// The build tree's module for a program of the build tree (and its tests and benchmarks, wherever their
// binaries are), so an older install is never taken; else the one in the library folder beside the
// program's bin folder, wherever the package was unpacked.
QString PrintModulePath()
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString buildTree = QStringLiteral(GLIM_BUILD_TREE);
    if (program == buildTree || program.startsWith(buildTree + QLatin1Char('/')))
        return QStringLiteral(GLIM_PRINT_MODULE_IN_BUILD_TREE);
    return QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(GLIM_PRINT_MODULE_FROM_BINDIR));
}

IPrinting* LoadPrintModule()
{
    // Never unloaded: a dialog of the module's may still be closing when the last print command returns.
    QLibrary module(PrintModulePath());
    const auto make = reinterpret_cast<TMakePrinting>(module.resolve(kPrintModuleEntry));
    if (!make) {
        qWarning().noquote() << "no printing:" << module.errorString();
        return nullptr;
    }
    return make();
}

} // namespace

IPrinting* Printing()
{
    static IPrinting* const printing = LoadPrintModule();
    return printing;
}
