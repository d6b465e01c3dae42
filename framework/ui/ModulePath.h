// Where the program finds a module of its own (printing, sounds) that it loads on first use.
#pragma once

#include <QString>

// The build tree's module (inBuildTree) for a program of the build tree buildTree, and for its tests and
// benchmarks wherever their binaries are, so an older install is never taken; else fromBinDir, relative to
// the program's own folder, wherever the package was unpacked.
QString ModulePath(const QString& buildTree, const QString& inBuildTree, const QString& fromBinDir);
