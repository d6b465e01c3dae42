/*
 * Takes the build tree's module for programs inside buildTree, else one relative to the program's
 * folder.
 */
#include "ModulePath.h"

#include <QCoreApplication>
#include <QDir>

QString ModulePath(const QString& buildTree, const QString& inBuildTree, const QString& fromBinDir)
{
    const QString program = QCoreApplication::applicationDirPath();
    // The slash stops a sibling folder such as buildTree2 from matching.
    if (program == buildTree || program.startsWith(buildTree + QLatin1Char('/')))
        return inBuildTree;
    return QDir::cleanPath(program + QLatin1Char('/') + fromBinDir);
}
