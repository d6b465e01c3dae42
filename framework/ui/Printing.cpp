// Finding and loading the print module.
#include "Printing.h"

#include "ModulePath.h"

#include <QLibrary>
#include <QtDebug>

namespace {

IPrinting* LoadPrintModule()
{
    // Never unloaded: a dialog of the module's may still be closing when the last print command returns.
    QLibrary module(ModulePath(QStringLiteral(GLIM_BUILD_TREE),
        QStringLiteral(GLIM_PRINT_MODULE_IN_BUILD_TREE), QStringLiteral(GLIM_PRINT_MODULE_FROM_BINDIR)));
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
